// The AVL layout on board of a grid vehicle: its lines in a list, each chosen line sent to the
// vehicle by its index, the list again until it is closed.
#include <QCoreApplication>

#include "core/cliconf.h"
#include "core/stcomando.h"
#include "platform/apresentadoradiado.h"
#include "store/dadosveiculo.h"
#include "ui/common/acaooperador.h"
#include "ui/common/janelaresposta.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmmain.h"
#include "ui/macros/dialogolayoutembarcado.h"

namespace {
// The index travels in one byte.
constexpr int kMaxLinhas = 256;
}  // namespace

void frmMain::getLayoutAtualAvlOk(uint16_t ticketAtual, uint32_t oid, const QString& nome,
                                  const QStringList& lsttodas)
{
    const stComando c = conf->getComando(ticketAtual);
    if (!monitor || c.solicitante != monitor || !janelaResposta::concluir(this, QStringLiteral("layoutAtualAvl"), ticketAtual)
        || lsttodas.isEmpty())
        return;  // without lines: no layout, its note is out already and the wait just ends
    const dadosVeiculo vei = conf->getVeiculo(c.dados.toUInt());
    if (oid == 0) {
        popups.enfileirarHtml(tr("Layout AVL"), tr("Nenhum layout AVL embarcado no veículo %1.").arg(vei.getVeiplaca()));
        return;
    }
    // The list runs its own loop: once the answer's read is over.
    apresentadorAdiado::depoisDaLeitura(this, [this, vei, nome, linhas = lsttodas.mid(0, kMaxLinhas)] {
        dialogoLayoutEmbarcado d(this, vei.getVeiplaca() + QStringLiteral(" - ") + nome,
                                 tr("Layout embarcado") + QStringLiteral(": ") + nome, linhas,
                                 tr("&Enviar ao veículo"));
        while (d.exec() == QDialog::Accepted) {
            const int linha = d.linhaEscolhida();
            if (linha < 0)
                continue;
            const acaoOperador::escopo escopo(this, {vei.getVeioid(), QCoreApplication::translate("sMenuDeFuncoes", "Layout AVL atual")});
            emit enviarFormularioAvl(this, vei.getVeioid(), static_cast<uint8_t>(linha));
        }
    });
}
