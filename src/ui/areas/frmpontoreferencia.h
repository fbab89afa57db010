#pragma once
// The map's reference-point editor ("Salvar ponto de referência").
// Not built yet: an empty window that keeps what the map gives it and returns it unchanged;
// exec() rejects until the editor is built.
#include <QStringList>

#include "ui/main/janelapendente.h"

class frmPontoReferencia : public janelaPendente
{
    Q_OBJECT
public:
    frmPontoReferencia(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

    void setNome(const QString& v) { nome = v; }
    void setDescricao(const QString& v) { descricao = v; }
    void setEmbarcavel(bool v) { embarcavel = v; }
    QString getNome() const { return nome.simplified(); }
    QString getDescricao() const { return descricao.trimmed(); }
    bool isEmbarcavel() const { return embarcavel; }
    void setLatSupEsq(double v) { latSupEsq = v; }
    void setLatInfDir(double v) { latInfDir = v; }
    void setLongSupEsq(double v) { longSupEsq = v; }
    void setLongInfDir(double v) { longInfDir = v; }
    double getLatSupEsq() const { return latSupEsq; }
    double getLatInfDir() const { return latInfDir; }
    double getLongSupEsq() const { return longSupEsq; }
    double getLongInfDir() const { return longInfDir; }
    void setAltura(int v) { altura = v; }
    void setLargura(int w) { largura = w + w * 8 / 100; }
    void setLatCentralGrau(const QString& v) { centro[0] = v; }
    void setLatCentralMinuto(const QString& v) { centro[1] = v; }
    void setLatCentralSegundo(const QString& v) { centro[2] = v; }
    void setLongCentralGrau(const QString& v) { centro[3] = v; }
    void setLongCentralMinuto(const QString& v) { centro[4] = v; }
    void setLongCentralSegundo(const QString& v) { centro[5] = v; }

    QString acao;  // the action text built from the action rows, sent as poreacao
    QStringList acoes;  // the action rows
    QString nome, descricao;
    bool embarcavel = false;
    double latSupEsq = 0, latInfDir = 0, longSupEsq = 0, longInfDir = 0;
    int altura = 60, largura = 60;
    QString centro[6];

public slots:
    void limpar()
    {
        acoes.clear();
        nome = QStringLiteral("novo");
        descricao.clear();
        embarcavel = false;
        altura = largura = 60;
        for (int i = 0; i < 6; ++i)
            centro[i] = i % 3 == 0 ? QStringLiteral("-00") : i % 3 == 1 ? QStringLiteral("00") : QStringLiteral("0.00");
    }
    void adicionarItemAcao(const QString& eveacao = QString()) { acoes << eveacao; }
    int exec() override { return Rejected; }
};
