#pragma once
// The disconnect log: one line recording why and when the last session ended, written when a
// session ends without the user's asking and sent to the service after the next login. One
// file per login, in the working directory, written and read as UTF-8.
#include <QString>
#include <cstdint>

struct registroDesconexao {
    QString usuario;
    QString login;
    uint32_t comando = 0;  // code of the last frame of the main connection
    uint32_t evento = 0;   // code of the last frame of the events connection
    QString data;          // local time of writing, "yyyy-MM-dd hh:mm"
    uint32_t motivo = 0;   // sum of the socket errors seen
    QString ipLocal;

    bool operator==(const registroDesconexao& o) const;
};

class arquivoDesconexao
{
public:
    // The file of a login: its name made safe for the file system, plus ".log".
    static QString nomeArquivo(const QString& login);

    static QString linha(const registroDesconexao& r);
    // A line back into its fields; anything but seven fields gives empty texts and zeros.
    static registroDesconexao interpretar(const QString& linha);

    // Replaces the login's file with the record; false when it cannot be written.
    static bool gravar(const QString& login, const registroDesconexao& r);
    // The login's record; empty when the file is missing or unreadable.
    static registroDesconexao ler(const QString& login);
};
