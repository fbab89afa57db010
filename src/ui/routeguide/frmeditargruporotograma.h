#pragma once
// Chooses the points or the areas of one route-guide group: what the layout's other groups
// hold is never offered, and a save keeps the layout within 2,000 members and 11,000
// vertices. It works on copies; the caller reads the selections of both kinds, since a group
// may hold points and areas together.
#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

#include "core/rotograma.h"

class QTableWidget;
class apresentador;

namespace Ui {
class frmEditarGrupoRotograma;
}

class frmEditarGrupoRotograma : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxMembros = 2000;
    static constexpr uint32_t kMaxVertices = 11000;

    frmEditarGrupoRotograma(QWidget* parent, grupoRotograma* grupo, MapIntStr* layouts, GruposRotograma* grupos,
                            MapMembrosRotograma* pontos, MapMembrosRotograma* areas, apresentador* caixas);
    ~frmEditarGrupoRotograma() override;

    bool isListaAreas() const;
    const MapMembrosRotograma& pontosSelecionados() const { return m_pontosSelecionados; }
    const MapMembrosRotograma& areasSelecionadas() const { return m_areasSelecionadas; }

private slots:
    void on_rbListaPontos_toggled(bool checked);
    void on_rbListaAreas_toggled(bool checked);
    void on_btnSelecionar_clicked();
    void on_btnSalvar_clicked();
    void on_btnDesselecionar_clicked();
    void on_btnFiltrar_clicked();
    void on_btnFiltroLimpar_clicked();
    void on_cbLayout_currentIndexChanged(int index);
    void on_cbGrupo_currentIndexChanged(int index);

private:
    void selecionarLista(bool areas);
    void mudarLista(bool areas);
    void carregarListas();
    static void preencherTabela(const MapMembrosRotograma& mapa, QTableWidget* tabela);
    static void copiarLinha(QTableWidget* origem, QTableWidget* destino, int linha);
    static void removerLinhas(QList<int> linhas, QTableWidget* tabela);
    static bool linhaContemFiltro(QTableWidget* tabela, int linha, const QString& texto);
    static void ordenar(QTableWidget* tabela);
    static QList<int> linhasSelecionadas(QTableWidget* tabela);
    MapMembrosRotograma& disponiveis();
    MapMembrosRotograma& selecionados();
    const QList<membroGrupoRotograma>& membrosDoTipo(const grupoRotograma& g) const;

    Ui::frmEditarGrupoRotograma* ui;
    grupoRotograma* grupo;
    GruposRotograma* grupos;
    apresentador* caixas;  // every box goes through it
    MapMembrosRotograma m_pontosDisponiveis, m_areasDisponiveis, m_pontosSelecionados, m_areasSelecionadas;
    QString filtroAtivo;
    int itensOutrosGrupos = 0;
    uint32_t verticesOutrosGrupos = 0;
};
