#include "dispatch/gravacaoposicoes.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include "base/sdebug.h"
#include "core/cliconf.h"

namespace {

constexpr qint64 kFatiaNs = 20 * 1000 * 1000;  // well under the 50 ms the operator would feel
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
    m_proxima->stop();
    m_conf->limparRelatorioPosicoes();
    m_texto = std::move(relatorio);
    const int fimCabecalho = m_texto.indexOf('\n');
    m_posicao = fimCabecalho < 0 ? m_texto.size() : fimCabecalho + 1;
    if (m_texto.isEmpty())
        m_texto = QByteArray("\n");  // nothing to store; still ends through the same path
    gravarFatia();
}

void gravacaoPosicoes::gravarFatia()
{
    if (m_texto.isEmpty())
        return;
    QElapsedTimer relogio;
    relogio.start();
    const QPointer<QObject> lote = m_conf->abrirLoteBd();
    int feitas = 0;
    while (m_posicao < m_texto.size()) {
        int fim = m_texto.indexOf('\n', m_posicao);
        if (fim < 0)
            fim = m_texto.size();
        const QString linha = QString::fromLatin1(m_texto.constData() + m_posicao, fim - m_posicao);
        m_posicao = fim + 1;
        if (!linha.simplified().isEmpty()) {
            const QStringList campos = linha.split(QLatin1Char(';'));
            if (campos.size() < 3) {
                SLOG(LOG_ERRO, " linha de posição incompleta: %s", SL1(linha));
            } else {
                // The service's layout differs from the store's only in its date separators.
                QString quando = campos.at(2).trimmed();
                if (quando.size() == 19 && quando.at(4) == QLatin1Char('/') && quando.at(7) == QLatin1Char('/')) {
                    quando[4] = QLatin1Char('-');
                    quando[7] = QLatin1Char('-');
                }
                m_conf->insRelatorioPosicoes(m_conf->deHorarioServidor(quando, kFormatoBanco), 0, 0, 0, 0,
                                             campos.at(0).toDouble(), campos.at(1).toDouble(), QString(),
                                             QString(), QString(), QString(), 0, 0, 0, 0, 0, QString(), 0,
                                             QString(), QString(), QString(), QString(), QString());
            }
        }
        if ((++feitas & 63) == 0 && relogio.nsecsElapsed() > kFatiaNs)
            break;
    }
    m_conf->concluirLoteBd(lote);
    if (m_posicao < m_texto.size()) {
        m_proxima->start();
        return;
    }
    m_texto.clear();
    m_posicao = 0;
    emit concluida();
}
