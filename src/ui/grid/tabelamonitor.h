#pragma once
// The monitoring grid to come: for now a plain table with the grid's 46 columns and the slots
// the main window calls, most of them empty. The grid's own work replaces this class.
#include <QList>
#include <QStringList>
#include <QTableWidget>
#include <cstdint>

class QLineEdit;
class cliConf;

class tabelaMonitor : public QTableWidget
{
    Q_OBJECT
public:
    static constexpr int kColunas = 46;

    tabelaMonitor(QWidget* parent, cliConf* conf, QList<QLineEdit*>* editsFiltro);

    QStringList titulosColunas() const;
    int posicaoColuna(int coluna) const;
    uint32_t getVeioidSelecionado() const { return 0; }

public slots:
    void limpar() { setRowCount(0); }
    void removerFiltro() {}
    void filtrar(const QString& texto) { Q_UNUSED(texto) }
    void setLoginFinalizado(bool finalizado) { m_loginFinalizado = finalizado; }
    void ajustarTamColunas(bool ajustar) { Q_UNUSED(ajustar) }
    void ajustarTamLinhas(bool ajustar) { Q_UNUSED(ajustar) }
    void moverColuna(int coluna, int posicao);
    void ocultarColuna(int coluna, bool ocultar) { setColumnHidden(coluna, ocultar); }
    void disableUpdateGrid() {}
    void enableUpdateGrid() {}

private:
    cliConf* conf;
    bool m_loginFinalizado = false;
};
