#include "ui/main/relatoriotexto.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QtMath>
#include <QTextDocument>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>
#include <memory>

#include "base/textoxml.h"
#include "ui/reports/documentospagina.h"
#include "ui/reports/visordocumento.h"

namespace {

// A long report is laid out on a worker once shown: its window asks for this much of the screen.
constexpr int kLarguraLonga = 1000;
constexpr int kAlturaLonga = 600;

const QString kCabecalhoPanico = QStringLiteral(
    "<html>  <style type=\"text/css\">.header {  border-style: solid;  background-color: #808080;"
    "    color: #FFF;    height: 100px;    padding: 3px;     font-size: 14px;  }  .line1 {    "
    "background-color: #E8E8E8;    font-size: 13px;  }  .line2 {    background-color: #FFF;    "
    "font-size: 13px;  }  .header th {padding: 5px;}  .line1 td, .line2 td {padding: 3px;}  "
    ".fonte {    font-family: Verdana, Geneva, sans-serif;  }</style><table border=\"0\">"
    "<tr class=\"header fonte\"><th>");

// The service's cells go into the table as they came: they may carry markup of their own.
// Only what no HTML or XML reader takes is dropped.
QString celula(const QStringList& coluna, int i)
{
    return textoXml::limpar(coluna.value(i));
}

// A bordered table: the header cells, then `linhas` rows of the column lists.
QString tabela(const QStringList& titulos, const QList<const QStringList*>& colunas, int linhas, bool negrito)
{
    const QString sep = QStringLiteral("</td><td>");
    QString html = negrito ? QStringLiteral("<html><table border='2'><tr><b><td>")
                           : QStringLiteral("<html><table border='2'><tr><td>");
    html += titulos.join(sep) + (negrito ? QStringLiteral("</td></b></tr>") : QStringLiteral("</td></tr>"));
    for (int i = 0; i < linhas; ++i) {
        QStringList cells;
        for (const QStringList* c : colunas)
            cells << celula(*c, i);
        html += QStringLiteral("<tr><td>") + cells.join(sep) + QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table></html>");
}

}  // namespace

QString relatorioTexto::notas(const QStringList& notas, const QStringList& datas, const QStringList& logins)
{
    return tabela({tr("Data"), tr("Login"), tr("Nota")}, {&datas, &logins, &notas}, notas.size(), false);
}

QString relatorioTexto::mensagens(const QStringList& datas, const QStringList& mensagens, const QStringList& origens)
{
    return tabela({tr("Data Envio"), tr("Mensagem"), tr("Origem")}, {&datas, &mensagens, &origens}, datas.size(),
                  true);
}

QString relatorioTexto::operacao(const QStringList& placas, const QStringList& loginIni, const QStringList& dataIni,
                                 const QStringList& loginFim, const QStringList& dataFim, const QStringList& rotas)
{
    return tabela({tr("Placa"), tr("Login iní­cio"), tr("Data iní­cio"), tr("Login fim"), tr("Data fim"),
                   tr("Rota")},
                  {&placas, &loginIni, &dataIni, &loginFim, &dataFim, &rotas}, placas.size(), true);
}

QString relatorioTexto::loginOnline(const QStringList& logins, const QStringList& ipsLogin,
                                    const QStringList& ipsConexao, const QStringList& datas)
{
    return tabela({tr("Login"), tr("Ip local"), tr("Ip da conexão"), tr("Data da conexão")},
                  {&logins, &ipsLogin, &ipsConexao, &datas}, logins.size(), true);
}

QString relatorioTexto::panicoTeste(const QList<QStringList>& linhas)
{
    const QStringList titulos = {tr("Cliente"), tr("Placa"), tr("Data Posição"), tr("Velocidade"), tr("Ignição"),
                                 tr("Estado"), tr("Município"), tr("Rua")};
    QString html = kCabecalhoPanico + titulos.join(QStringLiteral("</th><th>")) + QStringLiteral("</th></tr>");
    if (linhas.isEmpty())
        html += QStringLiteral("<tr><td colspan=\"8\" class=\"fonte\">") + tr("Não há nenhum veículo em teste de pânico.")
            + QStringLiteral("</td></tr>");
    // Speed, ignition and state are centred.
    const QString seps[7] = {QStringLiteral("</td><td>"), QStringLiteral("</td><td>"),
                             QStringLiteral("</td><td align=\"center\">"), QStringLiteral("</td><td align=\"center\">"),
                             QStringLiteral("</td><td align=\"center\">"), QStringLiteral("</td><td>"),
                             QStringLiteral("</td><td>")};
    for (int i = 0; i < linhas.size(); ++i) {
        html += QStringLiteral("<tr class=\"fonte ") + (i % 2 ? QStringLiteral("line1") : QStringLiteral("line2"))
            + QStringLiteral("\"><td>");
        for (int c = 0; c < 8; ++c)
            html += celula(linhas.at(i), c) + (c < 7 ? seps[c] : QStringLiteral("</td></tr>"));
    }
    return html + QStringLiteral("</table></html>");
}

QString relatorioTexto::tituloLoginOnline() { return tr("Relatório de login online"); }
QString relatorioTexto::tituloPanicoTeste() { return tr("Relatório De Veículos em Teste de Pânico"); }

frmRelatorioTexto::frmRelatorioTexto(const QString& html) : QDialog(nullptr)
{
    auto* layout = new QVBoxLayout(this);
    m_texto = new visorDocumento(this);
    colocarTexto(html);
    layout->addWidget(m_texto);
    auto* sair = new QPushButton(relatorioTexto::tr("&Sair"), this);
    layout->addWidget(sair);
    connect(sair, SIGNAL(clicked()), this, SLOT(close()));
}

frmRelatorioTexto::frmRelatorioTexto(QWidget* parent, const QString& titulo, const QString& html)
    : QDialog(parent), m_titulada(true)
{
    setWindowTitle(titulo);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    m_texto = new visorDocumento(this);
    colocarTexto(html);
    layout->addWidget(m_texto);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* fechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")),
                                   relatorioTexto::tr("&Fechar"), this);
    botoes->addWidget(fechar);
    layout->addLayout(botoes);
    connect(fechar, SIGNAL(clicked()), this, SLOT(close()));
}

// The viewer lets its document go on a worker; a layout still on its way is let go once done.
frmRelatorioTexto::~frmRelatorioTexto() = default;

// A short text goes in on the spot and is laid out again by the viewer on each new width,
// as a text edit does.
void frmRelatorioTexto::colocarTexto(const QString& html)
{
    if (html.size() <= documentosPagina::kCurta) {
        m_texto->refazerAte = std::numeric_limits<int>::max();
        visorDocumento::formato f = m_texto->formatoAtual();
        f.largura = 0;  // laid out at the width it is shown at
        m_texto->mostrar(visorDocumento::fazer(html, f));
        m_curto = html;
        return;
    }
    m_html = html;
    m_pronto = false;
    connect(m_texto, &visorDocumento::refazer, this, &frmRelatorioTexto::pedirDocumento);
}

QSize frmRelatorioTexto::sizeHint() const
{
    const QSize doLayout = QDialog::sizeHint();
    if (!m_titulada)
        return doLayout;
    if (!m_medida.isValid()) {
        if (m_curto.isEmpty()) {
            m_medida = QSize(kLarguraLonga, kAlturaLonga);
        } else {
            visorDocumento::formato f = m_texto->formatoAtual();
            f.largura = f.larguraSemBarra = 0;
            std::unique_ptr<QTextDocument> d(visorDocumento::fazer(m_curto, f));
            d->setTextWidth(-1);  // its own width: nothing wraps
            const QSizeF s = d->size();
            m_medida = QSize(qCeil(s.width()), qCeil(s.height()));
        }
    }
    const QMargins fora = layout()->contentsMargins();
    const int moldura = 2 * m_texto->frameWidth();
    const int barra = m_texto->verticalScrollBar()->sizeHint().width();
    const int botoes = doLayout.height() - m_texto->sizeHint().height();
    return doLayout.expandedTo(QSize(m_medida.width() + moldura + barra + fora.left() + fora.right(),
                                     m_medida.height() + moldura + botoes));
}

// Its width is known once shown (the caller sizes the window before exec()).
void frmRelatorioTexto::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (!m_pronto)
        QTimer::singleShot(0, this, &frmRelatorioTexto::pedirDocumento);
}

// Laid out on the worker at the viewer's width, with the vertical bar when it needs it. A
// layout still on its way when the window goes is not waited for: it is let go once done.
void frmRelatorioTexto::pedirDocumento()
{
    if (m_html.isEmpty() || !isVisible())
        return;
    if (m_aCaminho)
        return;  // the viewer asks again if the one on its way no longer fits
    m_aCaminho = true;
    const visorDocumento::formato f = m_texto->formatoAtual();
    const QString html = m_html;
    const QPointer<frmRelatorioTexto> janela(this);
    QThread* gui = thread();
    QThreadPool::globalInstance()->start([html, f, janela, gui] {
        QTextDocument* d = visorDocumento::fazer(html, f);
        d->moveToThread(gui);
        QMetaObject::invokeMethod(
            qApp,
            [janela, d] {
                if (janela)
                    janela->chegou(d);
                else
                    visorDocumento::largar(d);
            },
            Qt::QueuedConnection);
    });
}

void frmRelatorioTexto::chegou(QTextDocument* documento)
{
    m_aCaminho = false;
    m_pronto = true;
    m_texto->mostrar(documento);  // the viewer asks for another if the width or font changed meanwhile
}

QString frmRelatorioTexto::html() const
{
    return m_pronto ? m_texto->document()->toHtml() : QString();
}
