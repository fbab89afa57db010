#pragma once
// Alarm sounds: one file played once, asynchronously, through the platform's audio; a file
// that is missing, is no regular file of a sound's size, or cannot be played fails silently
// (logged). Tests install a recorder instead.
#include <QString>

class tocadorSom
{
public:
    virtual ~tocadorSom() = default;
    virtual void tocar(const QString& arquivo) = 0;
};

// Qt Multimedia: the sound already playing is not stopped.
class tocadorSomQt : public tocadorSom
{
public:
    void tocar(const QString& arquivo) override;
};
