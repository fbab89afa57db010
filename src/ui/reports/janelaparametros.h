#pragma once
// The parameter window of one report, built at run time from the report's definition: a grid
// of widgets described by the definition's parameter string, the output formats its bits
// allow, and the option groups a few reports add. Read once confirmed or not: every widget
// gives its values as texts, in order, then goes.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QComboBox;
class QDialog;
class QGridLayout;
class QObject;
class QPushButton;
class QWidget;
class cliConf;
class opcoesJornada;
class tabelaMonitor;
struct estadoRelatorios;

// One item of a parameter string: "KK??RRCC" then up to three texts separated by "|".
struct itemParametro {
    int tipo = 0;
    int linha = 0;
    int coluna = 0;
    QString t1, t2, t3;  // t3 only when the texts are exactly three
};
QList<itemParametro> lerItensParametros(const QString& parametros);

class janelaParametros
{
public:
    // `definicao`: the eight texts of the report definition; `veioid` the vehicle it is
    // asked for (0 from a menu).
    janelaParametros(tabelaMonitor* grade, cliConf* conf, uint32_t reloid, uint32_t veioid,
                     const QStringList& definicao);
    ~janelaParametros();
    janelaParametros(const janelaParametros&) = delete;
    janelaParametros& operator=(const janelaParametros&) = delete;

    // Builds the window; false when it is abandoned (its warning already shown).
    bool montar();
    // Runs it modally; true when confirmed.
    bool executar();
    // Every widget's values in item order, then the options' values and the format; the
    // widgets and the window go.
    void ler();

    const QStringList& valores() const { return m_valores; }
    const QString& letras() const { return m_letras; }
    uint8_t formato() const { return m_formato; }
    const QString& titulo() const { return m_titulo; }

    // What the kinds' builders reach.
    QDialog* dialogo() const { return m_dialogo.get(); }
    tabelaMonitor* grade() const { return m_gradeMonitor; }
    cliConf* conf() const { return m_conf; }
    estadoRelatorios& estado() const;
    uint32_t reloid() const { return m_reloid; }
    int contadorDatas = 0;  // date fields built so far, for their starting dates
    // A widget still filling itself holds "Ok" until it says it is done: a report is never
    // asked for with a list that has not arrived.
    void ocupado(const QObject* quem, bool sim);

private:
    struct parametro {
        int tipo;
        QWidget* widget;  // none for a kind the window does not know
    };
    void adicionarFormatos();
    void adicionarBotoes();
    void esperarListas();

    tabelaMonitor* m_gradeMonitor;
    cliConf* m_conf;
    uint32_t m_reloid;
    uint32_t m_veioid;
    QString m_titulo;
    QString m_parametros;
    QString m_icone;
    uint8_t m_bitsFormato;
    std::unique_ptr<QDialog> m_dialogo;
    QGridLayout* m_grade = nullptr;
    QList<parametro> m_parametrosMontados;
    int m_ultimaLinha = 0;
    QComboBox* m_formatos = nullptr;
    QPushButton* m_ok = nullptr;
    QSet<const QObject*> m_ocupados;
    QComboBox* m_comandos = nullptr;  // report 15: the command filter
    std::unique_ptr<opcoesJornada> m_opcoes;
    QStringList m_valores;
    QString m_letras;
    uint8_t m_formato = 0;
};
