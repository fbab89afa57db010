#pragma once
// The rule editor's picker of the place an analysis item refers to: an AVD area (kind 0), a
// reference point (1), or a point group with its point-group layout (2). Route fences (3)
// have no source and list nothing. Built on the stack per choice; it sends nothing. Areas and
// points are read from the store in slices and their items made on a worker, so a list of tens
// of thousands never holds the event loop; carregando() while that runs.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <memory>

class cliConf;
class leitorListaCentral;
class montadorItens;
namespace Ui {
class dlgBuscar;
}

class frmBuscar : public QDialog
{
    Q_OBJECT
public:
    frmBuscar(QWidget* parent, cliConf* conf, uint8_t tipoBusca);
    ~frmBuscar() override;

    void setGruposPontos(const QList<QStringList>& grupos) { gruposPontos = grupos; }
    void setLayoutSelecionado(int32_t layout) { layoutSelecionado = layout; }
    uint32_t getIdSelecionado() const { return idSelecionado; }
    QString getTextoSelecionado() const { return textoSelecionado; }
    int32_t getLayoutSelecionado() const { return layoutSelecionado; }
    bool carregando() const;

public slots:
    int exec() override;

private slots:
    void on_btnBuscar_clicked();
    void on_btnOk_clicked();
    void on_cmbLayoutGrupoPontos_currentIndexChanged(int index);

private:
    static constexpr uint8_t kAreas = 0, kPontos = 1, kGrupos = 2;
    // Lists every entry of the kind whose name `filtro` matches (no filter: all).
    void listar(const QRegExp* filtro);
    void informar(const QString& texto);
    void listarLidos();

    leitorListaCentral* leitor = nullptr;  // areas and points only
    montadorItens* montador = nullptr;
    QString padrao;  // the filter of the read under way; empty: none

    std::unique_ptr<Ui::dlgBuscar> ui;
    cliConf* conf;
    uint8_t tipoBusca;
    uint32_t idSelecionado = 0;
    int32_t layoutSelecionado = 0;
    QString textoSelecionado;
    QList<QStringList> gruposPontos;  // [group number, name]
};
