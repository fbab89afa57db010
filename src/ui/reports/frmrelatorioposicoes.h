#pragma once
// The positions report: the positions a vehicle sent in a period, as one HTML table read from
// the stored report rows, to print or to draw on the map.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "store/dadosveiculo.h"

class QPushButton;
class QTextEdit;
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

public slots:
    void iniciaRelatorioPosicoes(QObject* solicitante, uint32_t veioid, const QString&, const QString&, uint16_t);
    void gerarRelatorioPosicoes();
    void criarCabecalho(const QStringList& cabecalho);
    void imprimir();

private:
    QString linha(const QStringList& valores) const;
    QString celulaData(const QString& data) const;

    cliConf* conf;
    dadosVeiculo veiculo;
    QTextEdit* texto;
    QPushButton* btnImprimir;
    QPushButton* btnFechar;
    QString m_html;
};
