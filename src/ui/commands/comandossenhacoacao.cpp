// A vehicle's duress password: the dialog takes up to five digits; what passes 16 bits is
// refused here, after the dialog closed.
#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "store/dadosveiculo.h"
#include "ui/admin/frmsetarsenhacoacao.h"
#include "ui/commands/comandosgrade.h"
#include "ui/commands/quadrocomando.h"
#include "ui/grid/tabelamonitor.h"

namespace {
constexpr uint64_t kDireitoSenhaCoacao = 0x200000;
// The largest value the uint16_t argument of the signal can hold.
constexpr uint32_t kMaiorSenha = 65535;
}  // namespace

void comandosGrade::senhaCoacao(tabelaMonitor& grade, cliConf* conf)
{
    const quadroComando q(grade, conf);
    if (!q.autorizado(kDireitoSenhaCoacao))
        return;
    frmSetarSenhaCoacao dialogo(&grade, conf);
    // The plate is set before the dialog runs, so the operator sees which vehicle the password is
    // for.
    dialogo.setPlaca(conf->getVeiculo(q.veioid()).getVeiplaca());
    if (dialogo.exec() != QDialog::Accepted || !q.enviavel())
        return;
    // The number is kept in 32 bits until it has been compared: 70000 cast straight to 16 bits
    // would turn into 4464 and pass as another password. A refused value ends the command, and the
    // operator has to open the dialog again.
    const uint32_t senha = dialogo.getSenhaCoacao().toUInt();
    if (senha > kMaiorSenha) {
        conf->getApresentador().informacao(&grade, tabelaMonitor::tr("Atenção!"),
                                           tabelaMonitor::tr("O valor máximo para a senha de coação é 65535."));
        return;
    }
    emit grade.setarSenhaCoacao(&grade, q.veioid(), static_cast<uint16_t>(senha));
}
