// The operator's own actions at fleet scale (20,000 vehicles, 50,000 pending occurrences,
// logged in to the in-process simulator), one table: each action's time and the longest
// event-loop stall while it runs (a 10 ms timer), beside a plain baseline of the same work
// in the same run, best of 3. VEICULOS, OCORRENCIAS and POSICOES make a smaller run; never
// fails.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdio>
#include <functional>
#include <vector>

#include "../tests/support/clienteheadless.h"
#include "base/sdebug.h"
#include "kmlbench.h"
#include "medidas.h"
#include "simrelatorios.h"
#include "simservidor.h"
#include "ui/drivers/frmconfigurariconeveiculo.h"
#include "ui/drivers/frmselecionarveiculos.h"
#include "ui/map/miniservidor.h"

namespace {

const int VEICULOS = tamanho("VEICULOS", 20000);
const int OCORRENCIAS = tamanho("OCORRENCIAS", 50000);
const int POSICOES = tamanho("POSICOES", 100000);
constexpr int kRodadas = 3;

struct medida {
    double tempo = 1e12;
    double travamento = 1e12;
};

// Best of three: the shortest time and, apart, the shortest longest stall.
medida melhor(const std::function<void()>& acao)
{
    medida m;
    vigiaTravamento vigia;
    for (int i = 0; i < kRodadas; ++i) {
        QElapsedTimer t;
        vigia.iniciar();
        t.start();
        acao();
        m.tempo = std::min(m.tempo, ms(t));
        m.travamento = std::min(m.travamento, vigia.parar());
    }
    return m;
}

double melhorBase(const std::function<void()>& base)
{
    double m = 1e12;
    for (int i = 0; i < kRodadas; ++i) {
        QElapsedTimer t;
        t.start();
        base();
        m = std::min(m, ms(t));
    }
    return m;
}

QByteArray posicoes()
{
    QByteArray t = "latitude;longitude;data\n";
    const QDateTime inicio(QDate(2025, 3, 1), QTime(0, 0));
    for (int i = 0; i < POSICOES; ++i)
        t += QStringLiteral("%1;%2;%3\n")
                 .arg(-23.5 - i * 1e-5, 0, 'f', 6)
                 .arg(-46.6 + i * 1e-5, 0, 'f', 6)
                 .arg(inicio.addSecs(i * 30).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")))
                 .toLatin1();
    return t;
}

void insercoesSimples(const QByteArray& texto)
{
    const QList<QByteArray> linhas = texto.split('\n');
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("base"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("create table p (data text, latitude real, longitude real)"));
        db.transaction();
        q.prepare(QStringLiteral("insert into p values (?, ?, ?)"));
        for (int i = 1; i < linhas.size(); ++i) {
            const QList<QByteArray> c = linhas.at(i).split(';');
            if (c.size() < 3)
                continue;
            q.bindValue(0, QString::fromLatin1(c.at(2)));
            q.bindValue(1, c.at(0).toDouble());
            q.bindValue(2, c.at(1).toDouble());
            q.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("base"));
}

// A report through a temporary connection of the client's, answered by `resposta`.
bool pedirRelatorio(clienteHeadless& c, QObject& eu, uint8_t formato)
{
    auto* t = new tcpClient(c.raiz.get(), &c.conf, c.cmds, tcpClient::temporaria, nullptr);
    t->setServPorta(c.conf.getServidor(), c.conf.getPorta());
    if (!t->conectar())
        return false;
    bool pronta = false;
    auto ligacao = QObject::connect(c.cmds, &comandos::reportOk, [&] { pronta = true; });
    t->report(&eu);
    const bool ok = clienteHeadless::esperar([&] { return pronta; });
    QObject::disconnect(ligacao);
    if (ok)
        t->getRelatorio2(&eu, 1, 0, QString(), {}, formato);
    return ok;
}

void linha(const char* acao, const medida& m, const char* base, double tempoBase)
{
    std::printf("| %-34s | %9.1f | %9.1f | %-30s | %9.1f | %5.2f |\n", acao, m.tempo, m.travamento, base,
                tempoBase, tempoBase > 0 ? m.tempo / tempoBase : 0.0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SDebug::instancia().iniciaDebug(0, QString());
    QTemporaryDir pasta;
    QDir::setCurrent(pasta.path());  // the globe viewer's feed file lands here

    simServidor sim(frotaDeBench(VEICULOS, OCORRENCIAS));
    sim.escutar(0);
    clienteHeadless cliente(sim.porta());
    std::printf("fleet: %d vehicles, %d pending occurrences; best of %d; stall = longest gap of a 10 ms timer\n",
                VEICULOS, OCORRENCIAS, kRodadas);
    if (!cliente.logar(QStringLiteral("teste"), QStringLiteral("teste"), 600000)) {
        std::printf("login failed: %s\n", qPrintable(cliente.recusa + cliente.caixas->textos.join('\n')));
        return 0;
    }
    cliente.conf.criarIndices();
    std::printf("| %-34s | %9s | %9s | %-30s | %9s | %5s |\n", "action", "ms", "stall ms", "baseline", "ms",
                "ratio");
    std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(36, '-').c_str(), std::string(11, '-').c_str(),
                std::string(11, '-').c_str(), std::string(32, '-').c_str(), std::string(11, '-').c_str(),
                std::string(7, '-').c_str());

    {
        miniServidor servidor(nullptr, &cliente.conf);
        const medida m = melhor([&] { sondar(servidor.getPorta(), servidor.caminho()); });
        linha("globe viewer poll (HTTP)", m, "plain SQL join of the rows", melhorBase([] { juncaoKml(); }));
    }
    {
        const medida m = melhor([&] {
            auto* seletor = new frmSelecionarVeiculos(nullptr, &cliente.conf, QStringLiteral("bench"), 0, 0);
            seletor->show();
            QApplication::processEvents();
            delete seletor;
        });
        linha("vehicle picker open", m, "getVeiculos", melhorBase([&] { cliente.conf.getVeiculos(); }));
    }
    {
        // The icon colours window reads the fleet when it is opened (its list is filled before
        // the dialog runs); closed again on the first turn of its own loop.
        const medida m = melhor([&] {
            frmConfigurarIconeVeiculo janela(nullptr, &cliente.conf);
            QTimer::singleShot(0, &janela, &QDialog::reject);
            janela.exec();
        });
        linha("vehicle icon colours open", m, "getVeiculos", melhorBase([&] { cliente.conf.getVeiculos(); }));
    }
    {
        QObject eu;
        const QByteArray texto = posicoes();
        const QByteArray resposta = simRelatorios::respostaDownload(texto);
        sim.roteiroResponder(124, [&](const simQuadro&) { return resposta; });
        bool carregadas = false;
        QObject::connect(cliente.cmds, &comandos::carregarRelatorioPosicoes, [&] { carregadas = true; });
        const medida m = melhor([&] {
            carregadas = false;
            if (pedirRelatorio(cliente, eu, 16))
                clienteHeadless::esperar([&] { return carregadas; }, 600000);
        });
        linha("positions report stored (request)", m, "plain prepared inserts", melhorBase([&] { insercoesSimples(texto); }));
    }
    return 0;
}
