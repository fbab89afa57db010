#include "net/leitorlista.h"

#include <cstring>

#include "base/sdebug.h"
#include "net/fontebytes.h"

#define LLOG(nivel, ...) SLOG_EM(m_nomeLog.constData(), nivel, __VA_ARGS__)

namespace {

// Why an element cannot be the next one of its list, or null when it can (see the header).
const char* motivoForaDePasso(int anterior, uint8_t tag, int tamanho, int quantidade, const destinoLista* d, int n)
{
    if (tag <= anterior)
        return "tag repetida ou fora de ordem";
    if (tag >= qMax(quantidade, n))
        return "tag que a lista não tem";
    if (tag < n && d[tag].fixo && tamanho != d[tag].capacidade)
        return "largura que o campo não admite";
    return nullptr;
}

// Tag k goes to destination k; tags without one, or with a null one, are read and dropped.
const destinoLista* destinoDe(const destinoLista* d, int n, uint8_t tag)
{
    return tag < n && d[tag].ptr ? &d[tag] : nullptr;
}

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

void leitorLista::elementoForaDePasso(const char* onde, int elemento, uint8_t tag, int tamanho, const char* motivo)
{
    LLOG(LOG_ERRO, " %s fora de passo no elemento %d (tag %u, %d bytes): %s", onde, elemento, tag, tamanho, motivo);
    m_foraDePasso = true;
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
    int guardados = 0;
    int anterior = -1;
    for (int e = 0; e < quantidade; ++e) {
        uint8_t cab[3];
        if (leia(cab, 3) != 3)
            return guardados;
        const uint8_t tag = cab[0];
        const int tamanho = cab[1] | (cab[2] << 8);
        if (const char* motivo = motivoForaDePasso(anterior, tag, tamanho, quantidade, d, n)) {
            elementoForaDePasso("lista", e, tag, tamanho, motivo);
            return guardados;
        }
        anterior = tag;
        const destinoLista* destino = destinoDe(d, n, tag);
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
    if (!lerValorArray(tamanho)) {
        if (!m_foraDePasso)
            LLOG(LOG_REDE, " %s", SL1(QStringLiteral("Erro ao obter tamanho do parâmetro.")));
        return 0xFF;
    }
    m_fim = tamanho;
    return tag;
}

// The bytes come in as the checks need them, as many at a time as have arrived: the layout
// that cannot be an array is found without waiting for the rest its length claims.
bool leitorLista::lerValorArray(int tamanho)
{
    uint8_t* b = m_buffer.get();
    int lidos = 0;
    // 1 once the value's first `ate` bytes are in; 0 when `ate` passes the value; -1 when the
    // stream ended first.
    const auto garantir = [&](int ate) {
        if (ate > tamanho)
            return 0;
        if (ate <= lidos)
            return 1;
        const qint64 mais = qMax<qint64>(ate - lidos, qMin<qint64>(tamanho - lidos, m_fonte.disponiveis()));
        if (leia(b + lidos, mais) != mais)
            return -1;
        lidos += static_cast<int>(mais);
        return 1;
    };
    const auto falha = [this](int r, const char* motivo) {
        if (r == 0)
            inconsistente(motivo);
        return false;
    };
    if (tamanho == 0)
        return true;  // an empty array
    // The header is one element of tag 0: its first bytes already tell, before the others come.
    int r = 1;
    for (int i = 0; i < 4; ++i) {
        if ((r = garantir(i + 1)) < 1)
            return falha(r, "cabeçalho incompleto.");
        const bool aceito = i == 0 ? b[0] == 1 : i == 1 ? b[1] == 0 : i == 2 || (b[2] | (b[3] << 8)) <= 4;
        if (!aceito)
            return falha(0, "cabeçalho que não é de array.");
    }
    const int tamCabecalho = b[2] | (b[3] << 8);
    if ((r = garantir(4 + tamCabecalho)) < 1)
        return falha(r, "cabeçalho incompleto.");
    uint32_t linhas = 0;
    for (int i = 0; i < tamCabecalho; ++i)
        linhas |= static_cast<uint32_t>(b[4 + i]) << (8 * i);
    linhas &= 0xFFFF;
    int pos = 4 + tamCabecalho;
    for (uint32_t l = 0; l < linhas; ++l) {
        if ((r = garantir(pos + 1)) < 1)
            return falha(r, "elemento fora dos limites.");
        const int quantidade = b[pos++];
        int anterior = -1;
        for (int e = 0; e < quantidade; ++e) {
            if ((r = garantir(pos + 3)) < 1)
                return falha(r, "linha incompleta.");
            const uint8_t tag = b[pos];
            if (tag <= anterior)
                return falha(0, "tag repetida ou fora de ordem.");
            anterior = tag;
            const int tam = b[pos + 1] | (b[pos + 2] << 8);
            pos += 3;
            if ((r = garantir(pos + tam)) < 1)
                return falha(r, "linha incompleta.");
            pos += tam;
        }
    }
    if (pos != tamanho)
        return falha(0, "comprimento além das linhas.");
    return true;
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
    if (m_foraDePasso)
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
    if (m_foraDePasso)
        return -1;  // a row with an element out of step is no row, nor is anything after it
    if (m_listaCortada) {
        inconsistente("linha incompleta.");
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
    int guardados = 0;
    int anterior = -1;
    bool inteira = true;
    for (int e = 0; e < quantidade && inteira; ++e) {
        if (pos + 3 > m_fim) {
            pos = m_fim;
            inteira = false;
            break;
        }
        const uint8_t tag = buf[pos];
        const int tamanho = buf[pos + 1] | (buf[pos + 2] << 8);
        if (const char* motivo = motivoForaDePasso(anterior, tag, tamanho, quantidade, d, n)) {
            elementoForaDePasso("linha de array", e, tag, tamanho, motivo);
            inteira = false;
            break;
        }
        anterior = tag;
        pos += 3;
        if (pos + tamanho > m_fim) {
            pos = m_fim;
            inteira = false;
            break;
        }
        if (const destinoLista* destino = destinoDe(d, n, tag)) {
            const int k = cabe(*destino, tamanho);
            std::memcpy(destino->ptr, buf + pos, static_cast<size_t>(k));
            terminar(*destino, k);
            ++guardados;
        }
        pos += tamanho;
    }
    m_listaCortada = !inteira;
    if (consumidos)
        *consumidos = pos - inicio;
    return guardados;
}

bool leitorLista::passarCorpo(const formaCorpo& forma)
{
    uint32_t quantidade = 0;
    switch (forma.elementos) {
    case formaCorpo::contagem::nenhuma:
        return true;
    case formaCorpo::contagem::u8: {
        uint8_t q = 0;
        if (leia(&q, 1) != 1)
            return false;
        quantidade = q;
        break;
    }
    case formaCorpo::contagem::u32: {
        uint8_t q[4];
        if (leia(q, 4) != 4)
            return false;
        quantidade = q[0] | (q[1] << 8) | (q[2] << 16) | (static_cast<uint32_t>(q[3]) << 24);
        break;
    }
    }
    // A list's tags grow; the elements of an array answer may all carry the same one.
    int anterior = 0;
    uint32_t bloco = 0;
    for (uint32_t e = 0; e < quantidade; ++e) {
        uint8_t cab[3];
        if (leia(cab, 3) != 3)
            return false;
        const int tamanho = cab[1] | (cab[2] << 8);
        if (cab[0] < anterior || (cab[0] == forma.tagBloco && tamanho != 4)) {
            elementoForaDePasso("corpo descartado", static_cast<int>(e), cab[0], tamanho,
                                cab[0] < anterior ? "tag fora de ordem" : "largura que o campo não admite");
            return false;
        }
        anterior = cab[0];
        if (cab[0] == forma.tagBloco) {
            uint8_t v[4];
            if (leia(v, 4) != 4)
                return false;
            bloco = v[0] | (v[1] << 8) | (v[2] << 16) | (static_cast<uint32_t>(v[3]) << 24);
        } else if (!descartar(tamanho)) {
            return false;
        }
    }
    return descartar(bloco);
}
