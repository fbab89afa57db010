#pragma once
// The report filter of logins, vehicle groups or vehicles: the user picks the kind, then
// either "Todos" or up to a maximum of items; the report window reads a two-letter selection
// code and the chosen ids. Vehicles and logins come from the store when the widget is built;
// the vehicle groups come from the service, and every answer of either list refreshes it.
#include <QList>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "store/dadosveiculo.h"

class cliConf;
namespace Ui {
class FrmRelGruposVeiculos;
}

class FrmRelGruposVeiculos : public QWidget
{
    Q_OBJECT
public:
    FrmRelGruposVeiculos(QWidget* parent, cliConf* conf, int32_t maximo);
    ~FrmRelGruposVeiculos() override;

    // "TL"/"LS" (logins), "TG"/"GS" (groups), "TV"/"VS" (vehicles): T for "Todos".
    QString getTipoSelecao() const;
    // The chosen ids joined by "," in the order they were chosen; empty with "Todos".
    QString getIdsSelecionados() const;

public slots:
    void getLoginsOk(uint16_t nrTicket);
    void carregarGrupoVeiculosOk(uint16_t nrTicket, const QList<QStringList>& linhas);
    void on_comboBox_currentIndexChanged(int index);
    void on_cbTodos_toggled(bool marcado);
    void on_listWidget_itemSelectionChanged();

private:
    void lerLogins();

    std::unique_ptr<Ui::FrmRelGruposVeiculos> ui;
    int32_t m_maximo;
    cliConf* m_conf;
    QList<dadosVeiculo> m_veiculos;
    QList<QStringList> m_logins;  // id, login, name: the password is never kept here
    QList<QStringList> m_grupos;  // id, name
};
