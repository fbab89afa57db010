#include <QThread>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <zlib.h>

#include "base/cargafatiada.h"
#include "base/sdebug.h"
#include "dispatch/descompactacao.h"

namespace {

// Bytes restored per slice: a few milliseconds of work, the longest a destruction waits.
constexpr uLong kFatia = 1u << 20;

std::mutex g_trava;
std::condition_variable g_solta;
bool g_segura = false;
int g_emEspera = 0;

}  // namespace

descompactacao::descompactacao(QByteArray bloco, QByteArray destino, uint32_t tamanho, QObject* pai)
    : QObject(pai), m_bloco(std::move(bloco)), m_destino(std::move(destino)), m_tamanho(tamanho)
{
    m_destino.detach();  // the worker writes into it: no other owner may share it
}

descompactacao::~descompactacao()
{
    {
        std::lock_guard<std::mutex> trava(g_trava);
        m_parar = true;
    }
    g_solta.notify_all();
    if (m_trabalho)
        m_trabalho->wait();
}

void descompactacao::iniciar()
{
    if (m_trabalho)
        return;
    m_trabalho.reset(QThread::create([this] { restaurar(); }));
    connect(m_trabalho.get(), &QThread::finished, this, &descompactacao::fim, Qt::QueuedConnection);
    m_trabalho->start();
}

void descompactacao::restaurar()
{
    {
        std::unique_lock<std::mutex> trava(g_trava);
        ++g_emEspera;
        g_solta.wait(trava, [this] { return !g_segura || m_parar; });
        --g_emEspera;
    }
    z_stream z{};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m_bloco.constData()));  // only read
    z.avail_in = uInt(m_bloco.size());
    if (inflateInit(&z) != Z_OK)
        return;
    auto* saida = reinterpret_cast<Bytef*>(m_destino.data());
    Bytef alem = 0;  // room past the expected size: a byte written there is one too many
    int r = Z_OK;
    while (r == Z_OK && !m_parar && z.total_out <= m_tamanho) {
        if (z.total_out < m_tamanho) {
            z.next_out = saida + z.total_out;
            z.avail_out = uInt(std::min<uLong>(kFatia, m_tamanho - z.total_out));
        } else {
            z.next_out = &alem;
            z.avail_out = 1;
        }
        r = inflate(&z, Z_NO_FLUSH);
    }
    m_ok = r == Z_STREAM_END && z.total_out == m_tamanho && !m_parar;
    m_produzidos = z.total_out;
    m_resultado = r;
    inflateEnd(&z);
}

void descompactacao::fim()
{
    m_trabalho->wait();  // ended: what it wrote is seen from here on
    SLOG(LOG_REDE, " descompactados=%lu resultado=%d", m_produzidos, m_resultado);  // the log is written from this thread
    m_restaurado = m_ok;
    m_concluida = true;
    m_bloco = QByteArray();
    if (!m_restaurado)
        m_destino = QByteArray();
    emit terminou();
}

void descompactacao::segurar(bool segura)
{
    {
        std::lock_guard<std::mutex> trava(g_trava);
        g_segura = segura;
    }
    g_solta.notify_all();
}

int descompactacao::emEspera()
{
    std::lock_guard<std::mutex> trava(g_trava);
    return g_emEspera;
}

filaDescompactacao::filaDescompactacao(QObject* dono) : QObject(dono)
{
    setObjectName(QStringLiteral("filaDescompactacao"));
}

filaDescompactacao::~filaDescompactacao()
{
    m_fila.clear();  // each worker stops at its next slice and is joined
}

filaDescompactacao* filaDescompactacao::de(QObject* dono)
{
    if (auto* f = dono->findChild<filaDescompactacao*>(QStringLiteral("filaDescompactacao"), Qt::FindDirectChildrenOnly))
        return f;
    return new filaDescompactacao(dono);
}

void filaDescompactacao::adicionar(QByteArray bloco, QByteArray destino, uint32_t tamanho, continuacao depois)
{
    m_fila.push_back({std::make_unique<descompactacao>(std::move(bloco), std::move(destino), tamanho), std::move(depois)});
    cargaFatiada::marcar(this, true);  // a load under way until the last block is handed on
    descompactacao* trabalho = m_fila.back().trabalho.get();
    // Queued: the worker's object is dropped here, never inside its own signal.
    connect(trabalho, &descompactacao::terminou, this, &filaDescompactacao::entregar, Qt::QueuedConnection);
    trabalho->iniciar();
}

void filaDescompactacao::entregar()
{
    while (!m_fila.empty() && m_fila.front().trabalho->concluida()) {
        item feito = std::move(m_fila.front());
        m_fila.pop_front();
        feito.depois(feito.trabalho->restaurado(), feito.trabalho->tomar());
    }
    if (m_fila.empty())
        cargaFatiada::marcar(this, false);
}
