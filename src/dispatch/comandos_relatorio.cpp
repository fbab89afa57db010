// The report download (answer 124): the report file arrives zlib-compressed after its two
// sizes; by the format the request asked for it opens the paged viewer, is saved to a file the
// user names, or becomes the positions report drawn on the map.
#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <new>

#include "core/cliconf.h"
#include "core/stcomando.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "dispatch/descompactacao.h"
#include "dispatch/gravacaoposicoes.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "platform/arquivoescolhido.h"
#include "platform/geometriatela.h"
#include "ui/reports/frmrelatorio.h"

namespace {

// The service's sizes are bounded: a larger block is read, dropped and reported.
constexpr uint32_t kMaxCompactado = 64u * 1024 * 1024;
constexpr uint32_t kMaxDescompactado = 256u * 1024 * 1024;

enum formatoRelatorio : uint8_t { html = 1, pdf = 2, csv = 4, kml = 8, posicoes = 16 };

// What went to the main window once a file is saved.
QVariantList mensagemSalvo(const QString& caminho, bool comEspaco)
{
    const QString texto = comandos::tr("Arquivo salvo em ");
    return {comandos::tr("Salvar o relatório no arquivo"),
            linkArquivoSalvo(comEspaco ? texto + QLatin1Char(' ') : texto, caminho)};
}

}  // namespace

frmRelatorio* comandos::getJanelaRelatorio() const
{
    return janelaRelatorio;
}

// A report answer that could not be read is still the service's answer: its viewer stops
// waiting at once and says so.
bool comandos::relatorioNaoLido(uint16_t nrComando, uint16_t nrTicket, const QString& motivo)
{
    constexpr uint16_t kRelatorio = 124;
    if (nrComando != kRelatorio)
        return false;
    auto* visor = qobject_cast<frmRelatorio*>(m_conf->getComando(nrTicket).solicitante);
    if (!visor || !visor->aguarda(nrTicket))
        return false;
    SLOG(LOG_REDE, " resposta de relatório ilegível (bilhete %u): a espera termina", nrTicket);
    return visor->falhar(motivo);
}

int comandos::ack_getRelatorio2(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getRelatorio2()");
    const stComando comando = m_conf->getComando(nrTicket);
    const QVariantList pedido = comando.dados.toList();
    // The viewer the report waits in (its requester); none for a request made without one.
    frmRelatorio* visor = qobject_cast<frmRelatorio*>(comando.solicitante);
    uint32_t descompactado = 0;
    uint32_t compactado = 0;
    const int lidos = conexao->parser({campo(descompactado), campo(compactado)});
    if (lidos < 2 || conexao->leituraFalhou()) {
        SLOG(LOG_REDE, " erro ret = %d", lidos);
        return -1;
    }
    conexao->uitamDescomp = descompactado;
    conexao->bytesLivres = compactado;
    SLOG(LOG_REDE, " uitamDescomp=%u bytesLivres=%u", descompactado, compactado);
    // A ticket that is not a report request, or a report larger than allowed: the block is
    // read and dropped, and the answer reported as unexpected.
    if (pedido.size() != 5 || descompactado > kMaxDescompactado) {
        SLOG(LOG_ERRO, " resposta de relatório descartada: ticket %u, %u bytes", nrTicket, descompactado);
        conexao->descartar(compactado);
        if (visor)
            visor->falhar(QString());  // the unexpected answer is reported as such
        return 1;
    }
    try {
        if (!conexao->lerBloco(conexao->bufferDinamico, compactado, kMaxCompactado))
            return 1;
        conexao->bufferDinamico2 = QByteArray();
        conexao->bufferDinamico2.reserve(int(descompactado) + 1);
        conexao->bufferDinamico2.resize(int(descompactado));
    } catch (const std::bad_alloc&) {
        conexao->bufferDinamico = QByteArray();
        m_conf->getApresentador().critico(
            nullptr, tr("Erro grave"),
            tr("Erro de alocação de memória. Tentando carregar %1 bytes.").arg(compactado));
        return -1;
    }
    QByteArray bloco = std::move(conexao->bufferDinamico);
    conexao->bufferDinamico = QByteArray();
    QByteArray relatorio = std::move(conexao->bufferDinamico2);
    conexao->bufferDinamico2 = QByteArray();
    // A viewer closed while it waited, or given up, wants nothing more.
    if (visor && !visor->aguarda(nrTicket)) {
        SLOG(LOG_REDE, " relatório de uma espera encerrada (bilhete %u): descartado", nrTicket);
        return 0;
    }
    // The block is restored on a worker and the read ends here; the rest runs from the event
    // loop, by when the viewer may be closed or gone, or the session over.
    const uint32_t reloid = pedido.at(0).toUInt();
    const auto formato = static_cast<uint8_t>(pedido.at(4).toUInt());
    const int sessao = apresentador::sessoesEncerradas();
    auto depois = [this, visor = QPointer<frmRelatorio>(visor), comVisor = visor != nullptr, nrTicket, reloid,
                   formato, sessao](bool restaurado, QByteArray relatorio) {
        if (sessao != apresentador::sessoesEncerradas()) {
            SLOG(LOG_REDE, " relatório restaurado depois do fim da sessão (bilhete %u): descartado", nrTicket);
            return;
        }
        if (comVisor && (!visor || !visor->aguarda(nrTicket))) {
            SLOG(LOG_REDE, " relatório restaurado de uma espera encerrada (bilhete %u): descartado", nrTicket);
            return;
        }
        if (!restaurado) {
            const QString texto = tr("Não foi possível descompactar o relatório recebido.");
            if (visor)
                visor->falhar(texto);
            else
                m_conf->getApresentador().critico(nullptr, tr("Erro"), texto);
            return;
        }
        if (visor && formato != html)
            visor->concluir();  // a file to save, or positions for the map: nothing to page through
        switch (formato) {
        case html:
            abrirRelatorioHtml(std::move(relatorio), reloid, visor.data());
            break;
        // The file dialogs run their own loops: once any read under way is over.
        case pdf:
            apresentadorAdiado::depoisDaLeitura(this, [this, relatorio] {
                salvarRelatorio(relatorio, QStringLiteral("pdf"), fileNamePdf);
            });
            break;
        case csv:
            apresentadorAdiado::depoisDaLeitura(this, [this, relatorio] {
                salvarRelatorio(relatorio, QStringLiteral("csv"), fileNameCsv);
            });
            break;
        case kml:
            apresentadorAdiado::depoisDaLeitura(this, [this, relatorio] { salvarRelatorioKml(relatorio); });
            break;
        case posicoes:
            carregarPosicoes(relatorio);
            break;
        default:
            break;
        }
    };
    filaDescompactacao::de(this)->adicionar(std::move(bloco), std::move(relatorio), descompactado, std::move(depois));
    return 0;
}

// The last page is ended by a NUL: one is added when the file lacks it, so nothing is lost.
// The viewer that waits for it takes it; without one a new viewer opens.
void comandos::abrirRelatorioHtml(QByteArray relatorio, uint32_t reloid, frmRelatorio* visor)
{
    if (relatorio.isEmpty() || relatorio.at(relatorio.size() - 1) != '\0')
        relatorio.append('\0');
    if (janelaRelatorio && janelaRelatorio != visor)
        janelaRelatorio->descartar();
    if (visor) {
        janelaRelatorio = visor;
        connect(visor, &frmRelatorio::novoEvento, this, &comandos::novoEvento, Qt::UniqueConnection);
        connect(visor, &frmRelatorio::videoSolicitado, this, &comandos::videoSolicitado, Qt::UniqueConnection);
        visor->carregar(std::move(relatorio));
        return;
    }
    const int32_t tamanho = relatorio.size();
    auto* janela = new frmRelatorio(std::move(relatorio), tamanho, qobject_cast<QWidget*>(parent()), m_conf, reloid);
    janelaRelatorio = janela;
    connect(janela, &frmRelatorio::novoEvento, this, &comandos::novoEvento);
    connect(janela, &frmRelatorio::videoSolicitado, this, &comandos::videoSolicitado);
    const QSize tamanhoJanela = tamanhoNaTela(m_conf->getJanRelatorioSize());
    if (tamanhoJanela.isValid())
        janela->resize(tamanhoJanela);
    // Shown on a later turn of the event loop, after the timers due meanwhile (a zero timer, not
    // a posted call, which would run first): building the window with its first page read, and
    // laying that page out at the window's width, are each tens of milliseconds on a long report.
    auto* exibir = new QTimer(janela);
    exibir->setSingleShot(true);
    connect(exibir, &QTimer::timeout, janela, [this, janela, exibir] {
        exibir->deleteLater();
        if (janelaRelatorio != janela)
            return;
        if (m_conf->getJanRelatorioMaximizado())
            janela->showMaximized();
        else
            janela->show();
    });
    exibir->start(0);
}

bool comandos::gravarArquivo(const QString& caminho, const QByteArray& dados, bool* aberto)
{
    // A FIFO would hold the loop until someone reads it; a device would take the report as saved.
    QFile arquivo(caminho);
    *aberto = arquivoEscolhido::destinoGravavel(caminho) && arquivo.open(QIODevice::WriteOnly);
    if (!*aberto)
        return false;
    const bool gravado = arquivo.write(dados) == dados.size() && arquivo.flush();
    const QString erro = arquivo.errorString();
    arquivo.close();
    if (!gravado)
        m_conf->getApresentador().critico(nullptr, tr("Erro"), QStringLiteral("%1%2").arg(tr("Ocorreu um erro ao gravar o arquivo:"), erro));
    return gravado;
}

// PDF and CSV: a name that cannot be opened may be chosen again.
void comandos::salvarRelatorio(const QByteArray& dados, const QString& extensao, QString& ultimoNome)
{
    apresentador& caixas = m_conf->getApresentador();
    for (;;) {
        const QString nome = caixas.salvarArquivo(nullptr, tr("Salvar o relatório no arquivo"), ultimoNome,
                                                  QStringLiteral("%1 (*.%1)").arg(extensao));
        ultimoNome = nome;
        if (nome.isEmpty()) {
            SLOG(LOG_ES, " desistiu de salvar");
            return;
        }
        bool aberto = false;
        if (gravarArquivo(nome, dados, &aberto)) {
            emit novoEvento(8, mensagemSalvo(nome, true));
            return;
        }
        if (aberto || !caixas.perguntar(nullptr, tr("Erro"), tr("Não foi possível salvar o arquivo! Deseja tentar novamente?")))
            return;
    }
}

void comandos::salvarRelatorioKml(const QByteArray& dados)
{
    QString nome = m_conf->getApresentador().salvarArquivo(nullptr, tr("Salvar o relatório no arquivo"), fileNameKml,
                                                           QStringLiteral("kml (*.kml)"));
    if (!nome.isEmpty() && !nome.endsWith(QLatin1String(".kml")))
        nome += QStringLiteral(".kml");
    fileNameKml = nome;
    if (nome.isEmpty())
        return;
    bool aberto = false;
    if (gravarArquivo(nome, dados, &aberto))
        emit novoEvento(8, mensagemSalvo(nome, false));
    else if (!aberto)
        m_conf->getApresentador().critico(nullptr, tr("Erro"), tr("Não foi possível salvar o arquivo!"));
}

// One position a line after the header: latitude, longitude and the time in the service's
// zone ("yyyy/MM/dd hh:mm:ss"); stored in the user's zone in the store's own date layout, in
// slices that leave the event loop free (gravacaoPosicoes); the map is told once all are in.
void comandos::carregarPosicoes(const QByteArray& dados)
{
    if (!m_gravacaoPosicoes) {
        m_gravacaoPosicoes = new gravacaoPosicoes(this, m_conf);
        connect(m_gravacaoPosicoes, &gravacaoPosicoes::concluida, this, &comandos::carregarRelatorioPosicoes);
    }
    m_gravacaoPosicoes->iniciar(dados);
}
