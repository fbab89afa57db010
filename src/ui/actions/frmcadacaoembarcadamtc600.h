#pragma once
// The AVD embedded actions: the service's list, with add and edit through the one rule
// editor and delete. Opening asks for the list and the editor's lookups; the list's answer
// shows the window.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <memory>

class cliConf;
class esperaAbertura;
class frmCadAcaoEmbarcadaDetalheMTC600;
namespace Ui {
class dlgCadAcaoEmbarcadaMTC600;
}

class frmCadAcaoEmbarcadaMTC600 : public QDialog
{
    Q_OBJECT
public:
    frmCadAcaoEmbarcadaMTC600(QWidget* parent, cliConf* conf, frmCadAcaoEmbarcadaDetalheMTC600* editor);
    ~frmCadAcaoEmbarcadaMTC600() override;
    void limpar();

signals:
    void insAcaoEmbarcadaMTC600(QObject* solicitante, uint32_t aemoid, const QString& aemnome, uint16_t aemtempo,
                                const QString& aemcondicao, const QString& aemacao);
    void excluirAcaoEmbarcadaMTC600(QObject* solicitante, uint32_t aemoid);
    void getAcaoEmbarcadaMTC600(QObject* solicitante);
    void getAcaoEmbarcadaDetalheMTC600(QObject* solicitante, uint32_t aemoid);
    void getMotoristas(QObject* solicitante);
    void getAreasAvd(QObject* solicitante);
    void getPontosReferencia(QObject* solicitante);
    void getLayoutsGrupoPonto(QObject* solicitante);
    void getLayoutTd50(QObject* solicitante);
    void getMacroTd50(QObject* solicitante);
    void getMensagemAudioAvd(QObject* solicitante);

public slots:
    void show();
    void insAcaoEmbarcadaMTC600Ok(uint16_t ticket, uint32_t aemoid);
    void getAcaoEmbarcadaMTC600Ok(uint16_t ticket);
    void getAcaoEmbarcadaDetalheMTC600Ok(uint16_t ticket);  // the chosen action's row is stored
    void getLayoutsGrupoPontoOk(uint16_t nrTicket, QStringList stlNomes, QList<uint32_t> lstIds);

private slots:
    void on_lstwAcoes_currentRowChanged(int currentRow);
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_close();

private:
    bool meu(uint16_t ticket) const;
    // Opens the editor on one action and sends what it saved; `edicao` keeps the listed id.
    void editar(uint32_t aemoid, const QString& nome, bool edicao);

    std::unique_ptr<Ui::dlgCadAcaoEmbarcadaMTC600> ui;
    cliConf* conf;
    uint32_t acaoSelecionada = 0;
    esperaAbertura* m_espera = nullptr;
    int m_escolha = 0;  // the chosen action's row
    frmCadAcaoEmbarcadaDetalheMTC600* editor;
};
