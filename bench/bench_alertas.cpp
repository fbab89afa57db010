// The classic alert form under 2,000 alerts of six items and 20,000 classic vehicles: the time
// to reload its alert list (readable texts included) and to fill both vehicle lists of an
// alert linked to half the fleet, each beside a plain SQLite read of the same rows in the same
// run. Runs on the offscreen platform with the form shown; prints figures, never fails.
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimeZone>
#include <cstdio>

#include "core/cliconf.h"
#include "medidas.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "store/dadosatuador.h"
#include "ui/alerts/frmcadevento.h"
#include "ui/alerts/modelolistaveiculos.h"

namespace {

// Measures the alert form against a database filled with synthetic data. preencher writes the rows
// through cliConf and through direct SQL on the ":memory:" connection; main then lets the form
// load them, and ms averages repeated runs of each operation. lerTudo gives the baseline by
// running comparable queries on that same connection. A vigiaTravamento runs beside each form
// measurement and is stopped before the SQL baseline begins. Setup order matters: presenter,
// database, time zone, permissions and rows are all in place before the form is built.
const int ALERTAS = 2000;
const int VEICULOS = 20000;
const int REPETICOES = 5;

// Stands in for message boxes: the text goes to stderr and the caller's default button is returned
// at once, so a run with nobody at the screen cannot stop at a modal dialog.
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

void executar(QSqlQuery& q, const QString& sql)
{
    if (!q.exec(sql))
        std::fprintf(stderr, "%s\n", qPrintable(sql));
}

// Looks up the connection by name, so conf.iniciarBd() has to come first. The codes inserted here
// are the ones the alert strings below refer to, as are command group 5 and embedded action 7;
// change them together or the readable texts will have nothing to resolve.
void preencher(cliConf& conf)
{
    const struct { uint16_t codigo; const char* texto; char letra; } itens[] = {
        {14, "Ignição", 'S'}, {102, "Velocidade máxima", '<'}, {35, "Área central", 'r'},
        {1, "Bloqueio", 'A'}, {534, "Grupo de comandos", 'y'}, {536, "Ação embarcada", 'T'},
    };
    for (const auto& i : itens)
        conf.insAtuador(dadosAtuador(i.codigo, QString::fromUtf8(i.texto), uint8_t(i.letra), 1));
    conf.insGrupoComando(5, QStringLiteral("Bloqueio noturno"), QString());
    conf.insAcaoEmbarcada(7, QStringLiteral("Corte por velocidade"), QString());
    QSqlQuery q(QSqlDatabase::database(QStringLiteral(":memory:")));
    // One transaction around the bulk inserts spares SQLite a commit for each of the tens of
    // thousands of rows.
    executar(q, QStringLiteral("begin"));
    for (int c = 1; c <= 100; ++c)
        conf.insCliente(c, QStringLiteral("Transportes %1 Ltda").arg(c), QString(), QString());
    q.prepare(QStringLiteral("insert into veiculo (veioid, veiclioid, veiplaca, veiEquipModelo, "
                             "veiEquipClasse) values (?, ?, ?, 0, 0)"));
    for (int v = 1; v <= VEICULOS; ++v) {
        q.addBindValue(v);
        // Spreads the vehicles evenly over clients 1 to 100: v = 99 gives client 100, v = 100
        // gives client 1, so each client owns 200.
        q.addBindValue(1 + v % 100);
        // Pads to five digits, so vehicle 42 gets the plate ABC00042 and plates sort as text in
        // numeric order.
        q.addBindValue(QStringLiteral("ABC%1").arg(v, 5, 10, QLatin1Char('0')));
        q.exec();
    }
    q.prepare(QStringLiteral("insert into evento values (?, ?, ?, ?, 1, ?)"));
    for (int a = 1; a <= ALERTAS; ++a) {
        q.addBindValue(a);
        // Three items here and three in the next value make the six per alert. The middle number
        // runs from 60 to 119, so the readable texts are not all identical: alert 1 gets 61, alert
        // 60 gets 60.
        q.addBindValue(QStringLiteral("14 O 1 102 > %1 35 R Pátio^central,10").arg(60 + a % 60));
        // 121 and 84 are the character codes of 'y' and 'T', the letters registered above for
        // items 534 and 536; the number after each is the id of the group or action.
        q.addBindValue(QStringLiteral("1 I 1 534 121 5 536 84 7"));
        q.addBindValue(QStringLiteral("teste"));
        q.addBindValue(QStringLiteral("America/Sao_Paulo"));
        q.exec();
    }
    // The newest alert carries half the fleet; the others ten vehicles each.
    q.prepare(QStringLiteral("insert into evento_veiculo values (?, ?)"));
    // Odd ids only, which links 10,000 vehicles and leaves 10,000 for the other list.
    for (int v = 1; v <= VEICULOS; v += 2) {
        q.addBindValue(ALERTAS);
        q.addBindValue(v);
        q.exec();
    }
    for (int a = 1; a < ALERTAS; ++a) {
        for (int k = 0; k < 10; ++k) {
            q.addBindValue(a);
            // Gives each alert its own block of ten: alert 1 takes vehicles 11 to 20, alert 1999
            // takes 19991 to 20000. No pair repeats.
            q.addBindValue(1 + (a * 10 + k) % VEICULOS);
            q.exec();
        }
    }
    executar(q, QStringLiteral("commit"));
}

// Mean milliseconds per call, with the first call counted like the rest. A total of 50,000,000 ns
// over five calls gives 10 ms.
template <class F>
double ms(F f)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < REPETICOES; ++i)
        f();
    return double(t.nsecsElapsed()) / 1e6 / REPETICOES;
}

// The same rows read with nothing but SQLite behind Qt's driver.
int lerTudo(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral(":memory:")));
    // Must be set before exec; it lets the driver drop rows already read instead of caching them.
    q.setForwardOnly(true);
    q.exec(sql);
    int n = 0;
    while (q.next()) {
        // Reads at most five columns. An index past the last column yields an invalid value, so
        // the three-column vehicle queries stop at c = 3.
        for (int c = 0; c < 5 && q.value(c).isValid(); ++c)
            q.value(c).toString();
        ++n;
    }
    return n;
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(LOG_ERRO, QString());  // figures only on the screen
    cliConf conf;
    conf.setApresentador(std::make_unique<apresentadorCalado>());
    conf.iniciarBd();
    conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
    conf.perm_visualizacao = ~0ull;
    preencher(conf);

    frmCadEvento form(nullptr, &conf);
    form.resize(1200, 800);
    form.getAssociacaoEventoVeiculoOk(0);  // loads the list, chooses the newest alert, shows
    // Finishes the first load outside the timings. WaitForMoreEvents sleeps until something
    // arrives instead of spinning.
    while (!form.isVisible() || form.carregandoLista() || form.carregandoVeiculos())
        app.processEvents(QEventLoop::WaitForMoreEvents);

    // A long list's texts are made a few ms per turn: until it is in place.
    vigiaTravamento vigiaLista;
    vigiaLista.iniciar();
    const double lista = ms([&] {
        // Directly connected slots run before emit returns; the loop below then covers the work
        // left for later event turns.
        emit conf.carregaEventos();
        while (form.carregandoLista())
            app.processEvents(QEventLoop::WaitForMoreEvents);
    });
    const double travamentoLista = vigiaLista.parar();
    const double listaSql = ms([] {
        lerTudo(QStringLiteral("select eveoid, eveevento, eveacao, evelogin, evetimezone from evento "
                               "where evetpequipamento = 1 order by eveoid desc"));
    });
    // Both lists are read one a turn: each choice runs until they are there.
    const auto escolher = [&](int linha) {
        form.lstEventos->setCurrentRow(linha);
        while (form.carregandoVeiculos())
            app.processEvents(QEventLoop::WaitForMoreEvents);
    };
    vigiaTravamento vigia;
    vigia.iniciar();
    // Row 1 comes first because setting the row that is already current signals no change. Ending
    // on row 0 also leaves the half-fleet alert selected for the counts printed below. The
    // division by two gives the time per choice.
    const double veiculos = ms([&] {
        escolher(1);
        escolher(0);
    }) / 2;
    const double travamento = vigia.parar();
    // Reads both lists of the half-fleet alert, 10,000 rows each. That is the 20,000 rows one
    // choice splits between the form's lists, so the ratio compares like with like.
    const double veiculosSql = ms([] {
        lerTudo(QStringLiteral("select veioid, clinome, veiplaca from veiculo, cliente where veiclioid = "
                               "clioid and veioid not in (select evvveioid from evento_veiculo where "
                               "evveveoid = %1) and veiEquipModelo = 0 and veiEquipClasse <> 24 "
                               "order by upper(clinome), veiplaca").arg(ALERTAS));
        lerTudo(QStringLiteral("select veioid, clinome, veiplaca from evento_veiculo, veiculo, cliente "
                               "where veiclioid = clioid and evvveioid = veioid and evveveoid = %1 and "
                               "veiEquipModelo = 0 and veiEquipClasse <> 24 order by upper(clinome), "
                               "veiplaca").arg(ALERTAS));
    });
    std::printf("alert form, %d alerts of six items, %d classic vehicles (mean of %d runs)\n",
                ALERTAS, VEICULOS, REPETICOES);
    std::printf("  alert list reload:    %8.1f ms   (%d entries)\n", lista, form.lstEventos->count());
    std::printf("  plain SQLite read:    %8.1f ms   ratio %.1f\n", listaSql, lista / listaSql);
    std::printf("  longest stall:        %8.1f ms   (10 ms timer, while reloading)\n", travamentoLista);
    std::printf("  vehicle lists fill:   %8.1f ms   (%d without, %d with the alert)\n", veiculos,
                form.veiculosFora->rowCount(), form.veiculosDentro->rowCount());
    std::printf("  plain SQLite read:    %8.1f ms   ratio %.1f\n", veiculosSql, veiculos / veiculosSql);
    std::printf("  longest stall:        %8.1f ms   (10 ms timer, while choosing)\n", travamento);
    return 0;
}
