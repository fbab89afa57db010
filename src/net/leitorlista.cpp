#include "net/leitorlista.h"

#include <cstring>

#include "base/sdebug.h"
#include "net/fontebytes.h"
#include "net/regraquadro.h"

#define LLOG(nivel, ...) SLOG_EM(m_nomeLog.constData(), nivel, __VA_ARGS__)

namespace {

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

qint64 leitorLista::ler(void* destino, qint64 n)
{
    if (n <= 0)
        return 0;
    const qint64 lidos = m_fonte.leia(destino, n);
    if (lidos > 0)
        m_corpo.consumir(static_cast<const uint8_t*>(destino), lidos);
    if (lidos < n) {
        if (m_quadroInteiro) {
            LLOG(LOG_ERRO, " leitura de %lld bytes além do fim do quadro", static_cast<long long>(n - qMax<qint64>(lidos, 0)));
            m_foraDePasso = true;
        } else {
            m_falhou = true;
        }
    }
    return lidos;
}

qint64 leitorLista::leia(void* destino, qint64 n)
{
    return m_recusado ? 0 : ler(destino, n);
}

bool leitorLista::pular(qint64 n)
{
    char lixo[4096];
    while (n > 0) {
        const qint64 parte = qMin<qint64>(n, sizeof lixo);
        if (ler(lixo, parte) != parte)
            return false;
        n -= parte;
    }
    return true;
}

bool leitorLista::descartar(qint64 n)
{
    return !m_recusado && pular(n);
}

void leitorLista::limparFalha()
{
    m_falhou = m_foraDePasso = m_recusado = false;
    m_tagRecusada = -1;
    m_corpo.iniciar(formaCorpo{formaCorpo::contagem::nenhuma, -1});
}

bool leitorLista::passarResto()
{
    uint8_t lixo[4096];
    while (!m_corpo.completo() && !m_corpo.motivo()) {
        const qint64 n = qMin<qint64>(m_corpo.aPedir(), sizeof lixo);
        if (ler(lixo, n) != n)
            return false;
    }
    if (const char* motivo = m_corpo.motivo()) {
        elementoForaDePasso("corpo descartado", static_cast<int>(m_corpo.elementosLidos()), m_corpo.ultimaTag(),
                            m_corpo.tamanhoUltimo(), motivo);
        return false;
    }
    return true;
}

void leitorLista::recusar(int tag)
{
    LLOG(LOG_REDE, " parâmetro %d com largura que o campo não admite: quadro recusado", tag);
    passarResto();
    m_recusado = true;
    m_tagRecusada = tag;
}

void leitorLista::fimDoArray()
{
    LLOG(LOG_REDE, " %s", regraQuadro::arrayInconsistente());
    m_cursor = m_fim;
    m_linhas = m_linhasLidas;  // said once: the next call is the plain end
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
        return pular(tamanho);
    const int k = cabe(*d, tamanho);
    if (ler(d->ptr, k) != k)
        return false;
    terminar(*d, k);
    return pular(tamanho - k);
}

int leitorLista::parser(const destinoLista* d, int n)
{
    if (n > int(corpoQuadro::kTagsLista))
        LLOG(LOG_ERRO, " %d destinos numa lista: o quadro só deixa passar %u tags", n, corpoQuadro::kTagsLista);
    LLOG(LOG_REDE, "parser()");
    if (m_recusado)
        return 0;
    uint8_t quantidade = 0;
    if (ler(&quantidade, 1) != 1)
        return 0;
    if (quantidade == 0) {
        LLOG(LOG_REDE, " %s", SL1(QStringLiteral("não existem parâmetros")));
        return 0;
    }
    int guardados = 0;
    int anterior = -1;
    int recusada = -1;  // after a value of the wrong width the list is read on, and nothing kept
    for (int e = 0; e < quantidade; ++e) {
        uint8_t cab[3];
        if (ler(cab, 3) != 3)
            return guardados;
        const uint8_t tag = cab[0];
        const int tamanho = cab[1] | (cab[2] << 8);
        const regraQuadro::avaliacao a = regraQuadro::elemento(anterior, tag, tamanho, quantidade, d, n);
        if (a.v == regraQuadro::veredito::foraDePasso) {
            elementoForaDePasso("lista", e, tag, tamanho, a.motivo);
            return guardados;
        }
        anterior = tag;
        if (a.v == regraQuadro::veredito::recusado && recusada < 0)
            recusada = tag;
        const destinoLista* destino = recusada < 0 ? destinoDe(d, n, tag) : nullptr;
        if (!lerValor(destino, tamanho))
            return guardados;
        if (destino)
            ++guardados;
    }
    if (recusada >= 0) {
        recusar(recusada);
        return 0;
    }
    return guardados;
}

uint8_t leitorLista::parser_array()
{
    m_inicio = m_fim = m_cursor = 0;
    m_linhas = m_linhasLidas = 0;
    if (m_recusado)
        return 0xFF;
    uint8_t tag = 0;
    if (ler(&tag, 1) != 1) {
        LLOG(LOG_REDE, " %s", SL1(QStringLiteral("Erro ao obter parâmetro.")));
        return 0xFF;
    }
    uint8_t tam[2];
    if (ler(tam, 2) != 2) {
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
// that cannot be an array is found without waiting for the rest its length claims. Rows the
// value does not hold whole are the array's own fault, in step; bytes past its announced rows
// that are no whole rows show a length that took what was not this array's.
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
        if (ler(b + lidos, mais) != mais)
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
    // One row from `pos`: 1 whole, 0 running past the value's end, -1 stream ended, -2 a tag
    // that does not grow.
    const auto linha = [&]() {
        if (garantir(pos + 1) < 1)
            return -1;
        const int quantidade = b[pos++];
        int anterior = -1;
        for (int e = 0; e < quantidade; ++e) {
            if (pos + 3 > tamanho)
                return 0;
            if (garantir(pos + 3) < 1)
                return -1;
            const uint8_t tag = b[pos];
            if (tag <= anterior)
                return -2;
            anterior = tag;
            const int tam = b[pos + 1] | (b[pos + 2] << 8);
            pos += 3;
            if (pos + tam > tamanho)
                return 0;
            if (garantir(pos + tam) < 1)
                return -1;
            pos += tam;
        }
        return 1;
    };
    for (uint32_t l = 0; l < linhas && pos < tamanho; ++l) {
        const int lida = linha();
        if (lida == -2)
            return falha(0, "tag repetida ou fora de ordem.");
        if (lida < 0)
            return false;
        if (lida == 0)  // the row runs past the value: the array ends inside it
            return garantir(tamanho) == 1;
    }
    while (pos < tamanho) {
        const int lida = linha();
        if (lida == -2)
            return falha(0, "tag repetida ou fora de ordem.");
        if (lida < 0)
            return false;
        if (lida == 0)
            return falha(0, "comprimento além das linhas.");
    }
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
    if (m_foraDePasso || m_recusado)
        return -1;
    if (m_linhasLidas >= m_linhas)
        return -1;
    // More rows announced than the array holds: the array's own length says where it ends.
    if (m_cursor < m_inicio || m_cursor >= m_fim) {
        fimDoArray();
        return -1;
    }
    int consumidos = 0;
    const int guardados = parserMemoria(m_cursor, &consumidos, d, n);
    ++m_linhasLidas;
    m_cursor += consumidos;
    if (m_foraDePasso || m_recusado)
        return -1;  // a row out of step, or with a value refused, is no row
    // What a cut row stored is partly the previous row's: it is not a row, and the array ends.
    if (m_listaCortada) {
        fimDoArray();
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
    int recusada = -1;
    bool inteira = true;
    for (int e = 0; e < quantidade && inteira; ++e) {
        if (pos + 3 > m_fim) {
            pos = m_fim;
            inteira = false;
            break;
        }
        const uint8_t tag = buf[pos];
        const int tamanho = buf[pos + 1] | (buf[pos + 2] << 8);
        const regraQuadro::avaliacao a = regraQuadro::elemento(anterior, tag, tamanho, quantidade, d, n);
        if (a.v == regraQuadro::veredito::foraDePasso) {
            elementoForaDePasso("linha de array", e, tag, tamanho, a.motivo);
            inteira = false;
            break;
        }
        anterior = tag;
        if (a.v == regraQuadro::veredito::recusado && recusada < 0)
            recusada = tag;
        pos += 3;
        if (pos + tamanho > m_fim) {
            pos = m_fim;
            inteira = false;
            break;
        }
        if (const destinoLista* destino = recusada < 0 ? destinoDe(d, n, tag) : nullptr) {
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
    if (recusada >= 0 && !m_foraDePasso) {
        recusar(recusada);
        return 0;
    }
    return guardados;
}
