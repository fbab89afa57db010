// The client core, without windows, logs in to the simulator: the chain's requests go out in
// order, the store ends up holding the simulator's fleet, and every pushed event is
// acknowledged and lands in the store.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ambienteteste.h"
#include "baseteste.h"
#include "clienteheadless.h"
#include "sessaosim.h"
#include "core/fusohorario.h"
#include "base/sdebug.h"
#include "simcodec.h"
#include "simfrota.h"
#include "simservidor.h"
#include "store/dadoscliente.h"
#include "store/dadosocorrencia.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "store/descartebase.h"

namespace {

// The codes of the requests the client sent on one connection, in order.
QList<int> pedidos(const simServidor& sim, int conexao)
{
    QList<int> codigos;
    for (const simQuadro& q : sim.recebidos())
        if (q.conexao == conexao && q.tipo == 'C')
            codigos << q.codigo;
    return codigos;
}

QStringList ordenadas(QStringList l)
{
    l.sort();
    return l;
}

}  // namespace

namespace {
QByteArray quadroEvento(uint16_t codigo, uint16_t ticket, const QByteArray& corpo)
{
    return QByteArray("E") + simcodec::u16(codigo) + simcodec::u16(ticket) + corpo;
}
}  // namespace

class TestLogin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        SDebug::instancia().iniciaDebug(0, QString());  // quiet unless a test asks
    }

    void loginCarregaAFrotaEmOrdem()
    {
        simConfig cfg;
        cfg.veiculos = 60;
        cfg.ocorrenciasPendentes = 25;
        sessaoSim s(cfg);
        QVERIFY(s.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));

        QCOMPARE(pedidos(s.sim, s.sim.conexaoPrincipal()),
                 (QList<int>{368, 41, 317, 338, 385, 421, 422, 8, 5, 6, 42, 123, 345}));
        QCOMPARE(s.passos, (QStringList{"1/7 Obtendo dados: Clientes", "2/7 Obtendo dados: Atuadores",
                                        "3/7 Obtendo dados: Veículos",
                                        "4/7 Obtendo dados: últimas posições dos veículos",
                                        "5/7 Obtendo dados: Ocorrências pendentes",
                                        "6/7 Obtendo dados: Cadastro de relatórios"}));
        QCOMPARE(s.cliente.conf.getPid(), s.sim.sessao());
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(s.cliente.conf.chaveSessao), 16),
                 s.sim.chaveSessao());
        QVERIFY(s.cliente.caixas->textos.isEmpty());

        const simFrota& f = s.sim.frota();
        QStringList esperados, guardados;
        for (const simVeiculo& v : f.veiculos())
            esperados << QStringLiteral("%1|%2|%3|%4|%5%6%7%8|%9").arg(v.id).arg(v.cliente).arg(v.placa).arg(v.criacao)
                             .arg(v.portaBloqueio).arg(v.mpba).arg(v.satelital).arg(v.operacao).arg(v.atuadores[0]);
        for (const dadosVeiculo& v : s.cliente.conf.getVeiculos())
            guardados << QStringLiteral("%1|%2|%3|%4|%5%6%7%8|%9").arg(v.getVeioid()).arg(v.getVeiclioid())
                             .arg(v.getVeiplaca(), v.getVeidtcriacao().toString("yyyy-MM-dd HH:mm:ss"))
                             .arg(v.getPorta_bloqueio()).arg(v.getMpba()).arg(v.getVeisatelital())
                             .arg(v.getVeioperacao()).arg(v.getVeiatuador1());
        QCOMPARE(ordenadas(guardados), ordenadas(esperados));
        QCOMPARE(s.cliente.conf.getQuantidadeVeiculos(), uint32_t(f.veiculos().size()));

        for (const simPosicao& p : f.posicoes()) {
            const dadosVeiculo_posicao g = s.cliente.conf.getVeiculo_posicao(p.veiculo);
            QCOMPARE(g.getVeiplatitude(), p.latitude);
            QCOMPARE(g.getVeiplongitude(), p.longitude);
            QCOMPARE(g.getVeiprua(), p.rua);
            QCOMPARE(g.getVeippais(), QStringLiteral("Brasil"));
        }
        QCOMPARE(baseTeste::contar(QStringLiteral("veiculo_posicao")), f.posicoes().size());
        QCOMPARE(baseTeste::contar(QStringLiteral("cliente")), f.clientes().size());
        QCOMPARE(baseTeste::contar(QStringLiteral("ponto_referencia")), f.pontos().size());
        QCOMPARE(baseTeste::contar(QStringLiteral("atuador")), simFrota::tamanhoCatalogo());
        QCOMPARE(baseTeste::contar(QStringLiteral("relatorio")), 22);
        QCOMPARE(baseTeste::linhas(QStringLiteral("select idioid, idilocale from idioma order by idioid")),
                 (QStringList{"2|pt_BR", "3|es_AR", "4|en_GB"}));

        // None of the simulator's combined texts holds a bar but event 56's, kept whole.
        QStringList ocorrencias;
        for (const simOcorrencia& o : f.ocorrencias())
            ocorrencias << QStringLiteral("%1|%2|%3|%4").arg(o.id).arg(o.veiculo).arg(o.combinado).arg(o.evento);
        QCOMPARE(ordenadas(baseTeste::linhas(QStringLiteral(
                     "select ocooid, ocoveioid, ocoeventoconf, ocoeveoid from ocorrencia"))),
                 ordenadas(ocorrencias));
        // Event 56 keeps its whole combined text, bars included.
        QStringList macros = baseTeste::linhas(QStringLiteral(
            "select distinct ocoeventoconf, ocotextomacro from ocorrencia where ocoeventoconf like '56 %'"));
        for (const QString& m : macros)
            QVERIFY2(m.startsWith(QLatin1String("56 M ")) && m.count(QLatin1Char('|')) == 2 && m.endsWith(QLatin1Char('|')),
                     qPrintable(m));
        QVERIFY(s.cliente.conf.getOcorrenciasCarregadas());
        QVERIFY(s.cliente.conf.getSomOcorrenciasLiberado());

        // The events connection logged in with the session id.
        QVERIFY(s.sim.conexaoEventos() > 0);
    }

    // Logoff with a big store and a new login at once, while the old database is still being
    // closed apart: the new session holds exactly the service's fleet, nothing of the old one.
    void novoLoginDuranteODescarte()
    {
        simConfig cfg;
        cfg.veiculos = 3000;
        cfg.ocorrenciasPendentes = 5000;
        sessaoSim s(cfg);
        clienteHeadless& c = s.cliente;
        QVERIFY(c.logar(QStringLiteral("teste"), QStringLiteral("teste"), kEspera));
        // Rows only the old session has.
        QVERIFY(baseTeste::executar(QStringLiteral("insert into veiculo (veioid, veiplaca) values (9999999, 'VELHA')")));
        QVERIFY(baseTeste::executar(QStringLiteral(
            "insert into ocorrencia (ocooid, ocoveioid, ocoeventoconf) values (99999999, 9999999, 'velha')")));
        QCOMPARE(c.conf.getVeiculo(9999999).getVeiplaca(), QStringLiteral("VELHA"));
        const int fechadas = descarteBase::fechadas();

        c.principal->abort();
        c.eventos->abort();
        c.conf.finalizarBd();
        QCOMPARE(c.conf.iniciarBd(), QString());
        c.conf.setPid(0);  // a new session, as the main window starts one
        c.conf.setOcorrenciasCarregadas(false);
        QVERIFY2(c.logar(QStringLiteral("teste"), QStringLiteral("teste"), kEspera),
                 qPrintable(c.recusa + c.caixas->textos.join('\n')));

        const simFrota& f = s.sim.frota();
        QCOMPARE(c.conf.getVeiculo(9999999).getVeioid(), 0u);
        QCOMPARE(baseTeste::contar(QStringLiteral("veiculo")), f.veiculos().size());
        QCOMPARE(baseTeste::contar(QStringLiteral("veiculo_posicao")), f.posicoes().size());
        QStringList ocorrencias;
        for (const simOcorrencia& o : f.ocorrencias())
            ocorrencias << QString::number(o.id);
        QCOMPARE(ordenadas(baseTeste::linhas(QStringLiteral("select ocooid from ocorrencia"))), ordenadas(ocorrencias));
        QVERIFY(c.caixas->textos.isEmpty());

        // And a logoff again, the first drop perhaps still going on.
        c.principal->abort();
        c.eventos->abort();
        c.conf.finalizarBd();
        QCOMPARE(c.conf.iniciarBd(), QString());
        QCOMPARE(baseTeste::contar(QStringLiteral("veiculo")), 0);
        QCOMPARE(c.conf.getVeiculo(f.veiculos().first().id).getVeioid(), 0u);
        // Both old databases were closed apart, not left open.
        QTRY_VERIFY_WITH_TIMEOUT(descarteBase::fechadas() >= fechadas + 2 && descarteBase::pendentes() == 0, kEspera);
    }

    // With the event loop let in before every array, the chain stores the same rows in the
    // same order: a timer ticking meanwhile sees the vehicles and the occurrences arrive array
    // by array, and the occurrences' listeners still hear of the whole list once.
    void cadeiaComOLacoEntreArrays()
    {
        simConfig cfg;
        cfg.veiculos = 2000;
        cfg.ocorrenciasPendentes = 3000;
        sessaoSim s(cfg);
        s.cliente.principal->setFatiaLeitura(0);
        const int veiculos = s.sim.frota().veiculos().size();
        const int ocorrencias = s.sim.frota().ocorrencias().size();
        QSet<int> veiculosVistos, ocorrenciasVistas;  // partial counts the timer saw
        QTimer tique;
        tique.setInterval(0);
        connect(&tique, &QTimer::timeout, [&] {
            const int v = baseTeste::contar(QStringLiteral("veiculo"));
            const int o = baseTeste::contar(QStringLiteral("ocorrencia"));
            if (v > 0 && v < veiculos)
                veiculosVistos << v;
            if (o > 0 && o < ocorrencias)
                ocorrenciasVistas << o;
        });
        QList<QList<dadosOcorrencia>> avisos;
        connect(&s.cliente.conf, &cliConf::sigInsOcorrenciasCargaInicial,
                [&](const QList<dadosOcorrencia>& l) { avisos << l; });
        tique.start();
        QVERIFY(s.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        tique.stop();
        QVERIFY2(veiculosVistos.size() >= 2, qPrintable(QString::number(veiculosVistos.size())));
        QVERIFY2(ocorrenciasVistas.size() >= 2, qPrintable(QString::number(ocorrenciasVistas.size())));
        QCOMPARE(baseTeste::contar(QStringLiteral("veiculo")), veiculos);
        QStringList esperadas;
        for (const simOcorrencia& o : s.sim.frota().ocorrencias())
            esperadas << QString::number(o.id);
        QCOMPARE(baseTeste::linhas(QStringLiteral("select ocooid from ocorrencia order by rowid")), esperadas);
        QCOMPARE(avisos.size(), 1);
        QStringList avisadas;
        for (const dadosOcorrencia& o : avisos.first())
            avisadas << QString::number(o.getOcooid());
        QCOMPARE(avisadas, esperadas);
        QVERIFY(s.cliente.caixas->textos.isEmpty());
    }

    void variantesDoLogin_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<bool>("ocorrencias");
        QTest::addColumn<QList<int>>("codigos");
        QTest::addColumn<int>("passos");
        QTest::newRow("administrador") << "admin" << true
                                       << QList<int>{368, 41, 317, 338, 385, 421, 422, 8, 5, 123, 345} << 4;
        QTest::newRow("sem ocorrencias") << "teste" << false
                                         << QList<int>{368, 41, 317, 338, 421, 422, 8, 5, 6, 123, 345} << 5;
    }
    void variantesDoLogin()
    {
        QFETCH(QString, usuario);
        QFETCH(bool, ocorrencias);
        QFETCH(QList<int>, codigos);
        QFETCH(int, passos);
        sessaoSim s;
        s.cliente.conf.setLoginAdministrador(usuario == QLatin1String("admin"));
        s.cliente.conf.setNaoCarregarOcorrencias(!ocorrencias);
        QVERIFY(s.cliente.logar(usuario, usuario));
        QCOMPARE(pedidos(s.sim, s.sim.conexaoPrincipal()), codigos);
        QCOMPARE(s.passos.size(), passos);
        QVERIFY(s.passos.last().startsWith(QStringLiteral("%1/7 Obtendo dados: Cadastro de relatórios").arg(passos)));
        QCOMPARE(baseTeste::contar(QStringLiteral("ocorrencia")), 0);
        QCOMPARE(baseTeste::contar(QStringLiteral("veiculo")), s.sim.frota().veiculos().size());
    }

    // A stream of positions and new occurrences: every one acknowledged, every one stored.
    void fluxoDeEventos()
    {
        simConfig cfg;
        cfg.veiculos = 30;
        sessaoSim s(cfg);
        QVERIFY(s.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        int anunciados = 0;
        QObject::connect(s.cliente.cmds, &comandos::novoEvento, s.cliente.raiz.get(),
                         [&](uint16_t codigo) { anunciados += codigo == 5 || codigo == 6; });
        s.sim.iniciarEventos(400);
        QVERIFY(clienteHeadless::esperar([&] { return s.sim.eventosEnviados() >= 60; }));
        s.sim.pararEventos();
        const int enviados = s.sim.eventosEnviados();
        auto confirmacoes = [&] {
            QList<simQuadro> acks;
            for (const simQuadro& q : s.sim.recebidos())
                if (q.conexao == s.sim.conexaoEventos() && (q.tipo == 'A' || q.tipo == 'N'))
                    acks << q;
            return acks;
        };
        QVERIFY(clienteHeadless::esperar([&] { return confirmacoes().size() == enviados; }));
        for (const simQuadro& q : confirmacoes()) {
            QCOMPARE(q.tipo, 'A');
            QCOMPARE(q.bytes.size(), 5);
        }
        QCOMPARE(anunciados, enviados);
        for (const simPosicao& p : s.sim.frota().posicoes()) {
            const dadosVeiculo_posicao g = s.cliente.conf.getVeiculo_posicao(p.veiculo);
            QCOMPARE(g.getVeipdata(), p.data.toOffsetFromUtc(-3 * 3600).toString("yyyy-MM-dd HH:mm:ss"));
            QCOMPARE(g.getVeiplatitude(), p.latitude);
        }
        for (const simOcorrencia& o : s.sim.frota().ocorrencias())
            QCOMPARE(s.cliente.conf.getOcorrencia(o.id).getOcoveioid(), o.veiculo);
    }

    // One event of each kind, with what it leaves in the store.
    void cadaEvento()
    {
        sessaoSim s;
        QVERIFY(s.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        QList<QPair<int, QVariantList>> anuncios;
        QList<notificacaoTavrin> inseridas, removidas;
        QObject::connect(s.cliente.cmds, &comandos::novoEvento, s.cliente.raiz.get(),
                         [&](uint16_t c, const QVariantList& v) { anuncios << qMakePair(int(c), v); });
        QObject::connect(s.cliente.cmds, &comandos::insereNotificacaoTavrin, s.cliente.raiz.get(),
                         [&](const notificacaoTavrin& n) { inseridas << n; });
        QObject::connect(s.cliente.cmds, &comandos::removeNotificacaoTavrin, s.cliente.raiz.get(),
                         [&](const notificacaoTavrin& n) { removidas << n; });
        using simcodec::construtor;

        s.evento(1, 11, construtor().u32(900).texto("Nova d'Ávila").texto("1").texto("Rua").bytes());
        QVERIFY(s.confirmado(1, 11));
        QCOMPARE(s.cliente.conf.getCliente(900).getClinome(), QStringLiteral("Nova d'Ávila"));

        simVeiculo v = s.sim.frota().veiculos().first();
        v.placa = QStringLiteral("NOV1A23");
        v.criacao = QStringLiteral("2024-02-03 04:05:06");
        s.evento(2, 12, simFrota::linhaVeiculo(v));
        QVERIFY(s.confirmado(2, 12));
        QCOMPARE(s.cliente.conf.getVeiculo(v.id).getVeiplaca(), QStringLiteral("NOV1A23"));
        QCOMPARE(anuncios.last().second.at(1).toString(), QStringLiteral("NOV1A23"));

        // Seen up to an occurrence, then concluded.
        const simOcorrencia o = s.sim.frota().ocorrencias().last();
        const QString quando = QStringLiteral("2024-05-06 07:08:09");
        s.evento(7, 13, construtor().i64(int64_t(o.id)).u8('I').texto(o.combinado).texto("ana")
                            .texto(quando).u32(o.evento).texto("").u32(0).bytes());
        QVERIFY(s.confirmado(7, 13));
        QCOMPARE(s.cliente.conf.getOcorrencia(o.id).getOcodt_visualizado(), quando);
        // The operation letter is announced as the integer it came as.
        QCOMPARE(anuncios.last().first, 7);
        QCOMPARE(anuncios.last().second.value(1).userType(), int(QMetaType::Int));
        QCOMPARE(anuncios.last().second.value(1).toInt(), int('I'));
        s.evento(7, 14, construtor().i64(int64_t(o.id)).u8('X').texto(o.combinado).texto("")
                            .texto("").u32(o.evento).texto("vid'1").u32(2).bytes());
        QVERIFY(s.confirmado(7, 14));
        QCOMPARE(s.cliente.conf.getOcorrencia(o.id).getOcovideoid(), QStringLiteral("vid'1"));
        s.evento(7, 15, construtor().i64(int64_t(o.id)).u8('O').texto(o.combinado).texto("ana")
                            .texto(quando).u32(o.evento).texto("").u32(0).bytes());
        QVERIFY(s.confirmado(7, 15));
        QCOMPARE(s.cliente.conf.getOcorrencia(o.id).getOcooid(), uint64_t(0));

        s.evento(8, 16, construtor().texto("Atenção").bytes());
        QVERIFY(s.confirmado(8, 16));
        QCOMPARE(anuncios.last().first, 8);
        QCOMPARE(anuncios.last().second, (QVariantList{"Pop-up", "Atenção"}));

        s.evento(9, 17, construtor().texto("7|2|Manutenção|Revisão|ABC1D23|01-02-2024 10:00:00").bytes());
        s.evento(9, 18, construtor().texto("x|2").bytes());
        QVERIFY(s.confirmado(9, 18));
        QCOMPARE(inseridas.size(), 1);
        QCOMPARE(inseridas.first().getId(), 7u);
        QCOMPARE(inseridas.first().getPlaca(), QStringLiteral("ABC1D23"));
        QCOMPARE(removidas.size(), 1);

        s.evento(4, 19, construtor().u32(v.id).u32(77).bytes());
        QVERIFY(s.confirmado(4, 19));
        QCOMPARE(s.cliente.conf.getVeiculo(v.id).getVeioid(), 0u);
        QCOMPARE(anuncios.last().second, (QVariantList{v.id, 77u}));
        QVERIFY(s.cliente.caixas->textos.isEmpty());
    }

    // A body with too few values is refused and the next event lands; one that is not a frame
    // at all loses the connection. (Elements out of step: test_conexao's alemDoQuadro.)
    void eventoMalformado()
    {
        sessaoSim s;
        QVERIFY(s.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        simPosicao p = s.sim.frota().posicoes().first();
        const QByteArray completa = simFrota::linhaPosicao(p);

        // 55 values: the last element dropped and the count byte lowered.
        QList<simcodec::elemento> elementos;
        int fim = 0;
        QVERIFY(simcodec::lerLista(completa, 0, &elementos, &fim) == simcodec::leitura::ok);
        elementos.removeLast();
        s.evento(5, 21, simcodec::lista(elementos));
        QVERIFY(s.confirmado(5, 21, 'N'));
        const simQuadro recusa = s.sim.recebidos().last();
        QVERIFY(recusa.bytes.contains("Erro na quantidade de parametros"));

        const double antes = s.cliente.conf.getVeiculo_posicao(p.veiculo).getVeiplatitude();
        QVERIFY(antes != -23.5);
        p.latitude = -23.5;
        s.evento(5, 23, simFrota::linhaPosicao(p));
        QVERIFY(s.confirmado(5, 23));
        QCOMPARE(s.cliente.conf.getVeiculo_posicao(p.veiculo).getVeiplatitude(), -23.5);

        // Garbage where a frame header should be: the stream is out of step, so the events
        // connection is lost, and the valid event right behind is neither taken nor answered.
        QSignalSpy erros(s.cliente.eventos, &QAbstractSocket::errorOccurred);
        QByteArray lixo("\x7f\x01\x02\x03\x04\x05\x06", 7);
        lixo += quadroEvento(5, 25, simFrota::linhaPosicao(p));
        s.sim.enviarBruto(s.sim.conexaoEventos(), lixo);
        QTRY_COMPARE_WITH_TIMEOUT(erros.count(), 1, kEspera);
        QCOMPARE(erros[0][0].value<QAbstractSocket::SocketError>(), QAbstractSocket::RemoteHostClosedError);
        QTRY_VERIFY(!s.cliente.eventos->ocupado());
        for (const simQuadro& q : s.sim.recebidos())
            QVERIFY(q.codigo != 5 || q.ticket != 25);
        QVERIFY(s.cliente.caixas->textos.isEmpty());
    }

    // An event cut short with valid events right behind it: the reader takes their bytes as
    // the rest of the cut one. Its last value then comes with a length that is no double's:
    // that value is read as its length says and the cut event is refused for it ("N", nothing
    // stored); what follows is no frame, so the connection is lost at once, and the events
    // behind it, unanswered, stay with the service.
    void eventoCortadoPerdeAConexao()
    {
        sessaoSim s;
        QVERIFY(s.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        QSignalSpy erros(s.cliente.eventos, &QAbstractSocket::errorOccurred);
        const simPosicao p = s.sim.frota().posicoes().first();
        const double antes = s.cliente.conf.getVeiculo_posicao(p.veiculo).getVeiplatitude();
        const QByteArray completa = simFrota::linhaPosicao(p);
        // The last value (tag 55, a double) loses its length and value: the length read comes
        // from the next frame's type and code bytes, "E" 08, 2,117 bytes, into the fourth
        // pop-up's text.
        QByteArray fluxo = quadroEvento(5, 30, completa.left(completa.size() - 10));
        const QByteArray popup = simcodec::construtor().texto(QString(600, QLatin1Char('x'))).bytes();
        for (uint16_t t = 31; t <= 34; ++t)
            fluxo += quadroEvento(8, t, popup);
        const int eventos = s.sim.conexaoEventos();
        QSignalSpy fechada(&s.sim, &simServidor::conexaoFechada);
        QElapsedTimer relogio;
        relogio.start();
        s.sim.enviarBruto(eventos, fluxo);
        QTRY_COMPARE_WITH_TIMEOUT(erros.count(), 1, kEspera);
        QVERIFY(relogio.elapsed() < tcpClient::kEsperaMaximaLeituraMs);  // not after a wait for a frame's rest
        QTRY_VERIFY(!s.cliente.eventos->ocupado());
        QTRY_VERIFY(!fechada.isEmpty());  // what the client wrote before has been read
        for (const simQuadro& q : s.sim.recebidos())
            if (q.conexao == eventos && q.ticket >= 30)
                QVERIFY(q.ticket == 30 && q.tipo == 'N'
                        && simcodec::latin1(q.elementos.value(0)) == QStringLiteral("Erro no tamanho do parametro 55"));
        QCOMPARE(s.cliente.conf.getVeiculo_posicao(p.veiculo).getVeiplatitude(), antes);
        QVERIFY(s.cliente.caixas->textos.isEmpty());
    }

    // Every log bit on, into a file: neither the session key nor the video token is in it.
    void segredosForaDoLog()
    {
        QTemporaryDir dir;
        const QString arquivo = dir.filePath(QStringLiteral("nelvi.log"));
        SDebug::instancia().iniciaDebug(0x3F, arquivo);
        QByteArray chave, token;
        {
            simConfig cfg;
            cfg.veiculos = 5;
            sessaoSim s(cfg);
            QVERIFY(s.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
            emit s.cliente.conf.sigGetTokenVideoOcorrencia(s.cliente.raiz.get());
            QVERIFY(clienteHeadless::esperar([&] { return !s.cliente.conf.getTokenVideo().isEmpty(); }));
            QVERIFY(!s.cliente.conf.tokenVideoExpirado());
            chave = s.sim.chaveSessao();
            token = s.cliente.conf.getTokenVideo().toLatin1();
            s.evento(5, 31, simFrota::linhaPosicao(s.sim.frota().posicoes().first()));
            QVERIFY(s.confirmado(5, 31));
            s.cliente.conf.finalizarBd();
            QVERIFY(s.cliente.conf.getTokenVideo().isEmpty());  // it ends with the session
        }
        SDebug::instancia().iniciaDebug(0, QString());
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray log = f.readAll();
        QVERIFY(log.contains("ack_login"));
        QVERIFY(log.contains("ack_getTokenVideoOcorrencia"));
        QCOMPARE(chave.size(), 16);
        for (const QByteArray& segredo : {chave, chave.toHex(), chave.toHex(' '), chave.toBase64(), token})
            QVERIFY2(!log.contains(segredo), segredo.toHex().constData());
        QVERIFY(log.contains(QByteArray("token(len=") + QByteArray::number(token.size()) + ")"));
    }

    void offsetsDeFuso()
    {
        QCOMPARE(formatarOffset(-10800), QStringLiteral("-03"));
        QCOMPARE(formatarOffset(19800), QStringLiteral("+05:30"));
        QCOMPARE(formatarOffset(-1800), QStringLiteral("-00:30"));
    }
};

QTEST_GUILESS_MAIN(TestLogin)
#include "test_login.moc"
