#pragma once
// The program's one logger: level-filtered lines to the screen and/or a log file.
#include <QObject>
#include <QString>
#include <cstdint>

class QFile;
class QTextStream;

// Level bits of a log line; 32 and 64 are output switches, never a line's level.
enum : uint8_t {
    LOG_ES = 1,      // entry and exit
    LOG_ERRO = 2,    // errors
    LOG_BD = 4,      // store work
    LOG_TESTE = 8,   // tests, start and end notes
    LOG_REDE = 16,   // network traffic
    LOG_ARQUIVO = 32,
    LOG_TELA = 64
};

class SDebug : public QObject
{
    Q_OBJECT
public:
    SDebug();
    ~SDebug() override;

    static SDebug& instancia();

    void iniciaDebug(uint8_t flags, const QString& arquivo);
    SDebug& operator<<(const QString& texto);
    void escreverArquivo(uint8_t nivel, const QString& texto);
    static void escreverClog(const QString& texto);

    uint8_t flags() const { return m_flags; }
    bool ativo() const { return (m_flags & (LOG_ARQUIVO | LOG_TELA)) != 0; }

    // The log call: the logger first, then where the line comes from, its level bit and a
    // printf format with its arguments.
    static void log(SDebug& d, const char* arquivo, const char* funcao, int32_t linha,
                    uint8_t nivel, const char* formato, ...)
        __attribute__((format(printf, 6, 7)));

    // Source path relative to the repository, without extension ("src/core/cliconf").
    static QByteArray arquivoFonte(const char* caminho);
    // "Class::method" out of a compiler's pretty function signature.
    static QByteArray funcaoQualificada(const char* assinatura);

private:
    uint8_t m_flags = LOG_TELA;
    QString m_arquivo;
    QFile* m_file = nullptr;
    QTextStream* m_stream = nullptr;
};

// One log line from the calling function: file, qualified name and line are taken here.
#define SLOG(nivel, ...)                                                                   \
    do {                                                                                   \
        SDebug& sdbg_ = SDebug::instancia();                                               \
        if (sdbg_.ativo())                                                                 \
            SDebug::log(sdbg_, SDebug::arquivoFonte(__FILE__).constData(),                         \
                SDebug::funcaoQualificada(__PRETTY_FUNCTION__).constData(), __LINE__,      \
                (nivel), __VA_ARGS__);                                                     \
    } while (0)

// A text argument for " %s" formats.
#define SL1(texto) (QString(texto).toLatin1().constData())

// As SLOG, under a source name the caller gives (a connection logs under its own name).
#define SLOG_EM(arquivo, nivel, ...)                                                       \
    do {                                                                                   \
        SDebug& sdbg_ = SDebug::instancia();                                               \
        if (sdbg_.ativo())                                                                 \
            SDebug::log(sdbg_, (arquivo),                                                  \
                SDebug::funcaoQualificada(__PRETTY_FUNCTION__).constData(), __LINE__,      \
                (nivel), __VA_ARGS__);                                                     \
    } while (0)
