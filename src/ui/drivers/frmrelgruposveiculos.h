#pragma once
// The report filter of logins, vehicle groups or vehicles: the user picks the kind, then
// either "Todos" or up to a maximum of items; the report window reads a two-letter selection
// code and the chosen ids. Logins come from the store when they are first shown and the
// vehicles are read from it between turns of the event loop, their list items made off it;
// ocupado(true) while the vehicles are shown but not yet in the list. The vehicle groups come
// from the service, and every answer of either list refreshes it; the window that holds the
// filter asks both (pedirListas) and waits for its own answers.
#include <QList>
#include <QVector>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "store/dadosveiculo.h"

class cliConf;
class leitorFrota;
class montadorItens;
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
    bool carregando() const { return m_carregando; }
    // Asks the logins and the vehicle groups, as the window's wait (esperaAbertura) holds it;
    // the answers it waits on (0: none went out).
    int pedirListas();

signals:
    void ocupado(bool sim);

public slots:
    void getLoginsOk(uint16_t nrTicket);
    void carregarGrupoVeiculosOk(uint16_t nrTicket, const QList<QStringList>& linhas);
    void on_comboBox_currentIndexChanged(int index);
    void on_cbTodos_toggled(bool marcado);
    void on_listWidget_itemSelectionChanged();

private:
    void lerLogins();
    void veiculosLidos();
    void avisar();
    void contar(uint16_t ticket);

    std::unique_ptr<Ui::FrmRelGruposVeiculos> ui;
    int32_t m_maximo;
    cliConf* m_conf;
    leitorFrota* m_leitor;
    montadorItens* m_montador;
    bool m_carregando = false;
    QVector<dadosVeiculo> m_veiculos;
    QList<QStringList> m_logins;  // id, login, name: the password is never kept here
    bool m_loginsLidos = false;   // read when first shown, again after each answer
    QList<QStringList> m_grupos;  // id, name
};
