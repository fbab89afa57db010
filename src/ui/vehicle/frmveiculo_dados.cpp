// The vehicle window's data tab: the vehicle and its last position, the status pictures, the
// accessory, sensor and actuator rows, the tabs a vehicle gets, and the live refresh.
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "core/cliconf.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperapedido.h"
#include "core/coordenadas.h"
#include "core/perfillogin.h"
#include "base/sdebug.h"
#include "store/dadosatuador.h"
#include "store/dadoscliente.h"
#include "store/dadosveiculo.h"
#include "ui/vehicle/frmveiculo.h"
#include "ui_frmveiculo.h"

namespace {

using widgets = std::initializer_list<QWidget*>;
// Tested with == in the two digital-sensor texts, which works because -125 is exact in binary. The
// test has to come before their range checks: -125 lies outside both ranges and would otherwise
// read "ERROR" instead of "N/A".
constexpr double kSemSensor = -125;
// A device row's least height, as the form gives the accessory and actuator pictures: with
// the most rows a vehicle has, the data page still fits a 768-px screen.
constexpr int kAlturaLinhaSensor = 20;
const QString kPasta = QStringLiteral(":/main/imagens/");
// Stands for a state that a reduced position (getVeipsatelite() == 2) does not tell, as distinct
// from kDesativado, which says the state is off.
const QString kSemLeitura = QStringLiteral(":/main/imagens/0.png");
const QString kAtivado = QStringLiteral(":/main/imagens/ativado.png");
const QString kDesativado = QStringLiteral(":/main/imagens/desativado.png");
// The form's own title, as its catalogue translates it.
const char* const kTituloDados = "Dados do ve\u00edculo";

// A field shows the beginning of a long text.
void escrever(QLineEdit* campo, const QString& texto)
{
    campo->setText(texto);
    // setText leaves the cursor at the end, and the field scrolls to it; moving it to 0 brings the
    // start of the text back into view.
    campo->setCursorPosition(0);
}

// Names are mostly device codes or signed states, so "-234" becomes ":/main/imagens/-234.png". A
// name with no such resource gives a null pixmap, and the label then shows no picture rather than
// an error.
QPixmap figura(const QString& nome)
{
    return QPixmap(kPasta + nome + QStringLiteral(".png"));
}

}  // namespace

// The model picks the text, the class refines it for models 1, 8 and 13, and two classes override
// it at the end. A model without a case, such as 7 or 19, gives an empty text.
QString frmVeiculo::textoModeloEquipamento(uint8_t modelo, uint8_t classe)
{
    QString texto;
    switch (modelo) {
    case 0: texto = tr("Carga"); break;
    // These three models share one name unless the class tells more: model 8 with class 116 reads
    // "TAVRIN CAMINHONEIRO", with class 50 "AVD".
    case 1: case 8: case 13:
        switch (classe) {
        case 107: texto = tr("MIRABECK LIGHT"); break;
        case 108: texto = tr("MIRABECK LIGHT SAT"); break;
        case 116: texto = tr("TAVRIN CAMINHONEIRO"); break;
        case 117: texto = tr("TAVRIN CAMINHONEIRO VENDAS"); break;
        default: texto = tr("AVD"); break;
        }
        break;
    case 2: texto = tr("X1364"); break;
    case 3: texto = tr("RVS"); break;
    case 4: texto = tr("MXT-150"); break;
    case 5: texto = tr("MXT-100"); break;
    case 6: texto = tr("RVS QB"); break;
    case 9: texto = tr("MXT 140"); break;
    case 10: texto = tr("N2L"); break;
    case 11: texto = tr("MXT 140A"); break;
    case 12: texto = tr("RVS Evolution"); break;
    case 14: texto = tr("LMU800"); break;
    case 15: case 18: texto = tr("TavMDT"); break;
    case 16: texto = tr("MXT-100N"); break;
    case 17: texto = tr("ST 940"); break;
    case 20: texto = tr("TTU2830"); break;
    case 22: texto = tr("MSC830"); break;
    case 24: texto = tr("MSC530"); break;
    default: break;
    }
    // Placed after the switch so that it wins over any model: model 5 with class 106 reads
    // "CARRETA", not "MXT-100".
    if (classe == 106 || classe == 162)
        texto = tr("CARRETA");
    return texto;
}

// Both limits belong to the valid range, so -40 and 200 are shown as numbers and 200.5 is "ERROR".
// A valid value has two decimals and a point whatever the locale: 23.456 reads "23.46".
QString frmVeiculo::textoTemperaturaDigital(double valor)
{
    if (valor == kSemSensor)
        return QStringLiteral("N/A");
    if (valor < -40 || valor > 200)
        return QStringLiteral("ERROR");
    return QString::number(valor, 'f', 2);
}

QString frmVeiculo::textoUmidadeDigital(double valor)
{
    if (valor == kSemSensor)
        return QStringLiteral("N/A");
    // Unlike a temperature, a humidity of exactly 0 counts as an error, while 100 is still valid.
    // Valid values have one decimal: 55.27 reads "55.3".
    if (valor <= 0 || valor > 100)
        return QStringLiteral("ERROR");
    return QString::number(valor, 'f', 1);
}

// 135 minutes leave 15 over, and the other 120 make "2 h 15 m". Hours do not roll over into days
// (6000 minutes read "100 h 0 m"), and the minutes are not padded.
QString frmVeiculo::textoHorimetro(uint32_t minutos)
{
    return QString::number((minutos - minutos % 60) / 60) + QStringLiteral(" h ") + QString::number(minutos % 60)
           + QStringLiteral(" m");
}

// The class comes first here, while textoModeloEquipamento takes the model first. Both are
// uint8_t, so swapped arguments compile without a warning.
bool frmVeiculo::classeSemTeclado(uint8_t classe, uint8_t modelo)
{
    if (classe == 24 || classe == 103 || classe == 34 || classe == 106 || classe == 162)
        return true;
    // These two classes lose the tabs with the four listed models only: class 41 with model 3 is
    // off, with model 2 it stays on. The last line tests the model alone, so model 5 is off in
    // every class.
    if ((classe == 41 || classe == 47) && (modelo == 3 || modelo == 6 || modelo == 12 || modelo == 14))
        return true;
    return modelo == 5 || modelo == 16 || modelo == 17;
}

// Fills the data tab from what conf holds for the vehicle: its last position and its client. The
// fields are emptied first; emptying them later would wipe what was just written.
void frmVeiculo::carregarDados(const dadosVeiculo& vei)
{
    SLOG(LOG_ES, " > carregarDados()");
    limparDados();
    const dadosVeiculo_posicao pos = conf->getVeiculo_posicao(vei.getVeioid());
    const dadosCliente cli = conf->getCliente(vei.getVeiclioid());
    escrever(ui->ledtPlaca, vei.getVeiplaca());
    escrever(ui->ledtCor, vei.getVeicor());
    escrever(ui->ledtModelo, vei.getVeimodelo_marca());
    // verificarTeclado reads this member to tell an MSC830 (model 22) apart, so the data must be
    // loaded before the security tab is chosen.
    equipModelo = vei.getVeiEquipModelo();
    escrever(ui->ledtEqModelo, textoModeloEquipamento(vei.getVeiEquipModelo(), vei.getVeiEquipClasse()));
    escrever(ui->ledtCliente, cli.getClinome());
    // Three temperatures, then three humidities. The array of values further down uses the same
    // order, and the two are paired by index.
    QLineEdit* const digitais[] = {ui->ledtTd1Valor, ui->ledtTd2Valor, ui->ledtTd3Valor,
                                   ui->ledtUm1Valor, ui->ledtUm2Valor, ui->ledtUm3Valor};
    if (pos.getVeipsatelite() == 2) {
        for (QLineEdit* e : {ui->ledtVelocidade, ui->ledtHodometro, ui->ledtRpm, ui->ledtBateria, ui->ledtHorimetro,
                             ui->ledtAd1Valor, ui->ledtAd2Valor, ui->ledtAd3Valor})
            escrever(e, QStringLiteral("- -"));
        // A reduced position carries no digital sensors: nothing of the last vehicle stays.
        for (QLineEdit* e : digitais)
            e->clear();
    } else {
        escrever(ui->ledtVelocidade, QString::number(pos.getVeipvelocidade()) + QStringLiteral(" km/h"));
        // A blank odometer leaves the field empty; otherwise a lone " km" would be shown. The
        // battery below does the same with its "n/d" text.
        escrever(ui->ledtHodometro, pos.getVeiphodometro().trimmed().isEmpty()
                                        ? QString()
                                        : pos.getVeiphodometro() + QStringLiteral(" km"));
        escrever(ui->ledtRpm, pos.getVeiprpm());
        escrever(ui->ledtBateria, pos.getVeipBateria2() == QLatin1String("n/d")
                                      ? QString()
                                      : pos.getVeipBateria2() + QStringLiteral(" V"));
        escrever(ui->ledtHorimetro, textoHorimetro(pos.getVeiphorimetro()));
        const QString temperaturas[] = {pos.getVeiptemperatura1(), pos.getVeiptemperatura2(),
                                        pos.getVeiptemperatura3()};
        QLineEdit* const analogicas[] = {ui->ledtAd1Valor, ui->ledtAd2Valor, ui->ledtAd3Valor};
        // Analog values arrive as text and are shown as they came, with no range check such as the
        // digital ones get; a text of blanks only becomes an empty field.
        for (int i = 0; i < 3; ++i)
            escrever(analogicas[i], temperaturas[i].trimmed().isEmpty() ? QString() : temperaturas[i]);
        const double valores[] = {pos.getTempDig1(), pos.getTempDig2(), pos.getTempDig3(),
                                  pos.getUmidDig1(), pos.getUmidDig2(), pos.getUmidDig3()};
        for (int i = 0; i < 6; ++i)
            escrever(digitais[i], i < 3 ? textoTemperaturaDigital(valores[i]) : textoUmidadeDigital(valores[i]));
    }
    // Login 0 means that no driver is logged in, and no lookup is made. A login whose name is not
    // found ends in the same "Não logado" text.
    const QString nome = motoristaLogin != 0 ? nomeMotorista(motoristaLogin, vei.getVeioid()) : QString();
    escrever(ui->ledtMotorista, nome.isEmpty() ? tr("Não logado") : nome);
    const QString formato = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    escrever(ui->ledtData, conf->deHorarioServidor(pos.getVeipdata(), formato));
    escrever(ui->ledtLatitude, formatarLatitudeGms(pos.getVeiplatitude()));
    escrever(ui->ledtLongitude, formatarLongitudeGms(pos.getVeiplongitude()));
    escrever(ui->ledtUf, pos.getVeipestado());
    escrever(ui->ledtMunicipio, pos.getVeipmunicipio());
    escrever(ui->ledtRua, pos.getVeiprua());
    escrever(ui->ledtReferencia, gerarPontoReferenciaProximo());
}

// A name the store does not know is asked for again at the next use.
QString frmVeiculo::nomeMotorista(uint32_t login, uint32_t veioid)
{
    // The separator keeps pairs apart: login 1 with vehicle 23 gives "1_23" and login 12 with
    // vehicle 3 gives "12_3", where plain joining would give "123" for both.
    const QString chave = QString::number(login) + QLatin1Char('_') + QString::number(veioid);
    QString nome = cacheNomeMotorista.value(chave);
    // value() returns an empty string for a missing key as well as for a stored empty name, so
    // this one test covers both the first use and a name not found earlier.
    if (nome.isEmpty()) {
        nome = conf->getNomeMotoristaBylogin(login, veioid);
        cacheNomeMotorista.insert(chave, nome);
    }
    return nome;
}

// Sets every status picture to off and then switches on those that apply, so nothing of the
// vehicle shown before remains. The panic-test picture is only reset here; nothing below lights
// it.
void frmVeiculo::carregarImagemStatus(const dadosVeiculo& vei)
{
    SLOG(LOG_ES, " > carregarImagemStatus(dadosVeiculo vei)");
    const dadosVeiculo_posicao pos = conf->getVeiculo_posicao(vei.getVeioid());
    const QPixmap desligado(kDesativado), ligado(kAtivado);
    QLabel* const estados[] = {ui->lblPixmapIgnicao, ui->lblPixmapBloqueio, ui->lblPixmapGps, ui->lblPixmapSatelite,
                               ui->lblPixmapOperacao, ui->lblPixmapPanico, ui->lblPixmapPanicoTeste};
    for (QLabel* l : estados)
        l->setPixmap(desligado);
    // Any value but 0 lights this picture, so it is on for a reduced position (2) too.
    if (pos.getVeipsatelite() != 0)
        ui->lblPixmapSatelite->setPixmap(ligado);
    if (pos.getVeipsatelite() == 2) {
        ui->groupBox->setStyleSheet(QStringLiteral("QGroupBox::title {color:red;}"));
        ui->groupBox->setTitle(tr("Dados do veículo - inf. reduzida / Mensagem via Satélite"));
    } else {
        // The window is reused, so a full position has to take back the red title that a reduced
        // one left.
        ui->groupBox->setStyleSheet(QString());
        // The form's title is translated under the context "dlgVeiculo", while tr() here looks in
        // this class's own. The constant must match the form's source text letter by letter for
        // the translation to be found.
        ui->groupBox->setTitle(QCoreApplication::translate("dlgVeiculo", kTituloDados));
    }
    // This state belongs to the vehicle, not to its position, so it is set before the early return
    // and holds for a reduced position as well.
    if (vei.getVeioperacao() != 0)
        ui->lblPixmapOperacao->setPixmap(ligado);
    // Ignition, blocking, GPS and panic are unknown in a reduced position. They get the no-reading
    // picture in place of off, and the return keeps the tests below from lighting them.
    if (pos.getVeipsatelite() == 2) {
        const QPixmap semLeitura(kSemLeitura);
        for (QLabel* l : {ui->lblPixmapIgnicao, ui->lblPixmapBloqueio, ui->lblPixmapGps, ui->lblPixmapPanico})
            l->setPixmap(semLeitura);
        return;
    }
    if (pos.getVeipignicao() != 0)
        ui->lblPixmapIgnicao->setPixmap(ligado);
    if (pos.getVeipbloqueio() != 0)
        ui->lblPixmapBloqueio->setPixmap(ligado);
    // The field is text: toInt() gives 0 for an empty or non-numeric one, which leaves the picture
    // off.
    if (pos.getVeipGps2().toInt() == 1)
        ui->lblPixmapGps->setPixmap(ligado);
    if (conf->emPanico(vei.getVeioid()))
        ui->lblPixmapPanico->setPixmap(ligado);
}

void frmVeiculo::verificarEquipamento(uint8_t mtc600)
{
    SLOG(LOG_ES, " > verificaEquipamento(uint8_t mtc600)");
    ui->tabWidget->setTabEnabled(indiceAba(ui->tabImagem), mtc600 != 0);
}

bool frmVeiculo::temAcessorio(uint16_t codigo) const
{
    // Asks about the member veioid, the vehicle shown, so that must be set before verificarTeclado
    // runs; while a vehicle is loading it is 0.
    return conf->temAcessorioSerial(veioid, codigo);
}

// Exactly one security tab stays in the bar, at index 2, under the same title.
void frmVeiculo::verificarTeclado()
{
    SLOG(LOG_ES, " > verificaTeclado()");
    QTabWidget* abas = ui->tabWidget;
    // Remembered because taking the current page out of the bar makes the tab widget select
    // another one.
    QWidget* atual = abas->currentWidget();
    const QIcon icone(QStringLiteral(":/main/imagens/234.png"));
    // Swaps one page for the other and does nothing when the bar already has the wanted one.
    // removeTab does not delete the page, so it can be inserted again for a later vehicle.
    auto colocar = [&](QWidget* sai, QWidget* entra) {
        if (abas->indexOf(sai) >= 0)
            abas->removeTab(abas->indexOf(sai));
        if (abas->indexOf(entra) < 0)
            abas->insertTab(2, entra, icone, tituloAbaSeguranca);
    };
    // Starts from the first security page whatever the last vehicle had; the branch for accessory
    // 202 or an MSC830 swaps the other one in again.
    colocar(ui->tabSegurancaTavmdt, ui->tabSegurancaAtuacao);
    const int seguranca = 2;
    // Accessory 224 leads to two layouts. With model 22 it skips the second branch and reaches the
    // TAVMDT page, unless accessory 203 is present too, since that is tested earlier.
    const bool msc830 = temAcessorio(224) && equipModelo == 22;
    QWidget* const outros600[] = {ui->grpSenha600, ui->frame, ui->grpDadosPosicao, ui->btnGerarSenha600};
    // The order of the tests is the priority when a vehicle has several accessories. Each of the
    // first three branches shows or hides all nine groups, because the window still has the last
    // vehicle's layout; a new group must be added to all three.
    if (temAcessorio(235) || temAcessorio(236) || temAcessorio(238) || temAcessorio(239)) {
        abas->setTabEnabled(seguranca, true);
        ui->grpSenha->show();
        for (QWidget* w : widgets{ui->grpSenha600, ui->frame, ui->grpDadosPosicao, ui->grpOpSolicitada, ui->btnGerarSenha600,
                           ui->grpGeraContraSenhaMTC600, ui->grpMotoristaPadrao, ui->OperacaoSolicitadaN2L})
            w->hide();
    } else if (temAcessorio(224) && !msc830) {
        abas->setTabEnabled(seguranca, true);
        ui->grpSenha->hide();
        for (QWidget* w : outros600)
            w->show();
        ui->grpOpSolicitada->show();
        for (QWidget* w : widgets{ui->grpGeraContraSenhaMTC600, ui->grpMotoristaPadrao, ui->OperacaoSolicitadaN2L})
            w->hide();
    } else if (temAcessorio(203)) {
        abas->setTabEnabled(seguranca, true);
        for (QWidget* w : widgets{ui->grpSenha, ui->grpOpSolicitada, ui->grpGeraContraSenhaMTC600, ui->grpMotoristaPadrao})
            w->hide();
        ui->OperacaoSolicitadaN2L->show();
        // The TMS3 exchange works with the MTC600 password group and its position fields.
        for (QWidget* w : outros600)
            w->show();
    } else if (temAcessorio(202) || msc830) {
        colocar(ui->tabSegurancaAtuacao, ui->tabSegurancaTavmdt);
    } else {
        // The tab is greyed rather than removed, so the tabs after it keep their indexes.
        abas->setTabEnabled(seguranca, false);
    }
    // A refresh of a vehicle with the TAVMDT page takes that page out and puts it back, and this
    // returns the operator to it. If the page is gone for good, the security page that replaced it
    // at index 2 is selected.
    if (abas->indexOf(atual) >= 0)
        abas->setCurrentWidget(atual);
    else
        abas->setCurrentIndex(seguranca);
}

// Sets the enabled state of a security page that verificarTeclado sets too, so the later of the
// two calls decides.
void frmVeiculo::verificarClasse(const dadosVeiculo& vei)
{
    SLOG(LOG_ES, " > verificarClasse(const dadosVeiculo &vei)");
    const bool bloqueadas = classeSemTeclado(vei.getVeiEquipClasse(), vei.getVeiEquipModelo());
    for (QWidget* aba : widgets{ui->tabSegurancaAtuacao, ui->tabTextoLivre, ui->tabMacros})
        if (indiceAba(aba) >= 0)
            ui->tabWidget->setTabEnabled(indiceAba(aba), !bloqueadas);
}

// Fills one accessory or actuator row. The picture's name comes from the caller: accessories pass
// their own code, actuators their present state. When nothing is to be shown the labels are left
// untouched, so the caller must have emptied them.
void frmVeiculo::mostrarDispositivo(uint32_t veioid, uint16_t cod, const QString& imagem, QLabel* lblPixmap,
                                    QLabel* lbl)
{
    SLOG(LOG_ES, " > mostrarDispositivo(uint8_t cod, QLabel *lblPixmap, QLabel *lbl)");
    if (cod == 0)
        return;
    QString descricao = conf->getAtuador(cod).getAtudescricao();
    const dadosVeiculo_posicao pos = conf->getVeiculo_posicao(veioid);
    // The suffix is added before the blank test, so code 245 gets a row even when its description
    // is empty; any other code without a description gets none.
    if (cod == 245)
        descricao += tr(" Inteligente");
    if (descricao.trimmed().isEmpty())
        return;
    lblPixmap->setPixmap(pos.getVeipsatelite() == 2 ? QPixmap(kSemLeitura) : figura(imagem));
    lblPixmap->show();
    lbl->setText(descricao);
    lbl->show();
}

// The four rows have fixed meanings: two serial accessories, satellite, camera. A missing one
// leaves its row empty and the others do not move up. The camera row is filled for every vehicle.
void frmVeiculo::carregarAcessorios(const dadosVeiculo& vei)
{
    SLOG(LOG_ES, " > carregarAcessorios(dadosVeiculo vei)");
    QLabel* const figuras[] = {ui->lblPixmapAcessorio1, ui->lblPixmapAcessorio2, ui->lblPixmapAcessorio3,
                               ui->lblPixmapAcessorio4};
    QLabel* const textos[] = {ui->lblAcessorio1, ui->lblAcessorio2, ui->lblAcessorio3, ui->lblAcessorio4};
    // clear() empties a label without hiding it; ocultarAcessorios is what hides the rows.
    for (QLabel* l : figuras)
        l->clear();
    for (QLabel* l : textos)
        l->clear();
    mostrarDispositivo(vei.getVeioid(), vei.getVeiserial0(), QString::number(vei.getVeiserial0()), figuras[0], textos[0]);
    mostrarDispositivo(vei.getVeioid(), vei.getVeiserial1(), QString::number(vei.getVeiserial1()), figuras[1], textos[1]);
    if (vei.getVeisatelital() != 0) {
        figuras[2]->setPixmap(figura(QStringLiteral("satelital")));
        textos[2]->setText(tr("Satelital"));
        figuras[2]->show();
        textos[2]->show();
    }
    figuras[3]->setPixmap(figura(QStringLiteral("camera")));
    textos[3]->setText(tr("Vídeo Vigilância"));
    figuras[3]->show();
    textos[3]->show();
}

// Codes come from the vehicle and states from its position, paired by index: codigos[4] and
// estados[4] both belong to row 5.
void frmVeiculo::carregarSensores(const dadosVeiculo& vei, const QList<uint32_t>& lstatg)
{
    SLOG(LOG_ES, " > carregarSensores(dadosVeiculo vei)");
    const dadosVeiculo_posicao pos = conf->getVeiculo_posicao(vei.getVeioid());
    const uint8_t codigos[] = {vei.getVeisensor1(), vei.getVeisensor2(), vei.getVeisensor3(), vei.getVeisensor4(),
                               vei.getVeisensor5(), vei.getVeisensor6(), vei.getVeisensor7(), vei.getVeisensor8(),
                               vei.getVeisensor9(), vei.getVeisensor10(), vei.getVeisensor11(), vei.getVeisensor12()};
    const int16_t estados[] = {pos.getSensor1(), pos.getSensor2(), pos.getSensor3(), pos.getSensor4(),
                               pos.getSensor5(), pos.getSensor6(), pos.getSensor7(), pos.getSensor8(),
                               pos.getSensor9(), pos.getSensor10(), pos.getSensor11(), pos.getSensor12()};
    for (int n = 1; n <= 12; ++n) {
        // The labels are found by their object names in the form, lblPixmapSensor1 to 12 and
        // lblSensor1 to 12. The form must keep these names, as the pointers are used at once.
        auto* figuraSensor = findChild<QLabel*>(QStringLiteral("lblPixmapSensor%1").arg(n));
        auto* texto = findChild<QLabel*>(QStringLiteral("lblSensor%1").arg(n));
        figuraSensor->clear();
        texto->clear();
        // Returns without touching the labels for an unused sensor, so they are emptied just
        // before; the height below is then decided from the text it left.
        mostrarSensor(codigos[n - 1], estados[n - 1], figuraSensor, texto, lstatg, pos);
        // Rows 5 to 12 stay shown when empty, but take no height then: eight empty rows made
        // the data page taller than a 768-px screen. The rows have no spacing (the pictures
        // carry their own margin), so that an empty row takes none either.
        const bool vazia = n > 4 && texto->text().isEmpty();
        // An empty row 7 gets least and greatest height 0 and vanishes, while an empty row 3 keeps
        // its 20. The least height has to go as well, since it would hold the row open.
        figuraSensor->setMinimumHeight(vazia ? 0 : kAlturaLinhaSensor);
        // A row in use gets Qt's default maximum back, otherwise one collapsed for an earlier
        // vehicle would stay closed.
        for (QLabel* l : {figuraSensor, texto})
            l->setMaximumHeight(vazia ? 0 : QWIDGETSIZE_MAX);
    }
    ui->gridLayout4->setVerticalSpacing(0);
}

void frmVeiculo::mostrarSensor(uint8_t cod, int16_t valor, QLabel* lblPixmap, QLabel* lbl,
                               const QList<uint32_t>& lstatg, const dadosVeiculo_posicao& pos)
{
    SLOG(LOG_ES, " > mostrarSensor()");
    if (cod == 0)
        return;
    QString descricao = conf->getAtuador(cod).getAtudescricao();
    // The state carries a sign and the list does not, so -57 is looked up as 57. The suffix comes
    // before the blank test, so an inhibited sensor without a description still gets a row.
    if (lstatg.contains(uint32_t(qAbs(int(valor)))))
        descricao += tr(" (inibido)");
    if (descricao.trimmed().isEmpty())
        return;
    SLOG(LOG_ES, " Descricao = %s", descricao.toLatin1().constData());
    SLOG(LOG_ES, " valor = %d", int(valor));
    QPixmap p;
    if (pos.getVeipsatelite() == 2)
        p = QPixmap(kSemLeitura);
    else
        p = figura(QString::number(valor == 0 ? int(cod) : int(valor)));
    lblPixmap->setPixmap(p);
    lblPixmap->show();
    lbl->setText(descricao);
    lbl->show();
}

// Fills the blocking row, which has no number, and then the eight actuator rows. Labels for absent
// devices are emptied but not hidden, which is left to ocultarAtuadores.
void frmVeiculo::carregarAtuadores(const dadosVeiculo& vei)
{
    SLOG(LOG_ES, " > carregarAtuadores(dadosVeiculo vei)");
    const dadosVeiculo_posicao pos = conf->getVeiculo_posicao(vei.getVeioid());
    ui->lblPixmapAtuador->clear();
    for (int n = 1; n <= 8; ++n) {
        findChild<QLabel*>(QStringLiteral("lblPixmapAtuador%1").arg(n))->clear();
        findChild<QLabel*>(QStringLiteral("lblAtuador%1").arg(n))->clear();
    }
    // getMpba() of 1 gives the progressive row whatever the blocking port says; 0 needs the port
    // at 1 for the plain row; any other value gives no row.
    const bool progressivo = vei.getMpba() == 1;
    if (progressivo || (vei.getMpba() == 0 && vei.getPorta_bloqueio() == 1)) {
        QString nome;
        // An administrator login gets the same neutral picture as a reduced position, whatever the
        // blocking state. Other logins see "234" when blocked and "-234" when not.
        if (conf->getLoginAdministrador() || pos.getVeipsatelite() == 2)
            nome = QStringLiteral("0");
        else
            nome = pos.getVeipbloqueio() != 0 ? QStringLiteral("234") : QStringLiteral("-234");
        ui->lblPixmapAtuador->setPixmap(figura(nome));
        ui->lblPixmapAtuador->show();
        ui->lblAtuador->setText(progressivo ? tr("Bloqueio progressivo") : tr("Bloqueio"));
        ui->lblAtuador->show();
    }
    const uint8_t codigos[] = {vei.getVeiatuador1(), vei.getVeiatuador2(), vei.getVeiatuador3(), vei.getVeiatuador4(),
                               vei.getVeiatuador5(), vei.getVeiatuador6(), vei.getVeiatuador7(), vei.getVeiatuador8()};
    const int16_t estados[] = {pos.getAtuador1(), pos.getAtuador2(), pos.getAtuador3(), pos.getAtuador4(),
                               pos.getAtuador5(), pos.getAtuador6(), pos.getAtuador7(), pos.getAtuador8()};
    // The state alone names the picture here: state 0 gives "0.png", the same picture as no
    // reading, with no fallback to the device's code as mostrarSensor has.
    for (int n = 1; n <= 8; ++n)
        mostrarDispositivo(vei.getVeioid(), codigos[n - 1], QString::number(estados[n - 1]),
                           findChild<QLabel*>(QStringLiteral("lblPixmapAtuador%1").arg(n)),
                           findChild<QLabel*>(QStringLiteral("lblAtuador%1").arg(n)));
}

// Has to run before carregarAcessorios, which shows the rows it fills and hides none.
void frmVeiculo::ocultarAcessorios()
{
    SLOG(LOG_ES, " > ocultarAcessorios()");
    for (int n = 1; n <= 4; ++n) {
        findChild<QLabel*>(QStringLiteral("lblPixmapAcessorio%1").arg(n))->hide();
        findChild<QLabel*>(QStringLiteral("lblAcessorio%1").arg(n))->hide();
    }
}

// Only the first four sensor rows are hidden; the others are emptied by the load.
void frmVeiculo::ocultarSensores()
{
    SLOG(LOG_ES, " > ocultarSensores()");
    for (int n = 1; n <= 4; ++n) {
        findChild<QLabel*>(QStringLiteral("lblPixmapSensor%1").arg(n))->hide();
        findChild<QLabel*>(QStringLiteral("lblSensor%1").arg(n))->hide();
    }
}

// Has to run before carregarAtuadores, for the same reason; the blocking row is hidden along with
// the eight numbered ones.
void frmVeiculo::ocultarAtuadores()
{
    SLOG(LOG_ES, " > ocultarAtuadores()");
    ui->lblPixmapAtuador->hide();
    ui->lblAtuador->hide();
    for (int n = 1; n <= 8; ++n) {
        findChild<QLabel*>(QStringLiteral("lblPixmapAtuador%1").arg(n))->hide();
        findChild<QLabel*>(QStringLiteral("lblAtuador%1").arg(n))->hide();
    }
}

// A position of another vehicle, or any while the window is hidden, costs one comparison; the
// shown vehicle's refreshes every tab through the service.
void frmVeiculo::insVeiculo_posicao(const dadosVeiculo_posicao& veip)
{
    // The position itself goes no further than this test. The request carries the vehicle's id
    // alone, and the data tab later reads the position from conf, so conf must hold the new one by
    // then.
    if (veip.getVeipveioid() != veioid || !isVisible())
        return;
    SLOG(LOG_ES, " > insVeiculo_posicao(dadosVeiculo_posicao & veip)");
    // The stream's refresh: it goes while the operator waits on a request of the window, and
    // does not put the window under its sign.
    esperaPedido::foraDaEspera(this, [this] { emit getDispositivosInibidos(this, veioid); });
}

void frmVeiculo::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl)
{
    QElapsedTimer relogio;
    relogio.start();
    // qAsConst keeps the loop from detaching, and so copying, the shared list. The time logged
    // covers the whole batch, including positions of other vehicles that are dropped at the first
    // test.
    for (const dadosVeiculo_posicao& p : qAsConst(veipl))
        insVeiculo_posicao(p);
    perfilLogin::instancia().registrar(QStringLiteral("frmveiculo.insVeiculo_posicao_carga_inicial.done"),
                                       QStringLiteral("duration_ms=%1").arg(relogio.elapsed()), veipl.size());
}

void frmVeiculo::aguardarVeiculo(uint32_t veioid)
{
    // Under its loading sign, and if its load fails, the window shows nothing of the vehicle
    // shown before (its pages were emptied by the opening), nor its occurrences or their counts.
    limparDados();
    // Stops an occurrence list still being read in pieces, before the panels are emptied; its next
    // turn could otherwise put the old vehicle's rows back.
    pararCarga();
    limpar();
    this->veioid = 0;  // no refresh, occurrence or answer of the one before lands meanwhile
    veioidOcorrencias = 0;
    qtdAlertas = qtdTextoLivre = qtdMacros = 0;
    QWidget* const abas[] = {ui->tabAlertas, ui->tabTextoLivre, ui->tabMacros};
    // The page order must match titulosAbas: alerts, free text, macros. The plain titles replace
    // those that carried the last vehicle's counts.
    for (int i = 0; i < 3; ++i)
        if (indiceAba(abas[i]) >= 0)
            ui->tabWidget->setTabText(indiceAba(abas[i]), titulosAbas.value(i));
    // Selected before the other tabs are disabled, so that the current page is never one being
    // switched off.
    ui->tabWidget->setCurrentWidget(ui->tabDados);
    habilitarAbasSeguintes(false);
    rolar(false);
    // Uses the parameter, which hides the member of the same name; the member is 0 by now.
    setWindowTitle(conf->getVeiculo(veioid).getVeiplaca());
}

void frmVeiculo::abrirVeiculo(QObject*, uint32_t veioid)
{
    if (veioid == 0)
        return;
    esperaAbertura* abertura = esperaAbertura::de(this, conf);
    // Its request is out only if this opening sent it (one for the grid's picture did not).
    if (abertura->aguardando() && veioid == veioidPedido && abertura->aceita(ticketPedido)) {
        abertura->abrir(abertura->pedido());  // brought forward; its answer is on the way
        return;
    }
    // Another vehicle while one loads replaces it, and its bound starts again. The same one
    // while its picture loads is only brought forward.
    if ((!abertura->aguardando() || veioid != veioidPedido) && !abertura->abrir(veioid))
        return;
    aguardarVeiculo(veioid);
    txtTextoLivre->clear();  // as a window opened anew
    veioidPedido = veioid;
    // Read immediately before the signal, whose request is to take this number. A request sent
    // between the two lines would leave ticketPedido pointing at the wrong one.
    ticketPedido = conf->proximoTicket();
    emit getDispositivosInibidos(this, veioid);
}

void frmVeiculo::abrirNaImagem(uint32_t veioid, const std::function<void()>& pedir)
{
    if (veioid == 0)
        return;
    esperaAbertura* abertura = esperaAbertura::de(this, conf);
    // The same picture asked again while it loads does not call `pedir` a second time.
    if (isVisible() && veioid == veioidPedido && abertura->carregando(escolhaImagem)) {
        abertura->abrir(abertura->pedido());  // brought forward; its picture is on the way
        return;
    }
    abrirVeiculo(this, veioid);
    // abrirVeiculo returns nothing, so its success is read from the state it leaves. Stopping here
    // keeps abrirImagem from staying set for some later display.
    if (!abertura->aguardando() || veioidPedido != veioid)
        return;
    abrirImagem = true;
    // The picture, its date and the save button may still be another vehicle's, so they go before
    // the page starts waiting.
    ui->lblImagem->clear();
    ui->lblImagemData->clear();
    ui->btnSalvarImagem->hide();
    abertura->escolher(escolhaImagem, pedir);
}

void frmVeiculo::imagemRecebida(uint16_t ticket)
{
    esperaAbertura* abertura = esperaAbertura::de(this, conf);
    if (!abertura->carregada(escolhaImagem, ticket))
        return;
    // The id comes from the request's own data, because the picture may arrive before the
    // vehicle's data, while the member veioid is still 0.
    mostrarImagem(conf->getComando(ticket).dados.toUInt());
}

void frmVeiculo::mostrarImagem(uint32_t veioid)
{
    const QPixmap imagem = conf->getVeiImagem(veioid);
    ui->lblImagem->setPixmap(imagem);
    ui->lblImagemData->setText(conf->getVeiImagemData(veioid));
    // Without a picture there is nothing to save, so the button follows the pixmap; a null one
    // also leaves the label empty.
    ui->btnSalvarImagem->setVisible(!imagem.isNull());
}

// The answer of an opening shows the vehicle chosen last; a refresh applies to the vehicle
// shown, and never brings a closed window back.
void frmVeiculo::getDispositivosInibidosOk(uint16_t nrTicket, const QList<uint32_t>& lstatg)
{
    SLOG(LOG_ES, " > getDispositivosInibidosOk()");
    if (!respostaMinha(nrTicket))
        return;
    esperaAbertura* abertura = esperaAbertura::de(this, conf);
    // While an opening waits, an answer counts only for the vehicle chosen last. If 10 is opened
    // and then 20, the answer for 10 does not match veioidPedido and is dropped. The return also
    // discards late refresh answers instead of letting them reach the test below.
    if (abertura->aguardando()) {
        const uint32_t pedido = conf->getComando(nrTicket).dados.toUInt();
        if (pedido == veioidPedido && abertura->carregada(nrTicket))
            mostrarVeiculo(pedido, lstatg, true);
        return;
    }
    // A refresh passes false for reiniciarTela, where an opening passes true. Without the
    // visibility test, an answer arriving after the window closed would display the vehicle again.
    if (abertura->aceita(nrTicket) && isVisible())
        mostrarVeiculo(veioid, lstatg, false);
}
