#pragma once
// What previews a spoken message and a speed announcement: the MP3 files installed under
// "audios" in the working folder, one folder per language, and the boxes that go with them.
#include <QStringList>
#include <cstdint>

class QWidget;
class apresentador;

namespace previaAudio {
// Ids above this are custom phrases: the terminal speaks them, the desktop has no file.
constexpr int64_t kLimiteFrase = 10000;

// "en_GB", "es_AR" or "pt_BR", after the language the program runs in.
QString pastaIdioma();
// The message file when the id is positive, then the speed file when the speed is not 0.
QStringList arquivos(int64_t mensagem, uint32_t velocidade);
void avisarFrase(apresentador& a, QWidget* pai);
void avisarIndisponivel(apresentador& a, QWidget* pai);
}  // namespace previaAudio
