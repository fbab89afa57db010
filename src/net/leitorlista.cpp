#include "net/leitorlista.h"

#include <cstring>

#include "base/sdebug.h"
#include "net/fontebytes.h"

#define LLOG(nivel, ...) SLOG_EM(m_nomeLog.constData(), nivel, __VA_ARGS__)

namespace {

// Destinations are matched by ascending tag: a skipped tag leaves its destination alone, and
// a tag lower than the current position (or past the last destination) ends the matching, so
// that element and every later one are dropped.
class casadorTags
{
public:
    casadorTags(const destinoLista* d, int n) : m_d(d), m_n(n), m_aberto(n > 0) {}

    // Where the value of an element with this tag goes; null when it is dropped.
    const destinoLista* destino(uint8_t tag)
    {
        while (m_aberto && m_p != tag)
            if (++m_p >= m_n)
                m_aberto = false;
        if (!m_aberto || !m_d[m_p].ptr)
            return nullptr;
        return &m_d[m_p];
    }

private:
    const destinoLista* m_d;
    int m_n;
    int m_p = 0;
    bool m_aberto;
};

// Bytes of a value that fit the destination.
int cabe(const destinoLista& d, int tamanho)
{
    const int capacidade = d.texto ? d.capacidade - 1 : d.capacidade;
    return qBound(0, tamanho, capacidade);
}

void terminar(const destinoLista& d, int copiados)
{
    if (d.texto && copiados < d.capacidade)
        static_cast<char*>(d.ptr)[copiados] = '\0';
}

}  // namespace

leitorLista::leitorLista(fonteBytes& fonte)
    : m_fonte(fonte), m_buffer(new uint8_t[kTamBuffer])
{
}

leitorLista::~leitorLista() = default;

qint64 leitorLista::leia(void* destino, qint64 n)
{
    if (n <= 0)
        return 0;
    const qint64 lidos = m_fonte.leia(destino, n);
    if (lidos < n)
        m_falhou = true;
    return lidos;
}

bool leitorLista::descartar(qint64 n)
{
    char lixo[4096];
    while (n > 0) {
        const qint64 parte = qMin<qint64>(n, sizeof lixo);
        if (leia(lixo, parte) != parte)
            return false;
        n -= parte;
    }
    return true;
}

bool leitorLista::larguraAceita(const destinoLista& d, uint8_t tag, int tamanho)
{
    if (!d.fixo || tamanho == d.capacidade)
        return true;
    LLOG(LOG_REDE, " parâmetro %u com %d bytes onde cabem %d: descartado", tag, tamanho, d.capacidade);
    if (m_larguraErrada < 0)
        m_larguraErrada = tag;
    return false;
}

void leitorLista::inconsistente(const char* motivo)
{
    LLOG(LOG_REDE, " Array inconsistente: %s", motivo);
    m_foraDePasso = true;
    m_cursor = m_fim;
}

bool leitorLista::lerValor(const destinoLista* d, int tamanho)
{
    if (!d)
        return descartar(tamanho);
    const int k = cabe(*d, tamanho);
    if (leia(d->ptr, k) != k)
        return false;
    terminar(*d, k);
    return descartar(tamanho - k);
}

int leitorLista::parser(const destinoLista* d, int n)
{
    LLOG(LOG_REDE, "parser()");
    uint8_t quantidade = 0;
    if (leia(&quantidade, 1) != 1)
        return 0;
    if (quantidade == 0) {
        LLOG(LOG_REDE, " %s", SL1(QStringLiteral("não existem parâmetros")));
        return 0;
    }
    casadorTags casador(d, n);
    int guardados = 0;
    for (int e = 0; e < quantidade; ++e) {
        uint8_t cab[3];
        if (leia(cab, 3) != 3)
            return guardados;
        const int tamanho = cab[1] | (cab[2] << 8);
        const destinoLista* destino = casador.destino(cab[0]);
        if (destino && !larguraAceita(*destino, cab[0], tamanho))
            destino = nullptr;
        if (!lerValor(destino, tamanho))
            return guardados;
        if (destino)
            ++guardados;
    }
    return guardados;
}

uint8_t leitorLista::parser_array()
{
    m_inicio = m_fim = m_cursor = 0;
    m_linhas = m_linhasLidas = 0;
    uint8_t tag = 0;
    if (leia(&tag, 1) != 1) {
        LLOG(LOG_REDE, " %s", SL1(QStringLiteral("Erro ao obter parâmetro.")));
        return 0xFF;
    }
    uint8_t tam[2];
    if (leia(tam, 2) != 2) {
        LLOG(LOG_REDE, " %s", SL1(QStringLiteral("Erro ao obter tamanho do parâmetro.")));
        return 0xFF;
    }
    const int tamanho = tam[0] | (tam[1] << 8);
    if (leia(m_buffer.get(), tamanho) != tamanho) {
        LLOG(LOG_REDE, " %s", SL1(QStringLiteral("Erro ao obter tamanho do parâmetro.")));
        return 0xFF;
    }
    m_fim = tamanho;
    return tag;
}

uint16_t leitorLista::iniciarLeituraArray(int inicio)
{
    m_cursor = inicio;
    m_linhasLidas = 0;
    m_linhas = 0;
    const qint64 i = inicio;
    if (m_fim <= m_inicio || i < m_inicio || i >= m_fim) {
        m_cursor = m_fim;
        return 0;
    }
    // Bytes that do not hold even the row count's element are not an array.
    if (i + 4 > m_fim) {
        inconsistente("cabeçalho incompleto.");
        return 0;
    }
    const uint8_t* p = m_buffer.get() + inicio;
    const int tamanho = p[2] | (p[3] << 8);
    if (tamanho > 4 || i + 4 + tamanho > m_fim) {
        inconsistente("cabeçalho incompleto.");
        return 0;
    }
    uint32_t valor = 0;
    for (int b = 0; b < tamanho; ++b)
        valor |= static_cast<uint32_t>(p[4 + b]) << (8 * b);
    m_linhas = static_cast<uint16_t>(valor);
    m_cursor = inicio + 4 + tamanho;
    return static_cast<uint16_t>(m_linhas);
}

int leitorLista::get_next_element(const destinoLista* d, int n)
{
    if (m_linhasLidas >= m_linhas)
        return -1;
    if (m_foraDePasso || m_larguraErrada >= 0)
        return -1;
    // More rows announced than the array holds, or a row running past its end: the length
    // that brought these bytes was not this array's.
    if (m_cursor < m_inicio || m_cursor >= m_fim) {
        inconsistente("elemento fora dos limites.");
        return -1;
    }
    int consumidos = 0;
    const int guardados = parserMemoria(m_cursor, &consumidos, d, n);
    ++m_linhasLidas;
    m_cursor += consumidos;
    if (m_listaCortada) {
        inconsistente("linha incompleta.");
        return -1;
    }
    // A row with a number of the wrong width is no row, nor is anything after it.
    if (m_larguraErrada >= 0) {
        m_cursor = m_fim;
        return -1;
    }
    return guardados;
}

int leitorLista::parserMemoria(int inicio, int* consumidos, const destinoLista* d, int n)
{
    if (consumidos)
        *consumidos = 0;
    m_listaCortada = true;
    if (inicio < m_inicio || inicio >= m_fim)
        return 0;
    const uint8_t* buf = m_buffer.get();
    int pos = inicio;
    const int quantidade = buf[pos++];
    casadorTags casador(d, n);
    int guardados = 0;
    for (int e = 0; e < quantidade; ++e) {
        if (pos + 3 > m_fim) {
            pos = m_fim;
            break;
        }
        const uint8_t tag = buf[pos];
        const int tamanho = buf[pos + 1] | (buf[pos + 2] << 8);
        pos += 3;
        if (pos + tamanho > m_fim) {
            pos = m_fim;
            break;
        }
        const destinoLista* destino = casador.destino(tag);
        if (destino && larguraAceita(*destino, tag, tamanho)) {
            const int k = cabe(*destino, tamanho);
            std::memcpy(destino->ptr, buf + pos, static_cast<size_t>(k));
            terminar(*destino, k);
            ++guardados;
        }
        pos += tamanho;
        if (e == quantidade - 1)
            m_listaCortada = false;
    }
    if (quantidade == 0)
        m_listaCortada = false;
    if (consumidos)
        *consumidos = pos - inicio;
    return guardados;
}
