#pragma once
// The commands one vehicle has not executed yet, who sent each and when, and the cancelling
// of the selected one. Every list answer fills the window, whichever vehicle it is for; the
// row goes when the service accepts its cancelling.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>

class QPushButton;
class QTableWidget;
class cliConf;

class frmCancelarComando : public QDialog
{
    Q_OBJECT
public:
    frmCancelarComando(QWidget* parent, cliConf* conf);
    ~frmCancelarComando() override;

    QTableWidget* tabela() const { return tbComandos; }
    uint32_t getVeioid() const { return veioid; }

public slots:
    void getComandosPendentesOk(uint16_t ticketAtual, const QList<uint64_t>& lstComoids,
                                const QList<uint32_t>& lstLogoids, const QStringList& lstLogins,
                                const QStringList& lstComandos, const QStringList& lstDtEnvio,
                                const QStringList& lstParametros);
    void cancelarComandoOk(uint16_t ticketAtual, uint64_t comoid);
    void btnCancelar_clicked();
    void limpar();
    void criarColunas();

signals:
    void cancelarComando(QObject* solicitante, uint64_t comoid, uint32_t logoid, uint32_t veioid);

private:
    cliConf* conf;
    QStringList cabecalho;
    QTableWidget* tbComandos;
    QPushButton* btnFechar;
    QPushButton* btnCancelar;
    uint32_t veioid = 0;
};
