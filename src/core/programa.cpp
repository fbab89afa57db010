/*
 * Brings the program up and keeps it running until a pass ends for good. executarPrograma sets the
 * order: some steps must come before the application object exists, such as the web engine
 * switches, and others need it, such as the full command line. One cliConf is shared by the option
 * reader, the link handler and each window, so what it holds outlives a restart. The probe and the
 * option readers return a negative number to go on, otherwise the exit code.
 */
#include "core/programa.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QNetworkProxy>
#include <QUrl>
#include <QWidget>

#include "core/carregadortraducao.h"
#include "core/cliconf.h"
#include "core/faixasconfiguracao.h"
#include "base/sdebug.h"
#include "platform/configuracoes.h"
#include "platform/entradaoperador.h"
#include "platform/apresentador.h"
#include "platform/areatrabalho.h"
#include "platform/fusoprocesso.h"
#include "platform/linksexternos.h"
#include "platform/motorweb.h"

namespace {

// Position of an option's value, long form first; -1 when the option is absent.
int posicaoOpcao(const QStringList& args, std::initializer_list<const char*> nomes)
{
    for (const char* nome : nomes) {
        // The search starts at index 1 so that the program's own path is never taken for an
        // option. The match is exact: "--porta" followed by its value is found, "--porta=80" is
        // not.
        const int i = args.indexOf(QString::fromLatin1(nome), 1);
        if (i >= 1)
            return i;
    }
    return -1;
}

// An option that stands last on the line gives an empty text, which the debug and log file options
// then refuse as an invalid value.
QString valorOpcao(const QStringList& args, int pos)
{
    return (pos >= 0 && pos + 1 < args.size()) ? args.at(pos + 1) : QString();
}

// executarPrograma prints this before cicloReinicio has loaded any translation, so there the texts
// appear as written here.
QString textoAjuda()
{
    return QStringLiteral(" -h, --help\t") + QApplication::tr("Exibe a ajuda")
        + QStringLiteral("\n -v, --versao,\n     --version\t") + QApplication::tr("Exibe a versão")
        + QStringLiteral("\n -a, --arquivo\t") + QApplication::tr("Arquivo a ser usado para escrever o log")
        + QStringLiteral("\n -p, --porta\t") + QApplication::tr("Porta de conexão no servidor")
        + QStringLiteral("\n -d, --debug\t")
        + QApplication::tr("Inicia debug:\n\t(1): Entrada e saí­da dos métodos e funções\n"
                           "\t(2): Erros encontrados\n\t(4): Manipulação de Bancos de Dados\n"
                           "\t(8): Testes\n\t(16): Comunicação de rede\n\t(32): Escrever em arquivo\n"
                           "\t(64): Escrever na tela\n");
}

} // namespace

QStringList argumentosDe(int argc, char** argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

int opcoesInformativas(const QStringList& args, const cliConf& conf)
{
    // Version is tested first, so a line asking for both version and help prints the version
    // alone.
    if (posicaoOpcao(args, {"--versao", "--version", "-v"}) >= 0) {
        SDebug::escreverClog(QStringLiteral("nelvi versão %1.%2.%3%4")
                                 .arg(conf.getVersaoMaior()).arg(conf.getVersaoMenor())
                                 .arg(conf.getVersaoRevisao()).arg(QString()));
        return 0;
    }
    if (posicaoOpcao(args, {"--help", "-h"}) >= 0) {
        SDebug::escreverClog(textoAjuda());
        return 0;
    }
    return -1;
}

int lerLinhaComando(const QStringList& args, cliConf& conf, opcoesPrograma& opcoes)
{
    if (const int fim = opcoesInformativas(args, conf); fim >= 0)
        return fim;
    const int posDebug = posicaoOpcao(args, {"--debug", "-d"});
    if (posDebug >= 0) {
        bool ok = false;
        const qlonglong n = valorOpcao(args, posDebug).toLongLong(&ok, 10);
        // The level is a sum of the bits listed in the help: 70 is 64 + 4 + 2. Only the low byte
        // is kept, so 256 becomes 0 and is refused just as a text that is no number.
        opcoes.nivelDebug = ok ? static_cast<uint8_t>(n & 0xFF) : 0;
        if (opcoes.nivelDebug == 0) {
            SDebug::escreverClog(QApplication::tr("Erro de sintaxe."));
            return 1;
        }
    }
    const int posArquivo = posicaoOpcao(args, {"--arquivo", "-a"});
    if (posArquivo >= 0) {
        opcoes.arquivoLog = valorOpcao(args, posArquivo);
        // Opening for writing creates the file or empties an existing one, so a bad path is
        // reported here, before the logger starts. The logger later receives just the name, hence
        // the close below.
        QFile f(opcoes.arquivoLog);
        // An empty name cannot be opened; Qt would only add a warning of its own.
        const bool aberto = !opcoes.arquivoLog.isEmpty() && f.open(QIODevice::WriteOnly | QIODevice::Text);
        if (!aberto) {
            // The file's error number on the next line, with what it means: a bare number says
            // nothing to whoever reads it.
            const int erro = opcoes.arquivoLog.isEmpty() ? QFileDevice::OpenError : f.error();
            const QString motivo = opcoes.arquivoLog.isEmpty() ? QApplication::tr("nenhum nome de arquivo") : f.errorString();
            SDebug::escreverClog(QApplication::tr("Arquivo inválido."));
            SDebug::escreverClog(QApplication::tr("Erro %1 ao abrir \"%2\": %3").arg(erro).arg(opcoes.arquivoLog, motivo));
            return 1;
        }
        f.close();
    }
    const int posPorta = posicaoOpcao(args, {"--porta", "-p"});
    if (posPorta >= 0) {
        // The same bounds as the port the settings keep: a port that is none is refused here,
        // not tried against the server.
        const faixaConfiguracao& f = faixasConfiguracao::de("janConfig", "porta");
        const QString texto = valorOpcao(args, posPorta);
        qint64 porta = 0;
        if (!faixasConfiguracao::valorTexto(f, texto, &porta)) {
            // The refused text is cut to 64 characters to keep the message short whatever was
            // typed.
            SDebug::escreverClog(QApplication::tr("Porta inválida: \"%1\" (aceita de %2 a %3).")
                                     .arg(texto.left(64)).arg(f.minimo).arg(f.maximo));
            return 1;
        }
        conf.fixarPortaLinhaComando(QString::number(porta));
    }
    return -1;
}

// Needs no application object, since executarPrograma calls it before creating one. A saved host
// "proxy" with port 3128 gives "--proxy-server=proxy:3128"; a disabled proxy, an empty host or
// port 0 gives no switch at all.
QByteArray flagsProxyWebEngine()
{
    auto s = abrirConfiguracoes();
    s->beginGroup(QStringLiteral("janProxy"));
    const bool habilitado = s->value(QStringLiteral("habilitado"), false).toBool();
    const QString host = s->value(QStringLiteral("host"), QString()).toString();
    // Bounded as the main window's read bounds it (which also says so in the message log).
    const auto porta = static_cast<uint16_t>(
        faixasConfiguracao::valor(faixasConfiguracao::de("janProxy", "porta"), s->value(QStringLiteral("porta"))));
    s->endGroup();
    if (!habilitado || host.isEmpty() || porta == 0)
        return QByteArray();
    return QStringLiteral("--proxy-server=%1:%2").arg(host).arg(porta).toUtf8();
}

// Each pass loads the translations, builds a window and runs one event loop. The window belongs to
// this function, so criar must return a non-null window that nothing else deletes. The old window
// is deleted at the start of the next pass, before its successor is built.
int cicloReinicio(cliConf& conf, QApplication& app, const fabricaJanelaPrincipal& criar,
                  const executorLaco& executar)
{
    QWidget* janela = nullptr;
    bool primeiraPassagem = true;
    int codigo = 0;
    do {
        delete janela;
        janela = nullptr;
        // The saved language is read on the first pass only. Later passes take it from conf, so a
        // language set there during a pass takes effect on restart.
        if (primeiraPassagem) {
            auto s = abrirConfiguracoes();
            s->beginGroup(QStringLiteral("regiaoIdioma"));
            conf.setIdioma(s->value(QStringLiteral("idioma"), QString()).toString());
            s->endGroup();
            primeiraPassagem = false;
        }
        // Declared inside the loop body, so it lives through the window's construction and the
        // event loop, and each pass starts with a fresh one.
        CarregadorTraducao carregador(QStringLiteral(":/translations/"), QStringLiteral("nelvi"), &app);
        QLocale locale;
        // With no language chosen the system's is used. Spanish is recorded in conf as es_AR; any
        // other leaves conf empty, so the system is asked again on the next pass.
        if (conf.getIdioma().isEmpty()) {
            locale = QLocale::system();
            if (locale.language() == QLocale::Spanish)
                conf.setIdioma(QStringLiteral("es_AR"));
        } else {
            locale = QLocale(conf.getIdioma());
        }
        locale = CarregadorTraducao::normalizarLocale(locale);
        // A failed load is only reported: the pass goes on with the same locale.
        if (!carregador.carregarTraducoes(locale))
            SDebug::escreverClog(QApplication::tr("Erro ao carregar o arquivo de idioma para o locale: %1")
                                     .arg(locale.name()));
        // Set before the window is built, because QLocale objects created by default take this
        // locale at their construction.
        QLocale::setDefault(locale);

        janela = criar(&conf, &app);
        janela->show();
        codigo = executar();
    } while (codigo == kCodigoReinicio);
    delete janela;
    SLOG(LOG_TESTE, "fechando!");
    return codigo;
}

void registrarRecursos()
{
    // These macros declare functions of the global namespace, so this function must stay outside
    // any namespace.
    Q_INIT_RESOURCE(nelvi);
    Q_INIT_RESOURCE(translations);
    Q_INIT_RESOURCE(icones);
}

int executarPrograma(int argc, char** argv, const fabricaJanelaPrincipal& criar)
{
    if (const int sonda = motorWeb::executarSonda(argc, argv); sonda >= 0)
        return sonda;
    // applicationDirPath needs an application object, so the folder is cut from the first
    // argument: "/opt/nelvi/nelvi" gives "/opt/nelvi".
    QString dirPrograma = QString::fromLocal8Bit(argc > 0 ? argv[0] : "");
    const int barra = dirPrograma.lastIndexOf(QLatin1Char('/'));
    if (barra >= 0)
        dirPrograma.truncate(barra);
    const QString plugins = QLibraryInfo::location(QLibraryInfo::PluginsPath);
    // addLibraryPath puts a new path first but ignores one already listed, so Qt's plugin folder
    // is removed and added again to move it forward. The program's folder, added last, is searched
    // before it.
    QCoreApplication::removeLibraryPath(plugins);
    QCoreApplication::addLibraryPath(plugins);
    QCoreApplication::addLibraryPath(dirPrograma);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    fixarFusoDoProcesso();

    cliConf conf;
    // Must be set before the options are looked at: the version answer is built from them, here
    // "nelvi versão 4.32.0", without the build number.
    conf.setVersaoMaior(4);
    conf.setVersaoMenor(32);
    conf.setVersaoRevisao(0);
    conf.setVersaoBuild(1);
    // Help and version answer in a plain terminal: no display is asked for before them.
    if (const int fim = opcoesInformativas(argumentosDe(argc, argv), conf); fim >= 0)
        return fim;
    // Before the web engine can start: it reads its switches once.
    const bool semSandbox = motorWeb::preparar(flagsProxyWebEngine());
    registrarRecursos();

    // Qt requires this attribute before the application object is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // QApplication keeps a reference to argc and takes its own options out of the list, so the
    // full reading below uses QCoreApplication::arguments().
    QApplication app(argc, argv);
    // From the first input on: the operator's own asking tells apart from a session's work.
    entradaOperador::instalar();
    QApplication::setApplicationName(QStringLiteral("nelvi"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/main/imagens/nelvi.png")));
    conf.flagRelatorio = QStringLiteral("s");
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"));

    opcoesPrograma opcoes;
    const int fim = lerLinhaComando(QCoreApplication::arguments(), conf, opcoes);
    if (fim >= 0)
        return fim;
    SDebug::instancia().iniciaDebug(opcoes.nivelDebug, opcoes.arquivoLog);
    SLOG(LOG_TESTE, " iniciou o debug\n");
    // The answer was known earlier, but is logged only now that the logger has its level and file.
    if (semSandbox)
        SLOG(LOG_ERRO, " %s\n", "executando como root: o navegador embutido roda sem o seu sandbox (--no-sandbox)");
    // A link in a box (the manual's) opens as every other outside program does.
    linksExternos links([&conf, &links](const QUrl& endereco) {
        conf.getAreaTrabalho().abrirEnderecoAvisando(endereco, &links, [&conf](const QString& texto) {
            conf.getApresentador().aviso(nullptr, QString(), texto);
        });
    });

    // conf, app and links are locals of this function and the event loops run inside this call, so
    // the references captured above stay valid throughout.
    return cicloReinicio(conf, app, criar, [] { return QApplication::exec(); });
}
