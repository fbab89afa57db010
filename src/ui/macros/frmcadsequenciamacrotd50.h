#pragma once
// The TD50 and TavMDT macro sequences the service holds: listed (and filtered) by name, each
// with its description and the vehicles that carry it; uploaded from a file, deleted, and
// embarked on or removed from vehicles chosen in the vehicle picker. Only the ids and names
// are kept in the store.
#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "store/dadosveiculo.h"

class QListWidgetItem;
class cliConf;
class esperaAbertura;
class leitorFrota;
class frmSelecionarVeiculos;
namespace Ui { class dlgCadSequenciaMacroTd50; }

class frmCadSequenciaMacroTd50 : public QDialog
{
    Q_OBJECT
public:
    frmCadSequenciaMacroTd50(QWidget* parent, cliConf* conf);
    ~frmCadSequenciaMacroTd50() override;

    // Empties the window and asks for the list again; does not show it.
    void limpar();
    // The session ended: empties the window and asks nothing.
    void esvaziarSessao();

public slots:
    void show();
    void uploadSequenciaMacroTd50Ok(uint16_t nrTicket);
    void getSequenciaMacroTd50Ok(uint16_t nrTicket);
    void getDetalheSequenciaMacroTd50Ok(uint16_t nrTicket, uint32_t sqmoid, const QString& sqmdescricao,
                                        const QList<uint32_t>& lstVeiods);
    void embarcarSequenciaMacroTd50Ok(uint16_t nrTicket);
    void desembarcarSequenciaMacroTd50Ok(uint16_t nrTicket);
    // A refused embark or removal of this window's own gives the picker its buttons back.
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, const QString& erro);
    void uploadSequenciaMacroTd502(const QList<uint32_t>& lstVeioid, const QByteArray& byteArrayArquivo);

    void on_btnAdicionar_clicked();
    void on_btnExcluir_clicked();
    void on_btnSelecionarVeiculos_clicked();
    void on_lstwSequenciaMacroTd50_currentItemChanged(QListWidgetItem* atual, QListWidgetItem* anterior);
    void on_edtFiltro_textChanged(const QString& filtro);
    void embarcar();
    void desembarcar();
    void janela_finished(int resultado);

signals:
    void getSequenciaMacroTd50(QObject* solicitante);
    void getDetalheSequenciaMacroTd50(QObject* solicitante, uint32_t sqmoid);
    void excluirSequenciaMacroTd50(QObject* solicitante, uint32_t sqmoid);
    void embarcarSequenciaMacroTd50(QObject* solicitante, uint32_t sqmoid, const QList<uint32_t>& lstVeioid);
    void desembarcarSequenciaMacroTd50(QObject* solicitante, const QList<uint32_t>& lstVeioid);
    void uploadSequenciaMacroTd50(QObject* solicitante, const QList<uint32_t>& lstVeioid,
                                  const QByteArray& byteArrayArquivo);

private:
    bool meu(uint16_t ticket) const;
    void carregarVeiculos();
    void selecionarVeiculos(const QList<uint32_t>& ids);  // once the fleet is read
    void aplicarVeiculos();
    void sucesso(uint16_t nrTicket, const QString& texto);

    std::unique_ptr<Ui::dlgCadSequenciaMacroTd50> ui;
    cliConf* conf;
    frmSelecionarVeiculos* seletor;
    QList<dadosVeiculo> veiculos;  // the TD50 family by plate, then the TavMDT terminals by plate
    leitorFrota* leitor;
    QList<uint32_t> m_aSelecionar;  // a sequence's vehicles that came while the fleet was read
    esperaAbertura* m_espera = nullptr;
    int m_detalhe = 0;  // the chosen sequence's description and vehicles
};
