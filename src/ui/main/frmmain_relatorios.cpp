// The text reports the grid asks for, the camera-image report, the about and manual boxes and
// the invitation to change the look and feel.
#include <QApplication>
#include <QPixmap>

#include "base/textoxml.h"
#include "core/fusohorario.h"
#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "platform/geometriatela.h"
#include "ui/common/janelaresposta.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmmain.h"
#include "ui/main/relatoriotexto.h"
#include "ui/reports/frmrelatorioimagens.h"

namespace {
// Qt reads hh as 00 to 23 when the format has no AM/PM marker, so both formats are 24-hour. They
// differ in field order, and each report must use its own.
const QString kFormatoLogin = QStringLiteral("dd/MM/yyyy hh:mm:ss");
const QString kFormatoPanico = QStringLiteral("yyyy-MM-dd HH:mm:ss");
}  // namespace

// A report answer continues only when the grid asked for it.
bool frmMain::respostaDaGrade(uint16_t ticket, const char* slot)
{
    // The slot name serves only the trace. The decision rests on who made the request behind the
    // ticket.
    SLOG(LOG_TESTE, " %s()\n", slot);
    if (conf->getComando(ticket).solicitante != monitor)
        return false;
    SLOG(LOG_TESTE, " %s\n", "continuando");
    return true;
}

namespace {

// A report box runs a loop of its own: it opens once the answer's read is over, or it would
// hold the connection while it is open.
void abrirRelatorioTexto(QObject* dono, const QString& html)
{
    // The text is captured by value because the lambda may run after the caller has returned and
    // its strings are gone.
    apresentadorAdiado::depoisDaLeitura(dono, [html] {
        frmRelatorioTexto janela(html);
        janela.exec();
    });
}

}  // namespace

void frmMain::getNotasOk(uint16_t ticket, const QStringList& lstnotas, const QStringList& lstdatas,
                         const QStringList& lstlogins)
{
    // The order matters: the wait is concluded only for a ticket the grid asked for, so an answer
    // to another requester never reaches concluir(). A false from either check ends the handling
    // without a box.
    if (!respostaDaGrade(ticket, "getNotasOk") || !janelaResposta::concluir(this, QStringLiteral("notas"), ticket))
        return;
    abrirRelatorioTexto(this, relatorioTexto::notas(lstnotas, lstdatas, lstlogins));
}

void frmMain::relatorioMensagensOk(uint16_t ticket, const QStringList& lstdatasenvio, const QStringList& lstmensagens,
                                   const QStringList& lstorigens)
{
    if (!respostaDaGrade(ticket, "relatorioMensagensOk")
        || !janelaResposta::concluir(this, QStringLiteral("relatorioMensagens"), ticket))
        return;
    abrirRelatorioTexto(this, relatorioTexto::mensagens(lstdatasenvio, lstmensagens, lstorigens));
}

void frmMain::relatorioOperacaoOk(uint16_t ticket, const QList<uint32_t>& lstveioid, const QStringList& lstloginini,
                                  const QStringList& lstdataini, const QStringList& lstloginfim,
                                  const QStringList& lstdatafim, const QList<uint32_t>& lstrotaoid,
                                  const QStringList& lstrotanome)
{
    if (!respostaDaGrade(ticket, "relatorioOperacaoOk")
        || !janelaResposta::concluir(this, QStringLiteral("relatorioOperacao"), ticket))
        return;
    QStringList placas;  // one per route entry; an unknown vehicle has no plate
    // The route list sets the number of rows and the vehicle list may be shorter: with three
    // routes and two vehicles, the third plate is an empty string and the columns stay aligned.
    for (int i = 0; i < lstrotaoid.size(); ++i)
        placas << (i < lstveioid.size() ? conf->getPlacaVeiculo(static_cast<int32_t>(lstveioid.at(i))) : QString());
    abrirRelatorioTexto(this, relatorioTexto::operacao(placas, lstloginini, lstdataini, lstloginfim, lstdatafim, lstrotanome));
}

// Unlike the other text reports, this one passes the grid check alone, with no
// janelaResposta::concluir(). It also remembers the size of its window between openings.
void frmMain::relatorioLoginOnlineOk(uint16_t ticket, const QList<uint32_t>& lstlogoid, const QStringList& lstloglogin,
                                     const QStringList& lstip_login, const QStringList& lstip_conexao,
                                     const QStringList& lstdataconexao)
{
    if (!respostaDaGrade(ticket, "relatorioLoginOnlineOk"))
        return;
    QStringList logins, datas;
    // The id list sets the number of rows. value() gives an empty string where a parallel list is
    // shorter, while at() would go out of bounds.
    for (int i = 0; i < lstlogoid.size(); ++i) {
        logins << lstloglogin.value(i);
        // 19 is the length of dd/MM/yyyy hh:mm:ss (10 + 1 + 8). Whatever follows is cut, since
        // trailing text would keep the string from matching kFormatoLogin.
        const QString data = lstdataconexao.value(i).left(19);
        // The offset is looked up for the instant of that connection, read in the service's zone,
        // not for the present moment. Rows on either side of a clock change can thus show
        // different offsets.
        datas << conf->deHorarioServidor(data, kFormatoLogin) + QStringLiteral(" (")
                + conf->textoOffsetUtcEm(instanteNoFuso(data, kFormatoLogin, fusoServico())) + QLatin1Char(')');
    }
    const auto texto = relatorioTexto::loginOnline(logins, lstip_login, lstip_conexao, datas);
    apresentadorAdiado::depoisDaLeitura(this, [this, texto] {
        frmRelatorioTexto janela(this, relatorioTexto::tituloLoginOnline(), texto);
        const QSize tamanho = tamanhoNaTela(conf->getTamJanRelLoginOnline());
        // Without a valid stored size the window keeps its own default.
        if (tamanho.isValid())
            janela.resize(tamanho);
        janela.exec();
        // exec() returns when the window closes, and the object is still alive here, so this
        // stores the size the operator left it at, for the next opening.
        conf->setTamJanRelLoginOnline(janela.size());
    });
}

void frmMain::relatorioVeiculosPanicoTeste(uint16_t ticket, const QString& lstveioids)
{
    if (!respostaDaGrade(ticket, "relatorioVeiculosPanicoTeste")
        || !janelaResposta::concluir(this, QStringLiteral("panicoTeste"), ticket))
        return;
    QList<QStringList> linhas = conf->getRelatorioVeiculosPanicoTeste(lstveioids);
    // Iterates by reference, so the time and the flag are rewritten in the local list before the
    // table is made from it.
    for (QStringList& l : linhas) {
        // A row with fewer than eight columns goes to the table as it came, with neither column
        // converted.
        if (l.size() < 8)
            continue;
        l[2] = conf->deHorarioServidor(l.at(2), kFormatoPanico);
        // Only the exact text "1" reads as yes; anything else, an empty field included, reads as
        // no.
        l[4] = l.at(4) == QLatin1String("1") ? tr("Sim") : tr("Não");
    }
    const auto texto = relatorioTexto::panicoTeste(linhas);
    apresentadorAdiado::depoisDaLeitura(this, [this, texto] {
        frmRelatorioTexto janela(this, relatorioTexto::tituloPanicoTeste(), texto);
        janela.exec();  // at its table's size (sizeHint), placed as every window
    });
}

void frmMain::getRelatorioImagens(uint32_t veioid)
{
    // The vehicle is set before the window shows. The slot is found by name at run time, so
    // renaming it or changing its parameter type still compiles, and the call then fails with only
    // a warning.
    QMetaObject::invokeMethod(janRelatorioImagens, "setInformacoes", Q_ARG(uint32_t, veioid));
    janRelatorioImagens->show();
}

void frmMain::sobre()
{
    // Look 3 switches the title and the product name together; any other value gives the default
    // pair.
    const bool cobranded = conf->getLookAndFeel() == 3;
    const QString titulo = cobranded ? tr("Sobre o Orlandivex") : tr("Sobre o NELVI");
    const QString produto = cobranded ? tr("Orlandivex") : tr("NELVI");
    // The text is HTML, so the product name is escaped before it goes between tags. qVersion()
    // reports the Qt library in use at run time, not the one compiled against.
    const QString texto = QStringLiteral("<h3>%1</h3>").arg(textoXml::escapar(produto))
        + tr("Versão %1").arg(versao) + QStringLiteral("<br>")
        + tr("Qt %1").arg(QString::fromLatin1(qVersion()));
    conf->getApresentador().sobre(this, titulo, texto);
}

void frmMain::manual()
{
    // The address appears twice in the text, as the link's target and as what the operator reads,
    // so a change must touch both. It is part of a translated string, so the translations carry it
    // as well.
    conf->getApresentador().informacao(
        this, tr("Manual do usuário do NELVI"),
        tr("Você pode baixar o manual do usuário no seguinte endereço:<br>"
           "<a href=\"https://localhost/manual/nelvi.pdf\">https://localhost/manual/nelvi.pdf</a>"));
}

void frmMain::notificarLookAndFeel()
{
    // When an answer is being read, the call is put off and this method runs again from the top
    // afterwards; this pass must then stop, or the box would open twice.
    if (apresentadorAdiado::adiarSeLendo(this, [this] { notificarLookAndFeel(); }))
        return;  // its box gives an answer back: once the answer's read is over
    const QPixmap figura = figuraMarca();
    const bool naoExibir = conf->getApresentador().mensagemComMarca(
        figura, this, windowTitle(),
        tr("Prezado(a) cliente, você pode alterar a aparência do seu sistema para o padrão Orlandivex em: "
           "<b>Ferramentas > Configurar Sistema > Aba Geral > Opção aparência</b>"),
        tr("Não exibir novamente"));
    // Written only when the operator ticks the option. Closing the box without it leaves the
    // stored setting untouched.
    if (naoExibir)
        conf->setNotificaLf(false);
}
