// The logins window under 20,000 vehicles of the managing company, half of them visible to the
// login: filling both lists from the store, moving 10,000 selected vehicles and a filter over
// the 20,000 then in one list, beside a plain QListWidget fill of the same 20,000 items in the
// same run. Runs on the offscreen platform with the window shown; prints figures, never fails.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QPair>
#include <algorithm>
#include <cstdio>

#include "core/cliconf.h"
#include "medidas.h"
#include "platform/apresentador.h"
#include "ui/admin/frmcadlogin.h"

namespace {

const int VEICULOS = 20000;
const uint32_t LOGIN = 42;

class apresentadorCalado : public apresentador
{
public:
    QMessageBox::StandardButton mensagem(QMessageBox::Icon, QWidget*, const QString& titulo,
                                         const QString& texto, QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton padrao) override
    {
        std::fprintf(stderr, "caixa: %s: %s\n", qPrintable(titulo), qPrintable(texto));
        return padrao;
    }
};

void preencher(cliConf& conf)
{
    conf.insLogin(LOGIN, QStringLiteral("oper"), QStringLiteral("Operador"), QString(), QStringLiteral("x"), 0, 0, 0);
    QSqlQuery q(QSqlDatabase::database(QStringLiteral(":memory:")));
    q.exec(QStringLiteral("begin"));
    q.prepare(QStringLiteral("insert into veiculo_gerenciadora values (?, ?, ?)"));
    for (int v = 1; v <= VEICULOS; ++v) {
        q.addBindValue(v);
        q.addBindValue(QStringLiteral("ABC%1").arg(v, 5, 10, QLatin1Char('0')));
        q.addBindValue(QStringLiteral("Transportes %1 Ltda").arg(v % 100));
        q.exec();
    }
    q.prepare(QStringLiteral("insert into login_veiculo values (?, ?)"));
    for (int v = 1; v <= VEICULOS; v += 2) {
        q.addBindValue(LOGIN);
        q.addBindValue(v);
        q.exec();
    }
    q.exec(QStringLiteral("commit"));
}

double ms(QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// The two store reads of the lists, each the best of 3.
QPair<double, double> leituras(cliConf& conf)
{
    double fora = 1e9, dentro = 1e9;
    QElapsedTimer t;
    for (int i = 0; i < 3; ++i) {
        t.start();
        conf.getLoginVeiculosFora(LOGIN);
        fora = std::min(fora, ms(t));
        t.start();
        conf.getLoginVeiculosDentro(LOGIN);
        dentro = std::min(dentro, ms(t));
    }
    return {fora, dentro};
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    cliConf conf;
    conf.setApresentador(std::make_unique<apresentadorCalado>());
    conf.iniciarBd();
    conf.setPermVisualizacao(0x1FFFFFFFFull);
    conf.setLogin(QStringLiteral("oper"));
    preencher(conf);
    const QPair<double, double> semIndices = leituras(conf);
    conf.criarIndices();  // as after a login's load
    const QPair<double, double> comIndices = leituras(conf);

    frmCadLogin j(nullptr, &conf);
    j.QDialog::show();
    // The logins answer makes the login current, which records the tickets of its loads; the
    // vehicles' answer then takes the first of them.
    j.getLoginsOk(conf.novoComando(62, QVariant(), &j));
    const uint16_t ticket = conf.novoComando(68, QVariantList{LOGIN}, &j);
    auto* nao = j.findChild<QListWidget*>(QStringLiteral("lstwVeicNaoPerm"));
    auto* sim = j.findChild<QListWidget*>(QStringLiteral("lstwVeicPerm"));

    QElapsedTimer t;
    vigiaTravamento vigia;
    vigia.iniciar();
    t.start();
    j.getAssociacaoLoginVeiculoOk(ticket, LOGIN);
    while (j.carregandoVeiculos())  // read in slices, the items made on a worker
        app.processEvents(QEventLoop::WaitForMoreEvents);
    const double encher = ms(t);
    const double travouEncher = vigia.parar();

    nao->selectAll();
    t.restart();
    j.findChild<QPushButton*>(QStringLiteral("btnSelecionar"))->click();
    app.processEvents();
    const double mover = ms(t);

    j.findChild<QLineEdit*>(QStringLiteral("ledtTextoVeicPerm"))->setText(QStringLiteral("abc1"));
    t.restart();
    j.findChild<QPushButton*>(QStringLiteral("btnFiltrarVeicPerm"))->click();
    app.processEvents();
    const double filtrar = ms(t);
    const int filtrados = sim->count();

    QListWidget simples;
    simples.show();
    t.restart();
    for (int v = 1; v <= VEICULOS; ++v)
        simples.addItem(QStringLiteral("ABC%1 - Transportes %2 Ltda").arg(v, 5, 10, QLatin1Char('0')).arg(v % 100));
    app.processEvents();
    const double base = ms(t);

    std::printf("logins window, %d managing-company vehicles, half visible to the login\n", VEICULOS);
    std::printf("  fill both lists from the store:   %8.1f ms (%d + %d items), longest stall %.1f ms\n", encher,
                VEICULOS / 2, VEICULOS / 2, travouEncher);
    std::printf("  move %d selected vehicles:     %8.1f ms\n", VEICULOS / 2, mover);
    std::printf("  filter %d items (\"ABC1\"):      %8.1f ms (%d left)\n", VEICULOS, filtrar, filtrados);
    std::printf("  store reads, outside / inside:   %8.1f / %.1f ms (%.1f / %.1f without the indexes)\n",
                comIndices.first, comIndices.second, semIndices.first, semIndices.second);
    std::printf("  plain QListWidget fill of %d: %8.1f ms\n", VEICULOS, base);
    std::printf("  ratios to the plain fill: fill %.2f, move %.2f, filter %.2f\n", encher / base, mover / base,
                filtrar / base);
    return 0;
}
