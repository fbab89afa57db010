// Occurrence videos: the GET over libcurl against the simulated video service, and the opener
// that gets a token when needed, saves the viewer page and hands it to a browser.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QUrl>
#include <QWidget>
#include <QtTest>
#include <optional>

#include "ambienteteste.h"
#include "areatrabalhogravador.h"
#include "base/sdebug.h"
#include "platform/areatrabalho.h"
#include "platform/winhttphelper.h"
#include "sessaosim.h"
#include "simfrota.h"
#include "simvideo.h"
#include "ui/main/abridorvideo.h"
#include "ocioso.h"
#include "vigialaco.h"

namespace {

// Fixed head of each failure warning. Tests match it with startsWith and then look for the cause
// in the detail after the line break.
const QString kAviso = QStringLiteral("Erro: Erro ao obter ultimo video de ocorrencia.\nDetalhes: ");

// The GETs' bounds, where a test lets one run out: the service then never answers within the
// test, so only the bound can end the GET.
constexpr int kTempoCurto = 1000;

// The program's own bounds of the GETs, while alive; the short ones from then until it goes.
class temposCurtos
{
public:
    // The member initialisers below run before this body, so the bounds in force are already saved
    // when the short ones replace them.
    temposCurtos() { WinHttpHelper::setTempos(kTempoCurto, kTempoCurto); }
    // Puts the saved bounds back even when a failed QVERIFY returns early, so the next test does
    // not inherit the 1000 ms.
    ~temposCurtos() { WinHttpHelper::setTempos(m_conexao, m_total); }
    temposCurtos(const temposCurtos&) = delete;
    temposCurtos& operator=(const temposCurtos&) = delete;
    // The program's own total bound, saved at construction, not the short one now in force.
    int total() const { return m_total; }

private:
    const int m_conexao = WinHttpHelper::tempoConexaoMs();
    const int m_total = WinHttpHelper::tempoTotalMs();
};

// A video the simulated fleet handed out.
QString videoDaFrota(const simFrota& f)
{
    // Takes the first occurrence with a video. The order does not matter, since callers need only
    // an id that the service knows.
    for (const simOcorrencia& o : f.ocorrencias())
        if (!o.video.isEmpty())
            return o.video;
    // Empty when no occurrence has a video; init() fails the test on that.
    return QString();
}

}  // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so every row gets
// its own session, service and opener. That is why the tests can compare exact counts of requests,
// warnings and launches without clearing anything first.
class TestVideo : public QObject
{
    Q_OBJECT

    std::unique_ptr<sessaoSim> m_s;
    // Not owned: init() moves the recorder into the client configuration and keeps this pointer to
    // read what was launched. It is valid only while that configuration keeps the recorder.
    areaTrabalhoGravador* m_desktop = nullptr;
    std::unique_ptr<QWidget> m_janela;
    // Built on m_janela in init(). cleanup() does not delete it directly; one test deletes it
    // early to see its folders go.
    abridorVideo* m_abridor = nullptr;
    QString m_video;

    simVideo& video() { return *m_s->sim.modulo<simVideo>(); }
    // Counts the token requests that reached the simulated server, which are the 'C' frames with
    // code 466. Each comparison adds 0 or 1.
    int pedidosDeToken() const
    {
        int n = 0;
        for (const simQuadro& q : m_s->sim.recebidos())
            n += q.tipo == 'C' && q.codigo == 466;
        return n;
    }
    // A reference to the client's live list of warning texts, so each call sees the warnings shown
    // up to then.
    QStringList& caixas() { return m_s->cliente.caixas->textos; }
    // A token of the service, through the real request.
    bool obterToken()
    {
        // The signal only starts the request; the answer arrives through the event loop, so the
        // wait ends when the configuration holds a token that has not expired. A false result
        // makes the caller's QVERIFY fail.
        emit m_s->cliente.conf.sigGetTokenVideoOcorrencia(m_s->cliente.raiz.get());
        return clienteHeadless::esperar([&] { return !m_s->cliente.conf.tokenVideoExpirado(); });
    }
    QString url(const QString& id) const
    {
        // Joins the id as it stands, without encoding, which is enough for the plain ids used with
        // it. The opener's own encoding is checked in endereco().
        return m_s->cliente.conf.getEndpointVideo() + QStringLiteral("/video_viewer/") + id;
    }
    static WinHttpHelper::Cabecalhos cabecalhos(const QString& token)
    {
        // The same three headers that abrirComTokenExpirado() expects from the opener, so the
        // direct GETs look like the real ones.
        return {{"Accept", "*/*"}, {"User-Agent", "NELVIClient"}, {"Authorization", "Bearer " + token.toUtf8()}};
    }

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
    }

    void init()
    {
        simConfig cfg;
        cfg.veiculos = 20;
        cfg.ocorrenciasPendentes = 30;
        // The session must exist and be logged in before the rest: the fleet's videos, the
        // recorder's place and the opener's configuration all come from it.
        m_s = std::make_unique<sessaoSim>(cfg);
        QVERIFY(m_s->cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        m_video = videoDaFrota(m_s->sim.frota());
        QVERIFY(!m_video.isEmpty());
        auto d = std::make_unique<areaTrabalhoGravador>();
        // The pointer is taken before the move, because d is null afterwards.
        m_desktop = d.get();
        m_s->cliente.conf.setAreaTrabalho(std::move(d));
        m_janela = std::make_unique<QWidget>();
        m_abridor = new abridorVideo(m_janela.get(), &m_s->cliente.conf,
                                     QLatin1String(abridorVideo::kPerfilGrade));
    }

    void cleanup()
    {
        // The window goes before the session, since the opener built on it holds a pointer to the
        // session's configuration.
        m_janela.reset();
        m_s.reset();
    }

    void get_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("tokenCerto");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("erro");
        const int normal = int(simVideo::modo::normal);
        // Qt Test calls the _data function before init(), so the row's video is not known yet. An
        // empty id stands for m_video, filled in by get().
        QTest::newRow("pagina") << normal << QString() << true << true << 200 << QString();
        QTest::newRow("corpo vazio") << int(simVideo::modo::corpoVazio) << QString() << true << true << 200 << QString();
        QTest::newRow("portador errado") << normal << QString() << false << false << 401 << QStringLiteral("Status HTTP 401");
        QTest::newRow("video desconhecido") << normal << QStringLiteral("999") << true << false << 404 << QStringLiteral("Status HTTP 404");
        // The status line did arrive, so the code is 200, yet the GET fails because the body stops
        // before its end. The row shows that the status alone does not decide success.
        QTest::newRow("corpo cortado") << int(simVideo::modo::corpoCortado) << QString() << true << false << 200
                                       << QStringLiteral("transfer closed");
        // With no answer before the bound there is no status at all, so 0 is expected.
        QTest::newRow("resposta lenta") << int(simVideo::modo::lento) << QString() << true << false << 0
                                        << QStringLiteral("timed out");
    }

    // Only an answer from 200 to 299 read to its end counts; the error says why not.
    void get()
    {
        QFETCH(int, modo);
        QFETCH(QString, id);
        QFETCH(bool, tokenCerto);
        QFETCH(bool, ok);
        QFETCH(int, status);
        QFETCH(QString, erro);
        QVERIFY(obterToken());
        video().setModo(simVideo::modo(modo));
        const bool lenta = modo == int(simVideo::modo::lento);
        // Filled only in the slow row. The other rows run with the program's own bounds, and the
        // optional restores them on every way out of the function.
        std::optional<temposCurtos> curtos;
        if (lenta) {
            video().setAtrasoMs(kEspera);
            curtos.emplace();
        }
        const QString token = tokenCerto ? m_s->cliente.conf.getTokenVideo() : QStringLiteral("forjado");
        // Starts with content, so that an empty body at the end proves get() cleared it and did
        // not just leave it alone.
        QByteArray corpo("antes");
        QString texto;
        // Starts at -1, a value no row expects, so the 0 of the slow row must have been written by
        // get().
        int codigo = -1;
        QElapsedTimer relogio;
        relogio.start();
        QCOMPARE(WinHttpHelper::get(url(id.isEmpty() ? m_video : id), cabecalhos(token), &corpo, &texto,
                                    &codigo, nullptr),
                 ok);
        // The short bound ended it: the program's own would have taken all its time.
        if (lenta)
            QVERIFY(relogio.elapsed() < curtos->total());
        QCOMPARE(codigo, status);
        // In the rows that succeed erro is empty and contains() is true for any text; the next
        // check is the one that demands no error there.
        QVERIFY2(texto.contains(erro), qPrintable(texto));
        QCOMPARE(texto.isEmpty(), ok);
        // A failed GET leaves no partial body: the cut page is dropped although some of it may
        // have arrived. The empty answer with status 200 is the one success with nothing in it.
        if (!ok || modo == int(simVideo::modo::corpoVazio))
            QVERIFY(corpo.isEmpty());
        else
            QVERIFY(corpo.contains("</html>\n"));
    }

    void getEnderecoInvalido()
    {
        QString erro;
        // Two blanks count as an empty address. Body, status and proxy are all null here, so these
        // calls also show that each may be left out.
        QVERIFY(!WinHttpHelper::get(QStringLiteral("  "), {}, nullptr, &erro, nullptr, nullptr));
        QCOMPARE(erro, QStringLiteral("URL vazia"));
        // A path with no host is refused with its own message, which replaces the one left in erro
        // by the call before.
        QVERIFY(!WinHttpHelper::get(QStringLiteral("/video_viewer/1"), {}, nullptr, &erro, nullptr, nullptr));
        QCOMPARE(erro, QStringLiteral("Host vazio"));
        QVERIFY(!WinHttpHelper::get(QStringLiteral("ftp://127.0.0.1/x"), {}, nullptr, &erro, nullptr, nullptr));
        QVERIFY(!erro.isEmpty());
    }

    void proxy_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<bool>("ok");
        QTest::newRow("credenciais certas") << QStringLiteral("operador") << QStringLiteral("s3nh@") << true;
        QTest::newRow("senha errada") << QStringLiteral("operador") << QStringLiteral("outra") << false;
        QTest::newRow("sem usuario") << QString() << QString() << false;
    }

    // The proxy answers 407 until Basic credentials come; one more 407 after the resend fails.
    void proxy()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        QFETCH(bool, ok);
        QVERIFY(obterToken());
        video().setModo(simVideo::modo::proxy);
        // What the service demands stays the same in every row; only what the client sends
        // changes.
        video().setCredenciaisProxy(QStringLiteral("operador"), QStringLiteral("s3nh@"));
        WinHttpHelper::ProxyConfig proxy;
        proxy.habilitado = true;
        proxy.host = QStringLiteral("127.0.0.1");
        // The proxy is the video service itself, on its own port: in this mode it answers as a
        // proxy would.
        proxy.porta = video().portaHttp();
        proxy.usuario = usuario;
        proxy.senha = senha;
        QString erro;
        int status = 0;
        QCOMPARE(WinHttpHelper::get(url(m_video), cabecalhos(m_s->cliente.conf.getTokenVideo()), nullptr,
                                    &erro, &status, &proxy),
                 ok);
        QCOMPARE(status, ok ? 200 : 407);
        QCOMPARE(erro, ok ? QString() : QStringLiteral("Status HTTP 407"));
        const QList<simPedidoHttp> pedidos = video().pedidos();
        QVERIFY(pedidos.size() >= 2);  // the challenge, then the resend
        // A client sends a proxy the whole address, scheme and host included, while a direct
        // request carries only the path. This shows that the request really went by way of the
        // proxy.
        QVERIFY(pedidos.last().alvo.startsWith("http://127.0.0.1:"));
    }

    // Expired token: one token request for two quick clicks, then one GET of the second video
    // with the three headers; the page lands with CR LF and the browser gets its switches.
    void abrirComTokenExpirado()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("nelvi.log"));
        // The log goes to a file of this test, so that its lines can be searched for the token at
        // the end.
        SDebug::instancia().iniciaDebug(0x3F, log);
        const QList<simOcorrencia>& ocorrencias = m_s->sim.frota().ocorrencias();
        // A second id, different from m_video, is needed to tell which of the two clicks was
        // served.
        QString outro;
        for (const simOcorrencia& o : ocorrencias)
            if (!o.video.isEmpty() && o.video != m_video)
                outro = o.video;
        QVERIFY(!outro.isEmpty());

        // With no token yet, abrir() returns false and keeps the reference until one comes. The
        // second click replaces the first, and its scheme in mixed case and its outer blanks must
        // be removed before the id is used.
        QVERIFY(!m_abridor->abrir(QStringLiteral("videoevento://") + outro));
        QVERIFY(!m_abridor->abrir(QStringLiteral("  VideoEvento://") + m_video + QStringLiteral(" ")));
        QVERIFY(m_abridor->aguardandoToken());
        QVERIFY(clienteHeadless::esperar([&] { return !m_abridor->perfis().isEmpty(); }));
        SDebug::instancia().iniciaDebug(0, QString());
        QCOMPARE(pedidosDeToken(), 1);
        QVERIFY(!m_abridor->aguardandoToken());
        QVERIFY2(caixas().isEmpty(), qPrintable(caixas().join('\n')));

        const QList<simPedidoHttp> pedidos = video().pedidos();
        // Only the latest click is served: one GET, and its target below names m_video, not outro.
        QCOMPARE(pedidos.size(), 1);
        const QString token = m_s->cliente.conf.getTokenVideo();
        QCOMPARE(pedidos[0].metodo, QByteArray("GET"));
        QCOMPARE(pedidos[0].alvo, "/video/video_viewer/" + m_video.toLatin1());
        QCOMPARE(pedidos[0].cabecalho("Accept"), QByteArray("*/*"));
        QCOMPARE(pedidos[0].cabecalho("User-Agent"), QByteArray("NELVIClient"));
        QCOMPARE(pedidos[0].cabecalho("Authorization"), "Bearer " + token.toLatin1());

        // The default browser is not one of ours: every candidate in turn, up to the one there.
        QStringList tentados;
        // The recorder lists each launch in order, with its arguments, including those of programs
        // that did not start.
        for (const auto& t : m_desktop->tentativas)
            tentados << t.programa;
        QCOMPARE(tentados, (QStringList{"microsoft-edge", "google-chrome", "chromium"}));
        const QStringList args = m_desktop->tentativas.last().argumentos;
        // What follows the equals sign is the profile folder made for this launch.
        const QString perfil = args.value(0).mid(QStringLiteral("--user-data-dir=").size());
        QVERIFY(args.value(0).startsWith(QStringLiteral("--user-data-dir=")));
        QCOMPARE(QFileInfo(perfil).dir(), QDir::temp());
        QVERIFY(QFileInfo(perfil).fileName().startsWith(QStringLiteral("tm_browser_")));
        // The prefix has 11 characters and 36 more follow it, so the name is 47 long.
        QCOMPARE(QFileInfo(perfil).fileName().size(), 11 + 36);
        QCOMPARE(m_abridor->perfis(), QStringList{perfil});
        // The mask keeps the read, write and execute bits of owner, user, group and others.
        // Equality therefore means that group and others have no access to the profile.
        QCOMPARE(QFile::permissions(perfil) & 0x7777, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                          | QFileDevice::ExeOwner | QFileDevice::ReadUser
                                                          | QFileDevice::WriteUser | QFileDevice::ExeUser);
        // The first two attempts failed to start. The mid(16) drops "--user-data-dir=", which is
        // 16 characters long, and leaves the folder's path.
        for (int i = 0; i < 2; ++i)  // the folders of the browsers that did not start are gone
            QVERIFY(!QFileInfo::exists(m_desktop->tentativas[i].argumentos.value(0).mid(16)));
        // The mid(6) drops "--app=" and leaves the page's address, from which the saved file is
        // found.
        const QUrl pagina(args.value(1).mid(6));
        QVERIFY(args.value(1).startsWith(QStringLiteral("--app=file:///")));
        QCOMPARE(args.mid(1), abridorVideo::argumentosNavegador(pagina.toString()));
        QVERIFY(QFileInfo(pagina.toLocalFile()).fileName().startsWith(QStringLiteral("nelvi_video_")));
        QFile f(pagina.toLocalFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray html = f.readAll();
        QVERIFY(html.contains("</html>\r\n"));
        // Equal counts mean that no line feed stands alone. A text such as "a\r\nb\n" would give 2
        // against 1 and fail.
        QCOMPARE(html.count('\n'), html.count("\r\n"));
        // Only the owner may read or write the page, and nobody may execute it.
        QCOMPARE(f.permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                      | QFileDevice::WriteUser);
        f.remove();

        QFile arquivoLog(log);
        QVERIFY(arquivoLog.open(QIODevice::ReadOnly));
        const QByteArray linhas = arquivoLog.readAll();
        // The log may tell the token's length but must not hold the token itself.
        QVERIFY(!linhas.contains(token.toLatin1()));
        QVERIFY(linhas.contains("token de " + QByteArray::number(token.size()) + " caracteres"));

        // Deleted here and not in cleanup(), because the check that follows needs the profile
        // folder's removal to have happened already.
        delete m_abridor;  // the profiles go with it
        QVERIFY(!QFileInfo::exists(perfil));
    }

    void falhas_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("referencia");
        QTest::addColumn<bool>("tokenForjado");
        QTest::addColumn<QString>("detalhe");
        const int normal = int(simVideo::modo::normal);
        QTest::newRow("401") << normal << QString() << true << QStringLiteral("Status HTTP 401");
        QTest::newRow("404") << normal << QStringLiteral("999") << false << QStringLiteral("Status HTTP 404");
        QTest::newRow("corpo vazio") << int(simVideo::modo::corpoVazio) << QString() << false
                                     << QStringLiteral("html vazio");
        QTest::newRow("tempo esgotado") << int(simVideo::modo::lento) << QString() << false
                                        << QStringLiteral("timed out");
    }

    // Each failure is one warning with its detail, and nothing is opened.
    void falhas()
    {
        QFETCH(int, modo);
        QFETCH(QString, referencia);
        QFETCH(bool, tokenForjado);
        QFETCH(QString, detalhe);
        QVERIFY(obterToken());
        cliConf& conf = m_s->cliente.conf;
        // Replaces the real token with one that counts as valid for 3600 seconds. The opener then
        // sends it without asking for another, and the refusal comes from the service's 401.
        if (tokenForjado)
            conf.setTokenVideo(QStringLiteral("forjado"), QStringLiteral("Bearer"), 3600, conf.getEndpointVideo());
        video().setModo(simVideo::modo(modo));
        std::optional<temposCurtos> curtos;
        if (modo == int(simVideo::modo::lento)) {
            video().setAtrasoMs(kEspera);
            curtos.emplace();
        }
        // The spy is in place before the click, so that no signal can come too early to be
        // counted.
        QSignalSpy fim(m_abridor, &abridorVideo::concluido);
        // True here, unlike in the tests without a token: the token is at hand, so the GET starts
        // at once. The failure comes later, through concluido and the warning.
        QVERIFY(m_abridor->abrir(referencia.isEmpty() ? m_video : referencia));
        QTRY_COMPARE_WITH_TIMEOUT(fim.size(), 1, kEspera);
        QCOMPARE(fim.first().first().toBool(), false);
        QCOMPARE(caixas().size(), 1);
        QVERIFY2(caixas()[0].startsWith(kAviso) && caixas()[0].contains(detalhe), qPrintable(caixas()[0]));
        QVERIFY(m_desktop->tentativas.isEmpty());
        QVERIFY(m_desktop->abertos.isEmpty());
        QVERIFY(m_abridor->perfis().isEmpty());
    }

    void paginaNaoAberta_data()
    {
        QTest::addColumn<bool>("navegadorSobe");
        QTest::addColumn<QString>("detalhe");
        QTest::newRow("navegador termina com erro") << true << QStringLiteral("o navegador não abriu a página");
        QTest::newRow("nenhum navegador e o desktop falha") << false << QStringLiteral("nenhum navegador disponível");
    }

    // A page handed over is not yet a page shown: a browser that starts and then ends with an
    // error, or the desktop's handler that finds no browser, gives one warning, and the page
    // goes.
    void paginaNaoAberta()
    {
        QFETCH(bool, navegadorSobe);
        QFETCH(QString, detalhe);
        QVERIFY(obterToken());
        // Chromium is the one candidate the recorder lets start, so it is the one made to end with
        // an error. The other row empties the list of installed browsers and makes the desktop's
        // own opening fail too.
        if (navegadorSobe) {
            m_desktop->terminamComErro << QStringLiteral("chromium");
        } else {
            m_desktop->instalados.clear();
            m_desktop->abreUrls = false;
        }
        QSignalSpy fim(m_abridor, &abridorVideo::concluido);
        QVERIFY(m_abridor->abrir(m_video));
        // Waits for the warning and not for concluido, which by then has already reported true for
        // the page handed over.
        QTRY_COMPARE_WITH_TIMEOUT(caixas().size(), 1, kEspera);
        QVERIFY2(caixas()[0].startsWith(kAviso) && caixas()[0].endsWith(detalhe), qPrintable(caixas()[0]));
        QCOMPARE(fim.size(), 1);
        QVERIFY(fim.first().first().toBool());
        // Three attempts in both rows: either the third starts, or all fail and only then is the
        // desktop asked to open the address, once.
        QCOMPARE(m_desktop->tentativas.size(), 3);
        QCOMPARE(m_desktop->abertos.size(), navegadorSobe ? 0 : 1);
        // The page's path comes from the last launch's arguments or from the address given to the
        // desktop, whichever the row used.
        const QString pagina = navegadorSobe
                                   ? QUrl(m_desktop->tentativas.last().argumentos.value(1).mid(6)).toLocalFile()
                                   : m_desktop->abertos.first().toLocalFile();
        QVERIFY(pagina.contains(QStringLiteral("nelvi_video_")));
        QVERIFY(!QFile::exists(pagina));
    }

    // "Ver" holds nothing while the desktop is asked for its default browser: the question
    // goes as the click comes, the page arrives and the event loop goes on while it is
    // unanswered; the browser it names then gets the page, and no other is tried.
    void navegadorDoDesktopSemBloquear()
    {
        QVERIFY(obterToken());
        QTemporaryDir pasta;
        // Writes an executable shell script into the folder; arg() replaces every '%1' in the body
        // with the folder's path. A QVERIFY that fails in here returns from the lambda only,
        // though the test is still marked as failed.
        const auto programa = [&](const QString& nome, const QString& corpo) {
            QFile f(pasta.filePath(nome));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(("#!/bin/sh\n" + corpo.arg(pasta.path())).toUtf8());
            f.close();
            QVERIFY(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
        };
        // Stands in for the desktop's answer: it leaves 'pergunta' to show it was asked, waits
        // until 'solta' exists, and only then names its browser. The test thus decides how long
        // the question stays open.
        programa(QStringLiteral("xdg-settings"), QStringLiteral("touch '%1/pergunta'\n"
                                                                "while [ ! -f '%1/solta' ]; do sleep 0.02; done\n"
                                                                "echo google-chrome.desktop\n"));
        programa(QStringLiteral("google-chrome"), QStringLiteral("echo \"$@\" > '%1/chrome'\n"));
        // Edge comes first when the default browser is unknown, so its file would show that the
        // opener did not wait for the answer or ignored it.
        programa(QStringLiteral("microsoft-edge"), QStringLiteral("touch '%1/edge'\n"));
        const QByteArray caminho = qgetenv("PATH");
        // The folder goes in front, so the scripts are found before installed programs of the same
        // name. The rest of PATH stays, because the scripts need touch and sleep.
        qputenv("PATH", pasta.path().toUtf8() + ':' + caminho);
        // Restores PATH on an early return too, so later tests do not look in a folder that is
        // gone.
        const auto volta = qScopeGuard([&] { qputenv("PATH", caminho); });
        // The configuration is about to receive the real desktop in place of the recorder, so the
        // old pointer must not be used again.
        m_desktop = nullptr;
        m_s->cliente.conf.setAreaTrabalho(std::make_unique<areaTrabalho>());
        QSignalSpy fim(m_abridor, &abridorVideo::concluido);
        QVERIFY(m_abridor->abrir(m_video));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pasta.filePath(QStringLiteral("pergunta"))), kEspera);
        // The page has been fetched in full while the question is still open, so from here only
        // the browser's name is missing.
        QTRY_VERIFY_WITH_TIMEOUT(video().pedidos().size() == 1 && m_abridor->buscasEmCurso() == 0, kEspera);
        QVERIFY(fim.isEmpty());  // the page waits for the answer, not the event loop
        QFile solta(pasta.filePath(QStringLiteral("solta")));
        // Opening for writing creates the file, which is all the waiting script looks for.
        QVERIFY(solta.open(QIODevice::WriteOnly));
        QTRY_COMPARE_WITH_TIMEOUT(fim.size(), 1, kEspera);
        QVERIFY(fim.first().first().toBool());
        // The shell makes the file before it writes the line: the line is what is waited for.
        const auto linhaDoChrome = [&] {
            QFile chrome(pasta.filePath(QStringLiteral("chrome")));
            return chrome.open(QIODevice::ReadOnly) ? chrome.readAll() : QByteArray();
        };
        QTRY_VERIFY_WITH_TIMEOUT(linhaDoChrome().endsWith('\n'), kEspera);
        QVERIFY(linhaDoChrome().contains("--app=file://"));
        QVERIFY(!QFile::exists(pasta.filePath(QStringLiteral("edge"))));
        QVERIFY2(caixas().isEmpty(), qPrintable(caixas().join('\n')));
    }

    // The address: the id as one encoded path segment, one slash after the endpoint.
    void endereco()
    {
        QVERIFY(obterToken());
        cliConf& conf = m_s->cliente.conf;
        // The word comes in odd case with blanks around it, and the endpoint with two extra
        // slashes, so the checks below show both being tidied.
        conf.setTokenVideo(QStringLiteral(" bEaReR ") + conf.getTokenVideo(), QStringLiteral("Bearer"), 3600,
                           conf.getEndpointVideo() + QStringLiteral("//"));
        QSignalSpy fim(m_abridor, &abridorVideo::concluido);
        // The blank becomes %20 and each slash %2F, so the dots stay inside one segment and cannot
        // climb the path. The service has no such video, which gives the one failure counted at
        // the end.
        QVERIFY(m_abridor->abrir(QStringLiteral("a b/../c")));
        QTRY_COMPARE(fim.size(), 1);
        QCOMPARE(video().pedidos().size(), 1);
        QCOMPARE(video().pedidos()[0].alvo, QByteArray("/video/video_viewer/a%20b%2F..%2Fc"));
        // A token already carrying the word is sent as it is, trimmed.
        QCOMPARE(video().pedidos()[0].cabecalho("Authorization"), ("bEaReR " + conf.getTokenVideo().mid(8)).toLatin1());
        // Nothing is left of these once blanks and scheme are removed. They are refused without a
        // GET and without a warning.
        for (const QString& vazia : {QString(), QStringLiteral("   "), QStringLiteral(" VIDEOEVENTO:// ")})
            QVERIFY(!m_abridor->abrir(vazia));
        QCOMPARE(video().pedidos().size(), 1);
        QCOMPARE(caixas().size(), 1);  // the first one's failure only
    }

    // A slow video service holds nothing: the clicks return while the service still holds the
    // pages, the event loop never stalls while they come, and each click is one GET that opens
    // its own browser.
    void buscaSemBloquear()
    {
        QVERIFY(obterToken());
        video().setModo(simVideo::modo::lento);
        // Long enough for both clicks to return while the service still holds the pages. The
        // bounds are not shortened here, so the GETs can finish.
        video().setAtrasoMs(1200);
        QSignalSpy fim(m_abridor, &abridorVideo::concluido);
        // Created before the clicks, so a stall inside abrir() counts as well as one while the
        // pages arrive.
        vigiaLaco vigia;
        QVERIFY(m_abridor->abrir(m_video));
        QVERIFY(m_abridor->abrir(m_video));
        // Two clicks on the same video are not merged: each has its own GET and, further down, its
        // own profile.
        QCOMPARE(m_abridor->buscasEmCurso(), 2);
        QVERIFY(fim.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(fim.size(), 2, kEspera);
        QVERIFY2(vigia.maior() < kParadaMaxima, qPrintable(QString::number(vigia.maior())));
        QVERIFY(fim.at(0).first().toBool() && fim.at(1).first().toBool());
        QCOMPARE(video().pedidos().size(), 2);
        QCOMPARE(m_abridor->perfis().size(), 2);
        QVERIFY2(caixas().isEmpty(), qPrintable(caixas().join('\n')));
        QCOMPARE(m_abridor->buscasEmCurso(), 0);
    }

    void fimDaEspera_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("detalhe");
        QTest::newRow("token ja expirado") << QStringLiteral("expirado") << QStringLiteral("token expirado");
        QTest::newRow("pedido recusado") << QStringLiteral("recusado") << QStringLiteral("Sem acesso a vídeos");
        QTest::newRow("sem resposta") << QStringLiteral("silencio") << QStringLiteral("o serviço não enviou o token");
    }

    // One automatic token request per click: the wait always ends, with one warning.
    void fimDaEspera()
    {
        QFETCH(QString, caso);
        QFETCH(QString, detalhe);
        // The script is set before the click, because the click itself sends the token request.
        // Expired means an answer with a useless token, refused an error whose text reaches the
        // warning, and silence no answer, so that only the opener's time limit can end the wait.
        if (caso == QLatin1String("expirado"))
            video().setTokenExpirado(true);
        else if (caso == QLatin1String("recusado"))
            m_s->sim.roteiroRecusar(466, QStringLiteral("Sem acesso a vídeos"));
        else
            m_s->sim.roteiroSilenciar(466);
        QVERIFY(!m_abridor->abrir(m_video));
        QVERIFY(m_abridor->aguardandoToken());
        if (caso == QLatin1String("silencio"))
            m_abridor->setEsperaTokenMs(300);  // the wait seen begin runs out from now
        QVERIFY(clienteHeadless::esperar([&] { return !m_abridor->aguardandoToken(); }, kEspera));
        // Whatever the end of the wait sent is read and answered.
        QVERIFY(esperarOcioso(m_s->sim, m_s->cliente.raiz.get()));
        // Still one after everything has settled: a failed wait does not ask for a token again by
        // itself.
        QCOMPARE(pedidosDeToken(), 1);
        QCOMPARE(caixas().size(), 1);
        QVERIFY2(caixas()[0].startsWith(kAviso) && caixas()[0].endsWith(detalhe), qPrintable(caixas()[0]));
        // The reference is forgotten with the failure, so a token that comes later does not open a
        // page nobody is waiting for.
        QVERIFY(m_abridor->referenciaPendente().isEmpty());
        QVERIFY(video().pedidos().isEmpty());
    }

    void candidatos_data()
    {
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<QStringList>("programas");
        const QStringList todos{"microsoft-edge", "google-chrome", "chromium"};
        QTest::newRow("edge") << QStringLiteral("microsoft-edge.desktop") << QStringList{"microsoft-edge"};
        // Chrome and Chromium bring each other in, always in this order: with Chromium as the
        // default, Chrome is still tried first.
        QTest::newRow("chrome") << QStringLiteral("google-chrome.desktop") << QStringList{"google-chrome", "chromium"};
        // The capital letter shows that the desktop's name is matched without regard to case.
        QTest::newRow("chromium") << QStringLiteral("Chromium.desktop") << QStringList{"google-chrome", "chromium"};
        // A default outside the known browsers, or none, leads to all three candidates in the
        // fixed order.
        QTest::newRow("outro") << QStringLiteral("firefox-esr.desktop") << todos;
        QTest::newRow("nenhum") << QString() << todos;
    }
    void candidatos()
    {
        QFETCH(QString, padrao);
        QFETCH(QStringList, programas);
        QCOMPARE(abridorVideo::candidatosNavegador(padrao), programas);
    }
};

// With Qt Widgets in the build this macro creates a QApplication, which the QWidget made in init()
// needs. The moc include after it is there because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_MAIN(TestVideo)
#include "test_video.moc"
