#pragma once
// The program's start-up: command line, logger, translations and the restart loop.
#include <QStringList>
#include <cstdint>
#include <functional>

class QApplication;
class QWidget;
class cliConf;

constexpr int kCodigoReinicio = 55000;

struct opcoesPrograma {
    uint8_t nivelDebug = 0;
    QString arquivoLog;
};

// Reads the options; returns -1 to go on, or the exit code the program ends with.
int lerLinhaComando(const QStringList& argumentos, cliConf& conf, opcoesPrograma& opcoes);
// Help and version alone, which need no application object: the exit code, or -1 when neither
// is asked for.
int opcoesInformativas(const QStringList& argumentos, const cliConf& conf);
// The command line as texts, before any application object exists.
QStringList argumentosDe(int argc, char** argv);

// The saved proxy's flags for the embedded web views; empty when no usable proxy is saved.
QByteArray flagsProxyWebEngine();

// Builds a main window for one pass; it owns nothing of the hub.
using fabricaJanelaPrincipal = std::function<QWidget*(cliConf*, QApplication*)>;
// Runs one event loop per pass; by default QApplication::exec.
using executorLaco = std::function<int()>;

// Passes until a loop ends with a code other than 55000; the hub survives every pass.
int cicloReinicio(cliConf& conf, QApplication& app, const fabricaJanelaPrincipal& criar,
                  const executorLaco& executar);

// The whole program: start-up, command line, logger and the restart loop.
int executarPrograma(int argc, char** argv, const fabricaJanelaPrincipal& criar);

// Compiled-in images and translations (a static library needs them named once).
void registrarRecursos();
