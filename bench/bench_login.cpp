// A login of a 20,000-vehicle fleet with 50,000 pending occurrences against the in-process
// simulator, then a stream of position and occurrence events. Prints the time from the login
// answer to the end of the load chain (and to the events connection's login), the time of
// each step, the share the simulator spent encoding the same answers, plain prepared inserts
// of the same rows as the baseline, and the events acknowledged per second. Never fails.
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>
#include <cstdio>

#include "../tests/support/clienteheadless.h"
#include "loginbench.h"
#include "medidas.h"
#include "base/sdebug.h"
#include "simfrota.h"
#include "simrelatorios.h"
#include "simservidor.h"

namespace {

const int VEICULOS = tamanho("VEICULOS", 20000);
const int OCORRENCIAS = tamanho("OCORRENCIAS", 50000);
const int EVENTOS = tamanho("EVENTOS", 50000);

// What the simulator spends building the chain's answers: part of the measured chain, not
// the client's work.
double codificacaoDoSimulador(const simFrota& f)
{
    QElapsedTimer t;
    t.start();
    for (const QByteArray& b : {f.respostaClientes(), f.respostaAtuadores(), f.respostaVeiculos(),
                                f.respostaPosicoes(), f.respostaPontos(), f.respostaOcorrencias(),
                                simRelatorios::respostaDefinicoes(), f.respostaMotoristas(),
                                f.respostaIdiomas()})
        (void)b;
    return ms(t);
}

// Plain prepared inserts of as many values per row as the store writes (47 per vehicle, 56
// per position, 12 per occurrence), one transaction per table, into a bare table.
void inserir(QSqlDatabase& db, const char* tabela, int colunas, const QList<QVariantList>& linhas)
{
    QStringList defs, marcas;
    for (int c = 0; c < colunas; ++c) {
        defs << QStringLiteral("c%1").arg(c);
        marcas << QStringLiteral("?");
    }
    QSqlQuery q(db);
    q.exec(QStringLiteral("create table %1 (%2)").arg(QLatin1String(tabela), defs.join(',')));
    db.transaction();
    q.prepare(QStringLiteral("insert into %1 values (%2)").arg(QLatin1String(tabela), marcas.join(',')));
    for (const QVariantList& l : linhas) {
        for (int c = 0; c < colunas; ++c)
            q.bindValue(c, l.at(c % l.size()));
        q.exec();
    }
    db.commit();
}

double insercoesSimples(const simFrota& f)
{
    QList<QVariantList> veiculos, posicoes, ocorrencias;
    for (const simVeiculo& v : f.veiculos())
        veiculos << QVariantList{v.id, v.cliente, v.placa, v.modelo, v.cor, v.descricao, v.frota, v.grupo, v.criacao};
    for (const simPosicao& p : f.posicoes())
        posicoes << QVariantList{p.veiculo, p.data.toString(), p.latitude, p.longitude, p.rua, p.bairro,
                                 p.municipio, p.pontoReferencia, QString::number(p.hodometro)};
    for (const simOcorrencia& o : f.ocorrencias())
        ocorrencias << QVariantList{qulonglong(o.id), o.veiculo, o.combinado, o.condicao, o.acao,
                                    o.data.toString(), o.evento};
    QElapsedTimer t;
    t.start();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("base"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        db.open();
        inserir(db, "veiculo", 47, veiculos);
        inserir(db, "veiculo_posicao", 56, posicoes);
        inserir(db, "ocorrencia", 12, ocorrencias);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("base"));
    return ms(t);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());

    simServidor sim(frotaDeBench(VEICULOS, OCORRENCIAS));
    sim.escutar(0);
    clienteHeadless cliente(sim.porta());

    QElapsedTimer relogio;
    QList<QPair<QString, double>> passos;
    double fimCadeia = 0, fimLogin = 0;
    QObject::connect(cliente.cmds, &comandos::loginAceito, [&] { relogio.start(); });
    QObject::connect(cliente.cmds, &comandos::loginProgresso, [&](int, int, const QString& texto) {
        passos << qMakePair(texto, ms(relogio));
    });
    QObject::connect(cliente.cmds, &comandos::iniciarSegundaConexao, [&] { fimCadeia = ms(relogio); });
    QObject::connect(cliente.cmds, &comandos::loginFinalizado, [&] { fimLogin = ms(relogio); });

    std::printf("login: %d vehicles, %d pending occurrences\n", VEICULOS, OCORRENCIAS);
    if (!cliente.logar(QStringLiteral("teste"), QStringLiteral("teste"), 600000)) {
        std::printf("login failed: %s\n", qPrintable(cliente.recusa + cliente.caixas->textos.join('\n')));
        return 0;
    }
    for (int i = 0; i < passos.size(); ++i)
        std::printf("  %-48s starts at %8.1f ms\n", qPrintable(passos[i].first), passos[i].second);
    const double simulador = codificacaoDoSimulador(sim.frota());
    const double simples = insercoesSimples(sim.frota());
    std::printf("login answer to end of chain:          %9.1f ms\n", fimCadeia);
    std::printf("login answer to events login finished: %9.1f ms\n", fimLogin);
    std::printf("  of which the simulator encoding:     %9.1f ms\n", simulador);
    std::printf("  client share:                        %9.1f ms\n", fimCadeia - simulador);
    std::printf("plain prepared inserts of the rows:    %9.1f ms (client share / baseline = %.2f)\n",
                simples, (fimCadeia - simulador) / simples);
    std::printf("boxes shown: %d\n", int(cliente.caixas->textos.size()));

    int confirmados = 0;
    QObject::connect(&sim, &simServidor::quadroRecebido, [&](const simQuadro& q) {
        confirmados += q.conexao == sim.conexaoEventos() && q.tipo == 'A';
    });
    QElapsedTimer t;
    t.start();
    // Faster than the client, so its pace is what is measured. The client reads while bytes
    // are waiting, so the stream is stopped from a timer that runs inside its reading.
    QTimer parar;
    QObject::connect(&parar, &QTimer::timeout, [&] {
        if (sim.eventosEnviados() >= EVENTOS)
            sim.pararEventos();
    });
    parar.start(5);
    sim.iniciarEventos(EVENTOS * 4);
    clienteHeadless::esperar([&] { return sim.eventosEnviados() >= EVENTOS; }, 600000);
    sim.pararEventos();
    const int enviados = sim.eventosEnviados();
    clienteHeadless::esperar([&] { return confirmados >= enviados; }, 600000);
    const double s = t.nsecsElapsed() / 1e9;
    std::printf("events: %d sent, %d acknowledged in %.2f s: %.0f acknowledged per second "
                "(the simulator builds them in the same thread)\n",
                enviados, confirmados, s, confirmados / s);
    // Last: a second client's store takes the place of the first one's.
    for (int i = 0; i < 3; ++i) {
        const medidaLogin l = loginComServicoAParte(frotaDeBench(VEICULOS, OCORRENCIAS));
        std::printf("service in its own thread, login %d: chain %9.1f ms, longest event-loop stall %7.1f ms%s\n",
                    i + 1, l.cadeia, l.travamento, l.ok ? "" : " (login failed)");
    }
    return 0;
}
