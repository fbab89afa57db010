#pragma once
// The option groups of the driving-journey reports (43, 45, 47, 48 and 50): optional driver
// information, "Gerar com ajustes", the holiday table, the weekly working journey and, for 48,
// the optional report columns. They live in the report's parameter window and add their
// values after the parameters'.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QTableWidget;
class QTableWidgetItem;
class QWidget;
class cliConf;

class opcoesJornada
{
public:
    // nullptr for a report without option groups.
    static std::unique_ptr<opcoesJornada> criar(uint32_t reloid, bool gerenciadora);

    // Places the groups below `ultimaLinha` (the format's row is one below it) and returns
    // how much further down the window's last row goes.
    int montar(QWidget* pai, QGridLayout* grade, int ultimaLinha, cliConf* conf);
    // The report's values after its parameters' (47 and 48 first swap values 2 and 3).
    void anexar(QStringList& valores) const;
    QTableWidget* tabelaJornada() const { return m_jornada; }

    // "{hh:mm,...,null}": the seven days, "DSR" written as null.
    static QString textoJornada(const QTableWidget* tabela);
    // A day cell's edit: "DSR", "hh:mm" or "00:00", then the week's total again.
    static void normalizarCelula(QTableWidget* tabela, QTableWidgetItem* item);

private:
    opcoesJornada(uint32_t reloid, bool gerenciadora) : m_reloid(reloid), m_gerenciadora(gerenciadora) {}
    QWidget* grupoInformacoes(QWidget* pai, bool assinatura);
    QWidget* grupoParametrizacao(QWidget* pai, cliConf* conf);
    // Its boxes wrap to `largura`.
    QWidget* grupoColunas(QWidget* pai, int largura);
    static QString marcado(const QCheckBox* c);

    uint32_t m_reloid;
    bool m_gerenciadora;
    QCheckBox* m_ajustes = nullptr;
    QCheckBox* m_assinatura = nullptr;
    QCheckBox* m_razaoSocial = nullptr;
    QCheckBox* m_cpf = nullptr;
    QComboBox* m_feriados = nullptr;
    QTableWidget* m_jornada = nullptr;
    QList<QCheckBox*> m_colunas;  // the thirteen optional columns, in the window's order
};
