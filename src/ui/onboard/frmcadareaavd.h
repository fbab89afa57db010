#pragma once
// The map's list of AVD areas ("Cadastro de Áreas AVD"): lists what the service keeps and tells
// its map window which areas to draw, take off, edit or add; deletes areas on the service. The
// editor it opens closes as it saves: the save is this window's request, which it waits on.
#include <QDialog>
#include <QList>
#include <cstdint>

#include "store/dadosareaavd.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class cliConf;
class carregadorLista;

class frmCadAreaAvd : public QDialog
{
    Q_OBJECT
public:
    frmCadAreaAvd(QWidget* parent, cliConf* conf);
    bool carregando() const;  // the list is still being read

public slots:
    void show();
    void limpar();
    void getAreasAvdOk(uint16_t ticket);
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnSelecTodos_clicked();
    void on_btnExibir_clicked();
    void on_btnRemover_clicked();
    void on_btnExcluir_clicked();
    void on_edtFiltro_textChanged(const QString& text);
    void on_dlgCadAreaAvd_finished(int);

signals:
    void getAreasAvd(QObject* solicitante);
    void excluirAreaAvd(QObject* solicitante, uint32_t areavdoid);
    void exibirAreaAvd(const QList<uint32_t>& areavdoids);
    void removerAreaAvd(const QList<uint32_t>& areavdoids);
    void adicionarAreaAvd();
    void editarAreaAvd(dadosAreaAvd& areaAvd);

private:
    QList<uint32_t> selecionados() const;
    // The selected ids, or the box of `titulo`/`texto` when none is selected (empty list).
    QList<uint32_t> selecionadosOuAviso(const QString& titulo, const QString& texto);

    cliConf* conf;
    QLineEdit* edtFiltro;
    QListWidget* lstwAreaAvd;
    carregadorLista* carregador;
};
