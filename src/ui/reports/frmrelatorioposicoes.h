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
class QTextEdit;
class QThreadPool;
class QTimer;
class cliConf;

class frmRelatorioPosicoes : public QDialog
{
    Q_OBJECT
public:
    frmRelatorioPosicoes(QWidget* parent, cliConf* conf);
    ~frmRelatorioPosicoes() override;

    QPushButton* btnMapa;  // the main window sends its clicks to the map

    // The document of the stored rows, as gerarRelatorioPosicoes shows it.
    QString html() const { return m_html; }
    // The rows are still being read, or their document laid out, to be shown.
    bool gerando() const { return m_geracao != m_mostrada; }
    int fatiaMs = 20;  // of rows made into text per turn; 0: one read of rows a turn

signals:
    void relatorioGerado();  // the document of the last rows is shown

public slots:
    void iniciaRelatorioPosicoes(QObject* solicitante, uint32_t veioid, const QString&, const QString&, uint16_t);
    void gerarRelatorioPosicoes();
    void criarCabecalho(const QStringList& cabecalho);
    void imprimir();

private:
    QString linha(const QStringList& valores) const;
    QString celulaData(const QString& data) const;
    void gerarFatia();
    void montarDocumento();
    void mostrarDocumento(int geracao, QTextDocument* documento);
    void trocarDocumento(QTextDocument* novo);
    void imprimirMostrado();

    cliConf* conf;
    dadosVeiculo veiculo;
    QTextEdit* texto;
    QPushButton* btnImprimir;
    QPushButton* btnFechar;
    QString m_html;
    // The rows are read and made into text a slice per turn, the document laid out on a
    // worker; a new report drops the one under way.
    QTimer* m_fatia;
    qint64 m_apos = 0;
    int m_geracao = 0;
    int m_mostrada = 0;
    QThreadPool* m_trabalho;
    std::unique_ptr<QPrinter> m_impressao;  // asked for before the document was shown
};
