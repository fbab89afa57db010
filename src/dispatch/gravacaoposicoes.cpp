/*
 * Works through a text report held in memory with a cursor, m_posicao, that moves on by whole
 * lines. The first slice runs inside iniciar() itself; a zero-interval timer brings on the next
 * one until the cursor reaches the end. The text doubles as the busy flag: while it is not empty a
 * report is under way, so both ways of ending clear it.
 */
#include "dispatch/gravacaoposicoes.h"

#include <QElapsedTimer>
#include <algorithm>
#include <QPointer>
#include <QTimer>

#include "base/sdebug.h"
#include "base/turnolaco.h"
#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "store/dadosrelatorioposicoes.h"

namespace {

constexpr qint64 kFatiaNs = 20 * 1000 * 1000;  // well under the 50 ms the operator would feel
constexpr int kPorInsercao = 512;              // rows parsed, then stored through one statement
const QString kFormatoBanco = QStringLiteral("yyyy-MM-dd hh:mm:ss");

}  // namespace

gravacaoPosicoes::gravacaoPosicoes(QObject* parent, cliConf* conf)
    : QObject(parent), m_conf(conf), m_proxima(new QTimer(this))
{
    m_proxima->setSingleShot(true);
    m_proxima->setInterval(0);
    connect(m_proxima, &QTimer::timeout, this, &gravacaoPosicoes::gravarFatia);
}

void gravacaoPosicoes::iniciar(QByteArray relatorio)
{
    // A turn still queued for the replaced report is dropped, and the table is emptied before the
    // new rows come in.
    m_proxima->stop();
    m_conf->limparRelatorioPosicoes();
    m_texto = std::move(relatorio);
    m_sessao = apresentador::sessoesEncerradas();
    const int fimCabecalho = m_texto.indexOf('\n');
    // Without a line break the whole text counts as header: the cursor starts at the end and no
    // row is stored.
    m_posicao = fimCabecalho < 0 ? m_texto.size() : fimCabecalho + 1;
    if (m_texto.isEmpty())
        m_texto = QByteArray("\n");  // nothing to store; still ends through the same path
    gravarFatia();
}

void gravacaoPosicoes::gravarFatia()
{
    if (m_texto.isEmpty())
        return;
    if (m_sessao != apresentador::sessoesEncerradas()) {
        SLOG(LOG_REDE, " relatório de posições de uma sessão encerrada: descartado");
        // Makes gravando() false without concluida(); the rows already stored are left alone.
        m_texto.clear();
        m_posicao = 0;
        return;
    }
    auto relogio = turnoLaco::emNs(kFatiaNs);
    const QPointer<QObject> lote = m_conf->abrirLoteBd();
    QVector<posicaoParaMapa> posicoes;
    posicoes.reserve(kPorInsercao);
    // The clock is read only after a batch, so a slice gets through at least one, up to 512 rows.
    do {
        posicoes.clear();
        while (m_posicao < m_texto.size() && posicoes.size() < kPorInsercao) {
            int fim = m_texto.indexOf('\n', m_posicao);
            if (fim < 0)
                fim = m_texto.size();
            const char* inicio = m_texto.constData() + m_posicao;
            const int tamanho = fim - m_posicao;
            m_posicao = fim + 1;
            // Also true for an empty line or a lone carriage return.
            if (std::all_of(inicio, inicio + tamanho, [](char c) { return QChar::fromLatin1(c).isSpace(); }))
                continue;
            const QString linha = QString::fromLatin1(inicio, tamanho);
            const QVector<QStringRef> campos = linha.splitRef(QLatin1Char(';'));
            if (campos.size() < 3) {
                SLOG(LOG_ERRO, " linha de posição incompleta: %s", SL1(linha));
                continue;
            }
            // The service's layout differs from the store's only in its date separators.
            QString quando = campos.at(2).trimmed().toString();
            // "2024/03/05 10:20:30" becomes "2024-03-05 10:20:30"; a text of another shape goes on
            // unchanged.
            if (quando.size() == 19 && quando.at(4) == QLatin1Char('/') && quando.at(7) == QLatin1Char('/')) {
                quando[4] = QLatin1Char('-');
                quando[7] = QLatin1Char('-');
            }
            posicoes.append({m_conf->deHorarioServidor(quando, kFormatoBanco), campos.at(0).toDouble(),
                             campos.at(1).toDouble()});
        }
        if (!posicoes.isEmpty())
            m_conf->insRelatorioPosicoes(posicoes);
    } while (m_posicao < m_texto.size() && relogio.resta());
    // Closed before control returns to the event loop, so the batch does not stay open between
    // turns.
    m_conf->concluirLoteBd(lote);
    if (m_posicao < m_texto.size()) {
        m_proxima->start();
        return;
    }
    // Cleared before the signal: a handler sees gravando() false and may start another report,
    // which nothing here then overwrites.
    m_texto.clear();
    m_posicao = 0;
    emit concluida();
}
