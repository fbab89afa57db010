/*
 * Builds the routing addresses of each environment from the stored settings, or from a local
 * default when none is stored, and passes them through seguro() last, so stored values meet its
 * scheme rule too.
 */
#include "ui/onboard/enderecosroteamento.h"

#include <QHostAddress>
#include <QSettings>

namespace enderecosRoteamento {

namespace {
const char kGrupo[] = "rotaEmbarcada";

// A service on port 8515 gives 8516; 65535 has no valid port above it, so it falls back to 8516.
QString padrao(quint16 portaServico)
{
    return QStringLiteral("http://127.0.0.1:%1").arg(portaServico < 65535 ? portaServico + 1 : 8516);
}

QString ler(const QString& chave, const QString& padraoValor)
{
    QSettings s(QStringLiteral("Tavrin"), QStringLiteral("nelvi"));
    s.beginGroup(QString::fromLatin1(kGrupo));
    return s.value(chave, padraoValor).toString();
}
}  // namespace

int ambiente(const QString& servidor)
{
    // Production is compared first, so it wins when both settings name the same host.
    if (servidor == ler(QStringLiteral("hostProducao"), QStringLiteral("localhost")))
        return 0;
    if (servidor == ler(QStringLiteral("hostHomologacao"), QStringLiteral("homologacao.localhost")))
        return 1;
    return 2;
}

QUrl servico(int ambiente, quint16 portaServico)
{
    return seguro(QUrl(ler(QStringLiteral("servico%1").arg(ambiente), padrao(portaServico))));
}

QUrl pagina(int ambiente, quint16 portaServico)
{
    return seguro(QUrl(ler(QStringLiteral("pagina%1").arg(ambiente), padrao(portaServico))));
}

QUrl seguro(const QUrl& endereco)
{
    QUrl u = endereco;
    const QString host = u.host();
    // A name other than localhost does not parse as an address, and isLoopback() is then false.
    const bool local = host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
    // Only the scheme changes; an explicit port stays in the address.
    if (!local && u.scheme() == QLatin1String("http"))
        u.setScheme(QStringLiteral("https"));
    return u;
}

void gravar(const QString& servicoBase, const QString& paginaBase)
{
    QSettings s(QStringLiteral("Tavrin"), QStringLiteral("nelvi"));
    s.beginGroup(QString::fromLatin1(kGrupo));
    for (int a = 0; a < 3; ++a) {
        s.setValue(QStringLiteral("servico%1").arg(a), servicoBase);
        s.setValue(QStringLiteral("pagina%1").arg(a), paginaBase);
    }
}

}  // namespace enderecosRoteamento
