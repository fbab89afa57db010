#pragma once
// The TD50 layout on board of one vehicle: its name, the state of its last embark and the keys
// that open a macro. "Abrir Formulário" records the chosen macro; the main window fills it in.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "store/dadosveiculo.h"

class cliConf;
namespace Ui { class dlgLayoutEmbarcado; }

class frmLayoutEmbarcado : public QDialog
{
    Q_OBJECT
public:
    frmLayoutEmbarcado(QWidget* parent, cliConf* conf);
    ~frmLayoutEmbarcado() override;

    void setTextoLayout(const QString& texto);
    void setMacros(const QStringList& ids);
    void adicionarMacro(const QString& texto);
    void limparMacros();
    void setVeiculo(const QList<QStringList>& linhas, const dadosVeiculo& vei);
    void setStatusEmbarque(char status, const QString& data);
    int32_t getMttdoid() const { return mttdoid; }
    const QList<QStringList>& getListaLayout() const { return listaLayout; }
    const dadosVeiculo& getVeiculo() const { return veiculo; }

public slots:
    void abrirFormulario();
    void limpar();

private:
    std::unique_ptr<Ui::dlgLayoutEmbarcado> ui;
    QStringList idsMacros;
    QList<QStringList> listaLayout;
    dadosVeiculo veiculo;
    cliConf* conf;
    int32_t mttdoid = 0;
};
