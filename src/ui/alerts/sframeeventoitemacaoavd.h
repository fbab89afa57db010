#pragma once
// The row of an AVD embedded-action rule: module rows (kind 0, the rule's conditions) and
// actuation rows (kind 8, what it switches). For the chosen catalogue entry it offers, by the
// entry's type letter, an operator (states, validity, temperature bands...), a second choice
// or a typed value, and a required flag; it loads one stored rule item of four tokens
// ("code operator value required").
//
// Use: create the row, fill cboEvento (the owner's first entry "Nenhuma" with data -1, then
// catalogue entries with the code as data), connect btnAdd, the remove signal and cboEvento's
// activated(int) to cboEventoAtivado(int), then either carregar() a stored item or select entry
// 0 and call cboEventoAtivado(0). To compose an item read cboEvento's current data (the code;
// -1 no item), cboOperador's current data (the operator token) and index, and
// cboObrigatorio's index (0 not required, 1 required).
#include "ui/alerts/sframeeventoitemabstract.h"

class sFrameEventoItemAcaoAvd : public sFrameEventoItemAbstract
{
    Q_OBJECT
public:
    sFrameEventoItemAcaoAvd(QWidget* parent, cliConf* conf, int tipoLinha, uint8_t reservado = 3);
    ~sFrameEventoItemAcaoAvd() override;

    QComboBox* cboObrigatorio = nullptr;  // "Não obrigatório", "Obrigatório"

public slots:
    void cboEventoAtivado(int index, QString operador = QString(), QString valor = QString()) override;
    void carregar(QString streve) override;
    void btnRemClicked() override;

private:
    struct estados {
        QString desliga, liga, inverte;
    };
    void prepararLetra(char letra, int codigo, const estados& e);
    void aplicar(char letra, const QString& operador, const QString& valor);
};
