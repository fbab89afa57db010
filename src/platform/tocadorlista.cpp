/*
 * Plays a list of local sound files through one QMediaPlayer and its playlist, or through whatever
 * player an installed factory makes. Playback is asynchronous: the caller starts a list and
 * follows it through the state signal. Each path that cannot play ends in an explicit stopped
 * signal, so a waiting caller is released.
 */
#include "platform/tocadorlista.h"

#include <QFileInfo>
#include <QMediaPlaylist>

#include "base/sdebug.h"

namespace {
// A function-local static is built on first use, so no start-up order between source files
// matters.
tocadorLista::fabrica& fabricaInstalada()
{
    static tocadorLista::fabrica f;
    return f;
}
}  // namespace

tocadorLista* tocadorLista::criar(QObject* pai)
{
    const fabrica& f = fabricaInstalada();
    return f ? f(pai) : new tocadorListaQt(pai);
}

void tocadorLista::instalarFabrica(fabrica f) { fabricaInstalada() = std::move(f); }

tocadorListaQt::tocadorListaQt(QObject* pai)
    : tocadorLista(pai), m_player(new QMediaPlayer(this)), m_lista(new QMediaPlaylist(m_player))
{
    m_player->setPlaylist(m_lista);
    connect(m_player, &QMediaPlayer::stateChanged, this, &tocadorLista::estadoMudou);
    connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this, [this] {
        falhou(m_player->currentMedia().request().url().toLocalFile(), m_player->errorString());
    });
}

bool tocadorListaQt::disponivel() const { return m_player->availability() != QMultimedia::ServiceMissing; }

QMediaPlayer::State tocadorListaQt::estado() const { return m_player->state(); }

// A missing file would leave some back ends waiting for ever: it is logged and left out.
void tocadorListaQt::tocar(const QStringList& arquivos)
{
    m_lista->clear();
    for (const QString& a : arquivos) {
        if (QFileInfo(a).isFile())
            m_lista->addMedia(QMediaContent(QUrl::fromLocalFile(a)));
        else
            SLOG(LOG_ERRO, " %s: %s\n", SL1(a), "arquivo de áudio inexistente");
    }
    // The player never starts here and so would send no state change of its own.
    if (m_lista->isEmpty()) {
        emit estadoMudou(QMediaPlayer::StoppedState);
        return;
    }
    m_lista->setCurrentIndex(0);
    m_player->setVolume(100);
    m_player->play();
}

void tocadorListaQt::falhou(const QString& arquivo, const QString& erro)
{
    SLOG(LOG_ERRO, " %s: %s\n", SL1(arquivo), SL1(erro));
    m_player->stop();
    // stop() signals only a real change of state; this emit covers a player already stopped, so a
    // listener may hear it twice.
    emit estadoMudou(QMediaPlayer::StoppedState);
}
