// What the grid asks the service about one vehicle: the positions, messages and operation
// reports, its position on the map and now, the layouts and actions it carries, its camera
// pictures, and two choices from the store: an AVD audio message to play and the route of
// its operation.
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "base/turnolaco.h"
#include "base/turnoseguinte.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "ui/common/combomedido.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/janelaresposta.h"
#include "ui/commands/comandosgrade.h"
#include "ui/commands/dialogocomando.h"
#include "ui/commands/escolharotas.h"
#include "ui/commands/quadrocomando.h"
#include "ui/areas/frmpontoreferencia.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/common/relogiooperador.h"

namespace {

constexpr uint64_t kDireitoAudioAvd = 0x100000;
constexpr uint8_t kTecladoTmcd = 238;
const QString kFormatoPedido = QStringLiteral("yyyy-MM-dd hh:mm");

QDateTimeEdit* novaData(dialogoComando& d, const QDateTime& valor, const char* nome)
{
    auto* campo = new QDateTimeEdit(&d);
    campo->setObjectName(QLatin1String(nome));
    campo->setCalendarPopup(true);
    if (valor.isValid())
        campo->setDateTime(valor);
    return campo;
}

// The wall-clock time of a date-time, whatever its zone: the fields show it as it is.
QDateTime relogio(const QDateTime& d)
{
    return QDateTime(d.date(), d.time());
}

// A choice from a stored list; with nothing to choose, nothing can be confirmed.
comboMedido* novaEscolha(dialogoComando& d, const QString& rotulo, QVBoxLayout* coluna)
{
    auto* escolha = new comboMedido(&d);
    escolha->setObjectName(QStringLiteral("escolha"));
    auto* linha = new QHBoxLayout;
    linha->addWidget(d.novoRotulo(rotulo));
    linha->addWidget(escolha);
    linha->addStretch();
    coluna->addLayout(linha);
    coluna->addLayout(d.linhaBotoes());
    return escolha;
}

}  // namespace

// In the user's zone on screen, in the service's zone on the wire.
void comandosGrade::relatorioPosicoes(tabelaMonitor& grade, cliConf* conf)
{
    const quadroComando q(grade, conf);
    dialogoComando d(&grade, tabelaMonitor::tr("Relatório de posições"));
    QSpinBox* quantidade = d.novaCaixa(1, 999, 10, tabelaMonitor::tr("Quantidade de 1 a 999"));
    const QDateTime agora = relogio(conf->dataHoraAtual());
    QDateTimeEdit* inicio = novaData(d, agora.addDays(-7), "inicio");
    QDateTimeEdit* fim = novaData(d, agora, "fim");
    auto* coluna = new QVBoxLayout(&d);
    auto* linha = new QHBoxLayout;
    linha->addWidget(d.novoRotulo(tabelaMonitor::tr("Início")));
    linha->addWidget(inicio);
    linha->addWidget(d.novoRotulo(tabelaMonitor::tr("Fim")));
    linha->addWidget(fim);
    linha->addWidget(d.novoRotulo(tabelaMonitor::tr("Quantidade")));
    linha->addWidget(quantidade);
    coluna->addLayout(linha);
    coluna->addLayout(d.linhaBotoes());
    if (!d.executar() || !q.enviavel())
        return;
    const QString dtIni = conf->paraHorarioServidor(inicio->dateTime().toString(kFormatoPedido), kFormatoPedido);
    const QString dtFim = conf->paraHorarioServidor(fim->dateTime().toString(kFormatoPedido), kFormatoPedido);
    const auto n = uint16_t(quantidade->value());
    if (!esperaAbertura::abrirJanela(grade.window(), conf, "frmRelatorioPosicoes", QVariantList{q.veioid(), dtIni, dtFim, n}))
        return;
    conf->limparRelatorioPosicoes();
    emit grade.relatorioPosicoes(&grade, q.veioid(), dtIni, dtFim, n);
}

// The messages and operation reports: dates as the fields show them, so the end starts at the
// service's now; the start from the field's own first value.
void comandosGrade::relatorioPeriodo(tabelaMonitor& grade, cliConf* conf, bool mensagens)
{
    const quadroComando q(grade, conf);
    dialogoComando d(&grade, mensagens ? tabelaMonitor::tr("Relatório de mensagens") : tabelaMonitor::tr("Relatório de operação"));
    QSpinBox* quantidade = d.novaCaixa(1, 999, 10, tabelaMonitor::tr("Quantidade de 1 a 999"));
    QDateTimeEdit* inicio = novaData(d, QDateTime(), "inicio");
    QDateTimeEdit* fim = novaData(d, relogioOperador::agora(), "fim");
    auto* coluna = new QVBoxLayout(&d);
    auto* linha = new QHBoxLayout;
    linha->addWidget(d.novoRotulo(tabelaMonitor::tr("Quantidade")));
    linha->addWidget(quantidade);
    linha->addWidget(d.novoRotulo(mensagens ? tabelaMonitor::tr("Iní\xC2\xAD" "cio") : tabelaMonitor::tr("Início")));
    linha->addWidget(inicio);
    linha->addWidget(d.novoRotulo(tabelaMonitor::tr("Fim")));
    linha->addWidget(fim);
    coluna->addLayout(linha);
    coluna->addLayout(d.linhaBotoes());
    const QString titulo = (mensagens ? tabelaMonitor::tr("Relatório de mensagens") : tabelaMonitor::tr("Relatório de operação"))
                           + QStringLiteral(" - ") + conf->getVeiculo(q.veioid()).getVeiplaca();
    if (!d.executar() || !q.enviavel())
        return;
    const QString dtIni = inicio->dateTime().toString(kFormatoPedido);
    const QString dtFim = fim->dateTime().toString(kFormatoPedido);
    const auto n = uint16_t(quantidade->value());
    if (!janelaResposta::abrir(grade.window(), conf,
                               mensagens ? QStringLiteral("relatorioMensagens") : QStringLiteral("relatorioOperacao"),
                               titulo, QVariantList{dtIni, dtFim, n}))
        return;
    if (mensagens)
        emit grade.relatorioMensagens(&grade, q.veioid(), dtIni, dtFim, n);
    else
        emit grade.relatorioOperacao(&grade, q.veioid(), dtIni, dtFim, n);
}

// Ten positions of the last three months, asked in the service's zone as the dialog asks.
void comandosGrade::ultimasPosicoes(tabelaMonitor& grade, cliConf* conf)
{
    SLOG(LOG_ES, "ultimasPosicoes()");
    const uint32_t veioid = grade.getVeioidSelecionado();
    // The same vehicle's again while it waits is the same request, whatever the clock says.
    if (veioid == 0 || !conf || !esperaAbertura::abrirJanela(grade.window(), conf, "frmRelatorioPosicoes", veioid))
        return;
    conf->limparRelatorioPosicoes();
    const QDateTime agora = relogio(conf->dataHoraAtual());
    emit grade.relatorioPosicoes(&grade, veioid,
                                 conf->paraHorarioServidor(agora.addMonths(-3).toString(kFormatoPedido), kFormatoPedido),
                                 conf->paraHorarioServidor(agora.toString(kFormatoPedido), kFormatoPedido), 10);
}

void comandosGrade::verMapa(tabelaMonitor& grade, cliConf* conf)
{
    const uint32_t veioid = grade.getVeioidSelecionado();
    if (veioid == 0 || !conf)
        return;
    const dadosVeiculo_posicao pos = conf->getVeiculo_posicao(veioid);
    const QString placa = conf->getVeiculo(veioid).getVeiplaca();
    emit grade.verMapa(pos.getVeiplatitude(), pos.getVeiplongitude(), true);
    // The map's request and a fleet's filter each took tens of ms: the filter takes the next turn.
    tabelaMonitor* g = &grade;
    noTurnoSeguinte(g, [g, placa] {
        QElapsedTimer gasto;
        gasto.start();
        g->filtrar(placa);
        emit g->filtroDefinido(placa);
        turnoLaco::gastou(gasto.nsecsElapsed());  // sliced jobs later in this pass take less
    });
}

void comandosGrade::consulta(tabelaMonitor& grade, cliConf* conf, consultaVeiculo tipo)
{
    const uint32_t v = grade.getVeioidSelecionado();
    if (v == 0 || !conf)
        return;
    tabelaMonitor* g = &grade;
    const QString placa = conf->getVeiculo(v).getVeiplaca();
    // A query whose answer opens a window of its own: a window in its place meanwhile.
    const auto esperar = [&](const char* chave, const QString& titulo) {
        return janelaResposta::abrir(grade.window(), conf, QLatin1String(chave), titulo + QStringLiteral(" - ") + placa);
    };
    switch (tipo) {
    case consultaVeiculo::posicao:
        emit grade.last(g, v);
        break;
    case consultaVeiculo::layoutTeclado:
        if (conf->getVeiculo(v).getVeiserial0() != kTecladoTmcd)
            emit grade.getLayoutAtual(g, v);  // its answer is a note in the pop-ups
        else if (esperar("layoutTMCDAtual", tabelaMonitor::tr("Layout TMCD embarcado")))
            emit grade.getLayoutTMCDAtual(g, v);
        break;
    case consultaVeiculo::layoutTMS3:
        if (esperar("layoutAtualTMS3", tabelaMonitor::tr("Layout TMS3 embarcado")))
            emit grade.getLayoutAtualTMS3(g, v);
        break;
    case consultaVeiculo::layoutAvl:
        if (conf->getVeiculo(v).getVeisatelital() != 0 && esperar("layoutAtualAvl", tabelaMonitor::tr("Layout AVL embarcado")))
            emit grade.getLayoutAtualAvl(g, v);
        break;
    case consultaVeiculo::layoutTd50:
        if (esperar("layoutAtualTd50", tabelaMonitor::tr("Layout TD50 embarcado")))
            emit grade.getLayoutAtualTd50(g, v);
        break;
    case consultaVeiculo::acaoEmbarcadaAvd:
        if (esperaAbertura::abrirJanela(grade.window(), conf, "frmRelatorioAcaoEmbarcadaAvd", v))
            emit grade.getLayoutAcaoEmbarcadaAtualMTC600(g, v);
        break;
    case consultaVeiculo::imagens:
        emit grade.getRelatorioImagens(v);
        break;
    }
}

// A picture of one camera or of all, sent at once or kept in the camera module.
void comandosGrade::imagem(tabelaMonitor& grade, bool gravar)
{
    SLOG(LOG_REDE, "%s", gravar ? " > cmdGravarImagem()" : " > cmdRequisitarImagem()");
    dialogoComando d(&grade, gravar ? tabelaMonitor::tr("Gravar Imagem (Módulo)") : tabelaMonitor::tr("Requisitar Imagem (GPRS)"));
    d.setToolTip(tabelaMonitor::tr("Selecione a câmera desejada!"));
    auto* cameras = new QComboBox(&d);
    cameras->setObjectName(QStringLiteral("camera"));
    cameras->addItem(tabelaMonitor::tr("Todas as câmeras"));
    for (int c = 1; c <= 4; ++c)
        cameras->addItem(tabelaMonitor::tr("Câmera %1").arg(c));
    auto* linha = new QHBoxLayout(&d);
    linha->addWidget(d.novoRotulo(tabelaMonitor::tr("Câmeras:")));
    linha->addWidget(cameras);
    linha->addWidget(d.ok);
    linha->addWidget(d.cancelar);
    if (!d.executar())
        return;
    const uint32_t veioid = grade.getVeioidSelecionado();
    if (veioid == 0)
        return;
    const int i = cameras->currentIndex();
    const uint8_t nrcamera = i >= 1 && i <= 4 ? uint8_t(i) : 5;
    emit grade.requisitarImagem(&grade, veioid, 0, 1, 1, 1, nrcamera, gravar ? 0 : 1);
}

void comandosGrade::disparoAudioAvd(tabelaMonitor& grade, cliConf* conf)
{
    const quadroComando q(grade, conf);
    if (!q.autorizado(kDireitoAudioAvd))
        return;
    dialogoComando d(&grade, tabelaMonitor::tr("Disparo de áudio Avd"));
    QComboBox* audios = novaEscolha(d, tabelaMonitor::tr("áudio"), new QVBoxLayout(&d));
    for (const QStringList& m : conf->getAudioAvd())
        audios->addItem(cliConf::traduzir(m.value(1)), m.value(0).toUInt());
    d.ok->setEnabled(audios->count() > 0);
    if (d.executar() && q.enviavel())
        emit grade.disparoAudioAvd(&grade, q.veioid(), uint16_t(audios->currentData().toUInt()));
}

void comandosGrade::trocarRota(tabelaMonitor& grade, cliConf* conf)
{
    const quadroComando q(grade, conf);
    dialogoComando d(&grade, tabelaMonitor::tr("Trocar rota de veículo em operação"));
    comboMedido* rotas = novaEscolha(d, tabelaMonitor::tr("Rota:"), new QVBoxLayout(&d));
    // Read while the dialog is up: "Ok" waits for the whole list.
    d.ok->setEnabled(false);
    auto* leitura = new escolhaRotas(rotas, conf);
    QObject::connect(leitura, &escolhaRotas::pronta, &d, [&d, rotas] { d.ok->setEnabled(rotas->count() > 0); });
    leitura->ler();
    if (d.executar() && q.enviavel())
        emit grade.trocarRotaVeiculoOperacao(&grade, q.veioid(), rotas->currentData().toUInt());
}

void comandosGrade::criarPontoReferencia(tabelaMonitor& grade, cliConf* conf)
{
    const uint32_t veioid = grade.getVeioidSelecionado();
    if (veioid == 0)
        return;
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(veioid);
    frmPontoReferencia editor(&grade, conf);
    editor.limpar();
    editor.adicionarItemAcao(QString());
    // Whole degrees and minutes, seconds with two decimals (worked in single precision).
    const auto partes = [](double v) {
        const double a = std::fabs(v);
        const int graus = int(a);
        const float f = float(a - graus) * 60.0f;
        const int minutos = int(f);
        const float segundos = (f - float(minutos)) * 60.0f;
        // The sign lives in the degrees' text, so -0.5 gives "-0" and stays in its hemisphere.
        const QString g = (v < 0 ? QStringLiteral("-") : QString()) + QString::number(graus);
        return QStringList{g, QString::number(minutos),
                           QString::number(double(segundos), 'f', 2)};
    };
    const QStringList lat = partes(posicao.getVeiplatitude());
    const QStringList lon = partes(posicao.getVeiplongitude());
    editor.setLatCentralGrau(lat.at(0));
    editor.setLatCentralMinuto(lat.at(1));
    editor.setLatCentralSegundo(lat.at(2));
    editor.setLongCentralGrau(lon.at(0));
    editor.setLongCentralMinuto(lon.at(1));
    editor.setLongCentralSegundo(lon.at(2));
    if (editor.exec() != QDialog::Accepted)
        return;
    emit grade.inserirPontoReferencia(&grade, editor.getNome(), editor.getDescricao(), editor.getLatSupEsq(),
                                      editor.getLongSupEsq(), editor.getLatInfDir(), editor.getLongInfDir(),
                                      editor.poreacao, editor.isEmbarcavel() ? 1 : 0);
}
