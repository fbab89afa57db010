#pragma once
// The reports the monthly routines produced on the service, newest first, shown once the
// driver groups that name them are in too. A generated report's
// link opens its file's address in the desktop's browser and tells the service it was
// downloaded; moving across the table tells it nothing.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "core/strelatoriosgerados.h"

class QModelIndex;
class cliConf;
namespace Ui { class dlgRelatoriosTDgerados; }

class frmRelatoriosTDgerados : public QDialog
{
    Q_OBJECT
public:
    frmRelatoriosTDgerados(QWidget* parent, cliConf* conf);
    ~frmRelatoriosTDgerados() override;

    // The rich text of a report's link: the address as attribute text, the name as plain text.
    static QString textoLink(const stRelatoriosGerados& r);

public slots:
    void esvaziarSessao();  // the session ended: nothing of it stays
    void show();  // asks for the driver groups, then the reports
    void getRelatoriosTDgeradosOK(uint16_t ticket, QList<stRelatoriosGerados>* lista);  // any asker's
    // The driver groups in the store, which name the rows: this window's count for its wait,
    // another's names the rows anew.
    void grupoMotoristaOk(uint16_t nrComando, uint16_t ticket);

signals:
    void getRelatoriosTDgerados(QObject* solicitante);
    void getGrupoMotoristas(QObject* solicitante);
    void logDtDownload(QObject* solicitante, uint32_t tdroid);

private:
    void preencherTabela(const QList<stRelatoriosGerados>& lista);
    void mostrarSeCompleta();
    void abrirRelatorio(int linha);  // a link activated by click or Enter
    void celulaAtivada(const QModelIndex& indice);

    std::unique_ptr<Ui::dlgRelatoriosTDgerados> ui;
    cliConf* conf;
    QStringList cabecalhos;
    QList<stRelatoriosGerados> linhas;  // the reports in row order
    QList<stRelatoriosGerados> recebidos;  // the last list received, shown once the groups are in too
};
