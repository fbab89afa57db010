#pragma once
// The positions report: the positions a vehicle sent in a period, as one HTML table read from
// the stored report rows, to print or to draw on the map.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "store/dadosveiculo.h"

class QPrinter;
class QPushButton;
class QTextDocument;
class QThreadPool;
class QTimer;
class cliConf;
class visorDocumento;

class frmRelatorioPosicoes : public QDialog
{
    Q_OBJECT
public:
    frmRelatorioPosicoes(QWidget* parent, cliConf* conf);
    ~frmRelatorioPosicoes() override;

    // As wide as the report's table with its headings on one line, as tall as a page of its
    // rows: the window fitting keeps it within the screen and places it.
    QSize sizeHint() const override;

    QPushButton* btnMapa;  // the main window sends its clicks to the map

    // The document of the stored rows, as gerarRelatorioPosicoes shows it.
    QString html() const { return m_html; }
    // The rows are still being read, or their document laid out, to be shown.
    bool gerando() const { return m_geracao != m_mostrada; }
    // The report's document as the window lays it out: the headings without soft hyphens.
    static void cabecalhoSemHifen(QTextDocument* d);

    int fatiaMs = 20;  // of rows made into text per turn; 0: one read of rows a turn
    int curto = 20000;  // characters of text made into a document on the spot

signals:
    void relatorioGerado();  // the document of the last rows is shown
    void impresso();         // a print asked for is done

protected:
    void done(int r) override;

public slots:
    void iniciaRelatorioPosicoes(QObject* solicitante, uint32_t veioid, const QString&, const QString&, uint16_t);
    void gerarRelatorioPosicoes();
    void criarCabecalho(const QStringList& cabecalho);
    void imprimir();

private:
    QString htmlCabecalho(const QStringList& cabecalho) const;
    QString linha(const QStringList& valores) const;
    QString celulaData(const QString& data) const;
    void gerarFatia();
    // A row of the widest words its columns show, to measure the table before its rows come.
    QString linhaAmostra() const;
    void montarDocumento();
    void refazerDocumento();
    void mostrarDocumento(int geracao, int pedido, QTextDocument* documento);
    void imprimirMostrado();

    cliConf* conf;
    dadosVeiculo veiculo;
    visorDocumento* texto;
    QPushButton* btnImprimir;
    QPushButton* btnFechar;
    QString m_html;
    // The rows are read and made into text a slice per turn, the document laid out on a
    // worker; a new report, or the window closed, drops the one under way.
    QTimer* m_fatia;
    qint64 m_apos = -1;
    int m_geracao = 0;
    int m_mostrada = 0;
    bool m_textoPronto = false;
    // Documents asked of the worker (each new one makes the earlier ones stale) and the last
    // one shown; a new width while one is on its way asks again once it is in.
    int m_pedido = 0;
    int m_pedidoMostrado = 0;
    bool m_denovo = false;
    QThreadPool* m_trabalho;
    std::unique_ptr<QPrinter> m_impressao;  // asked for before the document was shown
    // The width the headings need, for the headings and font it was measured with.
    mutable QString m_medidaDe;
    mutable int m_larguraCabecalho = 0;
};
