#pragma once
// The row of the AVD alert form: for the chosen catalogue entry it offers, by the entry's type
// letter, an operator, a second choice (inside/outside, camera sending) or a typed value, and
// it loads one stored AVD item ("code operator value"). The strings are composed by
// textoalerta.h in its AVD grammar. Kinds as in sFrameEventoItemAbstract: 0 condition, 1
// action, 7 read-only.
#include "ui/alerts/sframeeventoitemabstract.h"

class QValidator;

class sFrameEventoItemAvd : public sFrameEventoItemAbstract
{
    Q_OBJECT
public:
    sFrameEventoItemAvd(QWidget* parent, cliConf* conf, int tipoLinha, uint8_t reservado = 3);
    ~sFrameEventoItemAvd() override;

public slots:
    void cboEventoAtivado(int index, QString operador = QString(), QString valor = QString()) override;
    void carregar(QString streve) override;
    void btnRemClicked() override;

private:
    void prepararLetra(char letra, int codigo, const QString& desliga, const QString& liga);
    void aplicar(char letra, int codigo, const QString& operador, const QString& valor);
    void carregarMultiSensor(int indice, const QString& operador, const QString& valor);

    QValidator* m_validadorHora;
    QValidator* m_validadorTexto;
    QValidator* m_validadorInteiro;
    QValidator* m_validadorTemperatura;  // -40 to 40
    QValidator* m_validadorDuasCasas;
    QValidator* m_validadorUmaCasa;
};
