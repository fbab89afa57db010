#pragma once
// The map's AVD-area editor ("Salvar área AVD").
// Not built yet: an empty window that keeps what the map gives it and returns it unchanged;
// exec() rejects until the editor is built.
#include "ui/main/janelapendente.h"

class frmAreaAvd : public janelaPendente
{
    Q_OBJECT
public:
    frmAreaAvd(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

    void setNome(const QString& v) { nome = v; }
    void setDescricao(const QString& v) { descricao = v; }
    QString getNome() const { return nome.simplified(); }
    QString getDescricao() const { return descricao.trimmed(); }
    void setLatSupEsq(double v) { latSupEsq = v; }
    void setLatInfDir(double v) { latInfDir = v; }
    void setLongSupEsq(double v) { longSupEsq = v; }
    void setLongInfDir(double v) { longInfDir = v; }
    double getLatSupEsq() const { return latSupEsq; }
    double getLatInfDir() const { return latInfDir; }
    double getLongSupEsq() const { return longSupEsq; }
    double getLongInfDir() const { return longInfDir; }
    void setAltura(int v) { altura = v; }
    void setLargura(int v) { largura = v; }
    void setLatCentralGrau(const QString& v) { centro[0] = v; }
    void setLatCentralMinuto(const QString& v) { centro[1] = v; }
    void setLatCentralSegundo(const QString& v) { centro[2] = v; }
    void setLongCentralGrau(const QString& v) { centro[3] = v; }
    void setLongCentralMinuto(const QString& v) { centro[4] = v; }
    void setLongCentralSegundo(const QString& v) { centro[5] = v; }
    void setAreaMinima(double v) { areaMinima = v; }

    QString nome, descricao;
    double latSupEsq = 0, latInfDir = 0, longSupEsq = 0, longInfDir = 0;
    int altura = 209, largura = 241;
    QString centro[6];
    double areaMinima = 1;

public slots:
    void limpar()
    {
        nome = QStringLiteral("Nova area AVD");
        descricao.clear();
        largura = 241;
        altura = 209;
        for (int i = 0; i < 6; ++i)
            centro[i] = i % 3 == 0 ? QStringLiteral("-00") : i % 3 == 1 ? QStringLiteral("00") : QStringLiteral("0.00");
    }
    int exec() override { return Rejected; }
};
