#pragma once
// The per-user secret key that protects the secrets kept in the settings. It lives in the
// desktop keyring where one answers, otherwise in a file beside the settings that only the
// user can read (mode 0600). Created on first use and kept for the rest of the process.
#include <QByteArray>
#include <QString>
#include <functional>

class chaveUsuario
{
public:
    static constexpr int kTamanho = 32;

    // The key; empty when neither the keyring nor the file can give or keep one.
    static QByteArray obter();

    // Where the key comes from, replaceable by tests (an empty function restores the default).
    using fonte = std::function<QByteArray()>;
    static void definirFonte(fonte f);
    // Forgets the key read so far, so the next obter() asks again.
    static void esquecer();

    // The key file used when no keyring answers.
    static QString caminhoArquivo();

    // The longest wait for the keyring, so a desktop without a secret service never hangs.
    static constexpr int kEsperaChaveiroMs = 3000;

private:
    static QByteArray obterPadrao();
};
