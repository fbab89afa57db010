// The two layout saves that carry more than ids: a TD40 layout as 37 fixed elements and an
// AVL layout with its lines as array rows.
#include <QStringList>
#include <QVariantList>
#include <vector>

#include "net/tcpclient.h"
#include "net/valorarray.h"

namespace {
constexpr int kMensagensTD40 = 15;
constexpr int kDefeitosTD40 = 15;
constexpr int kPreConfiguradasTD40 = 5;
constexpr int kLinhasAvl = 64;

// A text goes out up to its first NUL, as the terminals read it.
QString ateNul(const QString& s)
{
    const int nul = s.indexOf(QChar(0));
    return nul < 0 ? s : s.left(nul);
}

void acrescentar(std::vector<valorParametro>& valores, const QStringList& textos, int quantos)
{
    for (int i = 0; i < quantos; ++i)
        valores.emplace_back(ateNul(textos.value(i)));
}
}  // namespace

// Always 37 elements: the id, the name, then 15 messages, 15 faults and 5 preset keys; a
// missing entry goes as an empty element, further entries are left out.
void tcpClient::atualizarLayoutTeclado(QObject* solicitante, uint32_t lateoid, const QString& latenome,
                                       const QStringList& lstlatemens, const QStringList& lstlatedef,
                                       const QStringList& lstlatepreconf)
{
    static const QByteArray formato =
        QByteArray("U") + QByteArray(1 + kMensagensTD40 + kDefeitosTD40 + kPreConfiguradasTD40, 's');
    std::vector<valorParametro> valores{lateoid, ateNul(latenome)};
    acrescentar(valores, lstlatemens, kMensagensTD40);
    acrescentar(valores, lstlatedef, kDefeitosTD40);
    acrescentar(valores, lstlatepreconf, kPreConfiguradasTD40);
    requisitar({"atualizarLayoutTeclado", 52, formato.constData()}, solicitante, QVariantList{lateoid}, valores);
}

// One row per line, the first 64 at most.
void tcpClient::insLayoutAvl(QObject* solicitante, uint32_t layavloid, const QString& layavlnome,
                             const QStringList& lstlayavlmacros)
{
    valorArray linhas;
    for (int i = 0; i < qMin(int(lstlayavlmacros.size()), kLinhasAvl); ++i)
        linhas.adicionarLinha("s", {ateNul(lstlayavlmacros.at(i))});
    linhas.finalizarArray();
    requisitar({"insLayoutAvl", 115, "Usx"}, solicitante, QVariant(), {layavloid, ateNul(layavlnome), linhas.bytes()});
}
