// Feeds arbitrary bytes to the client the way the service's connection does. Frames with an
// "A", "N", "E" or "K" header go whole through a main connection reading from memory into the
// response dispatcher, so every answer, refusal and event handler reads fuzzed values and writes
// them to a real store (answers and refusals with a ticket of 0x8000 or more count as unasked:
// they are passed over unread). Frames with an "l" header go to the list reader alone and "r" to the
// array reader, which check the readers' own promises on the way (texts stay terminated, row
// loops end, nothing is written past a destination); the letters after a "P" header go to the
// list packer. Like a connection, the loop takes each frame with its reader's faults cleared,
// and ends the input where a frame leaves the stream out of step or cut: nothing after it can
// be read as frames. Every frame consumes its bytes; one that consumes none is a fault.
#include <QApplication>
#include <QByteArray>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "net/fontebytes.h"
#include "net/leitorlista.h"
#include "net/montadorlista.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"

namespace {

void exigir(bool condicao)
{
    if (!condicao)
        __builtin_trap();
}

// Destinations of several widths between guard bytes that must stay untouched.
struct destinos {
    uint8_t guarda1[8];
    char texto[16];
    uint8_t guarda2[8];
    uint32_t u32 = 0;
    uint8_t u8 = 0;
    double real = 0;
    uint64_t u64 = 0;
    uint8_t guarda3[8];

    destinos()
    {
        std::memset(guarda1, 0xA5, sizeof guarda1);
        std::memset(texto, 0, sizeof texto);
        std::memset(guarda2, 0xA5, sizeof guarda2);
        std::memset(guarda3, 0xA5, sizeof guarda3);
    }
    void conferir() const
    {
        for (int i = 0; i < 8; ++i)
            exigir(guarda1[i] == 0xA5 && guarda2[i] == 0xA5 && guarda3[i] == 0xA5);
        exigir(std::memchr(texto, 0, sizeof texto) != nullptr);
    }
};

void lerLista(leitorLista& l)
{
    destinos d;
    const int n = l.parser({texto(d.texto), campo(d.u32), nada(), campo(d.u8), campo(d.real), campo(d.u64)});
    exigir(n >= 0);
    d.conferir();
}

void lerArrays(leitorLista& l, uint16_t deslocamento)
{
    uint8_t arrays = 0;
    if (l.leia(&arrays, 1) != 1)
        return;
    for (int a = 0; a < arrays; ++a) {
        if (l.parser_array() == 0xFF)
            return;
        const int linhas = l.iniciarLeituraArray();
        destinos d;
        int lidas = 0;
        while (l.get_next_element({campo(d.u32), texto(d.texto), campo(d.u8)}) >= 0) {
            d.conferir();
            exigir(++lidas <= linhas);
        }
        // Lists anywhere in (or outside) the array must stay within it.
        int consumidos = -1;
        l.parserMemoria(deslocamento, &consumidos, nullptr, 0);
        exigir(consumidos == 0 || deslocamento + consumidos <= l.fimArray());
        l.iniciarLeituraArray(deslocamento);
        while (l.get_next_element({campo(d.u64)}) >= 0)
            d.conferir();
    }
}

void empacotar(leitorLista& l)
{
    char formato[17] = {0};
    if (l.leia(formato, 16) != 16)
        return;
    const valorParametro valores[] = {1u, 0, "texto", 1, QByteArray(40, 'x'), 2, 3, 2.5, 4, -1, 5, 6, 7, 8, 9, 10};
    uint8_t saida[64 + 8];
    std::memset(saida + 64, 0xA5, 8);
    for (auto modo : {montadorLista::tags::explicitas, montadorLista::tags::posicionais}) {
        const int n = montadorLista::montar(formato, saida, 64, true, valores, 16, modo);
        exigir(n <= 64);
        for (int i = 64; i < 72; ++i)
            exigir(saida[i] == 0xA5);
    }
}

// Boxes and file dialogs answered at once with their defaults.
class apresentadorMudo : public apresentador
{
public:
    QMessageBox::StandardButton mensagem(QMessageBox::Icon, QWidget*, const QString&, const QString&,
                                         QMessageBox::StandardButtons, QMessageBox::StandardButton padrao) override
    {
        return padrao;
    }
    QString abrirArquivo(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
    QString salvarArquivo(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
    QString escolherPasta(QWidget*, const QString&, const QString&) override { return QString(); }
    bool mensagemComMarca(const QPixmap&, QWidget*, const QString&, const QString&, const QString&) override
    {
        return false;
    }
    void sobre(QWidget*, const QString&, const QString&) override {}
};

// The client's side of one session, built once and never taken down (Qt's own statics go
// first at exit): the hub with its store, the dispatcher and a main connection that reads
// from memory.
struct sessao {
    std::unique_ptr<QApplication> app;
    cliConf conf;
    comandos cmds{nullptr, &conf};
    tcpClient conexao{nullptr, &conf, &cmds, tcpClient::principal, nullptr};

    static std::unique_ptr<QApplication> aplicacao()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        SDebug::instancia().iniciaDebug(0, QString());
        static int argc = 1;
        static char nome[] = "fuzz_quadros";
        static char* argv[] = {nome, nullptr};
        return std::make_unique<QApplication>(argc, argv);
    }
    sessao() : app(aplicacao())
    {
        conf.setApresentador(std::make_unique<apresentadorMudo>());
        conf.iniciarBd();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    static sessao* const s = new sessao;  // lives to the end of the process, still reachable
    const QByteArray entrada(reinterpret_cast<const char*>(dados), static_cast<int>(qMin<size_t>(tamanho, 1 << 20)));
    fonteMemoria fonte(entrada);
    leitorLista leitor(fonte);
    s->conexao.usarFonte(fonte);
    while (fonte.restantes() >= 5) {
        const qint64 inicio = fonte.posicao();
        // After each frame: a frame that consumed nothing would be read again for ever; one
        // that lost the stream ends the input.
        const auto seguir = [&](bool streamPerdido) {
            exigir(fonte.posicao() > inicio);
            return !streamPerdido;
        };
        const char tipo = entrada.at(int(inicio));
        switch (tipo) {
        case 'A':
        case 'N': {
            // Answers of tickets below 0x8000 were asked for, so their handlers read them; the
            // others are nobody's and are passed over unread.
            const int p = int(inicio);
            const auto u16 = [&](int i) { return uint16_t(uint8_t(entrada.at(i)) | (uint8_t(entrada.at(i + 1)) << 8)); };
            if (u16(p + 3) < 0x8000)
                s->conexao.aguardarResposta(u16(p + 1), u16(p + 3));
            s->conexao.lerQuadro();
            if (!seguir(s->conexao.leituraPerdida()))
                return 0;
            continue;
        }
        case 'E':
        case 'K':
            s->conexao.lerQuadro();
            if (!seguir(s->conexao.leituraPerdida()))
                return 0;
            continue;
        default:
            break;
        }
        // A refusal leaves the reader reading nothing: it holds for its own frame only.
        leitor.limparFalha();
        uint8_t cab[5];
        leitor.leia(cab, 5);
        const uint16_t ticket = static_cast<uint16_t>(cab[3] | (cab[4] << 8));
        switch (tipo) {
        case 'l':
            lerLista(leitor);
            break;
        case 'r':
            lerArrays(leitor, ticket);
            break;
        case 'P':
            empacotar(leitor);
            break;
        default:
            return 0;  // an unknown frame: the connection drops the rest
        }
        if (!seguir(leitor.foraDePasso() || leitor.perdido()))
            return 0;
    }
    return 0;
}
