#pragma once
// A file the operator chose, opened one way everywhere: a regular file only (a link is followed
// and its target checked; a FIFO, a device or a folder is refused), opened without waiting on a
// writer, its size checked against the limit of its kind before a byte is read, read on a
// worker when that limit is large, and a picture's dimensions taken from its header before it
// is decoded. A refusal carries a message that names the file. Files the client writes are
// checked here too: an existing target must be a regular file.
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>
#include <array>

class arquivoEscolhido
{
    Q_DECLARE_TR_FUNCTIONS(arquivoEscolhido)
public:
    // What the operator chose the file for: each kind is one row of kTipos.
    enum class tipo { rotaKml, areasTexto, pontosCsv, sequenciaMacros, fotoMotorista, som };

    struct regra {
        tipo t;
        const char* nome;  // in the log
        qint64 maximo;     // bytes on disk
        QSize figura;        // a picture's largest width and height; empty for a file that is no picture
        const char* formato;  // a picture's format, as QImageReader names it
    };
    // A KML file holds routes, each at most the 65,535 points a route keeps in order
    // (tcpClient::kMaxPontosRota; the importer asserts that the two agree). A coordinate line
    // takes about 40 bytes as My Maps writes it (indent, longitude, latitude, altitude); at a
    // generous 64 a line, the file has room for twice the longest route, rounded up to whole
    // MiB: 8 MiB. A route past the bound is then read and refused by its count, which the
    // operator can act on, rather than by the file's size.
    static constexpr qint64 kPontosRotaKml = 0xFFFF;
    static constexpr qint64 kBytesLinhaKml = 64;
    static constexpr qint64 kMiB = 1024 * 1024;
    static constexpr qint64 kMaxRotaKml = (2 * kPontosRotaKml * kBytesLinhaKml + kMiB - 1) / kMiB * kMiB;
    static_assert(kMaxRotaKml == 8 * kMiB, "the KML file limit");
    // The byte limits: the service's own where one is fixed (512 KiB), the KML route's above,
    // else what the kind plainly never needs (a 320 x 200 photo with its metadata well under
    // 2 MiB; an alarm sound, which the player loads whole, lasts seconds).
    static constexpr std::array<regra, 6> kTipos = {{
        {tipo::rotaKml, "rota KML", kMaxRotaKml, QSize(), nullptr},
        {tipo::areasTexto, "áreas", 524288, QSize(), nullptr},
        {tipo::pontosCsv, "pontos de referência", 524288, QSize(), nullptr},
        {tipo::sequenciaMacros, "sequência de macros", 524288, QSize(), nullptr},
        {tipo::fotoMotorista, "foto do motorista", 2 * 1024 * 1024, QSize(320, 200), "JPG"},
        {tipo::som, "som", 16 * 1024 * 1024, QSize(), nullptr},
    }};
    static constexpr const regra& de(tipo t)
    {
        for (const regra& r : kTipos)
            if (r.t == t)
                return r;
        return kTipos[0];
    }

    enum class falha { nenhuma, inexistente, naoComum, grande, ilegivel, figuraInvalida, figuraGrande };

    struct leitura {
        falha motivo = falha::nenhuma;
        QByteArray bytes;
        QImage figura;     // a picture's kind only, decoded once its header passed
        QString mensagem;  // why not, naming the file; empty when it was read
        bool ok() const { return motivo == falha::nenhuma; }
    };

    // Whether the file can be taken, reading nothing: for one that someone else reads later
    // (a sound the player loads).
    static leitura verificar(const QString& caminho, tipo t);
    // The checks, then the bytes. A kind whose limit is large is read on a worker while the
    // event loop turns (the caller finds its window as the loop left it); called on a worker,
    // it reads there.
    static leitura ler(const QString& caminho, tipo t);

    // A file about to be written: absent, or a regular file once links are followed (a FIFO
    // would hold the writer, a device would take the bytes as if saved). False, with the
    // message naming it, otherwise.
    static bool destinoGravavel(const QString& caminho, QString* mensagem = nullptr);

    // Reads at or below this size never leave the calling thread: they end within a few
    // milliseconds.
    static constexpr qint64 kLeituraDireta = 4 * 1024 * 1024;
};
