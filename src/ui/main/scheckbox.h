#pragma once
// A check box that can be made read-only: while bit 0 of somenteLeitura is set, mouse and
// keyboard input is ignored.
#include <QCheckBox>
#include <QString>

class SCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    SCheckBox(const QString& texto, QWidget* parent);

    void setSomenteLeitura(int valor) { somenteLeitura = valor; }

signals:
    void statusAlterado(int state);

protected:
    bool event(QEvent* e) override;

private slots:
    void alterado(int state);

private:
    QString nomeClasse = QStringLiteral("SCheckBox");
    int somenteLeitura = 0;
};
