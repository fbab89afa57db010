#pragma once
// The point-group layout a vehicle carries on board: the layout's name and, per point, its
// name and group. One window per answer, a child of the grid.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <memory>

class cliConf;
namespace Ui { class dlgRelatorioGrupoPontosAtual; }

class frmRelatorioGrupoPontosAtual : public QDialog
{
    Q_OBJECT
public:
    frmRelatorioGrupoPontosAtual(QWidget* parent, cliConf* conf);
    ~frmRelatorioGrupoPontosAtual() override;

    // Fills the window and shows it; names or groups missing for an id show empty cells.
    void montarRelatorio(uint32_t lgpoid, const QString& nomeLayout, const QList<uint32_t>& ids,
                         const QStringList& nomes, const QStringList& grupos);

private:
    std::unique_ptr<Ui::dlgRelatorioGrupoPontosAtual> ui;
    cliConf* conf;
};
