// Feeds arbitrary bytes to the frame readers the way a connection does: 5-byte headers, then
// a list for answers and refusals, arrays for events, one byte for keep-alive answers; the
// letters after a "P" header go to the list packer. Checks the readers' own promises on the
// way (texts stay terminated, row loops end, nothing is written past a destination).
#include <QByteArray>
#include <cstdint>
#include <cstring>

#include "core/sdebug.h"
#include "net/fontebytes.h"
#include "net/leitorlista.h"
#include "net/montadorlista.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    static const bool silencio = [] {
        SDebug::instancia().iniciaDebug(0, QString());
        return true;
    }();
    (void)silencio;
    fonteMemoria fonte(QByteArray(reinterpret_cast<const char*>(dados), static_cast<int>(qMin<size_t>(tamanho, 1 << 20))));
    leitorLista leitor(fonte);
    while (fonte.restantes() >= 5) {
        uint8_t cab[5];
        leitor.leia(cab, 5);
        const uint16_t ticket = static_cast<uint16_t>(cab[3] | (cab[4] << 8));
        switch (cab[0]) {
        case 'A':
        case 'N':
            lerLista(leitor);
            break;
        case 'E':
            lerArrays(leitor, ticket);
            break;
        case 'K':
            leitor.descartar(1);
            break;
        case 'P':
            empacotar(leitor);
            break;
        default:
            return 0;  // an unknown frame: the connection drops the rest
        }
    }
    return 0;
}
