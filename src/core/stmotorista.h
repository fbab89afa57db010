#pragma once
// One driver of the service's register, carried whole between the register window, the record
// editor and the save request. A blank record (id 0) is a driver not stored yet.
#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <cstdint>

struct stMotorista {
    uint32_t motooid = 0;
    QString motonome;
    uint8_t mototp_mot = 0;    // 'A' Agregado, 'T' Terceiro, 'F' Funcionário
    QString motodt_contratacao;  // "yyyy-MM-dd"
    uint8_t mototp_chave = 0;  // Brazil: 'R' RG, 'F' CPF, 'C' CNH; Argentina: 'C'
    QString motochave;         // a CPF without its punctuation
    QString mototp_cnh;
    QString motodt_cnhvenc;    // "yyyy-MM-dd"
    QString motofone;
    QString motocel;
    uint32_t motofilioid = 0;
    uint32_t motomogroid = 0;
    uint64_t motochaveirooid = 0;
    uint32_t motologin = 0;    // 999999 for the generic driver
    uint32_t motosenha = 0;    // 0 to 65535; a secret: never logged
    QPixmap pixImg;
    QByteArray fotoRecebida;   // the photo's file as the service sent it, while it is not replaced
    uint8_t motoGenerico = 0;
    uint32_t motopaisid = 0;   // 1 Brasil, 2 Argentina
    QString data_invalidacao;  // empty while the driver is active
    uint32_t invalidacao = 0;  // to send: 0 nothing, 1 inactivate, 2 reactivate

    // The photo as a file image, written into `bytes`: the bytes received when the photo was
    // not replaced (encoding it again loses quality at every save), else JPEG; nothing for a
    // null photo.
    void fotoJpg(QByteArray& bytes) const;
};
