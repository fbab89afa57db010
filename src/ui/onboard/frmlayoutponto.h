/*
 * Connects the shared layout window to the reference-point messages. The base class asks through
 * the pedir... overrides, which emit signals naming this window as solicitante, and the ...Ok
 * slots return the answers with their tickets to the base's receber... methods. Besides the
 * requests, this class overrides the candidate source, the group title and the question asked on a
 * move.
 */
#pragma once
// Layouts of point groups ("Layout de Pontos"); any login may open it.
#include "ui/onboard/layoutgrupos.h"

class frmLayoutPonto : public layoutGrupos
{
    Q_OBJECT
public:
    frmLayoutPonto(QWidget* parent, cliConf* conf);

public slots:
    // Replaces the non-virtual QWidget::show() by name only, so a call through a QWidget pointer
    // would make the window visible without going through abrir().
    void show() { abrir(); }
    void getConfigGrupoPontoOk(uint16_t ticket, const QStringList& stlConfig) { receberNomes(ticket, stlConfig); }
    void getLayoutsGrupoPontoOk(uint16_t ticket, const QStringList& stlNomes, const QList<uint32_t>& lstIds)
    {
        receberLayouts(ticket, stlNomes, lstIds);
    }
    // The three lists go on to the base unchanged and in the same order: names, point ids, group
    // numbers.
    void getDetalheLayoutGrupoPontoOk(uint16_t nrTicket, const QStringList& stlNomePonto,
                                      const QList<uint32_t>& lstPontoId, const QList<uint16_t>& lstGrupoId)
    {
        receberDetalhe(nrTicket, stlNomePonto, lstPontoId, lstGrupoId);
    }
    // Carries no points, just the ticket that tells the base which request was answered.
    void getPontosReferenciaOk(uint16_t ticket) { receberItens(ticket); }
    void getGrupoOk(uint16_t ticket, const QList<uint32_t>& grpooids, const QStringList& grponomes,
                    const QList<uint8_t>&);
    // The two unnamed lists are ignored, but they must stay in the signature as long as the
    // connected signal is matched by its full parameter list.
    void getPontosGrupoOk(uint16_t ticket, const QList<uint32_t>& poreoids, const QStringList& porenomes,
                          const QStringList&, const QStringList&)
    {
        receberItensDoGrupo(ticket, poreoids, porenomes);
    }

signals:
    void getPontosReferencia(QObject* solicitante);
    void getGrupo(QObject* solicitante);
    // The id comes from pedirItensDoGrupo(), so it identifies a group, although the parameter is
    // called poreoid.
    void getPontosGrupo(QObject* solicitante, uint32_t poreoid);
    void getConfigGrupoPonto(QObject* solicitante);
    void getLayoutsGrupoPonto(QObject* solicitante);
    void insLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout, const QString& nomeLayout,
                             const QList<uint32_t>& lstPontos, const QList<uint16_t>& lstGrupos);
    void getDetalheLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout);
    void embarcarLayoutGrupoPonto(QObject* solicitante, uint32_t veioid, uint32_t idLayout);
    void desembarcarLayoutGrupoPonto(QObject* solicitante, uint32_t veioid);
    void excluirLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout);

protected:
    void pedirAbertura() override;
    void pedirLayouts() override { emit getLayoutsGrupoPonto(this); }
    void pedirDetalhe(uint32_t id) override { emit getDetalheLayoutGrupoPonto(this, id); }
    void pedirExcluir(uint32_t id) override { emit excluirLayoutGrupoPonto(this, id); }
    // The base supplies the whole layout in one call, and it leaves in one signal; ids and grupos
    // are passed on without any check of their lengths.
    void pedirSalvar(uint32_t id, const QString& nome, const QList<uint32_t>& ids, const QList<uint16_t>& grupos) override
    {
        emit insLayoutGrupoPonto(this, id, nome, ids, grupos);
    }
    void pedirEmbarque(uint32_t veioid, uint32_t id) override { emit embarcarLayoutGrupoPonto(this, veioid, id); }
    // Only the vehicle is named, so the base needs no layout id to ask for a removal.
    void pedirDesembarque(uint32_t veioid) override { emit desembarcarLayoutGrupoPonto(this, veioid); }
    void pedirItensDoGrupo(uint32_t id) override { emit getPontosGrupo(this, id); }
    fonteCandidatos candidatos() const override;
    QString tituloGrupo(int i, const QString& nome) const override;
    QString perguntaMover(const QString& nome, int k) const override;
};
