#pragma once
// Where the outside routing service and its drawing page are, per environment (0 production,
// 1 homologation, 2 development), read from the settings group "rotaEmbarcada". Every default
// points at the simulator's routing responder on this machine, which listens one port above
// the tracking service's (8516 beside the default 8515).
#include <QString>
#include <QUrl>

namespace enderecosRoteamento {

// The environment of the configured tracking-service host: the production host gives 0, the
// homologation host 1, any other 2.
int ambiente(const QString& servidor);
// `portaServico` is the tracking service's port in use, which the defaults follow.
QUrl servico(int ambiente, quint16 portaServico);  // base of the token and route-check addresses
QUrl pagina(int ambiente, quint16 portaServico);   // base of the drawing page
// Plain HTTP is kept only for a loopback host; any other host is reached over HTTPS.
QUrl seguro(const QUrl& endereco);
// Writes the three environments' addresses (tests, set-up).
void gravar(const QString& servicoBase, const QString& paginaBase);

}  // namespace enderecosRoteamento
