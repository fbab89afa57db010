#pragma once
// Spoken previews for tests: while a recording lives, every player it makes records the lists
// it is asked to play and "plays" until the test ends it.
#include <QList>
#include <QPointer>
#include <QStringList>

#include "platform/tocadorlista.h"

class tocadorListaGravador : public tocadorLista
{
public:
    tocadorListaGravador(QObject* pai, QList<QStringList>* tocadas, bool disponivel)
        : tocadorLista(pai), m_tocadas(tocadas), m_disponivel(disponivel)
    {
    }
    bool disponivel() const override { return m_disponivel; }
    void tocar(const QStringList& arquivos) override
    {
        *m_tocadas << arquivos;
        mudar(QMediaPlayer::PlayingState);
    }
    QMediaPlayer::State estado() const override { return m_estado; }
    // The last file ended.
    void terminar() { mudar(QMediaPlayer::StoppedState); }

private:
    void mudar(QMediaPlayer::State e)
    {
        m_estado = e;
        emit estadoMudou(e);
    }
    QList<QStringList>* m_tocadas;
    bool m_disponivel;
    QMediaPlayer::State m_estado = QMediaPlayer::StoppedState;
};

struct gravacaoPrevias {
    QList<QStringList> tocadas;
    QPointer<tocadorListaGravador> ultimo;
    bool disponivel = true;  // false: a computer without any media service

    gravacaoPrevias()
    {
        tocadorLista::instalarFabrica([this](QObject* pai) {
            auto* t = new tocadorListaGravador(pai, &tocadas, disponivel);
            ultimo = t;
            return t;
        });
    }
    ~gravacaoPrevias() { tocadorLista::instalarFabrica({}); }
    gravacaoPrevias(const gravacaoPrevias&) = delete;
    gravacaoPrevias& operator=(const gravacaoPrevias&) = delete;
};
