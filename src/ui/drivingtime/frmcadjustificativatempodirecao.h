#pragma once
// The service's timekeeping justifications: a sorted list of names to add, rename and delete.
// Every change is sent at once and followed by a reload; the window shows what the service
// last sent, and opens only when that arrives.
#include <QDialog>
#include <cstdint>
#include <memory>

class cliConf;
namespace Ui { class dlgCadJustificativaTempoDirecao; }

class FrmCadJustificativaTempoDirecao : public QDialog
{
    Q_OBJECT
public:
    FrmCadJustificativaTempoDirecao(QWidget* parent, cliConf* conf);
    ~FrmCadJustificativaTempoDirecao() override;

    bool temNome(const QString& nome) const;  // exact text, case included

public slots:
    void esvaziarSessao();  // the session ended: nothing of it stays
    void mostra_janela();
    void getJustificativaTempoDirecaoOk(uint16_t ticket);

signals:
    void carregarJustificativas(QObject* solicitante);
    void atualizaJustificativas(QObject* solicitante, int32_t id, QString nome);
    void apagaJustificativas(QObject* solicitante, int32_t id);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();

private:
    void salvar(int32_t id, const QString& nomeAtual);

    std::unique_ptr<Ui::dlgCadJustificativaTempoDirecao> ui;
    cliConf* conf;
};
