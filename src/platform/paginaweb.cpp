#include "platform/paginaweb.h"

#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

paginaWeb::fabrica& fabricaInstalada()
{
    static paginaWeb::fabrica f;
    return f;
}

class paginaWebEngine : public paginaWeb
{
public:
    explicit paginaWebEngine(QWidget* pai) : paginaWeb(pai), m_vista(new QWebEngineView(pai))
    {
        connect(m_vista, &QWebEngineView::loadFinished, this, &paginaWeb::loadFinished);
    }
    QWidget* widget() override { return m_vista; }
    void load(const QUrl& endereco) override { m_vista->load(endereco); }
    void runJavaScript(const QString& script) override { m_vista->page()->runJavaScript(script); }

private:
    QWebEngineView* m_vista;
};

}  // namespace

paginaWeb* paginaWeb::criar(QWidget* pai)
{
    if (fabricaInstalada())
        return fabricaInstalada()(pai);
    return new paginaWebEngine(pai);
}

void paginaWeb::usarFabrica(fabrica f) { fabricaInstalada() = std::move(f); }
