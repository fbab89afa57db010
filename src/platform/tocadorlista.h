#pragma once
// Spoken previews: a list of sound files played once, in order, at full volume. Qt Multimedia
// plays them; tests install a factory whose players only record. A file that cannot be played
// is logged with its name and ends the list, so the caller gets the stopped state back.
#include <QMediaPlayer>
#include <QObject>
#include <QStringList>
#include <functional>

class QMediaPlaylist;

class tocadorLista : public QObject
{
    Q_OBJECT
public:
    using fabrica = std::function<tocadorLista*(QObject* pai)>;

    explicit tocadorLista(QObject* pai) : QObject(pai) {}
    // A player of the installed kind, owned by `pai`.
    static tocadorLista* criar(QObject* pai);
    // Tests only; an empty factory brings Qt Multimedia back.
    static void instalarFabrica(fabrica f);

    // False when this computer has no media service at all.
    virtual bool disponivel() const = 0;
    virtual void tocar(const QStringList& arquivos) = 0;
    virtual QMediaPlayer::State estado() const = 0;

signals:
    void estadoMudou(QMediaPlayer::State estado);
};

class tocadorListaQt : public tocadorLista
{
    Q_OBJECT
public:
    explicit tocadorListaQt(QObject* pai);

    bool disponivel() const override;
    void tocar(const QStringList& arquivos) override;
    QMediaPlayer::State estado() const override;

private:
    void falhou(const QString& arquivo, const QString& erro);

    QMediaPlayer* m_player;
    QMediaPlaylist* m_lista;
};
