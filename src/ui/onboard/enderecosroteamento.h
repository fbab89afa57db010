#pragma once
// Where the outside routing service and its drawing page are, per environment (0 production,
// 1 homologation, 2 development), read from the settings group "rotaEmbarcada". Every default
// points at the simulator's routing responder on this machine.
#include <QString>
#include <QUrl>

namespace enderecosRoteamento {

constexpr quint16 kPortaPadrao = 8516;

// The environment of the configured tracking-service host: the production host gives 0, the
// homologation host 1, any other 2.
int ambiente(const QString& servidor);
QUrl servico(int ambiente);  // base of the token and route-check addresses
QUrl pagina(int ambiente);   // base of the drawing page
// Plain HTTP is kept only for a loopback host; any other host is reached over HTTPS.
QUrl seguro(const QUrl& endereco);
// Writes the three environments' addresses (tests, set-up).
void gravar(const QString& servicoBase, const QString& paginaBase);

}  // namespace enderecosRoteamento
