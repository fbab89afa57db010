/*
 * Each call reads camposAgoraNoServico anew, so hoje and horaAtual called apart can straddle
 * midnight.
 */
#include "ui/common/relogiooperador.h"

#include "core/fusohorario.h"

QDateTime relogioOperador::agora() { return camposAgoraNoServico(); }

QDate relogioOperador::hoje() { return agora().date(); }

QTime relogioOperador::horaAtual() { return agora().time(); }
