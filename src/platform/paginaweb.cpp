#include "platform/paginaweb.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "platform/apresentador.h"
#include "platform/memorialivre.h"
#include "platform/motorweb.h"

namespace {

paginaWeb::fabrica& fabricaInstalada()
{
    static paginaWeb::fabrica f;
    return f;
}

class paginaWebEngine : public paginaWeb
{
public:
    paginaWebEngine(QWidget* pai, apresentador* caixas, fabricaPagina pagina)
        : paginaWeb(pai), m_lugar(new QWidget(pai)), m_aviso(new QLabel(m_lugar)), m_caixas(caixas),
          m_fabricaPagina(std::move(pagina))
    {
        auto* l = new QVBoxLayout(m_lugar);
        l->setContentsMargins(0, 0, 0, 0);
        m_aviso->setAlignment(Qt::AlignCenter);
        m_aviso->setWordWrap(true);
        m_aviso->setText(paginaWeb::tr("Iniciando o navegador embutido..."));
        l->addWidget(m_aviso);
        motorWeb::quandoPronto(this, [this](bool disponivel, const QString& detalhe) {
            if (disponivel)
                criarVista();
            else
                recusar(detalhe);
        });
    }
    QWidget* widget() override { return m_lugar; }
    void load(const QUrl& endereco) override
    {
        if (m_vista)
            m_vista->load(endereco);
        else
            m_pendente = endereco;
    }
    // Before the view there is no loaded page for a script to run in.
    void runJavaScript(const QString& script) override
    {
        if (m_vista)
            m_vista->page()->runJavaScript(script);
    }

private:
    void criarVista()
    {
        m_vista = new QWebEngineView(m_lugar);
        // The view draws through the display's GL on this thread: on a software driver (a
        // virtual screen, a desktop without a GPU) its buffers, some 25 MB, come from this
        // thread's heap, which keeps them once the view is gone. Given back after its end.
        connect(m_vista, &QObject::destroyed, QCoreApplication::instance(),
                [] { QTimer::singleShot(0, QCoreApplication::instance(), [] { memoriaLivre::devolver(); }); });
        if (m_fabricaPagina)
            m_vista->setPage(m_fabricaPagina(m_vista));
        connect(m_vista, &QWebEngineView::loadFinished, this, &paginaWeb::loadFinished);
        m_aviso->hide();
        m_lugar->layout()->addWidget(m_vista);
        if (m_pendente.isValid())
            m_vista->load(m_pendente);
    }
    void recusar(const QString& detalhe)
    {
        const QString texto = paginaWeb::tr("O navegador embutido não pôde ser iniciado, e a página não pode ser mostrada.");
        m_aviso->setText(texto);
        if (m_caixas)
            m_caixas->aviso(m_lugar->window(), QString(), texto + QStringLiteral("\n") + paginaWeb::tr("Detalhes: %1").arg(detalhe));
    }

    QWidget* m_lugar;
    QLabel* m_aviso;
    apresentador* m_caixas;
    fabricaPagina m_fabricaPagina;
    QWebEngineView* m_vista = nullptr;
    QUrl m_pendente;
};

}  // namespace

paginaWeb* paginaWeb::criar(QWidget* pai, apresentador* caixas, fabricaPagina pagina)
{
    if (fabricaInstalada())
        return fabricaInstalada()(pai);
    return new paginaWebEngine(pai, caixas, std::move(pagina));
}

void paginaWeb::usarFabrica(fabrica f) { fabricaInstalada() = std::move(f); }
