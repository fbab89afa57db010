#pragma once
// The text of a TD50 macro: a template of at most 24 lines of 40 characters in which every
// field is a token in square brackets ("[CCCCCCC]" a mandatory text of seven characters,
// "[r]" an optional selection...). From it come the screen content (fields blanked), the field
// records the terminal needs, the editor's coloured simulation and, for the fill-in form, the
// fields as seven-character tokens "[" letter "," three digits "]".
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <cstdint>

class textoMacroTd50
{
    Q_DECLARE_TR_FUNCTIONS(textoMacroTd50)

public:
    static constexpr int kMaxLinhas = 24;
    static constexpr int kMaxColunas = 40;
    static constexpr int kMaxCampos = 30;
    static constexpr int kMaxTamanho = 900;
    static constexpr uint16_t kTipoLogout = 257;

    struct campo {  // one field record: kind, parameter, column in the content, mandatory
        uint16_t tipo = 0;
        uint8_t funcao = 0;
        uint16_t coluna = 0;
        uint8_t obrigatorio = 0;
        bool operator==(const campo& o) const
        {
            return tipo == o.tipo && funcao == o.funcao && coluna == o.coluna && obrigatorio == o.obrigatorio;
        }
    };

    static QString marcadorLogout() { return QStringLiteral("[especial]L"); }

    // Removes every occurrence of the first character outside the admitted set; true when it
    // removed one. Repeated until false, the text is clean.
    static bool eliminarCarcEspeciais(QString& texto);
    static int contarCampos(const QString& texto);
    // The first failing check's message (translated), or an empty text when the macro is valid.
    static QString verificarMacro(const QString& texto, const QString& nome);
    static int medidaTamanho(const QString& texto, const QString& nome);
    static QString conteudo(const QString& texto);
    // The field records in walk order; a logout macro ends with its logout record.
    static QList<campo> tratarMacro(const QString& texto, bool logout);
    static uint8_t calcularCampoDecimal(const QString& corpo);
    // The editor's simulation of the screen, as rich text.
    static QString simulacao(const QString& texto);
    // One template line for the fill-in form: the logout marker removed, every field token
    // rewritten as "[" letter "," three digits "]".
    static QString normalizarMarcadores(const QString& linha);

private:
    static bool tratarMacroCampo(const QString& corpo, uint16_t coluna, int& ordinalSelecao, campo* saida);
    static QString tratarTextoCampo(const QString& pedaco);
};
