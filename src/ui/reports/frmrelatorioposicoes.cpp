#include "ui/reports/frmrelatorioposicoes.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QIcon>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"

namespace {

const char* const kFormatoData = "dd-MM-yyyy hh:mm:ss";

// The opening of each header cell, by column.
QString aberturaCabecalho(int i)
{
    if (i == 0)
        return QStringLiteral("<td width='9%'>");
    if (i <= 6)
        return QStringLiteral("<td width='4%'>");
    if (i == 8 || i == 9)
        return QStringLiteral("<td width='12%' align='center'>");
    if (i == 10)
        return QStringLiteral("<td width='2%' align='center'>");
    if (i == 11)
        return QStringLiteral("<td width='5%' align='center'>");
    if (i == 15)
        return QStringLiteral("<td width='8%' align='center'>");
    return QStringLiteral("<td width='4%' align='center'>");
}

QPushButton* botao(const QString& texto, const char* icone, QWidget* pai)
{
    return new QPushButton(QIcon(QString::fromLatin1(icone)), texto, pai);
}

}  // namespace

frmRelatorioPosicoes::frmRelatorioPosicoes(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SLOG(LOG_ES, "> Criando objeto");
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    texto = new QTextEdit(this);
    texto->setReadOnly(true);
    btnMapa = botao(tr("&Mapa"), ":/main/imagens/mapa.png", this);
    btnMapa->setObjectName(QStringLiteral("btnMapaRelatorioPosicoes"));
    btnImprimir = botao(tr("&Imprimir"), ":/main/imagens/print.png", this);
    btnFechar = botao(tr("&Fechar"), ":/main/imagens/fechar.png", this);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnMapa);
    botoes->addSpacing(5);
    botoes->addWidget(btnImprimir);
    botoes->addSpacing(5);
    botoes->addWidget(btnFechar);
    botoes->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(texto);
    layout->addLayout(botoes);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::close);
    connect(btnImprimir, &QPushButton::clicked, this, &frmRelatorioPosicoes::imprimir);
    texto->zoomIn(4);
}

frmRelatorioPosicoes::~frmRelatorioPosicoes() { SLOG(LOG_ES, "> Destruindo objeto"); }

void frmRelatorioPosicoes::iniciaRelatorioPosicoes(QObject*, uint32_t veioid, const QString&, const QString&,
                                                   uint16_t)
{
    veiculo = conf->getVeiculo(veioid);
}

void frmRelatorioPosicoes::criarCabecalho(const QStringList& cabecalho)
{
    SLOG(LOG_ES, "criarCabecalho()");
    texto->clear();
    m_html = QStringLiteral("<html><font size=\"1\"><table border='0'>");
    m_html += QStringLiteral("<tr><td colspan='16'><font size='10'>") + tr("Relatório de Posições")
              + QStringLiteral("</font></td></tr>");
    m_html += QStringLiteral("<tr><td colspan='16'><font size='5'>") + tr("Placa:") + QLatin1Char(' ')
              + veiculo.getVeiplaca() + QStringLiteral("</font></td></tr>");
    m_html += QStringLiteral("<tr>");
    for (int i = 0; i < cabecalho.size(); ++i)
        m_html += aberturaCabecalho(i) + cabecalho.at(i) + QStringLiteral("</td>");
    m_html += QStringLiteral("</tr>");
}

void frmRelatorioPosicoes::gerarRelatorioPosicoes()
{
    SLOG(LOG_ES, "gerarRelatorioPosicoes()");
    const QList<QStringList> linhas = conf->getRelatorioPosicoes();
    criarCabecalho(linhas.value(0));
    for (int i = 1; i < linhas.size(); ++i) {
        if (linhas.at(i).size() < 14) {
            SLOG(LOG_ES, "erro no relatório de posições");
            continue;
        }
        m_html += linha(linhas.at(i));
    }
    m_html += QStringLiteral("</table></font></html>");
    texto->setHtml(m_html);
}

// The service's date in the user's zone, with that zone's offset at the time.
QString frmRelatorioPosicoes::celulaData(const QString& data) const
{
    const QString local = conf->deHorarioServidor(data, QString::fromLatin1(kFormatoData));
    const QDateTime lida = QDateTime::fromString(local, QString::fromLatin1(kFormatoData));
    const QDateTime quando(lida.date(), lida.time(), conf->getTimeZone());
    return QStringLiteral("<td>") + local + QStringLiteral(" (") + conf->textoOffsetUtcEm(quando)
           + QStringLiteral(")</td>");
}

// One position; a satellite position (2) carries no measured values. A row cut short after
// its 14th value shows the missing cells empty.
QString frmRelatorioPosicoes::linha(const QStringList& v) const
{
    const int satelite = v.at(12).toInt();
    const bool textoLivre = satelite == 2;
    const QString tracos = QStringLiteral("- -");
    const QString sim = tr("Sim");
    const QString nao = tr("Não");
    auto simNao = [&](int i) { return v.at(i).toInt() != 0 ? sim : nao; };
    auto centro = [](const QString& t) { return QStringLiteral("<td align='center'>") + t + QStringLiteral("</td>"); };
    auto celula = [](const QString& t) { return QStringLiteral("<td>") + t + QStringLiteral("</td>"); };
    auto coordenada = [&](int i) { return centro(QString::number(v.at(i).toDouble(), 'f', 6)); };

    QString h = QStringLiteral("<tr bgcolor='#F1F4F7'>") + celulaData(v.at(0));
    h += centro(textoLivre ? tracos : v.at(1));
    h += centro(textoLivre ? tracos : simNao(2));
    h += centro(textoLivre ? tracos : simNao(3));
    h += v.at(4) == QLatin1String("n/d") ? QStringLiteral("<td align='center'> </td>")
                                          : centro(textoLivre ? tracos : v.at(4));
    h += coordenada(5) + coordenada(6);
    for (int i = 7; i <= 11; ++i)
        h += celula(v.at(i));
    h += celula(satelite == 0 ? nao : textoLivre ? sim + QStringLiteral(" - TEXTOLIVRE") : sim);
    h += celula(textoLivre ? tracos : simNao(13));
    if (v.size() <= 14)
        h += celula(QString());
    else if (v.at(14) == QLatin1String("n/d") || textoLivre)
        h += QStringLiteral("<td> - - </td>");
    else
        h += QStringLiteral("<td> ") + (v.at(14) == QLatin1String("0") ? nao : sim) + QStringLiteral("</td>");
    h += celula(v.value(15));
    for (int i = 16; i <= 18; ++i)
        h += celula(i >= v.size() ? QString() : textoLivre ? tracos : v.at(i));
    return h + QStringLiteral("</tr>");
}

void frmRelatorioPosicoes::imprimir()
{
    QPrinter impressora(QPrinter::ScreenResolution);
    if (!conf->getApresentador().imprimir(this, &impressora))
        return;
    SLOG(LOG_ES, "Imprimindo...");
    texto->document()->print(&impressora);
}
