#pragma once
// A table's column that takes the room its view has left beside the other columns, and no more
// than its widest text needs: a text longer than that room wraps, its row as tall as its lines,
// so every text shows whole without scrolling sideways. Before its window first shows it asks
// for its widest text (the window opens as wide as the screen lets it), including the texts
// announced for a fill still to come. The fitting of texts (textosInteiros) leaves it alone.
#include <QHash>
#include <QObject>
#include <QStringList>

class QTableWidget;
class QTimer;

class colunaQuebrada : public QObject
{
    Q_OBJECT
public:
    colunaQuebrada(QTableWidget* tabela, int coluna);

    // Texts a fill to come will bring (the window opens wide enough for them).
    void prever(const QStringList& textos);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void agendar();
    void ajustar();
    int larguraTexto(const QString& texto);
    int maiorTexto();

    QTableWidget* m_tabela;
    // Watched objects kept as plain QObjects: their events still come while the table is taken down.
    QObject* const m_objetoTabela;
    QObject* const m_viewport;
    const int m_coluna;
    QTimer* m_proximo;
    int m_prevista = 0;              // widest text announced
    QHash<QString, int> m_larguras;  // texts measured, in the table's font
};
