// The online area list's import: the file chosen in "Importar Áreas", read and checked, then
// either saved at once or handed to the inconsistencies dialog; the save sends one request a
// record (417, 191 or 416, rule off, class 0), waits for the service's answers, reloads and
// then asks whether to show the areas taken.
#include <QElapsedTimer>
#include <QPair>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

#include "base/descartefatiado.h"
#include "base/trabalhoparalelo.h"
#include "base/turnoseguinte.h"
#include "base/turnolaco.h"
#include "core/cliconf.h"
#include "core/leitorlistacentral.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "platform/arquivoescolhido.h"
#include "platform/memorialivre.h"
#include "ui/common/embarqueaguarde.h"
#include "ui/common/esperaenvio.h"
#include "ui/common/esperaresposta.h"
#include "ui/areas/frmcadareaonline.h"
#include "ui/areas/frmimpareainconsistencias.h"
#include "ui/areas/frmimpareamodelo.h"

static_assert(arquivoEscolhido::de(arquivoEscolhido::tipo::areasTexto).maximo == importacaoAreas::kTamanhoMaximo,
              "the file limit is the one the chooser names");

void FrmCadAreaOnline::on_btnImportarArea_clicked()
{
    auto* dialogo = new frmImpAreaModelo(nullptr, conf);
    connect(dialogo, &frmImpAreaModelo::novoEvento, this, &FrmCadAreaOnline::gerarEvento);
    const bool aceito = dialogo->exec() == QDialog::Accepted;
    const QString nome = dialogo->arquivo();
    delete dialogo;
    if (!aceito || nome.isEmpty())
        return;
    const arquivoEscolhido::leitura arquivo = arquivoEscolhido::ler(nome, arquivoEscolhido::tipo::areasTexto);
    switch (arquivo.motivo) {
    case arquivoEscolhido::falha::nenhuma:
        break;
    case arquivoEscolhido::falha::inexistente:
        return;
    case arquivoEscolhido::falha::ilegivel:
        processarArquivoImportacao(QByteArray(), nome);  // unreadable: an empty batch
        return;
    case arquivoEscolhido::falha::grande:
        conf->getApresentador().critico(this, windowTitle(),
                                        tr("O arquivo selecionado excede o tamanho máximo de \"")
                                            + QString::number(importacaoAreas::kTamanhoMaximo) + QStringLiteral("\" bytes!"));
        return;
    default:
        conf->getApresentador().critico(this, windowTitle(), arquivo.mensagem);
        return;
    }
    if (arquivo.bytes.isEmpty()) {
        conf->getApresentador().critico(this, windowTitle(), tr("O arquivo selecionado é vazio!"));
        return;
    }
    processarArquivoImportacao(arquivo.bytes, nome);
}

// The file is read and each record checked on a worker (5,000 records hold the loop for a
// good part of a second); the stored names, which come from the store, are read here in
// slices between turns, kind after kind, and looked up once all are in. Every kind the file
// names is read, so the inconsistencies dialog finds them all in place after a rename.
void FrmCadAreaOnline::processarArquivoImportacao(const QByteArray& conteudo, const QString& arquivo)
{
    if (lendoImportacao || !envioImportacao.isEmpty())
        return;
    lendoImportacao = true;
    const int lote = loteEnvio;  // a logoff meanwhile drops the import
    QList<stAreaImportacao> lista;
    trabalhoParalelo::executar([&lista, conteudo] {
        lista = importacaoAreas::ler(conteudo);
        if (lista.size() <= importacaoAreas::kLimiteAreas)
            importacaoAreas::verificarRegistros(lista);
    });
    if (lote != loteEnvio)
        return;  // dropped while the file was read; the flag went with it
    lendoImportacao = false;
    areasImportacao = lista;
    if (areasImportacao.size() > importacaoAreas::kLimiteAreas) {
        // A file at the kind's limit reads as some 16,000 records (6 MB), which the heap would
        // keep: given back as the refusal is said.
        areasImportacao.clear();
        lista.clear();
        memoriaLivre::devolver();
        conf->getApresentador().critico(this, windowTitle(), tr("O arquivo excede o limite de 5000 áreas."));
        return;
    }
    auto tipos = std::make_shared<QList<int>>();  // the kinds whose names the check looks up
    for (const stAreaImportacao& r : qAsConst(areasImportacao))
        if (r.tipo >= 0 && r.tipo <= 2 && !tipos->contains(r.tipo))
            *tipos << r.tipo;
    lendoImportacao = true;  // until the check is over
    auto armazenadas = std::make_shared<areasArmazenadas>(conf);
    auto passo = std::make_shared<std::function<void()>>();
    *passo = [this, lote, armazenadas, tipos, passo, arquivo] {
        if (lote != loteEnvio) {  // the flag is no longer this import's: a new one may be on
            *passo = nullptr;
            return;
        }
        if (!tipos->isEmpty()) {
            const int tipo = tipos->takeFirst();
            auto* leitor = new leitorListaCentral(this, conf, areasArmazenadas::lista(tipo));
            connect(leitor, &leitorListaCentral::pronto, this, [this, leitor, lote, armazenadas, tipo, passo] {
                leitor->deleteLater();
                if (lote != loteEnvio) {
                    *passo = nullptr;
                    return;
                }
                QList<QStringList> linhas = leitor->tomar();
                armazenadas->guardar(tipo, linhas);
                // Thousands of rows freed at once held the loop: a few hundred a turn.
                QVector<QStringList> resto;
                resto.reserve(linhas.size());
                for (QStringList& l : linhas)
                    resto.append(std::move(l));
                linhas = {};
                descarteFatiado::liberar(std::move(resto));
                // The next kind, or the look-up, on a turn of its own.
                if (*passo)
                    noTurnoSeguinte(this, *passo);
            });
            // A logoff meanwhile (a new batch) drops the read.
            connect(leitor, &leitorListaCentral::avancou, this, [this, leitor, lote, passo] {
                if (lote == loteEnvio || !leitor->lendo())
                    return;
                leitor->parar();
                leitor->deleteLater();
                *passo = nullptr;
            });
            leitor->ler();
            return;
        }
        *passo = nullptr;
        if (!importacaoAreas::verificarNomes(areasImportacao, *armazenadas)) {
            lendoImportacao = false;
            salvarAreas(areasImportacao);
            return;
        }
        // The dialog runs a loop of its own, and this timer may fire in a turn a connection's
        // read takes: it opens once no read is under way. The import is under way till then.
        apresentadorAdiado::depoisDaLeitura(this, [this, lote, armazenadas, arquivo] {
            if (lote != loteEnvio)
                return;  // dropped meanwhile; the flag went with it
            lendoImportacao = false;
            auto* dialogo = new frmImpAreaInconsistencias(nullptr, conf, &areasImportacao, arquivo, armazenadas);
            connect(dialogo, &frmImpAreaInconsistencias::salvarAreas, this, &FrmCadAreaOnline::salvarAreas);
            dialogo->exec();
            delete dialogo;
        });
    };
    noTurnoSeguinte(this, *passo);
}

bool FrmCadAreaOnline::verificarAreasImportacao(QList<stAreaImportacao>& lista)
{
    areasArmazenadas armazenadas(conf);
    return importacaoAreas::verificar(lista, armazenadas);
}

// The saves go out in slices of a few milliseconds, in file order, so that 5,000 requests
// never hold the event loop; the list is reloaded once the service has answered the last one
// (sent is not yet saved: a list loaded before would not hold them).
void FrmCadAreaOnline::salvarAreas(QList<stAreaImportacao>& lArea)
{
    progresso = 0;
    envioImportacao = lArea;
    proximoEnvio = 0;
    ++loteEnvio;
    areasImportadas = lArea;
    importadasConfirmadas.clear();
    cargaPergunta = -1;
    lArea.clear();
    m_envio->iniciar(areasImportadas.size());
    enviarLoteImportacao();
}

void FrmCadAreaOnline::enviarLoteImportacao()
{
    constexpr int kPorLote = 200;
    constexpr qint64 kMsPorLote = 10;
    auto relogio = turnoLaco::emMs(kMsPorLote);
    for (int n = 0; proximoEnvio < envioImportacao.size() && n < kPorLote && relogio.resta(); ++n)
        enviarAreaImportada(envioImportacao.at(proximoEnvio++));
    if (proximoEnvio < envioImportacao.size()) {
        // A timer, not a posted call: the timers due meanwhile run between two slices.
        auto* seguinte = new QTimer(this);
        seguinte->setSingleShot(true);
        connect(seguinte, &QTimer::timeout, this, [this, seguinte, lote = loteEnvio] {
            seguinte->deleteLater();
            if (lote == loteEnvio && !envioImportacao.isEmpty())
                enviarLoteImportacao();
        });
        seguinte->start(0);
        return;
    }
    envioImportacao.clear();
    proximoEnvio = 0;
}

// Every save answered: what the service refused is said, and the list is loaded again; the
// question about the areas it took comes once that load is over.
void FrmCadAreaOnline::importacaoRespondida(int aceitas, const QList<QPair<int, QString>>& recusas)
{
    Q_UNUSED(aceitas)
    QList<stAreaImportacao> tomadas = std::exchange(areasImportadas, {});
    const int total = tomadas.size();
    QStringList linhas;
    for (int i = recusas.size() - 1; i >= 0; --i) {
        const int lugar = recusas.at(i).first;
        if (lugar < 0 || lugar >= tomadas.size())
            continue;
        linhas.prepend(tr("Área \"%1\": %2").arg(importacaoAreas::tirarAspas(tomadas.at(lugar).nome), recusas.at(i).second));
        tomadas.removeAt(lugar);
    }
    if (!linhas.isEmpty())
        conf->getApresentador().aviso(this, windowTitle(),
                                      tr("O servidor recusou %1 de %2 áreas:").arg(linhas.size()).arg(total)
                                          + QLatin1Char('\n') + linhas.join(QLatin1Char('\n')));
    cargaPergunta = cargaLinhas + 1;  // the load begun next
    importadasConfirmadas = tomadas;
    if (!recarregar()) {
        cargaPergunta = -1;
        importadasConfirmadas.clear();  // closed meanwhile: nothing to show them in
    }
}

// Nothing moved for the bound: what was not answered is not known to be saved. The list shows
// what the service holds, and nothing is asked.
void FrmCadAreaOnline::importacaoSemResposta(int aceitas, int total)
{
    areasImportadas.clear();
    importadasConfirmadas.clear();
    recarregar();
    conf->getApresentador().critico(this, windowTitle(),
                                    tr("O servidor não respondeu em %1 segundos: %2 de %3 áreas não foram confirmadas.")
                                            .arg(qMax(1, m_envio->limiteMs() / 1000)).arg(total - aceitas).arg(total)
                                        + QLatin1Char('\n') + esperaEnvio::textoAindaPodem());
}

// The batch that ran out, answered whole since: told as the late confirmation it is, with
// what was refused, and the list shows what the service now keeps.
void FrmCadAreaOnline::importacaoConfirmadaTarde(int aceitas, const QList<QPair<int, QString>>& recusas)
{
    if (aceitas > 0)
        recarregar();
    QString texto = esperaResposta::textoConfirmadoTarde();
    if (!recusas.isEmpty()) {
        QStringList motivos;
        for (const auto& r : recusas)
            motivos << r.second;
        texto = tr("O servidor recusou %1 de %2 áreas:").arg(recusas.size()).arg(aceitas + recusas.size())
                + QLatin1Char('\n') + motivos.join(QLatin1Char('\n'));
    }
    conf->getApresentador().informacao(this, windowTitle(), texto);
}


void FrmCadAreaOnline::enviarAreaImportada(const stAreaImportacao& r)
{
    const QString nome = importacaoAreas::tirarAspas(r.nome);
    const QString descricao = importacaoAreas::tirarAspas(r.descricao);
    double lat1 = 0, lon1 = 0, lat2 = 0, lon2 = 0;
    importacaoAreas::coordenada(r.coordenadas.value(0), &lat1, &lon1);
    if (r.tipo == TipoAreaCircular) {
        atualizarAreaCircular(this, r.id, nome, descricao, lat1, lon1, r.raio, false, 0);
    } else if (r.tipo == TipoAreaAvd) {
        importacaoAreas::coordenada(r.coordenadas.value(1), &lat2, &lon2);
        atualizarAreaAvd(this, r.id, nome, descricao, lat1, lon1, lat2, lon2, false, 0);
    } else if (r.tipo == TipoAreaPoligono) {
        QList<ponto> pontos;
        for (const QString& c : r.coordenadas) {
            double lat = 0, lon = 0;
            importacaoAreas::coordenada(c, &lat, &lon);
            pontos << ponto(lon, lat);
        }
        atualizarAreaComDescricao(this, r.id, nome, descricao, pontos, false, 0);
    }
}
