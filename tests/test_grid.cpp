// The monitoring grid: cell texts, row colours, alarm sounds, filters, summaries and bulk
// loads, driven through the session hub's signals as the event handlers drive it.
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTimeZone>
#include <QToolTip>
#include <QTranslator>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "baseteste.h"
#include "posicaoteste.h"
#include "core/cliconf.h"
#include "core/fusohorario.h"
#include "core/perfillogin.h"
#include "registrosteste.h"
#include "sessaosim.h"
#include "store/dadosocorrencia.h"
#include "store/descartebase.h"
#include "store/dadospontoreferencia.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "tocadorgravador.h"
#include "ui/grid/filteredtablewidget.h"
#include "ui/grid/filtromonitor.h"
#include "ui/grid/indicelinhas.h"
#include "ui/grid/largurapares.h"
#include "ui/grid/modelomonitor.h"
#include "ui/grid/resumoocorrencias.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/iconesvideo.h"

using namespace colunaMonitor;

namespace {

using posicao = posicaoTeste;

QString agoraServidor(int minutosAtras)
{
    const QDateTime t = QDateTime::currentDateTimeUtc().addSecs(-60 * minutosAtras);
    return t.toTimeZone(QTimeZone("America/Sao_Paulo")).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void ocorrenciaNoBanco(uint64_t id, uint32_t veioid, const QString& conf, uint32_t tipo,
                       const QString& quando = QStringLiteral("2024-01-15 10:00:00"),
                       const QString& visto = QString(), const QVariant& video = QVariant(),
                       int status = 0)
{
    QSqlQuery q(baseTeste::conexao());
    q.prepare(QStringLiteral("insert into ocorrencia (ocooid, ocoveioid, ocoeventoconf, ocoevento, "
                             "ocoacao, ocodt_ocorrencia, ocologinvisualizador, ocodt_visualizado, "
                             "ocoeveoid, ocotextomacro, ocovideoid, ocovideostatus) values "
                             "(?, ?, ?, '', '', ?, '', ?, ?, '', ?, ?)"));
    for (const QVariant& v : {QVariant(qulonglong(id)), QVariant(veioid), QVariant(conf),
                              QVariant(quando), QVariant(visto), QVariant(tipo), video,
                              QVariant(status)})
        q.addBindValue(v);
    if (!q.exec())
        qFatal("%s", qPrintable(q.lastError().text()));
}

dadosOcorrencia ocorrencia(uint64_t id, uint32_t veioid, const QString& conf, uint32_t tipo,
                           const QString& quando = QStringLiteral("2024-01-15 10:00:00"))
{
    return dadosOcorrencia(id, veioid, conf, QString(), QString(), quando, QString(), QString(),
                           tipo, QString(), QString(), 0);
}

// The hub's change signals to the grid, as the main window wires them.
void ligarGrade(cliConf& conf, tabelaMonitor* monitor)
{
    QObject::connect(&conf, &cliConf::sigInsVeiculo, monitor, &tabelaMonitor::insVeiculo);
    QObject::connect(&conf, &cliConf::sigInsVeiculo_posicao, monitor,
                     &tabelaMonitor::insVeiculo_posicao);
    QObject::connect(&conf, &cliConf::insVeiculo_posicao_carga_inicial, monitor,
                     &tabelaMonitor::insVeiculo_posicao_carga_inicial);
    QObject::connect(&conf, &cliConf::removerVeiculo, monitor, &tabelaMonitor::removerVeiculo);
    QObject::connect(&conf, &cliConf::sigInsOcorrencia, monitor, &tabelaMonitor::insOcorrencia);
    QObject::connect(&conf, &cliConf::sigInsOcorrenciasCargaInicial, monitor,
                     &tabelaMonitor::insOcorrenciasCargaInicial);
    QObject::connect(&conf, &cliConf::atualizarOcorrencia, monitor,
                     &tabelaMonitor::atualizarOcorrencia);
    QObject::connect(&conf, &cliConf::removerOcorrencia, monitor,
                     &tabelaMonitor::atualizarOcorrencia);
    QObject::connect(&conf, &cliConf::disableUpdateGrid, monitor, &tabelaMonitor::disableUpdateGrid);
    QObject::connect(&conf, &cliConf::enableUpdateGrid, monitor, &tabelaMonitor::enableUpdateGrid);
}

// A session hub with its store and the grid wired to its signals as the main window wires it.
struct grade {
    cliConf conf;
    apresentadorGravador* caixas;
    tocadorGravador* sons;
    QWidget janela;
    QList<QLineEdit*> edits;
    tabelaMonitor* monitor;
    QList<QPair<uint32_t, bool>> mapa;

    grade()
    {
        auto a = std::make_unique<apresentadorGravador>();
        caixas = a.get();
        conf.setApresentador(std::move(a));
        auto t = std::make_unique<tocadorGravador>();
        sons = t.get();
        conf.setTocador(std::move(t));
        if (!conf.iniciarBd().isEmpty())
            qFatal("no store");
        conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
        conf.setCorOcorrencia(0xff0000);
        conf.setCorSemSinal(0x808080);
        conf.setTempoAnaliseSemSinal(30);
        for (int i = 0; i < tabelaMonitor::kColunas; ++i)
            edits << new QLineEdit(&janela);
        monitor = new tabelaMonitor(&janela, &conf, &edits);
        ligarGrade(conf, monitor);
        QObject::connect(monitor, &tabelaMonitor::setVeiculoHidden,
                         [this](uint32_t v, bool h) { mapa << qMakePair(v, h); });
        conf.insCliente(1, QStringLiteral("Transportes Sul"), QString(), QString());
    }

    // The grid on screen, 1200x600; false when it never shows.
    bool mostrar()
    {
        janela.resize(1200, 600);
        monitor->resize(janela.size());
        janela.show();
        return QTest::qWaitForWindowExposed(&janela, kEspera);
    }

    void veiculo(uint32_t id, const QString& placa)
    {
        conf.insVeiculo(registrosTeste::veiculo(id, placa));
    }
    // A logged-in session with `n` vehicles "AAA0001"... and fresh positions.
    void frota(int n)
    {
        emit conf.disableUpdateGrid();
        for (int i = 1; i <= n; ++i)
            veiculo(uint32_t(i), QStringLiteral("AAA%1").arg(i, 4, 10, QLatin1Char('0')));
        emit conf.enableUpdateGrid();
        for (int i = 1; i <= n; ++i) {
            posicao p;
            p.veioid = uint32_t(i);
            p.data = agoraServidor(1);
            conf.insVeiculo_posicao(p.registro());
        }
        monitor->setLoginFinalizado(true);
    }
    // Vehicle 1 of client 1 and vehicle 2 of client 2 ("Outro"), driver login 55 in a position
    // of each; the position of vehicle 2 is given back for more.
    posicao doisComMotorista55()
    {
        conf.insCliente(2, QStringLiteral("Outro"), QString(), QString());
        veiculo(1, QStringLiteral("ABC1234"));
        conf.insVeiculo(registrosTeste::veiculo(2, QStringLiteral("DEF5678"), 1, 0, 2));
        posicao p;
        p.motorista = 55;
        monitor->insVeiculo_posicao(p.registro());
        p.veioid = 2;
        monitor->insVeiculo_posicao(p.registro());
        return p;
    }
    QList<int> larguras() const
    {
        QList<int> l;
        for (int c = 0; c < monitor->columnCount(); ++c)
            l << monitor->columnWidth(c);
        return l;
    }
    int linha(uint32_t id) const { return monitor->buscarLinhaVeiculo(id); }
    QString cel(uint32_t id, int coluna) const { return monitor->texto(linha(id), coluna); }
    QBrush fundo(uint32_t id, int coluna) const
    {
        return monitor->dado(linha(id), coluna, Qt::BackgroundRole).value<QBrush>();
    }
    QStringList visiveis() const
    {
        monitor->publicar();
        QStringList placas;
        for (int r = 0; r < monitor->model()->rowCount(); ++r)
            placas << monitor->model()->index(r, Placa).data().toString();
        return placas;
    }
};

}  // namespace

class TestGrid : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ambienteTeste::preparar(); }

    // The video column written a slice of vehicles at a time comes out as the whole-fleet read
    // writes it: each vehicle's newest video (a video id "0" does not count), none without one.
    void iconesVideoEmFatias()
    {
        grade g;
        const uint32_t n = 60;
        g.frota(int(n));
        uint64_t id = 1;
        for (uint32_t v = 1; v <= n; ++v) {
            if (v % 5 == 0)
                continue;
            ocorrenciaNoBanco(id++, v, QStringLiteral("1"), 5, QStringLiteral("2024-01-15 09:00:00"), QString(),
                              QString::number(1000 + v), int((v + 2) % 6));
            ocorrenciaNoBanco(id++, v, QStringLiteral("1"), 5, QStringLiteral("2024-01-15 10:00:00"), QString(),
                              v % 7 == 0 ? QStringLiteral("0") : QString::number(v), int(v % 6));
            ocorrenciaNoBanco(id++, v, QStringLiteral("1"), 5, QStringLiteral("2024-01-15 11:00:00"));
        }
        const auto celulas = [&] {
            QStringList r;
            for (uint32_t v = 1; v <= n; ++v) {
                const linhaMonitor& l = g.monitor->modelo()->linha(g.linha(v));
                r << QStringLiteral("%1|%2|%3|%4|%5").arg(v).arg(l.iconeVideo).arg(l.dicaVideo, l.linkVideo)
                         .arg(l.statusVideo);
            }
            return r;
        };
        iconesVideo icones(nullptr, &g.conf, g.monitor, 7);
        icones.aplicar();
        const QStringList inteiro = celulas();
        QCOMPARE(inteiro.at(0), QStringLiteral("1|1|Carregando...||1"));
        QCOMPARE(inteiro.at(3), QStringLiteral("4|2|Visualizar|videoevento://4|4"));
        QCOMPARE(inteiro.at(4), QStringLiteral("5|0|||0"));
        QCOMPARE(inteiro.at(6), QStringLiteral("7|0|Vídeo indisponível.||3"));  // the older one

        for (uint32_t v = 1; v <= n; ++v)
            g.monitor->escreverCelulaVideo(g.linha(v), 9, QStringLiteral("x"), QStringLiteral("y"), 99);
        const QStringList apagadas = celulas();
        QSignalSpy fim(&icones, &iconesVideo::concluido);
        icones.iniciar();
        QCOMPARE(celulas(), apagadas);  // nothing in the call itself
        QVERIFY(fim.wait(kEspera));
        QCOMPARE(celulas(), inteiro);
        QVERIFY(!icones.aplicando());
    }

    void colunasECabecalhos()
    {
        grade g;
        QCOMPARE(g.monitor->columnCount(), 46);
        QCOMPARE(g.monitor->model()->columnCount(), 46);
        const QStringList t = g.monitor->titulosColunas();
        QCOMPARE(t.size(), 46);
        QCOMPARE(t.at(Placa), QStringLiteral("Placa"));
        QCOMPARE(t.at(Municipio), QStringLiteral("Município"));
        QCOMPARE(t.at(Video), QStringLiteral("Vídeo"));
        QCOMPARE(g.monitor->model()->headerData(Alertas, Qt::Horizontal).toString(),
                 QStringLiteral("Alertas"));
    }

    // Each case changes one position and names the cells it expects, after a position write
    // (w) and after a row refresh (r).
    void textosDaPosicao()
    {
        struct caso {
            const char* nome;
            std::function<void(posicao&)> muda;
            int coluna;
            QString escrita, atualizacao;
        };
        const QString sem = QStringLiteral("- -");
        const auto livre = [](posicao& p) { p.satelite = 2; };
        const QList<caso> casos = {
            {"hora no fuso do usuário", nullptr, DataPosicao, "2024-01-15 10:00:00", "2024-01-15 10:00:00"},
            {"velocidade", nullptr, Velocidade, "80 km/h", "80 km/h"},
            {"ignição", nullptr, Ignicao, "Sim", "Sim"},
            {"bloqueio", nullptr, Bloqueio, "Não", "Não"},
            {"bateria", nullptr, Bateria, "12.5 V", "12.5 V"},
            {"bateria desconhecida", [](posicao& p) { p.bateria = "n/d"; }, Bateria, sem, sem},
            {"latitude", nullptr, Latitude, QString::fromUtf8("23° 30' 0.00\" S"), QString::fromUtf8("23° 30' 0.00\" S")},
            {"longitude", nullptr, Longitude, QString::fromUtf8("46° 37' 30.00\" W"), QString::fromUtf8("46° 37' 30.00\" W")},
            {"município", nullptr, Municipio, "São Paulo", "São Paulo"},
            {"rua", nullptr, Rua, "Rua A", "Rua A"},
            {"número", nullptr, Numero, "123", "123"},
            {"satélite", nullptr, Satelite, "Sim", "Sim"},
            {"sem satélite", [](posicao& p) { p.satelite = 0; }, Satelite, "Não", "Não"},
            {"memória", nullptr, Memoria, "Não", "Não"},
            {"ponto embarcado", nullptr, PontoEmbarcado, "Garagem", "Garagem"},
            {"gps", nullptr, Gps, "Sim", "Sim"},
            {"gps sem sinal", [](posicao& p) { p.gps = "0"; }, Gps, "Não", "Não"},
            {"gps desconhecido", [](posicao& p) { p.gps = "n/d"; }, Gps, sem, sem},
            {"odômetro", nullptr, Odometro, "12345.6 km", "12345.6 km"},
            {"odômetro abaixo de 1 km", [](posicao& p) { p.hodometro = "0.9"; }, Odometro, sem, sem},
            {"horímetro", nullptr, Horimetro, "123 h 4 m", "123 h 4 m"},
            {"59 minutos", [](posicao& p) { p.horimetro = 59; }, Horimetro, "0 h 59 m", "0 h 59 m"},
            {"60 minutos", [](posicao& p) { p.horimetro = 60; }, Horimetro, "1 h 0 m", "1 h 0 m"},
            {"rpm", nullptr, Rpm, "1500", "1500"},
            {"temperatura aparada", nullptr, Temper1, "21.5", "21.5"},
            {"sem sensor de temperatura", nullptr, Temper2, "", ""},
            {"temperatura digital -40", nullptr, TempDigital1, "-40.00", "-40.00"},
            {"temperatura digital 200", nullptr, TempDigital2, "200.00", "200.00"},
            {"sem sensor digital", nullptr, TempDigital3, "N/A", "N/A"},
            {"abaixo de -40", [](posicao& p) { p.tempDig[0] = -40.01; }, TempDigital1, "ERROR", "ERROR"},
            {"acima de 200", [](posicao& p) { p.tempDig[1] = 200.01; }, TempDigital2, "ERROR", "ERROR"},
            {"umidade 100", nullptr, UmidDigital1, "100.0", "100.0"},
            {"umidade com duas casas na atualização", nullptr, UmidDigital2, "55.5", "55.50"},
            {"umidade zero", [](posicao& p) { p.umidDig[0] = 0; }, UmidDigital1, "ERROR", "ERROR"},
            {"sem sensor de umidade", nullptr, UmidDigital3, "N/A", "N/A"},
            {"texto livre: velocidade", livre, Velocidade, sem, sem},
            {"texto livre: ignição", livre, Ignicao, sem, sem},
            {"texto livre: bloqueio", livre, Bloqueio, sem, sem},
            {"texto livre: bateria", livre, Bateria, sem, sem},
            {"texto livre: memória", livre, Memoria, sem, sem},
            {"texto livre: gps", livre, Gps, sem, sem},
            {"texto livre: odômetro", livre, Odometro, sem, sem},
            {"texto livre: horímetro", livre, Horimetro, sem, sem},
            {"texto livre: rpm", livre, Rpm, sem, sem},
            {"texto livre: satélite", livre, Satelite, "Sim - TEXTOLIVRE", "Sim - TEXTOLIVRE"},
            {"texto livre: temperatura", livre, Temper1, sem, "21.5"},
            {"sem ponto próximo", nullptr, PontoProximo, "", sem},
        };
        for (const caso& c : casos) {
            grade g;
            g.veiculo(1, QStringLiteral("ABC1234"));
            posicao p;
            if (c.muda)
                c.muda(p);
            g.monitor->insVeiculo_posicao(p.registro());
            QVERIFY2(g.cel(1, c.coluna) == c.escrita,
                     qPrintable(QStringLiteral("%1: escrita %2").arg(c.nome, g.cel(1, c.coluna))));
            g.monitor->atualizarLinha(p.registro(), g.linha(1));
            QVERIFY2(g.cel(1, c.coluna) == c.atualizacao,
                     qPrintable(QStringLiteral("%1: atualização %2").arg(c.nome, g.cel(1, c.coluna))));
        }
    }

    // The in-application language restart deletes the window, then installs the next
    // language: the next grid's fixed texts are in that language, and back again.
    void textosNoIdiomaDoReinicio()
    {
        const auto celulas = [] {
            grade g;
            g.veiculo(1, QStringLiteral("ABC1234"));
            posicao p;
            g.monitor->insVeiculo_posicao(p.registro());
            return QStringList{g.cel(1, Ignicao), g.cel(1, Bloqueio)};
        };
        QCOMPARE(celulas(), (QStringList{"Sim", "Não"}));
        QTranslator ingles;
        QVERIFY(ingles.load(QStringLiteral("nelvi_en_GB"), QStringLiteral(":/translations/")));
        QCoreApplication::installTranslator(&ingles);
        const QStringList emIngles = celulas();
        QCoreApplication::removeTranslator(&ingles);
        QCOMPARE(emIngles, (QStringList{"Yes", "No"}));
        QCOMPARE(celulas(), (QStringList{"Sim", "Não"}));
    }

    // An occurrence refreshes a row written by a live position from what the row keeps: every
    // cell as a refresh from the stored position gives it, for free text, humidity, reference
    // points and video alike.
    void ocorrenciaRefrescaComoAPosicaoGuardada()
    {
        const QList<std::function<void(posicao&)>> variantes = {
            [](posicao&) {},
            [](posicao& p) { p.satelite = 2; },
            [](posicao& p) { p.umidDig[1] = 12.345; p.umidDig[2] = 101; },
            [](posicao& p) { p.pontoCod = 7; p.pontoDist = 1250; p.pontoGraus = 90; },
            [](posicao& p) { p.pontoCod = 9; p.satelite = 2; p.temper[1] = QStringLiteral(" 3 "); },
        };
        int n = 0;
        for (const auto& muda : variantes) {
            grade g;
            baseTeste::executar(QStringLiteral("insert into ponto_referencia (poreoid, porenome) values (7, 'Base')"));
            g.conf.setVideoNaGrade(true);
            g.frota(2);
            posicao p;
            p.veioid = 1;
            muda(p);
            g.conf.insVeiculo_posicao(p.registro());
            ocorrenciaNoBanco(1, 1, QStringLiteral("100 E 1"), 7, QStringLiteral("2024-01-15 10:00:00"),
                              QString(), QStringLiteral("v1"), 4);
            emit g.conf.sigInsOcorrencia(ocorrencia(1, 1, QStringLiteral("100 E 1"), 7));
            QStringList apos, lidas;
            for (int c = 0; c < tabelaMonitor::kColunas; ++c)
                apos << g.cel(1, c);
            g.monitor->atualizarLinha(g.conf.getVeiculo_posicao(1), g.linha(1));
            for (int c = 0; c < tabelaMonitor::kColunas; ++c)
                lidas << g.cel(1, c);
            QCOMPARE(apos, lidas);
            QCOMPARE(g.monitor->dado(g.linha(1), Video, Qt::UserRole).toString(),
                     QStringLiteral("videoevento://v1"));
            ++n;
        }
        QCOMPARE(n, variantes.size());
    }

    // Live positions one after another rebuild only the texts whose inputs changed: after
    // each, every cell is what a first write of that position alone gives, also across free
    // text and an occurrence's refresh in between.
    void escritasSeguidasComoUmaSo()
    {
        const QList<std::function<void(posicao&)>> passos = {
            [](posicao& p) { p.velocidade = 81; p.rua = QStringLiteral("Rua B"); },
            [](posicao& p) { p.bateria = QStringLiteral("n/d"); p.latitude = -23.6; },
            [](posicao& p) { p.numero = 7; p.hodometro = QStringLiteral("0.4"); p.horimetro = 60; },
            [](posicao& p) { p.tempDig[0] = 201; p.umidDig[1] = 12.345; p.umidDig[2] = 0; },
            [](posicao& p) { p.satelite = 2; p.temper[1] = QStringLiteral(" 3 "); },
            [](posicao& p) { p.velocidade = 90; },
            [](posicao& p) { p.satelite = 1; },
            [](posicao& p) { p.longitude = -46; p.gps = QStringLiteral("0"); p.bateria = QStringLiteral("12.5"); },
            [](posicao& p) { p.velocidade = 10; },  // after the occurrence's refresh below
        };
        grade g;
        g.frota(1);
        posicao p;
        p.data = agoraServidor(1);
        for (int i = 0; i < passos.size(); ++i) {
            passos[i](p);
            emit g.conf.sigInsVeiculo_posicao(p.registro());
            grade sozinha;
            sozinha.frota(1);
            emit sozinha.conf.sigInsVeiculo_posicao(p.registro());
            for (int c = DataPosicao; c <= UmidDigital3; ++c)
                if (c != Operacao && c != Rota && c != Nota1 && c != Alertas)
                    QVERIFY2(g.cel(1, c) == sozinha.cel(1, c),
                             qPrintable(QStringLiteral("passo %1, coluna %2: %3 / %4")
                                            .arg(i).arg(c).arg(g.cel(1, c), sozinha.cel(1, c))));
            if (i == passos.size() - 2) {
                ocorrenciaNoBanco(1, 1, QStringLiteral("100 E 1"), 7, p.data);
                emit g.conf.sigInsOcorrencia(ocorrencia(1, 1, QStringLiteral("100 E 1"), 7));
                QCOMPARE(g.cel(1, UmidDigital2), QStringLiteral("12.35"));  // the refresh's text
            }
        }
    }

    void horaConvertidaEIconeDeTextoLivre()
    {
        grade g;
        g.conf.setTimeZone(QTimeZone("Europe/Lisbon"));
        g.veiculo(1, QStringLiteral("ABC1234"));
        posicao p;
        p.satelite = 2;
        g.monitor->insVeiculo_posicao(p.registro());
        QCOMPARE(g.cel(1, DataPosicao), QStringLiteral("2024-01-15 13:00:00"));
        QVERIFY(!g.monitor->dado(g.linha(1), DataPosicao, Qt::DecorationRole).value<QIcon>().isNull());
        QCOMPARE(g.monitor->dado(g.linha(1), DataPosicao, Qt::UserRole).toUInt(), 1u);
        p.satelite = 1;
        g.monitor->insVeiculo_posicao(p.registro());
        QVERIFY(g.monitor->dado(g.linha(1), DataPosicao, Qt::DecorationRole).isNull());
    }

    void pontoDeReferenciaProximo()
    {
        grade g;
        baseTeste::executar(QStringLiteral("insert into ponto_referencia (poreoid, porenome) values (7, 'Base')"));
        g.veiculo(1, QStringLiteral("ABC1234"));
        QSignalSpy pedidos(g.monitor, &tabelaMonitor::getPontoReferencia);
        posicao p;
        p.pontoCod = 7;
        p.pontoDist = 1250;
        p.pontoGraus = 90;
        g.monitor->insVeiculo_posicao(p.registro());
        QCOMPARE(g.cel(1, PontoProximo), QStringLiteral("1.25 km ao E de Base"));
        QCOMPARE(g.monitor->dado(g.linha(1), PontoProximo, Qt::UserRole).toInt(), 7);
        // An unknown point is asked for once; its answer fills every row near it.
        p.pontoCod = 9;
        g.monitor->insVeiculo_posicao(p.registro());
        g.monitor->insVeiculo_posicao(p.registro());
        QCOMPARE(pedidos.count(), 1);
        QCOMPARE(pedidos.at(0).at(1).toUInt(), 9u);
        QCOMPARE(g.cel(1, PontoProximo), QStringLiteral("1.25 km ao E de Base"));
        g.conf.nomesPontosReferencia.insert(9, QStringLiteral("Posto"));
        g.monitor->pontoReferenciaRecebido(9);
        QCOMPARE(g.cel(1, PontoProximo), QStringLiteral("1.25 km ao E de Posto"));
    }

    // Thousands of stored points: the names are read in slices between turns; the rows near
    // a point written meanwhile get its name once the read is in, the points the store lacks
    // are then asked for in the order they came up, and none is asked for during the read.
    // Emptied mid-read (logoff), nothing of that read is written nor asked for.
    void nomesDePontosLidosEmFatias()
    {
        for (const bool esvaziar : {false, true}) {
            grade g;
            g.conf.openSqliteTransaction();
            for (uint32_t id = 1; id <= 2600; ++id)
                g.conf.insPontoReferencia(dadosPontoReferencia(id, 0, QStringLiteral("P%1").arg(id), QString(), -23, -46,
                                                               -23.1, -46.1, QString(), 0, QString(), 0));
            g.conf.commitSqliteTransaction();
            QSignalSpy pedidos(g.monitor, &tabelaMonitor::getPontoReferencia);
            int tiques = 0;
            QTimer relogio;
            QObject::connect(&relogio, &QTimer::timeout, [&] { ++tiques; });
            relogio.start(0);
            const QList<QPair<uint32_t, int32_t>> perto{{1, 2500}, {2, 9001}, {3, 7}, {4, 9000}, {5, 9001}};
            for (const auto& v : perto) {
                g.veiculo(v.first, QStringLiteral("ABC%1").arg(v.first));
                posicaoTeste p;
                p.veioid = v.first;
                p.pontoCod = v.second;
                p.pontoDist = 1250;
                p.pontoGraus = 90;
                g.monitor->insVeiculo_posicao(p.registro());
            }
            QVERIFY(g.monitor->lendoPontos());
            QCOMPARE(pedidos.count(), 0);
            QCOMPARE(g.cel(1, PontoProximo), QString());
            if (esvaziar) {
                g.monitor->limpar();
                QVERIFY(!g.monitor->lendoPontos());
                tiques = 0;
                QTRY_VERIFY(tiques > 50);  // turns enough for every slice left
                QCOMPARE(pedidos.count(), 0);
                QVERIFY(g.conf.nomesPontosReferencia.isEmpty());
                continue;
            }
            QTRY_VERIFY(!g.monitor->lendoPontos());
            QVERIFY(tiques > 0);
            QCOMPARE(g.conf.nomesPontosReferencia.size(), 2600);
            QCOMPARE(g.cel(1, PontoProximo), QStringLiteral("1.25 km ao E de P2500"));
            QCOMPARE(g.cel(3, PontoProximo), QStringLiteral("1.25 km ao E de P7"));
            QCOMPARE(pedidos.count(), 2);
            QCOMPARE(pedidos.at(0).at(1).toUInt(), 9001u);
            QCOMPARE(pedidos.at(1).at(1).toUInt(), 9000u);
        }
    }

    void estadosDoVideo()
    {
        struct caso {
            QVariant id;
            int status;
            int esperado;
            QString dica, link;
        };
        const QList<caso> casos = {
            {QStringLiteral("v1"), 2, 2, QStringLiteral("Carregando..."), QString()},
            {QStringLiteral("v1"), 3, 3, QStringLiteral("Vídeo indisponível"), QString()},
            {QStringLiteral("v1"), 5, 5, QStringLiteral("Vídeo indisponível"), QString()},
            {QStringLiteral("v1"), 4, 4, QStringLiteral("Disponível"), QStringLiteral("videoevento://v1")},
            {QStringLiteral("0"), 4, 0, QString(), QString()},
            {QVariant(), 4, 0, QString(), QString()},
        };
        for (const caso& c : casos) {
            grade g;
            g.veiculo(1, QStringLiteral("ABC1234"));
            ocorrenciaNoBanco(1, 1, QStringLiteral("k"), 7, QStringLiteral("2024-01-15 10:00:00"),
                              QString(), c.id, c.status);
            posicao p;
            g.monitor->atualizarLinha(p.registro(), g.linha(1));
            const int r = g.linha(1);
            QCOMPARE(g.monitor->dado(r, Video, Qt::UserRole + 1).toInt(), c.esperado);
            QCOMPARE(g.monitor->dado(r, Video, Qt::ToolTipRole).toString(), c.dica);
            QCOMPARE(g.monitor->dado(r, Video, Qt::UserRole).toString(), c.link);
            QCOMPARE(g.monitor->dado(r, Video, Qt::DecorationRole).isNull(), c.dica.isEmpty());
            QCOMPARE(g.cel(1, Video), QString());
            // Video display switched off empties the cell.
            g.conf.setVideoNaGrade(false);
            g.monitor->atualizarLinha(p.registro(), r);
            QCOMPARE(g.monitor->dado(r, Video, Qt::UserRole + 1).toInt(), 0);
            QVERIFY(g.monitor->dado(r, Video, Qt::DecorationRole).isNull());
        }
    }

    void duploCliqueNoVideo()
    {
        grade g;
        g.veiculo(1, QStringLiteral("ABC1234"));
        ocorrenciaNoBanco(1, 1, QStringLiteral("k"), 7, QStringLiteral("2024-01-15 10:00:00"),
                          QString(), QStringLiteral("v9"), 4);
        g.monitor->atualizarLinha(posicao().registro(), g.linha(1));
        QSignalSpy video(g.monitor, &tabelaMonitor::videoSolicitado);
        QSignalSpy janela(&g.conf, &cliConf::sigGetDispositivosInibidos);
        const QModelIndex celula = g.monitor->model()->index(0, Video);
        g.monitor->setCurrentIndex(celula);
        g.monitor->on_tbMonitor_itemDoubleClicked(celula);
        QCOMPARE(video.count(), 1);
        QCOMPARE(video.at(0).at(0).toString(), QStringLiteral("videoevento://v9"));
        g.monitor->on_tbMonitor_itemDoubleClicked(g.monitor->model()->index(0, Placa));
        QCOMPARE(janela.count(), 1);
        QCOMPARE(janela.at(0).at(1).toUInt(), 1u);
    }

    void colunasDoVeiculo()
    {
        grade g;
        g.veiculo(1, QStringLiteral("ABC1234"));
        QCOMPARE(g.cel(1, Cliente), QStringLiteral("Transportes Sul"));
        QCOMPARE(g.cel(1, Placa), QStringLiteral("ABC1234"));
        QCOMPARE(g.cel(1, Modelo), QStringLiteral("Marca Modelo"));
        QCOMPARE(g.cel(1, Operacao), QStringLiteral("Não"));
        QCOMPARE(g.cel(1, Grupo), QStringLiteral("grupo"));
        QCOMPARE(g.cel(1, Alertas), QStringLiteral("0"));
        QCOMPARE(g.monitor->dado(g.linha(1), Placa, Qt::UserRole).toUInt(), 1u);
        QVERIFY(!g.monitor->temItem(g.linha(1), DataPosicao));
        // A second insert rewrites the same row and keeps its count.
        g.conf.setCorOcorrencia(0x00ff00);
        emit g.conf.sigInsOcorrencia(ocorrencia(1, 1, QStringLiteral("k"), 7));
        g.veiculo(1, QStringLiteral("XYZ9876"));
        QCOMPARE(g.monitor->rowCount(), 1);
        QCOMPARE(g.cel(1, Placa), QStringLiteral("XYZ9876"));
        QCOMPARE(g.cel(1, Alertas), QStringLiteral("1"));
    }

    void modoConfiguracaoSoColunasDoVeiculo()
    {
        grade g;
        g.conf.setLoginAdministrador(true);
        g.veiculo(1, QStringLiteral("ABC1234"));
        QList<int> comItem;
        for (int c = 0; c < 46; ++c)
            if (g.monitor->temItem(0, c))
                comItem << c;
        QCOMPARE(comItem, (QList<int>{Cliente, Placa, Modelo, Cor, Nota1, Nota2, Descricao1,
                                      Descricao2, Frota, Grupo, Video}));
        g.monitor->insVeiculo_posicao(posicao().registro());
        QVERIFY(g.monitor->temItem(0, Velocidade));
        g.monitor->repintarTabela();
        QCOMPARE(g.fundo(1, Placa).color(), QColor(Qt::red));
    }

    // The searched text is marked on the same cells as a plain case-blind search finds it,
    // whether the rows are split among threads (a large fleet) or not, short or long, accented.
    void procuradoEmPartes()
    {
        modeloMonitor m;
        const int n = 9000;
        const QStringList ruas{QStringLiteral("Avenida São João"), QStringLiteral("AÇÃO ÚNICA"),
                               QStringLiteral("ação única 12"), QStringLiteral("Straße")};
        for (int r = 0; r < n; ++r) {
            modeloMonitor::edicao e(m, m.novaLinha(uint32_t(r + 1)));
            e.texto(Placa, QStringLiteral("ABC%1").arg(r));
            e.texto(Rua, r % 7 ? QStringLiteral("Rua %1").arg(r % 50) : ruas.at(r / 7 % ruas.size()));
        }
        for (const QString& procurado : {QStringLiteral("rua 1"), QStringLiteral("u"), QStringLiteral("ão"),
                                         QStringLiteral("SÃO J"), QStringLiteral("Ação Ú"), QStringLiteral("STRASSE"),
                                         QStringLiteral("straße")}) {
            m.setProcurado(procurado);
            for (int r = 0; r < n; ++r) {
                const linhaMonitor& l = m.linha(r);
                uint64_t esperado = 0;
                for (int c : {int(Placa), int(Rua)})
                    if (l.texto[size_t(c)].contains(procurado, Qt::CaseInsensitive))
                        esperado |= linhaMonitor::bit(c);
                if (l.casaProcurado != esperado)
                    QFAIL(qPrintable(QStringLiteral("%1 in row %2").arg(procurado).arg(r)));
            }
        }
        m.setProcurado(QStringLiteral("abc8999"));
        QCOMPARE(m.linha(n - 1).casaProcurado, linhaMonitor::bit(Placa));
        QCOMPARE(m.linha(0).casaProcurado, uint64_t(0));
    }

    void indiceDeLinhas()
    {
        grade g;
        for (uint32_t i = 1; i <= 5; ++i)
            g.veiculo(i, QStringLiteral("P%1").arg(6 - i));  // sorted the other way round
        QCOMPARE(g.linha(3), 2);
        QCOMPARE(g.linha(99), -1);
        QCOMPARE(g.linha(0), -1);
        emit g.conf.removerVeiculo(2);
        emit g.conf.removerVeiculo(99);
        QCOMPARE(g.monitor->rowCount(), 4);
        for (uint32_t i : {1u, 3u, 4u, 5u})
            QCOMPARE(g.cel(i, Placa), QStringLiteral("P%1").arg(6 - i));
        QCOMPARE(g.visiveis(), (QStringList{"P1", "P2", "P3", "P5"}));
        g.monitor->setCurrentIndex(g.monitor->model()->index(0, Cor));
        QCOMPARE(g.monitor->getVeioidSelecionado(), 5u);
        // A row made after a removal starts empty, whatever the removed one held.
        g.monitor->insVeiculo_posicao(posicao().registro());
        emit g.conf.removerVeiculo(1);
        g.monitor->setLoginFinalizado(false);
        g.veiculo(6, QStringLiteral("P6"));
        QCOMPARE(g.linha(6), 3);
        QCOMPARE(g.cel(6, Placa), QStringLiteral("P6"));
        QVERIFY(!g.monitor->temItem(g.linha(6), DataPosicao));
        QCOMPARE(g.cel(6, Velocidade), QString());
    }

    // The vehicle -> row index against a plain hash under inserts, replacements and removals
    // that wrap around the table and leave holes in runs of neighbours.
    void indiceDeVeiculos()
    {
        indiceLinhas indice;
        QHash<uint32_t, int> certo;
        quint32 semente = 11;
        const auto sorteio = [&semente](uint32_t n) {
            semente = semente * 1103515245u + 12345u;
            return (semente >> 8) % n;
        };
        for (int k = 0; k < 20000; ++k) {
            const uint32_t chave = sorteio(3) == 0 ? sorteio(64) : sorteio(5000);  // dense and sparse
            if (sorteio(3) == 0) {
                indice.remover(chave);
                certo.remove(chave);
            } else if (chave != 0) {
                indice.inserir(chave, k);
                certo.insert(chave, k);
            }
            if (k % 997 == 0 || k > 19900)
                for (uint32_t c = 0; c < 5000; ++c)
                    QCOMPARE(indice.valor(c), certo.value(c, -1));
        }
        QCOMPARE(indice.tamanho(), certo.size());
        indice.inserir(0, 5);
        QCOMPARE(indice.valor(0), -1);
        indice.limpar();
        QCOMPARE(indice.valor(certo.begin().key()), -1);
    }

    // A sort compares the cells' texts by character code, and the rows are numbered down the
    // view whatever order they arrived in.
    void ordemENumeracaoDasLinhas()
    {
        const QLocale antes;
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        grade g;
        const QStringList placas = {"abc0", "ABC1", "ábc", "a3", "A2"};
        for (int i = 0; i < placas.size(); ++i)
            g.veiculo(uint32_t(i + 1), placas.at(i));
        const QStringList ordem = g.visiveis();
        QLocale::setDefault(antes);
        QCOMPARE(ordem, (QStringList{"A2", "ABC1", "a3", "abc0", "ábc"}));
        QStringList numeros;
        for (int r = 0; r < g.monitor->model()->rowCount(); ++r)
            numeros << g.monitor->model()->headerData(r, Qt::Vertical).toString();
        QCOMPARE(numeros, (QStringList{"1", "2", "3", "4", "5"}));
    }

    void moverColunaTrocaAsDuas()
    {
        grade g;
        g.monitor->moverColuna(5, 5);
        QCOMPARE(g.monitor->posicaoColuna(5), 5);
        g.monitor->moverColuna(5, 0);
        QCOMPARE(g.monitor->posicaoColuna(5), 0);
        QCOMPARE(g.monitor->posicaoColuna(0), 5);
    }

    void motoristaLogado()
    {
        grade g;
        baseTeste::executar(QStringLiteral(
            "insert into motorista (motoid, motonome, motoclioid, motologin, motogenerico) values "
            "(1, 'Genérico', 0, 55, 1), (2, 'Do cliente', 1, 55, 0), (3, 'Sem login', 1, 0, 0)"));
        posicao p = g.doisComMotorista55();
        QCOMPARE(g.cel(1, Motorista), QStringLiteral("Do cliente"));
        QCOMPARE(g.cel(2, Motorista), QStringLiteral("Genérico"));
        p.motorista = 77;
        g.monitor->insVeiculo_posicao(p.registro());
        QCOMPARE(g.cel(2, Motorista), QString());
        p.motorista = 0;
        g.monitor->insVeiculo_posicao(p.registro());
        QCOMPARE(g.cel(2, Motorista), QString());
    }

    // A login names the driver of the vehicle's client of the moment: a vehicle moved to another
    // client, by a live position or by a drivers answer, and a generic driver where that client
    // has none.
    void motoristaSegueOClienteDoVeiculo()
    {
        grade g;
        baseTeste::executar(QStringLiteral(
            "insert into motorista (motoid, motonome, motoclioid, motologin, motogenerico) values "
            "(1, 'Genérico', 0, 55, 1), (2, 'Do um', 1, 55, 0), (3, 'Do dois', 2, 55, 0)"));
        posicao p = g.doisComMotorista55();
        g.conf.insCliente(3, QStringLiteral("Terceiro"), QString(), QString());
        QCOMPARE(g.cel(1, Motorista), QStringLiteral("Do um"));
        QCOMPARE(g.cel(2, Motorista), QStringLiteral("Do dois"));

        g.conf.insVeiculo(registrosTeste::veiculo(2, QStringLiteral("DEF5678"), 1, 0, 1));
        g.monitor->insVeiculo_posicao(p.registro());
        QCOMPARE(g.cel(2, Motorista), QStringLiteral("Do um"));

        g.conf.insVeiculo(registrosTeste::veiculo(1, QStringLiteral("ABC1234"), 1, 0, 2));
        g.conf.insVeiculo(registrosTeste::veiculo(2, QStringLiteral("DEF5678"), 1, 0, 3));
        g.monitor->recarregarMotoristas();
        QCOMPARE(g.cel(1, Motorista), QStringLiteral("Do dois"));
        QCOMPARE(g.cel(2, Motorista), QStringLiteral("Genérico"));
    }

    // The driver list replaces the stored drivers in one go (texts as they came, rows cut
    // short skipped) and the grid names the drivers of positions that came before it.
    void listaDeMotoristasNomeiaNaGrade()
    {
        grade g;
        g.veiculo(1, QStringLiteral("ABC1234"));
        posicao p;
        p.motorista = 55;
        g.conf.insVeiculo_posicao(p.registro());
        QCOMPARE(g.cel(1, Motorista), QString());
        const auto motorista = [](const QString& id, const QString& nome, const QString& login) {
            return QStringList{id, nome, QStringLiteral("E"), QStringLiteral("2020-03-01"),
                               QStringLiteral("Motorista"), QStringLiteral("Próprio"),
                               QStringLiteral("Matriz"), QStringLiteral("1"), login,
                               QStringLiteral("0"), QString(), QStringLiteral("CPF"),
                               QStringLiteral("1'2")};
        };
        g.conf.getMotoristasOk(0, {motorista("9", QStringLiteral("Velho"), QStringLiteral("77"))});
        g.conf.getMotoristasOk(0, {motorista("1", QStringLiteral("D'Ávila; drop table x"), QStringLiteral("55")),
                                   motorista("2", QStringLiteral("Outro"), QStringLiteral("56")).mid(0, 12)});
        g.monitor->recarregarMotoristas();
        QCOMPARE(baseTeste::linhas(QStringLiteral("select motoid, motonome, motologin, moto_doc from motorista")),
                 QStringList{QStringLiteral("1|D'Ávila; drop table x|55|1'2")});
        QCOMPARE(g.cel(1, Motorista), QStringLiteral("D'Ávila; drop table x"));
        QVERIFY(g.caixas->caixas.isEmpty());
    }

    // ---- occurrences, colours and sounds

    void contagemECoresDeOcorrencias()
    {
        grade g;
        g.frota(2);
        QCOMPARE(g.fundo(1, Placa).style(), Qt::NoBrush);
        ocorrenciaNoBanco(1, 1, QStringLiteral("100 E 1"), 7);
        emit g.conf.sigInsOcorrencia(ocorrencia(1, 1, QStringLiteral("100 E 1"), 7));
        QCOMPARE(g.cel(1, Alertas), QStringLiteral("1"));
        QCOMPARE(g.fundo(1, Placa).color(), QColor(0xff0000));
        QCOMPARE(g.fundo(1, Velocidade).color(), QColor(0xff0000));
        QCOMPARE(g.fundo(2, Placa).style(), Qt::NoBrush);
        ocorrenciaNoBanco(2, 1, QStringLiteral("100 E 1"), 7);
        g.conf.setCorOcorrencia(0x0000ff);
        emit g.conf.sigInsOcorrencia(ocorrencia(2, 1, QStringLiteral("100 E 1"), 7));
        QCOMPARE(g.cel(1, Alertas), QStringLiteral("2"));
        QCOMPARE(g.fundo(1, Placa).color(), QColor(0xff0000));  // the second keeps the colour
        // Removing every occurrence leaves the count at 0 and the row transparent.
        baseTeste::executar(QStringLiteral("delete from ocorrencia"));
        dadosOcorrencia o = ocorrencia(2, 1, QString(), 7);
        emit g.conf.removerOcorrencia(o);
        QCOMPARE(g.cel(1, Alertas), QStringLiteral("0"));
        QCOMPARE(g.fundo(1, Placa).color(), QColor(Qt::transparent));
        g.monitor->repintarLinha(g.linha(1));
        QCOMPARE(g.fundo(1, Placa).style(), Qt::NoBrush);
    }

    void posicaoAntigaSemSinal()
    {
        grade g;
        g.frota(2);
        posicao p;
        p.veioid = 2;
        p.data = agoraServidor(31);
        g.monitor->insVeiculo_posicao(p.registro());
        QCOMPARE(g.fundo(2, Placa).color(), QColor(0x808080));
        QCOMPARE(g.fundo(1, Placa).style(), Qt::NoBrush);
        p.data = agoraServidor(29);
        g.monitor->insVeiculo_posicao(p.registro());
        QCOMPARE(g.fundo(2, Placa).style(), Qt::NoBrush);
        // Before the login finished a vehicle without a position keeps its background; after
        // it, the store's empty position counts as without signal.
        g.monitor->setLoginFinalizado(false);
        g.veiculo(3, QStringLiteral("SEMPOS"));
        g.monitor->repintarTabela();
        QCOMPARE(g.fundo(3, Placa).style(), Qt::NoBrush);
        g.monitor->setLoginFinalizado(true);
        g.veiculo(3, QStringLiteral("SEMPOS"));
        QCOMPARE(g.fundo(3, Placa).color(), QColor(0x808080));
    }

    void converterDataPosicao()
    {
        const QTimeZone sp("America/Sao_Paulo");
        const qint64 esperado = QDateTime(QDate(2024, 1, 15), QTime(13, 0), Qt::UTC).toMSecsSinceEpoch();
        QCOMPARE(tabelaMonitor::converterDataPosicao(QStringLiteral("2024-01-15 10:00:00"), sp), esperado);
        QCOMPARE(tabelaMonitor::converterDataPosicao(QStringLiteral("2024-01-15 10:00:00"), QTimeZone("UTC")),
                 esperado - 3 * 3600000);
        // Outside the fast layout, the general conversion.
        QCOMPARE(tabelaMonitor::converterDataPosicao(QStringLiteral("2024-1-15 10:00:00"), sp),
                 dataHoraParaUtcMs(QStringLiteral("2024-1-15 10:00:00"), QStringLiteral("yyyy-MM-dd HH:mm:ss"), sp));
    }

    // Offsets kept by quarter hour give what the zone gives, minute by minute across
    // changes of offset (on the hour, on the half hour, and days without a change).
    void converterDataPosicaoNasMudancasDeHorario()
    {
        const auto exato = [](const QDateTime& parede, const QTimeZone& fuso) {
            const QDateTime t = parede.addSecs(-fuso.offsetFromUtc(parede));
            return parede.addSecs(-fuso.offsetFromUtc(t)).toMSecsSinceEpoch();
        };
        const QList<QPair<const char*, QDateTime>> casos = {
            {"America/Sao_Paulo", QDateTime(QDate(2018, 11, 4), QTime(0, 0), Qt::UTC)},
            {"America/Sao_Paulo", QDateTime(QDate(2019, 2, 17), QTime(0, 0), Qt::UTC)},
            {"Australia/Lord_Howe", QDateTime(QDate(2023, 10, 1), QTime(2, 0), Qt::UTC)},
            {"Australia/Lord_Howe", QDateTime(QDate(2023, 4, 2), QTime(2, 0), Qt::UTC)},
            {"Europe/Lisbon", QDateTime(QDate(2024, 3, 31), QTime(1, 0), Qt::UTC)},
        };
        for (const auto& c : casos) {
            const QTimeZone fuso(c.first);
            QVERIFY(fuso.isValid());
            for (int m = -150; m <= 150; ++m) {
                const QDateTime parede = c.second.addSecs(60 * m + 7);
                const QString texto = parede.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                QVERIFY2(tabelaMonitor::converterDataPosicao(texto, fuso) == exato(parede, fuso),
                         qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(c.first), texto)));
            }
        }
    }

    void cargaInicialDeOcorrencias()
    {
        grade g;
        g.frota(2);
        baseTeste::executar(QStringLiteral("insert into atuador (atuoid, atudescricao) values (100, 'Macro')"));
        emit g.conf.sigInsOcorrenciasCargaInicial(
            {ocorrencia(1, 1, QStringLiteral("100 M dez"), 3, QStringLiteral("2024-01-15 10:00:00")),
             ocorrencia(2, 1, QStringLiteral("100 M nove"), 5, QStringLiteral("2024-01-15 09:00:00")),
             ocorrencia(3, 1, QStringLiteral("x"), 7), ocorrencia(4, 0, QStringLiteral("x"), 0),
             ocorrencia(5, 99, QStringLiteral("x"), 0)});
        // Applied in the next turn when this one ran out of its budget (a loaded machine).
        QTRY_VERIFY(!g.monitor->carregandoAlertas());
        QCOMPARE(g.cel(1, Alertas), QStringLiteral("3"));
        QCOMPARE(g.cel(1, Macro), QStringLiteral("Macro dez"));
        QCOMPARE(g.fundo(1, Placa).color(), QColor(0xff0000));
        QCOMPARE(g.cel(2, Alertas), QStringLiteral("0"));
        QVERIFY(g.sons->tocados.isEmpty());
    }

    // A long load is summed over later turns while a timer keeps ticking, and reaches the rows
    // in one step: counts, macros and colours as the one-step apply leaves them. A live change
    // of a vehicle meanwhile comes after its share of the load; a cleared grid drops the rest.
    void cargaInicialDeOcorrenciasEmFatias()
    {
        const uint32_t veiculos = 120;
        QList<dadosOcorrencia> lista;
        for (int i = 0; i < 3000; ++i) {
            const uint32_t v = uint32_t(i % 130);  // 0 and vehicles without a row are left out
            const uint32_t tipo = uint32_t(i % 7);  // macros are 1, 3 and 5
            const QString quando = QStringLiteral("2024-01-15 %1:00:00").arg(i % 23, 2, 10, QLatin1Char('0'));
            lista << ocorrencia(uint64_t(i) + 1, v, QStringLiteral("100 M texto%1").arg(i), tipo, quando);
        }
        const dadosOcorrencia aoVivo = ocorrencia(9000, 7, QStringLiteral("x"), 7);
        const dadosOcorrencia vista = ocorrencia(9001, 8, QStringLiteral("x"), 7);
        const auto retrato = [&](grade& g) {
            QStringList r;
            for (uint32_t v = 1; v <= veiculos; ++v)
                r << g.cel(v, Alertas) + QLatin1Char('|') + g.cel(v, Macro) + QLatin1Char('|')
                         + g.fundo(v, Placa).color().name();
            return r;
        };
        const auto preparar = [&](grade& g) {
            g.frota(int(veiculos));
            baseTeste::executar(QStringLiteral("insert into atuador (atuoid, atudescricao) values (100, 'Macro')"));
        };
        QStringList umPasso;
        {
            grade g;
            preparar(g);
            g.monitor->setTurnoAlertasMs(1000000);
            emit g.conf.sigInsOcorrenciasCargaInicial(lista);
            QVERIFY(!g.monitor->carregandoAlertas());
            emit g.conf.sigInsOcorrencia(aoVivo);
            emit g.conf.atualizarOcorrencia(const_cast<dadosOcorrencia&>(vista));
            umPasso = retrato(g);
        }
        QCOMPARE(umPasso.at(6).section(QLatin1Char('|'), 0, 0), QStringLiteral("25"));  // 24 + the live one
        QCOMPARE(umPasso.at(7).section(QLatin1Char('|'), 0, 0), QStringLiteral("0"));   // the store's count
        QVERIFY(umPasso.at(1).section(QLatin1Char('|'), 1, 1).startsWith(QStringLiteral("Macro texto")));

        grade g;
        preparar(g);
        g.monitor->setTurnoAlertasMs(0);
        const QStringList vazia = retrato(g);
        int tiques = 0, parciais = 0;
        QTimer tique;
        tique.setInterval(0);
        connect(&tique, &QTimer::timeout, [&] {
            ++tiques;
            if (!g.monitor->carregandoAlertas())
                return;
            QStringList r = retrato(g), v = vazia;
            for (int i : {7, 6}) {  // vehicles 8 and 7 change live
                r.removeAt(i);
                v.removeAt(i);
            }
            parciais += r != v;
        });
        tique.start();
        emit g.conf.sigInsOcorrenciasCargaInicial(lista);
        QVERIFY(g.monitor->carregandoAlertas());
        QCOMPARE(retrato(g), vazia);
        QTRY_VERIFY(tiques >= 2);
        emit g.conf.sigInsOcorrencia(aoVivo);
        emit g.conf.atualizarOcorrencia(const_cast<dadosOcorrencia&>(vista));
        const int antes = tiques;
        QTRY_VERIFY(!g.monitor->carregandoAlertas());
        QVERIFY2(tiques - antes >= 2, qPrintable(QString::number(tiques - antes)));
        QCOMPARE(parciais, 0);
        QCOMPARE(retrato(g), umPasso);

        // Cleared half-way: nothing of the load reaches the new rows, in however many turns.
        emit g.conf.sigInsOcorrenciasCargaInicial(lista);
        QTRY_VERIFY(tiques >= antes + 4);
        g.monitor->limpar();
        QVERIFY(!g.monitor->carregandoAlertas());
        g.frota(int(veiculos));
        const int depois = tiques;
        QTRY_VERIFY(tiques >= depois + 100);
        QCOMPARE(retrato(g), vazia);
    }

    // The login's records and their sums (a fleet's worth each) were read on the GUI thread:
    // they are freed there a slice per turn (their blocks merged in their own turns), never
    // handed to the worker, whose frees would come back to this thread's heap.
    void cargaDeOcorrenciasLiberadaNoLaco()
    {
        grade g;
        g.frota(2);
        descarteBase::esperar();
        const int antes = descarteBase::pendentes();
        emit g.conf.sigInsOcorrenciasCargaInicial({ocorrencia(1, 1, QStringLiteral("x"), 7),
                                                   ocorrencia(2, 2, QStringLiteral("x"), 7)});
        QTRY_VERIFY(!g.monitor->carregandoAlertas());
        QCOMPARE(g.cel(2, Alertas), QStringLiteral("1"));
        QCOMPARE(descarteBase::pendentes(), antes);
    }

    void somPorTipoDeOcorrencia()
    {
        struct caso {
            uint32_t tipo;
            QString som;
        };
        const QList<caso> casos = {{0, "panico.wav"}, {1, "macro.wav"}, {3, "macro.wav"},
                                   {5, "macro.wav"}, {2, "livre.wav"}, {7, "alerta.wav"},
                                   {9, "alerta.wav"}, {8, "alerta.wav"}};
        grade g;
        g.conf.setSomPanico(QStringLiteral("panico.wav"));
        g.conf.setSomMacro(QStringLiteral("macro.wav"));
        g.conf.setSomTextoLivre(QStringLiteral("livre.wav"));
        g.conf.setSomAlerta(QStringLiteral("alerta.wav"));
        for (auto liga : {&cliConf::setSomPanicoHabilitado, &cliConf::setSomMacroHabilitado,
                          &cliConf::setSomTextoLivreHabilitado, &cliConf::setSomAlertaHabilitado})
            (g.conf.*liga)(true);
        // Before the login's occurrences are stored nothing sounds.
        emit g.conf.sigInsOcorrencia(ocorrencia(1, 5, QString(), 0));
        QVERIFY(g.sons->tocados.isEmpty());
        g.conf.setSomOcorrenciasLiberado(true);
        for (const caso& c : casos) {
            g.sons->tocados.clear();
            g.monitor->tocarSomOcorrencia(c.tipo);
            QCOMPARE(g.sons->tocados, QStringList{c.som});
        }
        // A vehicle without a row still sounds; a switch off or no file plays nothing.
        g.sons->tocados.clear();
        emit g.conf.sigInsOcorrencia(ocorrencia(1, 42, QString(), 2));
        QCOMPARE(g.sons->tocados, QStringList{"livre.wav"});
        g.conf.setSomPanicoHabilitado(false);
        g.conf.setSomAlerta(QString());
        g.sons->tocados.clear();
        g.monitor->tocarSomOcorrencia(0);
        g.monitor->tocarSomOcorrencia(7);
        QVERIFY(g.sons->tocados.isEmpty());
    }

    // ---- filters

    void filtroDeTexto()
    {
        grade g;
        g.frota(3);
        g.veiculo(4, QStringLiteral("zzz-alvo-zzz"));
        g.mapa.clear();
        g.monitor->filtrar(QStringLiteral("ALVO"));
        QCOMPARE(g.visiveis(), QStringList{"zzz-alvo-zzz"});
        QCOMPARE(g.mapa.first(), qMakePair(0u, true));
        QVERIFY(g.mapa.contains(qMakePair(4u, false)));
        QCOMPARE(g.mapa.size(), 2);
        // An empty text changes nothing at all.
        g.mapa.clear();
        g.monitor->filtrar(QString());
        QCOMPARE(g.visiveis(), QStringList{"zzz-alvo-zzz"});
        QVERIFY(g.mapa.isEmpty());
        // A text that matches nothing hides every row and every vehicle.
        g.monitor->filtrar(QStringLiteral("nada disso"));
        QCOMPARE(g.visiveis(), QStringList());
        QCOMPARE(g.mapa, (QList<QPair<uint32_t, bool>>{{0u, true}}));
        g.mapa.clear();
        g.monitor->removerFiltro();
        QCOMPARE(g.visiveis().size(), 4);
        QCOMPARE(g.mapa, (QList<QPair<uint32_t, bool>>{{0u, false}}));
        // A whole cell in other case matches; one letter more than any cell matches nothing.
        g.monitor->filtrar(QStringLiteral("zZZ-ALVO-zzz"));
        QCOMPARE(g.visiveis(), QStringList{"zzz-alvo-zzz"});
        g.monitor->filtrar(QStringLiteral("zzz-alvo-zzzz"));
        QCOMPARE(g.visiveis(), QStringList());
    }

    // A filter that hides or shows rows scattered over the whole view changes the view in one
    // step, with the same rows and order as row by row, and the current row moved as a removal
    // moves it in this single-selection view: to the next row left, else the previous one.
    void filtroEspalhadoNumPasso()
    {
        grade g;
        g.janela.show();
        emit g.conf.disableUpdateGrid();
        const int n = 4 * filtroMonitor::kMaxTrechos;
        QStringList todas, pares;
        for (int i = 1; i <= n; ++i) {
            const QString placa = QStringLiteral("P%1%2").arg(i, 3, 10, QLatin1Char('0')).arg(i % 2 ? "A" : "X");
            g.veiculo(uint32_t(i), placa);
            todas << placa;
            if (i % 2 == 0)
                pares << placa;
        }
        emit g.conf.enableUpdateGrid();
        QCOMPARE(g.visiveis(), todas);
        QAbstractItemModel* m = g.monitor->model();
        g.monitor->selectRow(4);  // P005A leaves, P006X is the next row left
        QSignalSpy saidas(m, &QAbstractItemModel::rowsRemoved);
        QSignalSpy entradas(m, &QAbstractItemModel::rowsInserted);
        QSignalSpy leiautes(m, &QAbstractItemModel::layoutChanged);
        g.edits[Placa]->setText(QStringLiteral("x"));
        g.monitor->filtrarColunas();
        QCOMPARE(g.visiveis(), pares);
        QCOMPARE(g.monitor->verticalHeader()->count(), pares.size());
        QCOMPARE(saidas.count(), 0);
        QCOMPARE(leiautes.count(), 1);
        QCOMPARE(g.monitor->getVeioidSelecionado(), 6u);
        QCOMPARE(g.monitor->selectionModel()->selectedRows(), QModelIndexList{m->index(2, 0)});
        // Back again: the same order, the same current row.
        g.edits[Placa]->setText(QString());
        g.monitor->filtrarColunas();
        QCOMPARE(g.visiveis(), todas);
        QCOMPARE(g.monitor->verticalHeader()->count(), n);
        QCOMPARE(entradas.count(), 0);
        QCOMPARE(g.monitor->getVeioidSelecionado(), 6u);
        QCOMPARE(g.monitor->selectionModel()->selectedRows(), QModelIndexList{m->index(5, 0)});
        // The last rows gone: the current row goes to the previous one left.
        g.monitor->selectRow(n - 1);
        g.edits[Placa]->setText(QStringLiteral("a"));
        g.monitor->filtrarColunas();
        QCOMPARE(g.monitor->getVeioidSelecionado(), uint32_t(n - 1));
        // A few runs still leave row by row.
        g.edits[Placa]->setText(QStringLiteral("P00"));
        g.monitor->filtrarColunas();
        QCOMPARE(g.visiveis(), todas.mid(0, 9));
        QVERIFY(saidas.count() > 0);
    }

    // The first fit of a large grid's columns runs over turns of the event loop and ends with
    // the widths the whole fit in one call gives.
    void colunasAjustadasEmTurnos()
    {
        grade g;
        g.janela.resize(1200, 600);
        g.janela.show();
        g.monitor->resize(g.janela.size());
        g.frota(150);
        QVERIFY(g.monitor->ajustandoColunas());
        QTRY_VERIFY(!g.monitor->ajustandoColunas());
        const QList<int> larguras = g.larguras();
        g.monitor->resizeColumnsToContents();
        QCOMPARE(larguras, g.larguras());
        // A logoff drops a fit under way.
        g.monitor->ajustarTamColunas(true);
        g.veiculo(99, QStringLiteral("AAA0099"));
        QVERIFY(g.monitor->ajustandoColunas());
        g.monitor->limpar();
        QVERIFY(!g.monitor->ajustandoColunas());
    }

    // Texts that arrive after the first fit widen their columns, up to a third of the view,
    // beyond which the cell is cut and its tool tip holds the whole text; the headers are whole
    // before any row.
    void colunasAlargamComTextosNovos()
    {
        const QString longo = QStringLiteral("Transportadora ") + QString(137, QLatin1Char('W'));  // 152
        struct caso {
            const char* nome;
            int coluna;
            QString texto;  // the cell of vehicle 1 to check; empty: the headers only
            std::function<void(grade&)> passo;
        };
        const caso casos[] = {
            {"cabeçalhos antes do login", -1, QString(), [](grade&) {}},
            {"macro ao vivo", Macro, QStringLiteral("Macro chegada ao vivo longa"),
             [](grade& g) {
                 baseTeste::executar(QStringLiteral("insert into atuador (atuoid, atudescricao) values "
                                                    "(100, 'Macro chegada ao vivo')"));
                 ocorrenciaNoBanco(10, 1, QStringLiteral("100 M longa"), 3);
                 g.monitor->insOcorrencia(ocorrencia(10, 1, QStringLiteral("100 M longa"), 3));
             }},
            {"cliente de um novo login", Cliente, QStringLiteral("Cliente do segundo login, de nome longo"),
             [](grade& g) {
                 g.monitor->limpar();
                 g.conf.insCliente(3, QStringLiteral("Cliente do segundo login, de nome longo"), QString(), QString());
                 emit g.conf.disableUpdateGrid();
                 for (uint32_t i = 1; i <= 3; ++i)
                     g.conf.insVeiculo(registrosTeste::veiculo(i, QStringLiteral("BBB000%1").arg(i), 1, 0, 3));
                 emit g.conf.enableUpdateGrid();
                 g.monitor->setLoginFinalizado(true);
             }},
            {"cliente longo ao vivo, no limite", Cliente, longo, [longo](grade& g) {
                 g.conf.insCliente(4, longo, QString(), QString());
                 g.conf.insVeiculo(registrosTeste::veiculo(1, QStringLiteral("AAA0001"), 1, 0, 4));
             }},
        };
        for (const caso& c : casos) {
            grade g;
            QVERIFY(g.mostrar());
            if (c.coluna >= 0) {
                g.frota(3);
                QTRY_VERIFY(!g.monitor->ajustandoColunas() && !g.monitor->alargandoColunas());
            }
            c.passo(g);
            g.monitor->publicar();  // the display frame's: the widening starts from what it tells
            QTRY_VERIFY(!g.monitor->ajustandoColunas() && !g.monitor->alargandoColunas());
            const QHeaderView* cabecalho = g.monitor->horizontalHeader();
            for (int col = 0; col < g.monitor->columnCount(); ++col) {
                QVERIFY2(g.monitor->columnWidth(col) >= cabecalho->sectionSizeHint(col),
                         qPrintable(QStringLiteral("%1: cabeçalho %2 cortado").arg(QLatin1String(c.nome)).arg(col)));
                QVERIFY2(g.monitor->columnWidth(col) <= g.monitor->larguraMaximaColuna(col),
                         qPrintable(QStringLiteral("%1: coluna %2 larga demais").arg(QLatin1String(c.nome)).arg(col)));
            }
            if (c.coluna < 0)
                continue;
            QCOMPARE(g.cel(1, c.coluna), c.texto);
            auto* proxy = qobject_cast<QAbstractProxyModel*>(g.monitor->model());
            const QModelIndex celula = proxy->mapFromSource(g.monitor->modelo()->index(g.linha(1), c.coluna));
            g.monitor->scrollTo(celula);
            const bool alemDoLimite = c.texto == longo;
            QVERIFY2(g.monitor->textoCortado(celula) == (alemDoLimite ? longo : QString()),
                     qPrintable(QStringLiteral("%1: cortado, %2 px").arg(QLatin1String(c.nome))
                                    .arg(g.monitor->columnWidth(c.coluna))));
            if (!alemDoLimite) {
                // A view narrower than the column cuts the cell at its edge: that counts as cut.
                g.monitor->resize(g.monitor->columnWidth(c.coluna) / 2, g.monitor->height());
                g.monitor->scrollTo(celula);
                QCOMPARE(g.monitor->textoCortado(celula), c.texto);
            } else {
                QCOMPARE(g.monitor->columnWidth(c.coluna), g.monitor->larguraMaximaColuna(c.coluna));
                // Its tool tip shows the whole name.
                const QRect r = g.monitor->visualRect(celula);
                QHelpEvent dica(QEvent::ToolTip, r.center(), g.monitor->viewport()->mapToGlobal(r.center()));
                QApplication::sendEvent(g.monitor->viewport(), &dica);
                QTRY_COMPARE(QToolTip::text(), longo);
                QToolTip::hideText();
            }
        }
    }

    // The widths a session's texts gave the columns go with the session: after the logoff the
    // columns are as a grid before any login has them, whatever the next login brings.
    void larguraDaSessaoSaiComEla()
    {
        grade g;
        QVERIFY(g.mostrar());
        const QList<int> iniciais = g.larguras();
        const QString longo = QStringLiteral("Transportadora de nome muito longo do primeiro login");
        emit g.conf.disableUpdateGrid();
        g.conf.insCliente(3, longo, QString(), QString());
        g.conf.insVeiculo(registrosTeste::veiculo(1, QStringLiteral("AAA0001"), 1, 0, 3));
        emit g.conf.enableUpdateGrid();
        g.monitor->setLoginFinalizado(true);
        g.monitor->publicar();
        QTRY_VERIFY(!g.monitor->ajustandoColunas() && !g.monitor->alargandoColunas());
        QCOMPARE(g.cel(1, Cliente), longo);
        QVERIFY(g.monitor->columnWidth(Cliente) > iniciais.at(Cliente));
        g.monitor->limpar();
        QCOMPARE(g.larguras(), iniciais);
    }

    // The width from the font's pairs is the drawn width itself, kerning included, in more than
    // one font; a text it cannot vouch for (a ligature, a soft hyphen, a control, a character
    // past Latin-1) is left to a whole measure.
    void larguraPorParesIgualAoTexto()
    {
        tabelaMonitor vista(nullptr, nullptr, nullptr);
        QFont grande = vista.font();
        grande.setPointSizeF(grande.pointSizeF() * 1.7);
        grande.setBold(true);
        grande.setItalic(true);
        const QStringList exatos = {
            QStringLiteral("2026-12-15 09:34:00"), QStringLiteral("-23.51234"), QStringLiteral("Rua 1234"),
            QStringLiteral("São Paulo - Caminhão Ônibus"), QStringLiteral("AVATAR Tô Yé WAWA LT"),
            QStringLiteral("«Æ» ¿Qué? ¡Sí! ÅÇÑ"), QStringLiteral("Ação\u00a0Ótima"), QStringLiteral("x")};
        const QStringList inteiros = {
            QStringLiteral("Rua Affonso Penna"), QStringLiteral("Ofício"), QStringLiteral("Rua\u00adnova"),
            QStringLiteral("Linha\tTab"), QStringLiteral("Ω 5"), QStringLiteral("Jose\u0301"), QStringLiteral("€ 10")};
        for (const QFont& fonte : {vista.font(), grande}) {
            larguraPares pares;
            pares.setFonte(fonte);
            const QFontMetricsF metrica(fonte);
            for (const QString& t : exatos)
                QVERIFY2(pares.largura(t) == metrica.horizontalAdvance(t),
                         qPrintable(QStringLiteral("%1: %2 de %3").arg(t).arg(pares.largura(t)).arg(metrica.horizontalAdvance(t))));
            for (const QString& t : inteiros)
                QVERIFY2(pares.largura(t) < 0, qPrintable(t));
        }
    }

    // Live texts that the fitted columns already hold cost no delegate measure (only the one
    // that reads the delegate's margins), even where a text takes its column's full width, and
    // every such cell is still shown whole.
    void textosQueCabemNaoCustamMedida()
    {
        struct delegadoContado : QStyledItemDelegate {
            using QStyledItemDelegate::QStyledItemDelegate;
            mutable int medidas = 0;
            QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
            {
                ++medidas;
                return QStyledItemDelegate::sizeHint(o, i);
            }
        };
        const int n = 12;
        const auto posicaoDe = [](int i) {
            posicao p;
            p.veioid = uint32_t(i);
            p.data = agoraServidor(i * 7);
            p.velocidade = uint8_t(i * 9);
            p.latitude = -23.5 - i * 0.01137;
            p.longitude = -46.6 + i * 0.00731;
            p.rua = QStringLiteral("Rua %1 Ávila %2").arg(QString(i, QLatin1Char(i % 2 ? 'W' : 'i'))).arg(i * 37);
            p.municipio = i % 3 ? QStringLiteral("São Paulo") : QStringLiteral("Ilha Comprida");
            p.bairro = QStringLiteral("Jardim %1").arg(QChar(0x40 + i));
            p.numero = uint16_t(i * 111);
            return p;
        };
        grade g;
        auto* delegado = new delegadoContado(g.monitor);
        g.monitor->setItemDelegate(delegado);
        QVERIFY(g.mostrar());
        emit g.conf.disableUpdateGrid();
        for (int i = 1; i <= n; ++i)
            g.veiculo(uint32_t(i), QStringLiteral("AAA%1").arg(i, 4, 10, QLatin1Char('0')));
        emit g.conf.enableUpdateGrid();
        for (int i = 1; i <= n; ++i)
            g.monitor->insVeiculo_posicao(posicaoDe(i).registro());
        g.monitor->setLoginFinalizado(true);
        g.monitor->publicar();
        QTRY_VERIFY(!g.monitor->ajustandoColunas() && !g.monitor->alargandoColunas());
        const QList<int> ajustadas = g.larguras();
        delegado->medidas = 0;
        for (int i = 1; i <= n; ++i) {  // each vehicle takes the next one's texts
            posicao p = posicaoDe(i % n + 1);
            p.veioid = uint32_t(i);
            g.monitor->insVeiculo_posicao(p.registro());
        }
        g.monitor->publicar();
        QTRY_VERIFY(!g.monitor->alargandoColunas());
        QVERIFY2(delegado->medidas <= 1, qPrintable(QString::number(delegado->medidas)));
        QCOMPARE(g.larguras(), ajustadas);
        auto* proxy = qobject_cast<QAbstractProxyModel*>(g.monitor->model());
        for (int i = 1; i <= n; ++i)
            for (int c : {DataPosicao, Velocidade, Latitude, Longitude, Municipio, Rua, Bairro, Numero}) {
                const QModelIndex celula = proxy->mapFromSource(g.monitor->modelo()->index(g.linha(uint32_t(i)), c));
                g.monitor->scrollTo(celula);
                QVERIFY2(g.monitor->textoCortado(celula).isEmpty(), qPrintable(g.cel(uint32_t(i), c)));
            }
    }

    // A live text one pixel wider than its column widens it to exactly what the delegate asks,
    // whatever its letters: kerning, ligatures, accents, a soft hyphen, a character past Latin-1.
    void textoAoVivoUmPixelMaiorAlarga()
    {
        const QStringList textos = {
            QStringLiteral("Rua 2026-12-15 09:34:00"), QStringLiteral("AVATAR Tô Yé WAWA"),
            QStringLiteral("«Æ» «Æ» «Æ» «Æ» -J-J-J"), QStringLiteral("Rua Affonso ffffffff ffffffff"),
            QStringLiteral("Avenida\u00adBrigadeiro"), QStringLiteral("Ω Ωmega Jose\u0301")};
        for (const QString& texto : textos) {
            grade g;
            QVERIFY(g.mostrar());
            g.frota(2);
            QTRY_VERIFY(!g.monitor->ajustandoColunas() && !g.monitor->alargandoColunas());
            QHeaderView* cabecalho = g.monitor->horizontalHeader();
            // A plain text widens the column first, so what the grid knows of the delegate
            // comes from it, not from the text under test.
            cabecalho->resizeSection(Rua, 20);
            posicao p;
            p.veioid = 2;
            p.rua = QStringLiteral("Rua B");
            g.monitor->insVeiculo_posicao(p.registro());
            g.monitor->publicar();
            QTRY_VERIFY(!g.monitor->alargandoColunas());
            QVERIFY(g.monitor->columnWidth(Rua) > 20);
            QStandardItemModel avulso(1, 1);
            avulso.setData(avulso.index(0, 0), texto);
            QStyleOptionViewItem opcao;
            opcao.initFrom(g.monitor);
            opcao.font = g.monitor->font();
            const int largura = g.monitor->itemDelegate()->sizeHint(opcao, avulso.index(0, 0)).width() +
                                (g.monitor->showGrid() ? 1 : 0);
            cabecalho->resizeSection(Rua, largura - 1);
            p.veioid = 1;
            p.rua = texto;
            g.monitor->insVeiculo_posicao(p.registro());
            g.monitor->publicar();
            QTRY_VERIFY(!g.monitor->alargandoColunas());
            QVERIFY2(g.monitor->columnWidth(Rua) == largura,
                     qPrintable(QStringLiteral("%1: %2 de %3").arg(texto).arg(g.monitor->columnWidth(Rua)).arg(largura)));
        }
    }

    // Each column is read a part per turn: the rows read are those the header's precision lets
    // Qt read, from the rows in view out, not the first ones.
    void colunasEmPartesLeemAsLinhasDoQt()
    {
        grade h;
        h.janela.resize(1200, 400);
        h.janela.show();
        h.monitor->resize(h.janela.size());
        h.monitor->horizontalHeader()->setResizeContentsPrecision(30);
        emit h.conf.disableUpdateGrid();
        // One wide plate in view, a wider one far from it: only the first is read. The first
        // stays within a column's widest (a share of the view), the second would pass it.
        for (int i = 1; i <= 400; ++i)
            h.veiculo(uint32_t(i), QStringLiteral("P%1%2").arg(i).arg(QString(i == 256 ? 12 : i == 11 ? 60 : 0, QLatin1Char('W'))));
        emit h.conf.enableUpdateGrid();
        QVERIFY(QTest::qWaitForWindowExposed(&h.janela, kEspera));
        const QAbstractItemModel* vista = h.monitor->model();
        int larga = 0;
        while (larga < vista->rowCount() && vista->index(larga, 1).data().toString() != h.cel(256, 1))
            ++larga;
        QVERIFY(qAbs(larga - vista->rowCount() / 2) < 100);
        h.monitor->scrollTo(vista->index(larga - 3, 0), QAbstractItemView::PositionAtTop);
        QTRY_COMPARE(h.monitor->rowAt(0), larga - 3);
        h.monitor->setLoginFinalizado(true);
        QVERIFY(h.monitor->ajustandoColunas());
        QTRY_VERIFY(!h.monitor->ajustandoColunas());
        const QList<int> emPartes = h.larguras();
        h.monitor->resizeColumnsToContents();
        QCOMPARE(emPartes, h.larguras());
    }

    // "Fit rows to contents" over a long grid: measured in turns and set together at the heights
    // resizeRowsToContents gives; a new vehicle fits its own row only; a logoff drops a fit.
    void linhasAjustadasEmTurnos()
    {
        grade g;
        g.janela.resize(1200, 600);
        g.janela.show();
        g.monitor->resize(g.janela.size());
        g.monitor->ajustarTamLinhas(true);
        // The last vehicle's plate takes two lines: a taller row.
        emit g.conf.disableUpdateGrid();
        for (int i = 1; i < 150; ++i)
            g.veiculo(uint32_t(i), QStringLiteral("AAA%1").arg(i, 4, 10, QLatin1Char('0')));
        g.veiculo(150, QStringLiteral("AAA\n\n\n\n0150"));
        emit g.conf.enableUpdateGrid();
        for (int i = 1; i <= 150; ++i) {
            posicao p;
            p.veioid = uint32_t(i);
            p.data = agoraServidor(1);
            g.conf.insVeiculo_posicao(p.registro());
        }
        g.monitor->setLoginFinalizado(true);
        QVERIFY(g.monitor->ajustandoLinhas());
        // Which cells a row's height reads depends on the columns' widths: measured again
        // once the columns are fitted too.
        QTRY_VERIFY(!g.monitor->ajustandoLinhas() && !g.monitor->ajustandoColunas());
        g.monitor->setLoginFinalizado(true);
        QVERIFY(g.monitor->ajustandoLinhas());
        QTRY_VERIFY(!g.monitor->ajustandoLinhas());
        auto alturas = [&] {
            QList<int> a;
            for (int r = 0; r < g.monitor->model()->rowCount(); ++r)
                a << g.monitor->rowHeight(r);
            return a;
        };
        auto vista = [&](uint32_t id) {
            auto* proxy = qobject_cast<QAbstractProxyModel*>(g.monitor->model());
            return proxy->mapFromSource(g.monitor->modelo()->index(g.linha(id), 0)).row();
        };
        const QList<int> emTurnos = alturas();
        const int alta = emTurnos.at(vista(150));
        QVERIFY(emTurnos.at(vista(1)) != alta);
        g.monitor->verticalHeader()->reset();
        g.monitor->resizeRowsToContents();
        QCOMPARE(emTurnos, alturas());

        // A new vehicle: its row fitted at once, the others left as they are.
        g.monitor->verticalHeader()->resizeSection(vista(7), 60);
        g.veiculo(151, QStringLiteral("AAA\n\n\n\n0151"));
        QVERIFY(!g.monitor->ajustandoLinhas());
        QCOMPARE(g.monitor->rowHeight(vista(7)), 60);
        const int nova = vista(151);
        const int altura = g.monitor->rowHeight(nova);
        QCOMPARE(altura, alta);
        g.monitor->resizeRowsToContents();
        QCOMPARE(altura, g.monitor->rowHeight(nova));

        // A later fit starts over; a logoff drops it.
        g.monitor->setLoginFinalizado(true);
        QVERIFY(g.monitor->ajustandoLinhas());
        g.monitor->limpar();
        QVERIFY(!g.monitor->ajustandoLinhas());
    }

    void filtroSobreGradeVazia()
    {
        grade g;
        g.monitor->filtroResumoEventos({1});
        g.monitor->filtrar(QStringLiteral("abc"));
        QCOMPARE(g.monitor->getFiltroTexto(), QStringLiteral("abc"));
        QVERIFY(g.monitor->getFiltroResumo().isEmpty());
        QVERIFY(g.mapa.isEmpty());
    }

    void filtrosDeColunas()
    {
        grade g;
        g.frota(3);
        g.monitor->setLoginFinalizado(false);  // no position cells for this one
        g.veiculo(4, QStringLiteral("AXB 1"));
        g.edits[Placa]->setText(QStringLiteral("a"));
        g.monitor->filtrarColunas();
        QCOMPARE(g.visiveis().size(), 4);
        g.edits[Placa]->setText(QStringLiteral("x"));
        g.monitor->filtrarColunas();
        QCOMPARE(g.visiveis(), QStringList{"AXB 1"});
        // A trailing blank must be in the cell; a cell without an item never passes.
        g.edits[Placa]->setText(QStringLiteral("axb "));
        g.monitor->filtrarColunas();
        QCOMPARE(g.visiveis(), QStringList{"AXB 1"});
        g.edits[Placa]->setText(QString());
        g.edits[Velocidade]->setText(QStringLiteral("km"));
        g.monitor->filtrarColunas();
        QCOMPARE(g.visiveis().size(), 3);
        // Two filters combine; hiding a column drops its filter.
        g.edits[Placa]->setText(QStringLiteral("0002"));
        g.monitor->filtrarColunas();
        QCOMPARE(g.visiveis(), QStringList{"AAA0002"});
        g.monitor->ocultarColuna(Placa, true);
        QVERIFY(g.monitor->isColumnHidden(Placa));
        QCOMPARE(g.edits[Placa]->text(), QString());
        QCOMPARE(g.visiveis().size(), 3);
        QVERIFY(g.mapa.isEmpty());  // column filters act on the grid alone
    }

    void filtroDeResumoExcluiOTexto()
    {
        grade g;
        g.frota(4);
        g.monitor->filtrar(QStringLiteral("AAA"));
        g.mapa.clear();
        g.monitor->filtroResumoEventos({2, 4});
        QCOMPARE(g.visiveis(), (QStringList{"AAA0002", "AAA0004"}));
        QVERIFY(g.monitor->getFiltroTexto().isEmpty());
        QCOMPARE(g.mapa.size(), 4);
        QVERIFY(g.mapa.contains(qMakePair(1u, true)));
        QVERIFY(g.mapa.contains(qMakePair(2u, false)));
        g.monitor->filtroResumoEventos({});
        QCOMPARE(g.visiveis().size(), 2);
        g.monitor->filtrar(QStringLiteral("0003"));
        QVERIFY(g.monitor->getFiltroResumo().isEmpty());
        QCOMPARE(g.visiveis(), QStringList{"AAA0003"});
    }

    // A live position touches only its own row: a vehicle that starts to match shows up and
    // the map hears about that vehicle alone.
    void filtroAcompanhaPosicoes()
    {
        grade g;
        g.frota(3);
        g.monitor->filtrar(QStringLiteral("Rua Nova"));
        QCOMPARE(g.visiveis(), QStringList());
        g.mapa.clear();
        posicao p;
        p.veioid = 2;
        p.rua = QStringLiteral("Rua Nova");
        p.data = agoraServidor(1);
        emit g.conf.sigInsVeiculo_posicao(p.registro());
        QCOMPARE(g.visiveis(), QStringList{"AAA0002"});
        QCOMPARE(g.mapa, (QList<QPair<uint32_t, bool>>{{2u, false}}));
        p.rua = QStringLiteral("Rua Velha");
        emit g.conf.sigInsVeiculo_posicao(p.registro());
        QCOMPARE(g.visiveis(), QStringList());
        QCOMPARE(g.mapa.last(), qMakePair(2u, true));
    }

    // Sorted by a live column: after any run of positions the view holds exactly the rows that
    // pass the text filter, by text and then by arrival, whichever rows moved; short texts,
    // long ones and ones that begin others.
    void ordemSegueAsPosicoes_data()
    {
        QTest::addColumn<int>("coluna");
        QTest::addColumn<int>("ordem");
        QTest::addColumn<QString>("filtro");
        QTest::newRow("speed, descending, filtered") << int(Velocidade) << int(Qt::DescendingOrder) << "rua 1";
        QTest::newRow("district, ascending") << int(Bairro) << int(Qt::AscendingOrder) << "";
    }

    void ordemSegueAsPosicoes()
    {
        QFETCH(int, coluna);
        QFETCH(int, ordem);
        QFETCH(QString, filtro);
        const QStringList bairros = {"Vila", "Vila Mariana", "Vila Mariana 2", "Vila Maria", "",
                                     QString::fromUtf8("Vila Mariana\u00e9"), "Centro", "Vila Marian", "Vila Mar"};
        grade g;
        g.frota(60);
        g.monitor->sortByColumn(coluna, Qt::SortOrder(ordem));
        if (!filtro.isEmpty())
            g.monitor->filtrar(filtro);
        auto* proxy = qobject_cast<filtroMonitor*>(g.monitor->model());
        QVERIFY(proxy);
        quint32 semente = 7;
        const auto sorteio = [&semente](int n) {
            semente = semente * 1103515245u + 12345u;
            return int((semente >> 8) % uint(n));
        };
        for (int rodada = 0; rodada < 25; ++rodada) {
            for (int k = 0; k < 1 + sorteio(40); ++k) {
                posicao p;
                p.veioid = uint32_t(1 + sorteio(60));
                p.data = agoraServidor(1);
                p.velocidade = uint8_t(sorteio(3) == 0 ? 80 : sorteio(130));  // ties and moves
                p.rua = QStringLiteral("Rua %1").arg(sorteio(3));
                p.bairro = bairros.at(sorteio(bairros.size()));
                emit g.conf.sigInsVeiculo_posicao(p.registro());
            }
            g.monitor->publicar();
            proxy->reordenarPendentes();
            std::vector<std::pair<QString, int>> esperado;
            for (int r = 0; r < g.monitor->rowCount(); ++r)
                if (filtro.isEmpty() || g.monitor->texto(r, Rua).contains(filtro, Qt::CaseInsensitive))
                    esperado.emplace_back(g.monitor->texto(r, coluna), r);
            std::sort(esperado.begin(), esperado.end(), [ordem](const auto& a, const auto& b) {
                const int c = a.first.compare(b.first);
                return c != 0 ? (ordem == Qt::AscendingOrder ? c < 0 : c > 0) : a.second < b.second;
            });
            QCOMPARE(proxy->rowCount(), int(esperado.size()));
            for (int v = 0; v < proxy->rowCount(); ++v)
                QCOMPARE(proxy->mapToSource(proxy->index(v, 0)).row(), esperado[size_t(v)].second);
        }
    }

    // A fleet let in at the end of a suspension, and a header click, order the rows by texts
    // read once per row into keys: the order of the texts themselves by character code, ties
    // in arrival order, both ways; only texts alike in their first eight characters are ever
    // compared whole.
    void cargaOrdenadaPorChaves()
    {
        const QStringList placas = {"AAA0002", "", "AAA0002", "ABCDEFGH", "ABCDEFGHI", "ABCDEFGHIJ2",
                                    "ABCDEFGHIJ1", "ABC", "abc", QString::fromUtf8("\u00c1bc"), "ABCDEFGH",
                                    "ABCDEFGHIJ1", "A", "AAA0001", QString::fromUtf8("ABC\u00e9"), "AB"};
        grade g;
        emit g.conf.disableUpdateGrid();
        for (int i = 0; i < placas.size(); ++i)
            g.veiculo(uint32_t(i + 1), placas.at(i));
        emit g.conf.enableUpdateGrid();
        auto* proxy = qobject_cast<filtroMonitor*>(g.monitor->model());
        QVERIFY(proxy);
        for (const Qt::SortOrder ordem : {Qt::AscendingOrder, Qt::DescendingOrder, Qt::AscendingOrder}) {
            g.monitor->sortByColumn(Placa, ordem);
            std::vector<int> esperado(size_t(placas.size()));
            for (int i = 0; i < placas.size(); ++i)
                esperado[size_t(i)] = i;
            std::stable_sort(esperado.begin(), esperado.end(), [&](int a, int b) {
                const int c = placas.at(a).compare(placas.at(b));
                return ordem == Qt::AscendingOrder ? c < 0 : c > 0;
            });
            QCOMPARE(proxy->rowCount(), placas.size());
            for (int v = 0; v < proxy->rowCount(); ++v)
                QCOMPARE(proxy->mapToSource(proxy->index(v, 0)).row(), esperado[size_t(v)]);
        }

        grade frota;
        auto* filtro = qobject_cast<filtroMonitor*>(frota.monitor->model());
        const int n = 3000;
        emit frota.conf.disableUpdateGrid();
        for (int i = 1; i <= n; ++i)  // out of plate order
            frota.veiculo(uint32_t(i), QStringLiteral("P%1").arg((i * 7919) % n, 5, 10, QLatin1Char('0')));
        const int antes = filtro->textosComparados();
        emit frota.conf.enableUpdateGrid();
        frota.monitor->sortByColumn(Placa, Qt::DescendingOrder);
        QCOMPARE(filtro->textosComparados(), antes);
        QCOMPARE(filtro->rowCount(), n);
        QCOMPARE(filtro->index(0, Placa).data().toString(), QStringLiteral("P02999"));
        QCOMPARE(filtro->index(n - 1, Placa).data().toString(), QStringLiteral("P00000"));
    }

    // ---- occurrence summaries

    void resumosDaBase()
    {
        grade g;
        baseTeste::executar(QStringLiteral(
            "insert into atuador (atuoid, atudescricao) values (10, 'Panico'), (20, 'TD40 tecla Entrega<br>feita')"));
        for (int i = 1; i <= 5; ++i)
            ocorrenciaNoBanco(uint64_t(i), i <= 3 ? 1 : 2, QStringLiteral("10 E 1"), 0,
                              QStringLiteral("2024-01-15 10:00:00"), QStringLiteral("2024-01-15 11:00:00"));
        ocorrenciaNoBanco(6, 3, QStringLiteral("20 M x"), 1);
        ocorrenciaNoBanco(7, 3, QStringLiteral("20 M x"), 1);
        ocorrenciaNoBanco(8, 4, QStringLiteral("semespacos"), 2);
        ocorrenciaNoBanco(9, 4, QStringLiteral("20 E 1"), 6);
        QListWidget alertas, mensagens, macros;
        const auto n = resumoOcorrencias::preencher(&g.conf, &alertas, &mensagens, &macros);
        QCOMPARE(n.alertas, 6u);
        QCOMPARE(n.mensagens, 1u);
        QCOMPARE(n.macros, 2u);
        QCOMPARE(alertas.count(), 2);
        QCOMPARE(alertas.item(0)->text(), QStringLiteral("Panico ATIVADO (5)"));
        QCOMPARE(alertas.item(0)->toolTip(), QStringLiteral("Pânico"));
        QCOMPARE(alertas.item(0)->background().style(), Qt::NoBrush);
        QCOMPARE(alertas.item(1)->text(), QStringLiteral("Alarme: TD40 tecla Entregafeita ATIVADO (1)"));
        QCOMPARE(macros.item(0)->text(), QStringLiteral("Entregafeita x (2)"));
        QCOMPARE(macros.item(0)->toolTip(), QStringLiteral("Macro TD40"));
        QCOMPARE(macros.item(0)->background().color(), QColor(0xff0000));
        QCOMPARE(mensagens.item(0)->text(), QStringLiteral("semespacos (1)"));

        // A click narrows the grid to that kind's vehicles and clears the other lists.
        g.frota(4);
        alertas.setCurrentRow(0);
        resumoOcorrencias::selecionar(&g.conf, macros.item(0), g.monitor, {&alertas, &mensagens, &macros});
        QCOMPARE(g.visiveis(), QStringList{"AAA0003"});
        QVERIFY(alertas.selectedItems().isEmpty());
        resumoOcorrencias::selecionar(&g.conf, alertas.item(0), g.monitor, {&alertas, &mensagens, &macros});
        QCOMPARE(g.visiveis(), (QStringList{"AAA0001", "AAA0002"}));

        // An unseen occurrence of the same text under another kind marks the seen line too.
        ocorrenciaNoBanco(10, 4, QStringLiteral("10 E 1"), 6);
        resumoOcorrencias::preencher(&g.conf, &alertas, &mensagens, &macros);
        QCOMPARE(alertas.item(0)->text(), QStringLiteral("Panico ATIVADO (5)"));
        QCOMPARE(alertas.item(0)->background().color(), QColor(0xff0000));
        QCOMPARE(macros.item(0)->background().color(), QColor(0xff0000));
    }

    void descricaoDeParametros()
    {
        grade g;
        baseTeste::executar(QStringLiteral("insert into atuador (atuoid, atudescricao) values (100, 'Velocidade'), (538, 'Camera')"));
        baseTeste::executar(QStringLiteral("insert into grupo_comando values (3, 'Bloqueio total', '')"));
        const struct {
            const char* texto;
            bool modo;
            const char* esperado;
        } casos[] = {
            {"100 > 80", false, "Velocidade > 80"},
            {"100 > 80 100 < 120", false, "Velocidade > 80 _E_ Velocidade < 120"},
            {"0 E 1", false, "Todos os sensores INIBIR"},
            {"x E 0", true, "Todos os sensores DESINIBIR"},
            {"100 E 1", true, "Velocidade INIBIR"},
            {"100 S 0", false, "Velocidade DESATIVADO"},
            {"100 S 1", true, "Velocidade ATIVAR"},
            {"texto^livre", false, "texto livre"},
            {"100 T 0", false, "Velocidade Desembarcar"},
            {"100 y 3", false, "Velocidade Bloqueio total"},
            {"100 y 4", false, "Velocidade [excluído]"},
            {"100 G 7", false, "Velocidade"},
            {"100 P 1,Zona^A", false, "Velocidade Zona A DENTRO"},
            {"538 C 0,0,5,0,0,0", false, "Camera de todas as cameras,  nao enviar imediatamente"},
        };
        // Before the command groups are read a missing one is not called deleted.
        QCOMPARE(g.conf.descricaoParametrosComando(QStringLiteral("100 y 4"), false, false),
                 QStringLiteral("Velocidade [não carregado]"));
        g.conf.setCatalogoLido(cliConf::catalogoNomes::gruposComando);
        for (const auto& c : casos)
            QCOMPARE(g.conf.descricaoParametrosComando(QString::fromUtf8(c.texto), c.modo, false),
                     QString::fromUtf8(c.esperado));
        QCOMPARE(g.conf.descricaoParametro('E', QStringLiteral("1"), 0, true), QStringLiteral(" INIBIDO"));
        QCOMPARE(g.conf.descricaoSensores(QStringLiteral("Z"), QStringLiteral("1|5,6,7"), false, false),
                 QStringLiteral(" 5  Z 1,67"));
    }

    // ---- bulk loads

    void suspensaoPublicaUmaVez()
    {
        grade g;
        QSignalSpy insercoes(g.monitor->model(), &QAbstractItemModel::rowsInserted);
        emit g.conf.disableUpdateGrid();
        emit g.conf.disableUpdateGrid();
        for (uint32_t i = 1; i <= 50; ++i)
            g.veiculo(i, QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')));
        emit g.conf.enableUpdateGrid();
        QCOMPARE(g.monitor->model()->rowCount(), 0);
        QVERIFY(!g.monitor->isSortingEnabled());
        emit g.conf.enableUpdateGrid();
        QCOMPARE(g.monitor->model()->rowCount(), 50);
        QCOMPARE(insercoes.count(), 1);
        QVERIFY(g.monitor->isSortingEnabled());
        QVERIFY(g.monitor->updatesEnabled());
        // An enable without a disable resumes as well.
        emit g.conf.enableUpdateGrid();
        QCOMPARE(g.monitor->model()->rowCount(), 50);
    }

    void cargaInicialDePosicoes()
    {
        grade g;
        emit g.conf.disableUpdateGrid();
        for (uint32_t i = 1; i <= 3; ++i)
            g.veiculo(i, QStringLiteral("P%1").arg(i));
        emit g.conf.enableUpdateGrid();
        QSignalSpy mudancas(g.monitor->modelo(), &QAbstractItemModel::dataChanged);
        QList<dadosVeiculo_posicao> lista;
        for (uint32_t i : {1u, 2u, 3u, 77u}) {
            posicao p;
            p.veioid = i;
            p.velocidade = uint8_t(10 * i);
            lista << p.registro();
        }
        g.conf.insVeiculo_posicoesCargaInicial(lista);
        QCOMPARE(g.cel(3, Velocidade), QStringLiteral("30 km/h"));
        QCOMPARE(g.monitor->rowCount(), 3);
        QCOMPARE(mudancas.count(), 1);
        QCOMPARE(g.monitor->dado(g.linha(1), Video, Qt::UserRole + 1).toInt(), 0);
    }

    void limparEsvazia()
    {
        grade g;
        g.frota(3);
        g.monitor->filtrar(QStringLiteral("AAA0001"));
        g.conf.nomesPontosReferencia.insert(1, QStringLiteral("x"));
        emit g.conf.disableUpdateGrid();
        g.monitor->limpar();
        QCOMPARE(g.monitor->rowCount(), 0);
        QVERIFY(g.conf.nomesPontosReferencia.isEmpty());
        QCOMPARE(g.monitor->getFiltroTexto(), QStringLiteral("AAA0001"));
        g.veiculo(9, QStringLiteral("AAA0001"));
        emit g.conf.enableUpdateGrid();
        QCOMPARE(g.visiveis(), QStringList{"AAA0001"});
    }

    // A cleared fleet's rows are freed over turns of the event loop; a new session's rows
    // meanwhile are whole.
    void limparLiberaEmTurnos()
    {
        grade g;
        g.frota(1500);
        g.monitor->limpar();
        QCOMPARE(g.monitor->modelo()->blocosADescartar(), 2);
        g.frota(2);
        QCOMPARE(g.visiveis(), (QStringList{"AAA0001", "AAA0002"}));
        QTRY_COMPARE(g.monitor->modelo()->blocosADescartar(), 0);
        QCOMPARE(g.cel(2, Placa), QStringLiteral("AAA0002"));
    }

    // ---- login profile and the column filter row

    void linhasDoPerfil()
    {
        QTemporaryDir dir;
        qputenv("NELVI_LOGIN_PROFILE_DIR", dir.path().toLocal8Bit());
        qputenv("NELVI_LOGIN_PROFILE_DETAIL", " On ");
        perfilLogin& perfil = perfilLogin::instancia();
        perfil.iniciar(QStringLiteral("grade"));
        const QString caminho = perfil.caminho();
        {
            grade g;
            baseTeste::executar(QStringLiteral(
                "insert into motorista (motoid, motonome, motoclioid, motologin, motogenerico) "
                "values (1, 'G', 0, 55, 1), (2, 'E', 1, 56, 0), (3, 'X', 0, 57, 0)"));
            emit g.conf.disableUpdateGrid();
            emit g.conf.disableUpdateGrid();
            g.veiculo(1, QStringLiteral("P1"));
            emit g.conf.enableUpdateGrid();
            emit g.conf.enableUpdateGrid();
            posicao p;
            p.motorista = 55;
            QList<dadosVeiculo_posicao> lista{p.registro(), p.registro()};
            p.veioid = 9;
            lista << p.registro();
            g.monitor->insVeiculo_posicao_carga_inicial(lista);
        }
        perfil.finalizar(QStringLiteral("login.ready"));
        qunsetenv("NELVI_LOGIN_PROFILE_DIR");
        qunsetenv("NELVI_LOGIN_PROFILE_DETAIL");
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        QVERIFY(texto.contains(QStringLiteral("tabelamonitor.enableUpdateGrid.deferred")));
        QVERIFY(texto.contains(QStringLiteral("suspend_count=1")));
        QVERIFY(texto.contains(QRegularExpression(QStringLiteral(
            "tabelamonitor.enableUpdateGrid.done.*duration_ms=\\d+ rebuild_ms=\\d+ repaint_ms=\\d+ pending=1"))));
        QVERIFY(texto.contains(QRegularExpression(QStringLiteral(
            "tabelamonitor.insVeiculo_posicao_carga_inicial.done.*rows=3 missing_rows=1 .* "
            "driver_req=2 memo_hit=1 specific_hit=0 generic_hit=1 fallback_sql=0 empty=0"))));
        QVERIFY(texto.contains(QRegularExpression(QStringLiteral(
            "tabelamonitor.rebuildCacheMotoristasLogin.done.*total=3 generic=1 specific=1 ignored=1"))));
    }

    void linhaDeFiltrosDeColunas()
    {
        grade g;
        g.frota(3);
        QList<QLineEdit*> edits;
        auto* container = new QWidget;  // the row takes it, and the grid, as its children
        auto* linhaFiltros = new FilteredTableWidget(&g.janela, g.monitor, container, &edits);
        FilteredTableWidget& linha = *linhaFiltros;
        QCOMPARE(edits.size(), 46);
        QCOMPARE(edits.at(Placa)->placeholderText(), QStringLiteral("(Filtro Placa)"));
        QCOMPARE(edits.at(Placa)->property("INDICE").toInt(), int(Placa));
        QSignalSpy pedidos(&linha, &FilteredTableWidget::filtrarColunas);
        edits.at(Placa)->setText(QStringLiteral("2"));
        QCOMPARE(pedidos.count(), 1);
        linha.limparFiltros();
        QCOMPARE(edits.at(Placa)->text(), QString());
        QCOMPARE(pedidos.count(), 2);
        // Each edit stands over its column.
        linha.resize(1600, 400);
        linha.show();
        g.monitor->horizontalHeader()->resizeSection(Placa, 150);
        QCoreApplication::processEvents();
        container->layout()->activate();
        QHeaderView* h = g.monitor->horizontalHeader();
        const int dx = h->mapTo(&linha, QPoint(0, 0)).x() - container->mapTo(&linha, QPoint(0, 0)).x();
        QCOMPARE(edits.at(Placa)->geometry().left(), h->sectionViewportPosition(Placa) + dx);
        QCOMPARE(edits.at(Placa)->width(), 150);
    }

    // ---- live updates from the simulator

    // A login loads the simulator's fleet into the grid; its event stream then keeps every row
    // in step with the store, and the view shows the rows the filter takes, in the sort order,
    // also while events move rows across the filter and through the order.
    void atualizacoesDoSimulador_data()
    {
        QTest::addColumn<int>("coluna");
        QTest::addColumn<int>("ordem");
        QTest::addColumn<QString>("filtro");
        QTest::newRow("plates") << int(Placa) << int(Qt::AscendingOrder) << QString();
        QTest::newRow("speed, descending") << int(Velocidade) << int(Qt::DescendingOrder) << QString();
        QTest::newRow("text filter, by speed") << int(Velocidade) << int(Qt::AscendingOrder)
                                               << QStringLiteral("7 km/h");
    }
    void atualizacoesDoSimulador()
    {
        QFETCH(int, coluna);
        QFETCH(int, ordem);
        QFETCH(QString, filtro);
        simConfig cfg;
        cfg.veiculos = 40;
        cfg.ocorrenciasPendentes = 12;
        sessaoSim s(cfg);
        QWidget janela;
        QList<QLineEdit*> edits;
        auto* monitor = new tabelaMonitor(&janela, &s.cliente.conf, &edits);
        ligarGrade(s.cliente.conf, monitor);
        auto t = std::make_unique<tocadorGravador>();
        tocadorGravador* sons = t.get();
        s.cliente.conf.setTocador(std::move(t));
        s.cliente.conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
        QVERIFY(s.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        monitor->setLoginFinalizado(true);
        QCOMPARE(monitor->rowCount(), 40);
        QCOMPARE(monitor->model()->rowCount(), 40);  // shown, the suspension over
        const auto emDia = [&] {
            cliConf& conf = s.cliente.conf;
            for (uint32_t v : conf.getIdsVeiculos()) {
                const int row = monitor->buscarLinhaVeiculo(v);
                const dadosVeiculo_posicao p = conf.getVeiculo_posicao(v);
                if (row < 0
                    || monitor->texto(row, DataPosicao)
                           != conf.deHorarioServidor(p.getVeipdata(), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                    || monitor->texto(row, Rua) != p.getVeiprua()
                    || monitor->texto(row, Alertas).toInt() != conf.getOcorrencias(v).size())
                    return false;
            }
            return true;
        };
        QVERIFY(emDia());
        const auto linhas = [monitor] {
            QStringList l;
            for (int r = 0; r < monitor->rowCount(); ++r)
                l << monitor->texto(r, DataPosicao) + monitor->texto(r, Rua) + monitor->texto(r, Alertas);
            return l;
        };
        const QStringList antes = linhas();
        const int tocadosAntes = sons->tocados.size();
        monitor->sortByColumn(coluna, Qt::SortOrder(ordem));
        if (!filtro.isEmpty())
            monitor->filtrar(filtro);
        s.sim.iniciarEventos(400);
        QVERIFY(clienteHeadless::esperar([&] { return s.sim.eventosEnviados() >= 60; }, kEspera));
        s.sim.pararEventos();
        QVERIFY(clienteHeadless::esperar(emDia, kEspera));
        QVERIFY(linhas() != antes);
        QCOMPARE(monitor->rowCount(), 40);
        QCOMPARE(sons->tocados.size(), tocadosAntes);  // no sound file is configured

        // The view, row by row: the rows the filter takes, by their cell's character codes,
        // equal cells in arrival order (events still on their way may change them meanwhile).
        const auto esperadoAgora = [&] {
            std::vector<int> linhas;
            for (int r = 0; r < monitor->rowCount(); ++r) {
                bool casa = filtro.isEmpty();
                for (int c = 0; c < tabelaMonitor::kColunas && !casa; ++c)
                    casa = monitor->texto(r, c).contains(filtro, Qt::CaseInsensitive);
                if (casa)
                    linhas.push_back(r);
            }
            std::stable_sort(linhas.begin(), linhas.end(), [&](int a, int b) {
                const QString ta = monitor->texto(a, coluna), tb = monitor->texto(b, coluna);
                return ordem == Qt::AscendingOrder ? ta < tb : tb < ta;
            });
            QStringList placas;
            for (int r : linhas)
                placas << monitor->texto(r, Placa);
            return placas;
        };
        QStringList esperado, visto;
        clienteHeadless::esperar([&] {
            esperado = esperadoAgora();
            visto.clear();
            for (int r = 0; r < monitor->model()->rowCount(); ++r)
                visto << monitor->model()->index(r, Placa).data().toString();
            return visto == esperado;
        }, kEspera);
        QVERIFY(!esperado.isEmpty());
        QCOMPARE(visto, esperado);
    }
};

QTEST_MAIN(TestGrid)
#include "test_grid.moc"
