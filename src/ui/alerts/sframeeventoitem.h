#pragma once
// The event/action row of the classic terminals' strings: for the chosen catalogue entry it
// offers, by the entry's type letter, an operator, a second choice or a typed value, and it
// loads one stored item ("code operator value", blanks inside texts as "^"). Used by the
// alert forms (kinds 0 and 1), the embedded-action form (2, 3), the reference-point editor
// (5), the macro-sequence start dialog (7: one read-only row) and the command-group form (8);
// see sFrameEventoItemAbstract for how an owner drives it. The strings themselves are composed
// by textoalerta.h.
#include "ui/alerts/sframeeventoitemabstract.h"

class QValidator;
class QVBoxLayout;

class sFrameEventoItem : public sFrameEventoItemAbstract
{
    Q_OBJECT
public:
    sFrameEventoItem(QWidget* parent, cliConf* conf, int tipoLinha, uint8_t reservado = 3);
    ~sFrameEventoItem() override;

    // Rows of kind `tipoLinha` offering `itens` (text, code) go in `secoes`, each the layout of
    // a form that scrolls: each area is made as wide as the widest row any entry makes, before
    // the window is sized, so a row added or changed later neither widens the window nor
    // scrolls sideways.
    static void reservarLargura(const QList<QVBoxLayout*>& secoes, cliConf* conf, int tipoLinha,
                                const QList<QStringList>& itens);

public slots:
    void cboEventoAtivado(int index, QString operador = QString(), QString valor = QString()) override;
    void carregar(QString streve) override;
    void btnRemClicked() override;
    void cboLayoutTMS3_Changed(int index);

private:
    void prepararLetra(char letra, int codigo, const QString& desliga, const QString& liga);
    void aplicar(char letra, int codigo, const QString& operador, const QString& valor);
    void preencherMacrosTMS3(const QString& layout);

    QValidator* m_validadorHora;
    QValidator* m_validadorTexto;
    QValidator* m_validadorInteiro;
};
