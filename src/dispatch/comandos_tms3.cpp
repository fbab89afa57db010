// Answers about the TMS3 keyboard layouts: the list of layouts, one layout's keys, a save, a
// delete, the vehicles that carry a layout and the layout a vehicle carries. Nothing is stored
// here; the main window mirrors the list and the keys into the store.
#include <QList>
#include <QStringList>
#include <memory>

#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "dispatch/leituraarray.h"
#include "dispatch/linhaservidor.h"
#include "net/tcpclient.h"

namespace {
constexpr int kTamDetalhe = 65536;
constexpr int kTamAtual = 4096;
constexpr int kCamposTecla = 4;       // layout, key, macro, macro text
constexpr int kCamposTeclaAtual = 3;  // key, macro, macro text

struct linhaVeiculoTMS3 : linhaServidor {  // a vehicle that carries a layout: answer 356
    uint32_t veioid = 0;
    int placa;
    linhaVeiculoTMS3()
    {
        numero(veioid);
        placa = texto(512);
    }
};

QString semCircunflexo(QString t) { return t.replace(QLatin1Char('^'), QLatin1Char(' ')); }
}  // namespace

int comandos::ack_getLayoutTMS3(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    QList<uint32_t> ids;
    QStringList nomes, logins;
    if (!lerLayoutsComDono(conexao, ids, nomes, logins))
        return 1;
    emit getLayoutTMS3Ok(nrTicket, ids, nomes, logins);
    return 0;
}

// One text of lines "layout key macro text" joined by CR LF; a line short of a field (the
// empty one after a last CR LF, for one) is left out.
int comandos::ack_getDetalhesLayoutTMS3(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getDetalhesLayoutTMS3()");
    const auto buf = std::make_unique<char[]>(kTamDetalhe);
    if (conexao->parser({texto(buf.get(), kTamDetalhe)}) < 1 || conexao->leituraFalhou())
        return -1;
    QStringList layouts, teclas, macros, textos;
    const QStringList linhas = QString::fromLatin1(buf.get()).split(QStringLiteral("\r\n"));
    for (const QString& linha : linhas) {
        const QStringList campos = linha.split(QLatin1Char(' '));
        if (campos.size() < kCamposTecla)
            continue;
        layouts << campos.at(0);
        teclas << campos.at(1);
        macros << campos.at(2);
        textos << campos.at(3);
    }
    emit getDetalhesLayoutTMS3Ok(nrTicket, teclas, macros, textos);
    emit getDetalhesLayoutTMS3Ok(nrTicket, layouts, teclas, macros, textos);
    return 0;
}

int comandos::ack_atualizarTecladoTMS3(tcpClient* conexao, uint16_t nrComando, uint16_t)
{
    SLOG(LOG_REDE, " > ack_atualizarTecladoTMS3()");
    uint32_t id = 0;
    const int ret = conexao->parser({campo(id)});
    if (ret < 1 || conexao->leituraFalhou()) {
        SLOG(LOG_REDE, " comando =%u ret =%d", nrComando, ret);
        return -1;
    }
    emit atualizarTecladoTMS3Ok(id);
    return 0;
}

int comandos::ack_excluirLayoutTecladoTMS3(tcpClient* conexao, uint16_t nrComando, uint16_t)
{
    SLOG(LOG_REDE, " > ack_excluirLayoutTecladoTMS3() %s ", SL1(descricaoComando(nrComando)));
    if (conexao->parser({}) < 0 || conexao->leituraFalhou())
        return 1;
    emit excluirLayoutTMS3Ok();
    return 0;
}

int comandos::ack_buscarVeiculosEmbarcadosTMS3(tcpClient* conexao, uint16_t, uint16_t)
{
    linhaVeiculoTMS3 l;
    QList<uint32_t> ids;
    QStringList placas;
    if (!lerArrays(conexao, l, [&] {
            ids << l.veioid;
            placas << l.t(l.placa);
        }))
        return 1;
    emit buscarVeiculosEmbarcadosTMS3Ok(ids, placas);
    return 0;
}

// The name on the first line, then "key macro text" lines; a text of one line or none is no
// layout: the operator is told so, and the asker gets the answer with no name and no keys.
int comandos::ack_getLayoutAtualTMS3(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getLayoutAtualTMS3()");
    const auto buf = std::make_unique<char[]>(kTamAtual);
    const int lidos = conexao->parser({texto(buf.get(), kTamAtual)});
    if (conexao->leituraFalhou())
        return 1;
    const QStringList linhas =
        lidos < 1 ? QStringList() : QString::fromLatin1(buf.get()).split(QStringLiteral("\r\n"));
    if (linhas.size() < 2) {
        emit novoEvento(8, {tr("Layout Atual"), QStringLiteral("Nenhum layout de teclado embarcado.")});
        emit getLayoutAtualTMS3Ok(nrTicket, QString(), {}, {}, {});
        return 0;
    }
    QList<uint32_t> teclas, macros;
    QStringList textos;
    for (int i = 1; i < linhas.size(); ++i) {
        const QStringList campos = linhas.at(i).split(QLatin1Char(' '));
        if (campos.size() < kCamposTeclaAtual)
            continue;
        teclas << campos.at(0).toUInt();
        macros << campos.at(1).toUInt();
        textos << semCircunflexo(campos.at(2));
    }
    emit getLayoutAtualTMS3Ok(nrTicket, semCircunflexo(linhas.first()), teclas, macros, textos);
    return 0;
}
