/*
 * Turns a password into storable text and back with libsodium's secretbox, which both hides the
 * bytes and detects any change to them. Both directions take their key from one helper, which
 * starts the library first and reports failure through an integer code, 0 meaning none. The binary
 * form is nonce, then authentication tag and cipher text. An empty result stands for empty input
 * and for failure alike; the warning line carries the code.
 */
#include "platform/protecaosenha.h"

#include <QByteArray>
#include <QDebug>
#include <sodium.h>

#include "platform/chaveusuario.h"

namespace {

// Why a protection failed, in the warning line.
enum erroProtecao { semBiblioteca = 1, semChave = 2, textoCurto = 3, naoAutentica = 4 };

// Writes `erro` only on failure, so callers must pass it in as 0.
QByteArray chave(int& erro)
{
    // Repeated calls are harmless: sodium_init gives 1 when already started, and only a negative
    // value is a failure.
    if (sodium_init() < 0) {
        erro = semBiblioteca;
        return QByteArray();
    }
    const QByteArray k = chaveUsuario::obter();
    // Secretbox reads exactly this many bytes through a bare pointer, so a key of another size
    // must not reach it.
    if (k.size() != crypto_secretbox_KEYBYTES)
        erro = semChave;
    return k.size() == crypto_secretbox_KEYBYTES ? k : QByteArray();
}

} // namespace

QString criptografarSenhaProxy(const QString& senha)
{
    if (senha.isEmpty())
        return QString();
    int erro = 0;
    const QByteArray k = chave(erro);
    if (k.isEmpty()) {
        qWarning() << "[ProxyCrypto] Falha ao criptografar senha do proxy (DPAPI), erro:" << erro;
        return QString();
    }
    const QByteArray claro = senha.toUtf8();
    // An 8-byte password needs 24 + 16 + 8 = 48 bytes, which become 64 Base64 characters.
    QByteArray saida(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + claro.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(saida.data());
    // A nonce must not repeat under one key; a fresh random one also makes equal passwords give
    // different texts.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(claro.constData()),
                          static_cast<unsigned long long>(claro.size()), nonce,
                          reinterpret_cast<const unsigned char*>(k.constData()));
    return QString::fromLatin1(saida.toBase64());
}

QString descriptografarSenhaProxy(const QString& armazenada)
{
    if (armazenada.isEmpty())
        return QString();
    const QByteArray blob = QByteArray::fromBase64(armazenada.toLatin1());
    if (blob.isEmpty())
        return QString();
    int erro = 0;
    QByteArray k;
    // Below 40 bytes the unsigned subtractions further down would wrap round; exactly 40 is an
    // empty plain text.
    if (blob.size() < static_cast<int>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        erro = textoCurto;
    else
        k = chave(erro);
    QByteArray claro;
    if (!k.isEmpty()) {
        const auto* nonce = reinterpret_cast<const unsigned char*>(blob.constData());
        const auto tamCifra = static_cast<unsigned long long>(blob.size() - crypto_secretbox_NONCEBYTES);
        claro.resize(static_cast<int>(tamCifra - crypto_secretbox_MACBYTES));
        // The tag is checked here: a wrong key or one altered byte gives non-zero.
        if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(claro.data()),
                                       nonce + crypto_secretbox_NONCEBYTES, tamCifra, nonce,
                                       reinterpret_cast<const unsigned char*>(k.constData())) != 0)
            erro = naoAutentica;
    }
    if (erro != 0) {
        qWarning() << "[ProxyCrypto] Falha ao descriptografar senha do proxy (DPAPI), erro:" << erro;
        return QString();
    }
    return QString::fromUtf8(claro);
}
