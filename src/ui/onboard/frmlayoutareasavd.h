/*
 * Connects the shared layout window to the AVD-area messages. The base class drives the work and
 * calls the pedir... overrides, which emit this class's signals with the window itself as
 * solicitante. Answers come back to the ...Ok slots, which pass the ticket and data on to the
 * base's receber... methods. No state is kept in this class.
 */
#pragma once
// Layouts of AVD-area groups ("Layout de Áreas AVD").
#include "ui/onboard/layoutgrupos.h"

class frmLayoutAreasAvd : public layoutGrupos
{
    Q_OBJECT
public:
    frmLayoutAreasAvd(QWidget* parent, cliConf* conf);

public slots:
    // Hides QWidget::show(), which is not virtual: the window has to be opened through this type,
    // or by the slot's name, for abrir() to run.
    void show() { abrir(); }
    void getConfigGrupoAreasAvdOk(uint16_t ticket, const QStringList& stlConfig) { receberNomes(ticket, stlConfig); }
    // Names come before ids here and in the layout detail, whereas the group and group-item
    // answers below carry ids first; the order follows the receiving base method.
    void getLayoutsGrupoAreasAvdOk(uint16_t ticket, const QStringList& stlNomes, const QList<uint32_t>& lstIds)
    {
        receberLayouts(ticket, stlNomes, lstIds);
    }
    void getDetalheLayoutGrupoAreasAvdOk(uint16_t nrTicket, const QStringList& stlAreaAvdNome,
                                         const QList<uint32_t>& lstAreaAvdId, const QList<uint16_t>& lstGrupoId)
    {
        receberDetalhe(nrTicket, stlAreaAvdNome, lstAreaAvdId, lstGrupoId);
    }
    // Brings only the ticket, with no areas in it, so the base is merely told that they have
    // arrived.
    void getAreasAvdOk(uint16_t ticket) { receberItens(ticket); }
    void getGrupoAreasAvdOk(uint16_t ticket, const QList<uint32_t>& gprareavdoids, const QStringList& gprareavdnomes)
    {
        receberGrupos(ticket, gprareavdoids, gprareavdnomes);
    }
    // The unnamed last list belongs to the signature but is not used; only ids and names reach the
    // base.
    void getAreasAvdGrupoOk(uint16_t ticket, const QList<uint32_t>& areavdoids, const QStringList& areavdnomes,
                            const QStringList&)
    {
        receberItensDoGrupo(ticket, areavdoids, areavdnomes);
    }

signals:
    void getAreasAvd(QObject* solicitante);
    void getGrupoAreasAvd(QObject* solicitante);
    // Despite the parameter's name, the id sent is the one pedirItensDoGrupo() receives, that of
    // the group whose areas are wanted.
    void getAreasAvdGrupo(QObject* solicitante, uint32_t areavdoid);
    void getConfigGrupoAreasAvd(QObject* solicitante);
    void getLayoutsGrupoAreasAvd(QObject* solicitante);
    void getDetalheLayoutGrupoAreasAvd(QObject* solicitante, uint32_t idLayout);
    void excluirLayoutGrupoAreasAvd(QObject* solicitante, uint32_t idLayout);
    void insLayoutGrupoAreasAvd(QObject* solicitante, uint32_t idLayout, const QString& nomeLayout,
                                const QList<uint32_t>& lstAreasAvd, const QList<uint16_t>& lstGruposAreasAvd);
    void embarcarLayoutGrupoAreasAvd(QObject* solicitante, uint32_t veioid, uint32_t idLayout);
    // Unlike the embark signal this carries no layout id: a removal is addressed by vehicle alone.
    void desembarcarLayoutGrupoAreasAvd(QObject* solicitante, uint32_t veioid);

protected:
    void pedirAbertura() override;
    void pedirLayouts() override { emit getLayoutsGrupoAreasAvd(this); }
    void pedirDetalhe(uint32_t id) override { emit getDetalheLayoutGrupoAreasAvd(this, id); }
    void pedirExcluir(uint32_t id) override { emit excluirLayoutGrupoAreasAvd(this, id); }
    void pedirSalvar(uint32_t id, const QString& nome, const QList<uint32_t>& ids, const QList<uint16_t>& grupos) override
    {
        emit insLayoutGrupoAreasAvd(this, id, nome, ids, grupos);
    }
    void pedirEmbarque(uint32_t veioid, uint32_t id) override { emit embarcarLayoutGrupoAreasAvd(this, veioid, id); }
    void pedirDesembarque(uint32_t veioid) override { emit desembarcarLayoutGrupoAreasAvd(this, veioid); }
    void pedirItensDoGrupo(uint32_t id) override { emit getAreasAvdGrupo(this, id); }
    fonteCandidatos candidatos() const override;
    QString perguntaMover(const QString& nome, int k) const override;
};
