// The vehicle lists of the driver area under a 20,000-vehicle fleet: the time to open and to
// filter the embark windows' vehicle picker, the icon-colour window and the vehicle-group lists,
// each beside a plain read of every vehicle through the session hub (getVeiculos) in the same
// run. Runs on the offscreen platform; prints figures, never fails.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <functional>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "ui/drivers/frmcadgrupoveiculos.h"
#include "ui/drivers/frmconfigurariconeveiculo.h"
#include "ui/drivers/frmselecionarveiculos.h"

namespace {

const int VEICULOS = 20000;
// Client ids run from 1 to this, in step with veiculo(): 20,000 vehicles over 200 clients give
// each client 100.
const int CLIENTES = 200;

// Everything derives from `i`, so each run measures the same fleet. The client is 1 + i %
// CLIENTES, always within 1..200: vehicle 199 goes to client 200, vehicle 200 back to client 1.
// The plate pads `i` to five digits, so vehicle 7 is ABC00007.
dadosVeiculo veiculo(int i)
{
    return dadosVeiculo(i, 1 + i % CLIENTES, QStringLiteral("ABC%1").arg(i, 5, 10, QLatin1Char('0')),
                        QStringLiteral("Marca Modelo %1").arg(i % 30), QStringLiteral("Prata"),
                        QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, QString(), QString(), QString(), QString(), QString(),
                        QStringLiteral("frota %1").arg(i % 40), QStringLiteral("grupo %1").arg(i % 25),
                        i % 2 ? 1 : 18, 0, 0, 0, uint8_t(i % 11), QString(), 0, 0);
}

// Shares its id with veiculo(i), which pairs each position with its vehicle. Only the id and the
// fourth argument vary: 1 for odd vehicles, 0 for even ones.
dadosVeiculo_posicao posicao(int i)
{
    return dadosVeiculo_posicao(
        i, QStringLiteral("2024-01-15 12:00:00"), 60, uint8_t(i % 2), 0, 1, -23.5, -46.6,
        QStringLiteral("Brasil"), QStringLiteral("SP"), QStringLiteral("São Paulo"), QStringLiteral("Rua"),
        QStringLiteral("Centro"), 1, 1, 0, QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 1, QStringLiteral("1"), 0, QString(), QString(), QString(), QString(), 0, 0, 0, 0,
        QString(), QString(), 0, 0, 0, 0, 0, 0);
}

double ms(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    // One turn of the loop inside the timed span, so events that `f` left pending, such as
    // repaints, count in its figure.
    QApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

// Turns of the event loop until the window's list is there.
template <class J>
void carregada(J* janela)
{
    // The state is tested before each wait, so a list already loaded costs no turn.
    // WaitForMoreEvents sleeps until something arrives instead of spinning.
    while (janela->carregando())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The ratio is the time measured over the plain read: 50 ms beside a base of 25 ms prints 2.00.
void linha(const char* o_que, double medido, double base)
{
    std::printf("  %-34s %8.1f ms   getVeiculos %7.1f ms   ratio %.2f\n", o_que, medido, base, medido / base);
}

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication, which picks its platform plugin as it is constructed. A
    // platform already named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(LOG_ERRO, QString());  // figures only on the screen
    cliConf conf;
    conf.iniciarBd();
    // One transaction around all 40,200 inserts; otherwise SQLite would commit each one by itself
    // and the setup would take far longer.
    conf.openSqliteTransaction();
    for (int c = 1; c <= CLIENTES; ++c)
        conf.insCliente(c, QStringLiteral("Cliente %1").arg(c), QString(), QString());
    for (int i = 1; i <= VEICULOS; ++i)
        conf.insVeiculo(veiculo(i));
    for (int i = 1; i <= VEICULOS; ++i)
        conf.insVeiculo_posicao(posicao(i));
    conf.commitSqliteTransaction();

    // Read once, after the commit; every ratio below divides by this figure.
    const double base = ms([&] { conf.getVeiculos(); });
    std::printf("vehicle lists of %d vehicles (%d clients)\n", VEICULOS, CLIENTES);

    frmSelecionarVeiculos* seletor = nullptr;
    const double abrir = ms([&] {
        seletor = new frmSelecionarVeiculos(nullptr, &conf, QStringLiteral("bench"), 1, 0);
        seletor->show();
        // Waiting inside the timed call makes the figure include the loading of the list, not just
        // the construction and show().
        carregada(seletor);
    });
    // These lookups go by objectName, so the strings must stay equal to the names the window gives
    // its widgets.
    auto* placa = seletor->findChild<QLineEdit*>(QStringLiteral("ledtPlaca"));
    auto* cliente = seletor->findChild<QLineEdit*>(QStringLiteral("ledtCliente"));
    auto* ignicao = seletor->findChild<QComboBox*>(QStringLiteral("cmbIgnicao"));
    auto* filtrar = seletor->findChild<QPushButton*>(QStringLiteral("btnFiltrar"));
    // Set outside the timed call. Plates starting with ABC1 are those of vehicles 10000 to 19999,
    // half the fleet.
    placa->setText(QStringLiteral("abc1"));
    const double porPlaca = ms([&] {
        filtrar->click();
        carregada(seletor);
    });
    // Emptied so that the plate does not narrow the next filter too.
    placa->clear();
    // Names starting this way belong to clients 1, 10 to 19 and 100 to 199: 111 of the 200.
    cliente->setText(QStringLiteral("cliente 1"));
    ignicao->setCurrentIndex(1);
    const double porClienteIgnicao = ms([&] {
        filtrar->click();
        carregada(seletor);
    });
    const int restantes = seletor->findChild<QListWidget*>(QStringLiteral("lstwVeiculos"))->count();
    linha("picker: open (offered list)", abrir, base);
    linha("picker: filter by plate", porPlaca, base);
    linha("picker: filter by client, ignition", porClienteIgnicao, base);
    std::printf("  (%d vehicles left by the last filter)\n", restantes);
    // Created without a parent, so it is deleted by hand, while the hub it was given still exists.
    delete seletor;

    frmConfigurarIconeVeiculo icones(nullptr, &conf);
    const double abrirIcones = ms([&] {
        // exec() blocks until the dialog closes, so the loaded signal is what ends the
        // measurement. Being queued, the reject runs from the event loop after the emission has
        // finished.
        QObject::connect(&icones, &frmConfigurarIconeVeiculo::veiculosCarregados, &icones, &QDialog::reject,
                         Qt::QueuedConnection);
        icones.exec();
    });
    icones.findChild<QLineEdit*>(QStringLiteral("ledtTexto"))->setText(QStringLiteral("cliente 1"));
    const double filtrarIcones = ms([&] { icones.findChild<QToolButton*>(QStringLiteral("tbtnFiltrar"))->click(); });
    linha("icon colours: open", abrirIcones, base);
    linha("icon colours: filter by client", filtrarIcones, base);

    // The vehicle-group window gets its lists from the service: the whole fleet outside the group.
    frmCadGrupoVeiculos grupos(nullptr, &conf);
    // Built before the timing starts, with the same ids, plates and models that veiculo() gives,
    // so only the filling of the list is measured.
    QList<QStringList> linhas;
    for (int i = 1; i <= VEICULOS; ++i)
        linhas << QStringList{QString::number(i), QStringLiteral("ABC%1").arg(i, 5, 10, QLatin1Char('0')),
                              QStringLiteral("Marca Modelo %1").arg(i % 30)};
    // The slot is called directly with this ticket, so no connection or network time enters the
    // figure.
    const uint16_t ticket = conf.novoComando(389, 1u, &grupos);
    const double abrirGrupos = ms([&] { grupos.carregarVeiculosGruposVeiculosOk(ticket, linhas); });
    grupos.findChild<QLineEdit*>(QStringLiteral("veiculosfiltro"))->setText(QStringLiteral("abc1"));
    const double filtrarGrupos =
        ms([&] { grupos.findChild<QPushButton*>(QStringLiteral("btnFiltrarVeiculos"))->click(); });
    linha("vehicle groups: fill a list", abrirGrupos, base);
    linha("vehicle groups: filter by plate", filtrarGrupos, base);
    conf.finalizarBd();
    return 0;
}
