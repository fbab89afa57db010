// The service's answers about drivers, boarding, driver groups, vehicle groups and icon
// colours: branches and driver groups go into the store, the rest straight to their replies.
#include <QCoreApplication>
#include <QPixmap>
#include <QStringList>
#include <functional>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "dispatch/leituraarray.h"
#include "dispatch/linhasmotoristas.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"

namespace {
using escrita = std::function<void()>;

// A driver photo larger than this is read, dropped and reported.
constexpr qint64 kMaxFotoMotorista = 4 * 1024 * 1024;
}  // namespace

// Each row becomes four strings in a fixed order: motoid, nome, invalidacao and generico, the
// numbers written in decimal. Rows pile up in linhas while lerArrays runs, and the signal goes out
// after it succeeds, so a failed read returns 1 and no partial list is announced.
int comandos::ack_getListaMotoristas(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getListaMotoristas()");
    linhaListaMotorista l;
    QList<QStringList> linhas;
    if (!lerArrays(conexao, l, [&] {
            linhas << QStringList{QString::number(l.motoid), l.t(l.nome), l.t(l.invalidacao),
                                  QString::number(l.generico)};
        }))
        return 1;
    emit getListaMotoristasOk(linhas, nrTicket);
    return 0;
}

// The driver's password arrives here: it never reaches the log.
int comandos::ack_getDetalheMotorista(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getDetalheMotorista()");
    // Zeroed at the start, so a text the answer does not bring reads as an empty string below.
    char textos[9][512] = {};
    char invalidacao[512] = {};
    uint32_t filioid = 0, mogroid = 0, login = 0, senha = 0, tamanhoFoto = 0, paisid = 0;
    uint64_t chaveiro = 0;
    uint8_t generico = 0;
    // The fields stand in the order in which the answer carries them, so their order here must not
    // change. The photo takes part only with its size; its bytes follow the list.
    const int lidos = conexao->parser({texto(textos[0]), texto(textos[1]), texto(textos[2]), texto(textos[3]),
                                       texto(textos[4]), texto(textos[5]), texto(textos[6]), texto(textos[7]),
                                       texto(textos[8]), campo(filioid), campo(mogroid), campo(chaveiro),
                                       campo(login), campo(senha), campo(tamanhoFoto), campo(generico),
                                       campo(paisid), texto(invalidacao)});
    // Eighteen fields are listed and seventeen are enough: nine texts and eight numbers. An answer
    // that ends at paisid passes and leaves invalidacao empty; one that ends at generico gives 16
    // and is refused.
    if (lidos < 17 || conexao->leituraFalhou()) {
        SLOG(LOG_REDE, " Erro ao obter dados do array.");
        return 1;
    }
    QPixmap foto;
    QByteArray bytes;
    // With size 0 there is no block to read: bytes and foto stay empty and the details are still
    // emitted.
    if (tamanhoFoto != 0) {
        if (!conexao->lerBloco(bytes, tamanhoFoto, kMaxFotoMotorista)) {
            SLOG(LOG_ERRO, " foto de %u bytes descartada", tamanhoFoto);
            return 1;
        }
        // The block has already been taken off the connection here, so bytes that make no image
        // end in a message and 0, not in a read error. Neither the photo nor the driver's details
        // are passed on in that case.
        if (!foto.loadFromData(bytes)) {
            m_conf->getApresentador().critico(nullptr, tr("Imagem Motorista"),
                                              tr("Erro ao obter a imagem do motorista."));
            return 0;
        }
    }
    // Comes before the signal, so a directly connected slot runs after the raw bytes of this
    // ticket were handed to m_conf. Without a photo the array is empty.
    m_conf->setFotoMotoristaRecebida(nrTicket, bytes);
    const auto t = [&](int i) { return QString::fromLatin1(textos[i]); };
    // The texts go out in the order they were read, 0 to 8. For generico just the value 1 counts
    // as true: a 2 would give false.
    emit getDetalheMotoristaOk(nrTicket, t(0), t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8), filioid,
                               mogroid, chaveiro, login, senha, foto, generico == 1, paisid,
                               QString::fromLatin1(invalidacao));
    return 0;
}

// An answer with motoid alone is enough. resultado then keeps its 0, so comandoAceito goes out
// without inserirAtualizarMotoristaOk; with resultado 1 both are emitted, the specific one first.
// A failed read returns -1 and emits neither.
int comandos::ack_inserirAtualizarMotorista(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_inserirAtualizarMotorista()");
    uint32_t motoid = 0;
    uint8_t resultado = 0;
    const int lidos = conexao->parser({campo(motoid), campo(resultado)});
    if (lidos < 1 || conexao->leituraFalhou()) {
        SLOG(LOG_REDE, " erro retorno = %d", lidos);
        return -1;
    }
    if (resultado == 1)
        emit inserirAtualizarMotoristaOk(motoid, nrTicket);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

// lerListaArmazenada receives the cliConf method that clears the branches and a lambda that turns
// the current row into a write for the store. Acceptance is announced on a result of 0; another
// result goes back to the caller as it is.
int comandos::ack_getFiliais(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getFiliais()");
    linhaFilial l;
    const int r = lerListaArmazenada(conexao, l, {&cliConf::limparFiliais, [&]() -> escrita {
        // The write captures copies of the values. The row object l is local and refilled by the
        // next row, so a reference kept here could show another row or outlive l.
        return [c = m_conf, id = l.filioid, nome = l.t(l.nome), cliente = l.clioid] { c->insFilial(id, nome, cliente); };
    }});
    if (r == 0)
        emit comandoAceito(nrComando, nrTicket);
    return r;
}

// Works like ack_getFiliais, with the excluido mark carried into the store along with the group.
// After a result of 0 two signals follow, comandoAceito and then grupoMotoristaOk; any other
// result returns before both.
int comandos::ack_getGrupoMotoristas(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getGrupoMotoristas()");
    linhaGrupoMotorista l;
    const int r = lerListaArmazenada(conexao, l, {&cliConf::limparGrupoMotorista, [&]() -> escrita {
        return [c = m_conf, id = l.mogroid, nome = l.t(l.nome), cliente = l.clioid, excluido = l.excluido] {
            c->insGrupoMotorista(id, nome, cliente, excluido);
        };
    }});
    if (r != 0)
        return r;
    emit comandoAceito(nrComando, nrTicket);
    emit grupoMotoristaOk(nrComando, nrTicket);
    return 0;
}

// Unlike the group list, these pairs of motoid and mogroid are not stored: they travel as decimal
// strings in the signal, once the whole answer has been read.
int comandos::ack_getDadosMotoristas(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getDadosMotoristas()");
    linhaDadosMotorista l;
    QList<QStringList> linhas;
    if (!lerArrays(conexao, l, [&] { linhas << QStringList{QString::number(l.motoid), QString::number(l.mogroid)}; }))
        return 1;
    emit getDadosMotoristasOk(nrTicket, linhas);
    return 0;
}

int comandos::ack_setGrupoMotorista(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_setGrupoMotorista()");
    uint32_t motoid = 0, grupo = 0;
    // Both values are required, since the signal pairs a driver with a group; an answer with one
    // of them emits nothing.
    if (conexao->parser({campo(motoid), campo(grupo)}) < 2 || conexao->leituraFalhou())
        return 1;
    emit setGrupoMotoristaOk(nrTicket, motoid, grupo);
    return 0;
}

// tipo is passed on as received, in a signal of its own that takes the place of the plain
// comandoAceito.
int comandos::ack_embarquemot_multiplo(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_embarquemot_multiplo() %s", SL1(descricaoComando(nrComando)));
    uint32_t tipo = 0;
    const int lidos = conexao->parser({campo(tipo)});
    if (lidos < 1 || conexao->leituraFalhou()) {
        SLOG(LOG_REDE, " erro ret = %d", lidos);
        return -1;
    }
    emit comandoAceitoEmbarqueMotoristaMultiplo(nrComando, nrTicket, tipo);
    return 0;
}

int comandos::ack_getFiltrosMotorista(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " ack_getFiltrosMotorista()");
    char tipos[4096] = {}, logins[512] = {};
    const int lidos = conexao->parser({texto(tipos), texto(logins)});
    if (conexao->leituraFalhou())
        return 1;
    // Fewer than two texts, without a read failure, still emits the signal with empty lists so the
    // receiver gets a reply, yet returns 1. A failed read above returns 1 silently.
    if (lidos < 2) {
        emit getFiltrosMotoristaOk(nrTicket, QStringList(), QStringList());
        return 1;
    }
    // Each text is a list joined by this mark: "A$|$B" splits into "A" and "B". An empty text
    // splits into one empty string, not into an empty list.
    const QString separador = QStringLiteral("$|$");
    emit getFiltrosMotoristaOk(nrTicket, QString::fromLatin1(tipos).split(separador),
                               QString::fromLatin1(logins).split(separador));
    return 0;
}

// The first row of the first array is the state of the last boarding; the other rows are the
// boarded drivers. No array at all: no state ('N') and no driver.
int comandos::ack_getMotoristasEmbarcados(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_getMotoristasEmbarcados()");
    uint8_t arrays = 0;
    if (conexao->leia(&arrays, 1) != 1) {
        SLOG(LOG_REDE, "Erro ao obter quantidade de arrays.");
        return 1;
    }
    linhaStatusEmbarque status;
    linhaEmbarcado l;
    // Five parallel lists: the same index in each describes one driver, so a row must append to
    // all of them.
    QList<uint32_t> ids, logins;
    QStringList nomes, clientes, gerenciadoras;
    for (int a = 0; a < arrays; ++a) {
        if (!conexao->darVez() || conexao->parser_array() == 0xFF || conexao->leituraFalhou()) {
            SLOG(LOG_REDE, "Erro ao obter dados do array.");
            return 1;
        }
        conexao->iniciarLeituraArray();
        // Reading the state row here takes it off the first array before the driver loop. With two
        // arrays of 3 and 2 rows, one row is the state and 2 + 2 = 4 are drivers. If the first
        // array yields no row, the loop goes on to the next and status keeps its initial values.
        if (a == 0 && status.lerLinha(conexao) < 0)
            continue;
        while (l.lerLinha(conexao) >= 0) {
            ids << l.motoid;
            logins << l.login;
            nomes << l.t(l.nome);
            clientes << l.t(l.cliente);
            gerenciadoras << l.t(l.gerenciadora);
        }
    }
    // A negative result from lerLinha ends the loops above both at the end of the rows and on a
    // failure; this check tells the two apart before anything is emitted.
    if (conexao->leituraFalhou())
        return 1;  // a row refused: the answer is not taken in part
    emit getMotoristasEmbarcadosOk(nrTicket, ids, nomes, logins, clientes, gerenciadoras, status.status,
                                   status.t(status.data));
    return 0;
}

// Shared by the two answers below, which differ in the signal they emit. These texts are decoded
// as UTF-8 through tUtf8, not through t as in the driver lists. The bool of lerArrays is turned
// into the 0 or 1 the callers return; after a 1, linhas may hold some rows and must be dropped.
int comandos::lerVeiculosGrupo(tcpClient* conexao, QList<QStringList>* linhas)
{
    linhaVeiculoGrupo l;
    return lerArrays(conexao, l, [&] {
               *linhas << QStringList{QString::number(l.veioid), l.tUtf8(l.texto1), l.tUtf8(l.texto2)};
           })
        ? 0
        : 1;
}

int comandos::ack_carregarVeiculosGruposVeiculos(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_carregarVeiculosGruposVeiculos()");
    QList<QStringList> linhas;
    if (lerVeiculosGrupo(conexao, &linhas) != 0)
        return 1;
    emit carregarVeiculosGruposVeiculosOk(nrTicket, linhas);
    return 0;
}

int comandos::ack_carregarVeiculosGruposVeiculosSelecionados(tcpClient* conexao, uint16_t, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_carregarVeiculosGruposVeiculosSelecionados()");
    QList<QStringList> linhas;
    if (lerVeiculosGrupo(conexao, &linhas) != 0)
        return 1;
    emit carregarVeiculosGruposVeiculosSelecionadosOk(nrTicket, linhas);
    return 0;
}

// Success is silent: one readable value gives 0 and no signal, and the value itself is not used. A
// missing value or a failed read shows the error box and returns 1.
int comandos::ack_associarVeiculosGruposVeiculos(tcpClient* conexao, uint16_t, uint16_t)
{
    SLOG(LOG_REDE, " > ack_associarVeiculosGruposVeiculos()");
    uint32_t valor = 0;
    if (conexao->parser({campo(valor)}) >= 1 && !conexao->leituraFalhou())
        return 0;
    m_conf->getApresentador().critico(nullptr, tr("Associar Veiculos com o Grupo"), tr("Erro ao fazer a associacao."));
    return 1;
}

// The value goes out without the ticket, so a receiver cannot tell from the signal which request
// it answers.
int comandos::ack_checkLoginsAssociadosAGrupo(tcpClient* conexao, uint16_t nrComando, uint16_t)
{
    SLOG(LOG_REDE, " > ack_checkLoginsAssociadosAGrupo() %s ", SL1(descricaoComando(nrComando)));
    uint32_t valor = 0;
    if (conexao->parser({campo(valor)}) < 1 || conexao->leituraFalhou())
        return 1;
    emit checkloginsOk(valor);
    return 0;
}

int comandos::ack_configurarCorIconeVeiculos(tcpClient* conexao, uint16_t nrComando, uint16_t nrTicket)
{
    SLOG(LOG_REDE, " > ack_configurarCorIconeVeiculos()");
    // No value is expected, so the empty list just runs the parser over the answer. ret serves the
    // log; leituraFalhou decides between 1 and the two signals.
    const int ret = conexao->parser({});
    if (conexao->leituraFalhou()) {
        SLOG(LOG_REDE, " erro ret = %d", ret);
        return 1;
    }
    emit comandoAceito(nrComando, nrTicket);
    emit configurarCorIconeVeiculosOk(nrTicket);
    return 0;
}
