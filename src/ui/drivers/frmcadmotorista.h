#pragma once
// The service's driver register: the list of active or inactive drivers, filtered by name, and
// adding, editing, duplicating and deleting a driver through the record editor, and showing a
// driver's password once the service allows it. Every opening, choice and change asks the
// service for the list again.
#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class cliConf;
struct stMotorista;
namespace Ui { class dlgCadMotorista; }

class frmCadMotorista : public QDialog
{
    Q_OBJECT
public:
    frmCadMotorista(QWidget* parent, cliConf* conf);
    ~frmCadMotorista() override;

public slots:
    void esvaziarSessao();  // the session ended: nothing of it stays
    void show();  // rights, then branches, groups and the list asked for; shown with the list
    void getListaMotoristasOk(QList<QStringList> lstMotoristas, uint16_t nrTicket);
    void inserirAtualizarMotoristaOk(uint32_t motooid, uint16_t nrTicket);
    // The branches (206, told as an accepted command) and the driver groups the editor offers.
    void comandoAceito(uint16_t nrComando, uint16_t nrTicket);
    void grupoMotoristaOk(uint16_t nrComando, uint16_t nrTicket);
    void getDetalheMotoristaOk(uint16_t nrTicket, QString motonome, QString mototp_mot, QString motodt_contratacao,
                               QString mototp_chave, QString motochave, QString mototp_cnh, QString motodt_cnhvenc,
                               QString motofone, QString motocel, uint32_t motofilioid, uint32_t motomogroid,
                               uint64_t motochaveirooid, uint32_t motologin, uint32_t motosenha, QPixmap pixImg,
                               bool motoGenerico, uint32_t motopaisid, QString data_invalidacao);
    void exibirSenhaMotoristaEditado(uint32_t motooid);
    // The service accepted the request `nrTicket`: the password of the driver it asked for.
    void mostrarSenhaMotorista(uint16_t nrTicket);

signals:
    void getFiliais(QObject* solicitante);
    void getGrupoMotoristas(QObject* solicitante);
    void getListaMotoristas(QObject* solicitante);
    void getMotoristas(QObject* solicitante);
    // `copia`: the record is asked for a new driver made from it (Duplicar), not for an edit.
    void getDetalheMotorista(QObject* solicitante, uint32_t motooid, bool copia);
    void excluirCadastroMotorista(QObject* solicitante, uint32_t motooid);
    void exibirSenhaMotorista(QObject* solicitante, uint32_t motooid);
    void inserirAtualizarMotorista(QObject* solicitante, uint32_t motooid, const QString& motonome, uint8_t mototp_mot,
                                   const QString& motodt_contratacao, uint8_t mototp_chave, const QString& motochave,
                                   const QString& mototp_cnh, const QString& motodt_cnhvenc, const QString& motofone,
                                   const QString& motocel, uint32_t motofilioid, uint32_t motomogroid,
                                   uint64_t motochaveirooid, uint32_t motologin, uint32_t motosenha,
                                   uint32_t tam_motofoto, QByteArray byteaImg, uint8_t motoGenerico,
                                   uint32_t motopaisid, uint32_t invalidacao);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_btnDuplicar_clicked();
    void on_rbAtivo_clicked();
    void on_rbInativo_clicked();
    void on_ledFiltroNome_textChanged(const QString& texto);

private:
    bool meu(uint16_t ticket);
    // The id of the chosen driver; 0, after its box, when none is chosen.
    uint32_t selecionado(const QString& texto);
    // The chosen driver's record asked for an edit or a copy, under the window's wait.
    void pedirDetalhe(const QString& semEscolha, bool copia);
    // Runs the editor on the record and, when it is accepted, sends it.
    void editar(stMotorista& registro, bool duplicar);
    void pedirLista();  // the list asked again, under the veil

    std::unique_ptr<Ui::dlgCadMotorista> ui;
    cliConf* conf;
    // The driver the open or last editor showed, whose password its button asks for.
    uint32_t m_idExibido = 0;
    uint32_t m_senhaExibida = 0;  // a secret: shown in its box only, never logged
    QString m_nomeExibido;
};
