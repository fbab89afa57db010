// The vehicle window's two security tabs: the terminal password typed in is sent to the
// service, which decodes it and computes the counter-password; the tabs show what comes back.
// An answer counts only when this window asked for it for the vehicle still shown.
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QValidator>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "store/dadosatuador.h"
#include "store/dadosveiculo.h"
#include "ui/vehicle/frmveiculo.h"
#include "ui_frmveiculo.h"

namespace {

// The two counts fix how many check boxes the second tab has for inputs and outputs. Decoded lists
// are resized to them, and box names are built by counting up to them, so the form must hold boxes
// with matching numbers.
constexpr int kEntradas = 8;
constexpr int kSaidas = 5;
// The model numbers choose between request signals: the first sends the first tab's password to
// the TMS3 decode, the second sends the second tab's password to the MSC830 signals. Other models
// take the other branch of each test.
constexpr uint8_t kModeloTms3 = 10;
constexpr uint8_t kModeloMsc830 = 22;
// Three groups of five letters or digits joined by hyphens, 17 characters in all. The anchors
// refuse anything before or after, and both cases pass because the second tab does not turn its
// text to upper case here.
const char kSenhaCompleta[] = "^([A-Z]|[a-z]|[0-9]){5}-([A-Z]|[a-z]|[0-9]){5}-([A-Z]|[a-z]|[0-9]){5}$";

// The device code is the picture's file name, so code 234 loads :/main/imagens/234.png. A code
// without a picture in the resources gives a null pixmap, which shows as nothing.
QPixmap figuraDispositivo(uint32_t codigo)
{
    return QPixmap(QStringLiteral(":/main/imagens/%1.png").arg(codigo));
}

}  // namespace

// Checks the requester alone, not the vehicle. The map answers use it and compare veioidMapa with
// veioid themselves.
bool frmVeiculo::respostaMinha(uint16_t nrTicket) const
{
    return conf->getComando(nrTicket).solicitante == this;
}

// The ticket of every password, driver and decode request keeps the vehicle it was for.
bool frmVeiculo::respostaDoVeiculo(uint16_t nrTicket) const
{
    // The command's data holds the vehicle id as text. Comparing it with the vehicle on display
    // drops an answer that comes after the operator has moved to another one, which would
    // otherwise show one vehicle's password under another.
    const stComando c = conf->getComando(nrTicket);
    return c.solicitante == this && c.dados.toUInt() == veioid;
}

void frmVeiculo::informar(const QString& texto)
{
    conf->getApresentador().informacao(this, windowTitle(), texto);
}

// Empties both tabs, not just the one in use, the typed passwords included. A caller that still
// needs the password must read it first and put it back, as on_btnValidarSenha600_clicked does.
void frmVeiculo::limparTelaSeguranca()
{
    SLOG(LOG_ES, " > limparTelaSeguranca()");
    for (QLineEdit* e : {ui->ledtSenha600, ui->edtDataPosicao, ui->edtMunicipioPosicao, ui->edtUfPosicao,
                         ui->edtPtoRefPosicao, ui->edtLatitudePosicao, ui->edtLongitudePosicao})
        e->clear();
    for (QLabel* l : {ui->lblTextOp01, ui->lblPixOp01, ui->lblImagemMapa, lblVeiculoMapa})
        l->clear();
    for (QCheckBox* c : {ui->chkSegEntrada, ui->chkSegSaida, ui->chkSegAcao})
        c->setChecked(false);
    ui->ledtContraSenha600->clear();
    // Radio buttons of one group cannot all be unchecked while exclusive.
    for (QRadioButton* r : {ui->rbtnResetAlarme, ui->rbtnUndoAlarme}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    lblVeiculoMapaTavmdt->clear();
    // Stays hidden until decodificaSenhaOkShared shows it again with the boxes of a new answer.
    ui->gbContraSenhaTavmdt->hide();
    for (QLineEdit* e : {ui->ledtSenhaTavmdt, ui->ledtDataTAVMDT, ui->ledtMunicipioTAVMDT, ui->ledtUFTAVMDT,
                         ui->ledtLatitudeTAVMDT, ui->ledtLongitudeTAVMDT})
        e->setText(QString());
    ui->lblMapaTavmdt->clear();
}

void frmVeiculo::getMotoristaOk(uint16_t nrTicket, const QString& motonome)
{
    SLOG(LOG_ES, " > getMotoristaOk()");
    if (respostaDoVeiculo(nrTicket))
        ui->ledtMotorista->setText(motonome);
}

void frmVeiculo::on_btnGerarSenha_clicked()
{
    SLOG(LOG_ES, " > on_btnGerarSenha_clicked()");
    // Cleared before the checks, so a refused password does not leave the previous
    // counter-password beside it.
    ui->ledtContraSenha->clear();
    const QString senha = ui->ledtSenha->text();
    // Either of the two accessories is enough to go on; the request is refused when the vehicle
    // has neither.
    if (!temAcessorio(235) && !temAcessorio(238)) {
        informar(tr("Não é possí\xC2\xAD" "vel calcular contra-senha para este teclado!"));
        return;
    }
    // Text that is no number converts to 0, so the range test refuses it along with the empty
    // field: "abc" and "256" are refused, "1" and "255" pass.
    const int valor = senha.toInt();
    if (valor < 1 || valor > 255) {
        informar(tr("A senha para este teclado deve ser maior que 0 e menor que 256!"));
        return;
    }
    emit senhaOffline(this, veioid, senha.simplified());
}

void frmVeiculo::senhaOfflineOk(uint16_t nrTicket, const QString& contrasenha)
{
    SLOG(LOG_ES, " > senhaOfflineOk()");
    if (!respostaDoVeiculo(nrTicket))
        return;
    SLOG(LOG_ES, " continuando");
    ui->ledtContraSenha->setText(contrasenha);
    // Setting the text leaves the cursor at its end; moving it to the start makes a
    // counter-password wider than the field show from its first character.
    ui->ledtContraSenha->setCursorPosition(0);
}

// Upper case, and the hyphens after the fifth and the eleventh character.
void frmVeiculo::on_ledtSenha600_textChanged(const QString& text)
{
    // Typing "abcde" gives "ABCDE-", and reaching "ABCDE-FGHIJ" adds the second hyphen.
    QString t = text.toUpper();
    if (text.size() == 5 || text.size() == 11)
        t += QLatin1Char('-');
    // Setting the text calls this slot again. The new text is already upper case and 6 or 12
    // characters long after a hyphen, so the second call changes nothing and the recursion ends
    // there.
    if (t != text)
        ui->ledtSenha600->setText(t);
}

void frmVeiculo::on_btnValidarSenha600_clicked()
{
    SLOG(LOG_ES, " > on_btnValidarSenha600_clicked()");
    // Kept aside because the clearing on the next line empties this field too. The clearing takes
    // away the results of the previous password before the new one is even checked.
    const QString senha = ui->ledtSenha600->text();
    limparTelaSeguranca();
    ui->ledtSenha600->setText(senha);
    // The validator takes its text and position by reference and may alter them, so it works on a
    // copy and the password is sent as typed.
    QString copia = senha;
    int pos = 0;
    if (ui->ledtSenha600->validator()->validate(copia, pos) != QValidator::Acceptable) {
        informar(tr("A senha para este teclado deve ser inserida no seguinte formato \"AAAAA-AAAAA-AAAAA\""));
        return;
    }
    // The two requests come back to different slots: decodificaSenhaTMS3Ok gets the
    // counter-password with the decoded data, while after decodificaSenhaOk the operator still has
    // to ask for it with on_btnGerarSenha600_clicked.
    if (conf->getVeiculo(veioid).getVeiEquipModelo() == kModeloTms3)
        emit decodificaSenhaTMS3(this, veioid, senha);
    else
        emit decodificaSenha(this, veioid, senha);
}

// The fields show two decimals, but the members keep the full values for the map: -23.5505 is
// shown as -23.55 and requested as -23.5505. This must run before pedirMapa, since reportOk reads
// the members when the connection arrives.
void frmVeiculo::escreverPosicaoSenha(double latitude, double longitude)
{
    ui->edtLatitudePosicao->setText(QString::number(latitude, 'f', 2));
    ui->edtLongitudePosicao->setText(QString::number(longitude, 'f', 2));
    latitudeSenha = latitude;
    longitudeSenha = longitude;
}

// The password carries a day and a time but no month, so the month is taken from agoraUtc, or the
// one before when that would lie in the future. Returns an invalid QDateTime when no date can be
// made; callers must test for it.
QDateTime frmVeiculo::instanteSenha(uint8_t dia, const QString& hora, const QDateTime& agoraUtc)
{
    // A time that is none would be taken as midnight, and a day the month lacks would move to
    // the month's last.
    const QTime horario = QTime::fromString(hora, QStringLiteral("hh:mm"));
    QDate data(agoraUtc.date().year(), agoraUtc.date().month(), dia);
    if (!horario.isValid() || !data.isValid())
        return QDateTime();
    // Up to an hour ahead is still taken as this month, which allows for clocks that differ. At
    // 12:00 on 10 May, day 10 at 12:30 stays 10 May, while day 10 at 13:00 becomes 10 April.
    if (QDateTime(data, horario, Qt::UTC) >= agoraUtc.addSecs(3600)) {
        data = data.addMonths(-1);
        // addMonths shortens a day the earlier month lacks, so 31 March would become the last day
        // of February. A changed day reveals this, and no date is given rather than a wrong one.
        if (data.day() != dia)
            return QDateTime();
    }
    return QDateTime(data, horario, Qt::UTC);
}

// The password's day and time shown in the user's zone, or as they came when they make no date.
QString frmVeiculo::textoDiaHora(uint8_t dia, const QString& hora)
{
    // The clock's date and time are rebuilt with the UTC spec so that instanteSenha compares two
    // times of the same kind.
    const QDateTime relogio = conf->paraUtc(conf->dataHoraAtual());
    const QDateTime quando = instanteSenha(dia, hora, QDateTime(relogio.date(), relogio.time(), Qt::UTC));
    if (!quando.isValid())
        return tr("Dia: %1, Hora: %2").arg(dia).arg(hora);
    // Day and time are converted together, since the zone can move the day as well: 01:30 on day
    // 10 in UTC is 22:30 on day 9 at three hours behind. The offset is asked for that instant, not
    // for now.
    const QDateTime local = conf->deUtc(quando);
    return tr("Dia: %1, Hora: %2")
        .arg(local.date().day())
        .arg(local.toString(QStringLiteral("hh:mm")) + QStringLiteral(" (") + conf->textoOffsetUtcEm(quando)
             + QStringLiteral(")"));
}

// Notes which vehicle the map is for and asks for a temporary connection. reportOk and
// getMapaImagemOk drop their answers if the window shows another vehicle by then. The position
// must already be stored.
void frmVeiculo::pedirMapa()
{
    veioidMapa = veioid;
    emit report(this);
}

void frmVeiculo::decodificaSenhaOk(uint16_t nrTicket, double latitude, double longitude, uint8_t dia,
                                   const QString& hora, uint8_t entradaSaidaTipo, uint8_t entradaSaida,
                                   uint8_t seqMacro)
{
    SLOG(LOG_ES, " > decodificaSenhaOk()");
    if (!respostaDoVeiculo(nrTicket))
        return;
    // Sequence 1 swaps the three check boxes for the two alarm buttons. This visibility is also
    // state: on_btnGerarSenha600_clicked reads it to decide what to send.
    const bool alarme = seqMacro == 1;
    ui->rbtnResetAlarme->setVisible(alarme);
    ui->rbtnUndoAlarme->setVisible(alarme);
    for (QCheckBox* c : {ui->chkSegEntrada, ui->chkSegSaida, ui->chkSegAcao})
        c->setVisible(!alarme);
    ui->grpGeraContraSenhaMTC600->show();
    escreverPosicaoSenha(latitude, longitude);
    ui->edtDataPosicao->setText(textoDiaHora(dia, hora));
    if (entradaSaidaTipo == 'E' || entradaSaidaTipo == 'S') {
        // A device with no description gets neither text nor picture, and the labels stay as
        // limparTelaSeguranca left them.
        const QString descricao = conf->getAtuador(entradaSaida).getAtudescricao();
        if (!descricao.trimmed().isEmpty()) {
            ui->lblPixOp01->setPixmap(figuraDispositivo(entradaSaida));
            ui->lblPixOp01->show();
            ui->lblTextOp01->setText(descricao);
            ui->lblTextOp01->show();
        }
    }
    pedirMapa();
}

void frmVeiculo::decodificaSenhaTMS3Ok(uint32_t nrTicket, const QString& contraSenha, uint32_t dia,
                                       const QString& hora, double latitude, double longitude, uint32_t saida)
{
    SLOG(LOG_ES, " > decodificaSenhaTMS3Ok()");
    // The ticket comes in 32 bits here, while commands are looked up by 16, so the low half is
    // used.
    if (!respostaDoVeiculo(uint16_t(nrTicket & 0xFFFF)))
        return;
    ui->rbtnResetAlarme->hide();
    ui->rbtnUndoAlarme->hide();
    for (QCheckBox* c : {ui->chkSegEntrada, ui->chkSegSaida, ui->chkSegAcao})
        c->show();
    // This answer already brings the counter-password, so the group for generating one is hidden,
    // as is the default driver's.
    ui->grpGeraContraSenhaMTC600->hide();
    ui->grpMotoristaPadrao->hide();
    escreverPosicaoSenha(latitude, longitude);
    // The day and hour are shown as they came, without the zone conversion that textoDiaHora makes
    // for the other decode.
    ui->edtDataPosicao->setText(tr("Dia: %1, Hora: %2").arg(dia).arg(hora));
    ui->ContraSenhaN2L->setText(contraSenha);
    // Output n of the terminal is the vehicle's actuator n + 1; output 0 the block.
    const dadosVeiculo vei = conf->getVeiculo(veioid);
    const uint8_t atuadores[] = {vei.getVeiatuador2(), vei.getVeiatuador3(), vei.getVeiatuador4(),
                                 vei.getVeiatuador5(), vei.getVeiatuador6(), vei.getVeiatuador7(),
                                 vei.getVeiatuador8()};
    // Output 3 reads atuadores[2], which is actuator 4. The test against 7 keeps the index inside
    // the array; a higher output gives code 0, hence no text and a hidden picture.
    const uint32_t codigo = saida == 0 ? 234 : saida <= 7 ? atuadores[saida - 1] : 0;
    const QString texto = codigo != 0 ? conf->getAtuador(uint16_t(codigo)).getAtudescricao() : QString();
    if (!texto.trimmed().isEmpty()) {
        ui->lblImagemSaida->setPixmap(figuraDispositivo(codigo));
        ui->lblImagemSaida->show();
    } else {
        ui->lblImagemSaida->hide();
    }
    ui->lbNomeSaida->setText(texto);
    ui->lbNomeSaida->show();
    pedirMapa();
}

void frmVeiculo::on_btnGerarSenha600_clicked()
{
    SLOG(LOG_ES, " > on_btnGerarSenha600_clicked()");
    const QString senha = ui->ledtSenha600->text();
    auto marcado = [](QAbstractButton* b) { return uint8_t(b->isChecked() ? 1 : 0); };
    QWidget* aba = ui->tabSegurancaAtuacao;
    // isVisibleTo asks whether the control would show if the tab did, so the answer does not
    // depend on the tab being on screen. If neither set of controls is visible, nothing is sent.
    if (ui->chkSegEntrada->isVisibleTo(aba) && !ui->rbtnUndoAlarme->isVisibleTo(aba))
        emit getContraSenhaMTC600(this, veioid, marcado(ui->chkSegEntrada), marcado(ui->chkSegSaida),
                                  marcado(ui->chkSegAcao), senha);
    else if (ui->rbtnUndoAlarme->isVisibleTo(aba))
        emit getContraSenhaMTC600(this, veioid, marcado(ui->rbtnUndoAlarme), marcado(ui->rbtnResetAlarme), 0, senha);
}

void frmVeiculo::contraSenhaOk(uint16_t nrTicket, const QString& contraSenha)
{
    SLOG(LOG_ES, " > contraSenhaOk()");
    if (!respostaDoVeiculo(nrTicket))
        return;
    ui->ledtContraSenha600->setText(contraSenha);
    // The default driver's fields are offered just for vehicles with this accessory, and emptied
    // so that a login from an earlier request is not taken for this one.
    if (temAcessorio(224)) {
        ui->grpMotoristaPadrao->show();
        ui->edtLoginMotoristaPadrao->clear();
        ui->edtSenhaMotoristaPadrao->clear();
    }
}

void frmVeiculo::on_btnMostrarSenhaMotoPadrao_clicked()
{
    SLOG(LOG_ES, " > on_btnMostrarSenhaMotoPadrao_clicked()");
    emit getSenhaMotoPadrao(this, veioid, 3);
}

// The first login and up to three of its passwords, the first in bold.
void frmVeiculo::getSenhaMotoristaPadraoOk(uint16_t nrTicket, QList<uint32_t>& logins, QList<uint32_t>& senhas)
{
    SLOG(LOG_ES, " > getSenhaMotoristaPadraoOk()");
    if (!respostaDoVeiculo(nrTicket))
        return;
    // Both lists are needed, since first() is called on each below; if either is empty, both
    // fields say there are no records.
    if (logins.isEmpty() || senhas.isEmpty()) {
        ui->edtLoginMotoristaPadrao->setText(tr("não há registros"));
        ui->edtSenhaMotoristaPadrao->setText(tr("não há registros"));
        return;
    }
    ui->edtLoginMotoristaPadrao->setText(QString::number(logins.first()));
    QString html = QStringLiteral("<html><b>") + QString::number(senhas.first()) + QStringLiteral("</b>");
    // The first password is already written, so the loop starts at 1 and stops at three or at the
    // list's end: 11, 22, 33, 44 shows 11 in bold, then 22 and 33.
    for (int i = 1; i < qMin(3, senhas.size()); ++i)
        html += QStringLiteral("<br>") + QString::number(senhas[i]);
    ui->edtSenhaMotoristaPadrao->setHtml(html + QStringLiteral("</html>"));
}

// ---- TAVMDT and MSC830

void frmVeiculo::on_btnValidarSenhaTavmdt_clicked()
{
    const QString senha = ui->ledtSenhaTavmdt->text();
    ui->ledtContraSenhaTAVMDT->clear();
    if (!QRegularExpression(QLatin1String(kSenhaCompleta)).match(senha).hasMatch()) {
        informar(tr("A senha para este teclado deve ser inserida no seguinte formato \"AAAAA-AAAAA-AAAAA\""));
        return;
    }
    if (equipModelo == kModeloMsc830)
        emit decodificaSenhaMSC830(this, veioid, senha);
    else
        emit decodificaSenhaTAVMDT(this, veioid, senha);
}

void frmVeiculo::decodificaSenhaTAVMDTOk(uint16_t nrTicket, uint8_t dia, const QString& hora, double latitude,
                                         double longitude, QVector<int32_t> entradas, QVector<int32_t> saida,
                                         uint8_t alarme)
{
    // Both models answer with the same data, so they share one path that fills the tab.
    decodificaSenhaOkShared(nrTicket, dia, hora, latitude, longitude, entradas, saida, alarme);
}

void frmVeiculo::decodificaSenhaMSC830Ok(uint16_t nrTicket, uint8_t dia, const QString& hora, double latitude,
                                         double longitude, QVector<int32_t> entradas, QVector<int32_t> saida,
                                         uint8_t alarme)
{
    decodificaSenhaOkShared(nrTicket, dia, hora, latitude, longitude, entradas, saida, alarme);
}

// A device's box: checked for a positive value, hidden for none; its text and picture are
// those of the device.
void frmVeiculo::decodificaSenhaOkShared(uint16_t nrTicket, uint8_t dia, const QString& hora, double latitude,
                                         double longitude, QVector<int32_t> entradas, QVector<int32_t> saida,
                                         uint8_t alarme)
{
    if (!respostaDoVeiculo(nrTicket))
        return;
    ui->ledtDataTAVMDT->setText(tr("Dia: %1 Hora: %2  (hora tablet)").arg(dia).arg(hora));
    ui->ledtLatitudeTAVMDT->setText(QString::number(latitude, 'g', 6));
    ui->ledtLongitudeTAVMDT->setText(QString::number(longitude, 'g', 6));
    latitudeSenha = latitude;
    longitudeSenha = longitude;
    // The alarm flag and the two lists are kept for on_btnGerarContraSenha_clicked, which needs
    // the device codes behind the boxes.
    alarmeSenha = alarme;
    entradasSenha = entradas;
    saidasSenha = saida;
    // Shorter lists are filled up with zeros, which hide their boxes, and longer ones are cut, so
    // the loops below can index every position.
    entradasSenha.resize(kEntradas);
    saidasSenha.resize(kSaidas);
    ui->gbContraSenhaTavmdt->show();
    ui->gbLiberarSegurancaTAVMDT->setVisible(alarme == 0);
    ui->gbAlarmeTAVMDT->setVisible(alarme != 0);
    // The sign carries the state and the absolute value the device code: 12 gives a checked box
    // for device 12, -12 an unchecked one for the same device, 0 a hidden box.
    auto marcar = [this](const QString& nome, int32_t v) {
        // Boxes are found by object name with a two-digit number, chkLiberarEntrada01 to
        // chkLiberarEntrada08 for the inputs. The result is used directly, so renaming a box in
        // the form must be matched here and in on_btnGerarContraSenha_clicked.
        auto* c = findChild<QCheckBox*>(nome);
        const uint32_t codigo = uint32_t(qAbs(v));
        c->setChecked(v > 0);
        c->setVisible(v != 0);
        c->setText(conf->getAtuador(uint16_t(codigo)).getAtudescricao());
        c->setIcon(QIcon(figuraDispositivo(codigo)));
    };
    // The inputs fill the boxes of both groups, release and alarm, though just one group is
    // visible; the outputs have boxes in the release group alone.
    for (int i = 0; i < kEntradas; ++i) {
        marcar(QStringLiteral("chkLiberarEntrada%1").arg(i + 1, 2, 10, QLatin1Char('0')), entradasSenha[i]);
        marcar(QStringLiteral("chkAlarmeEntrada%1").arg(i + 1, 2, 10, QLatin1Char('0')), entradasSenha[i]);
    }
    for (int j = 0; j < kSaidas; ++j)
        marcar(QStringLiteral("chkLiberarSaida%1").arg(j + 1, 2, 10, QLatin1Char('0')), saidasSenha[j]);
    // Every new decode starts from this choice, which is sent as 2 if the operator leaves it.
    ui->rbManterMacroAtualTAVMDT->setChecked(true);
    pedirMapa();
}

void frmVeiculo::on_btnGerarContraSenha_clicked()
{
    QVector<int32_t> entradas, saidas;
    uint32_t alarme = 0;
    // The box decides whether the device goes, not the sign it was decoded with: with 5 and -7
    // decoded, ticking the second as well sends 5 and 7. An unticked box sends 0 and keeps its
    // place in the list.
    auto valor = [this](const QString& nome, int32_t v) {
        return findChild<QCheckBox*>(nome)->isChecked() ? qAbs(v) : 0;
    };
    // The boxes are read from the group the last decode made visible, so the mode must come from
    // the same stored flag.
    const bool emAlarme = alarmeSenha != 0;
    for (int i = 0; i < kEntradas; ++i)
        entradas << valor(QString::fromLatin1(emAlarme ? "chkAlarmeEntrada%1" : "chkLiberarEntrada%1")
                              .arg(i + 1, 2, 10, QLatin1Char('0')),
                          entradasSenha.value(i));
    if (emAlarme) {
        // The alarm's three choices go as 2 to keep the current macro, 1 to restart the sequence
        // and 0 for neither. In an alarm the output list goes empty; outside one, the alarm value
        // stays 0.
        alarme = ui->rbManterMacroAtualTAVMDT->isChecked() ? 2 : ui->rbReiniciarSequenciamentoTAVMDT->isChecked() ? 1 : 0;
    } else {
        for (int j = 0; j < kSaidas; ++j)
            saidas << valor(QStringLiteral("chkLiberarSaida%1").arg(j + 1, 2, 10, QLatin1Char('0')),
                            saidasSenha.value(j));
    }
    const QString senha = ui->ledtSenhaTavmdt->text();
    if (equipModelo == kModeloMsc830)
        emit gerarContraSenhaMSC830(this, veioid, senha, alarme, entradas, saidas);
    else
        emit gerarContraSenhaTAVMDT(this, veioid, senha, alarme, entradas, saidas);
}

void frmVeiculo::gerarContraSenhaTAVMDTOk(uint16_t nrTicket, const QString& senha)
{
    if (respostaDoVeiculo(nrTicket))
        ui->ledtContraSenhaTAVMDT->setText(senha);
}

void frmVeiculo::gerarContraSenhaMSC830Ok(uint16_t nrTicket, const QString& senha)
{
    // Both models show their counter-password in the same field, and the ticket check is made in
    // the called method.
    gerarContraSenhaTAVMDTOk(nrTicket, senha);
}
