#pragma once
// The TMCD macro in its three forms: the template the operator writes (lines of text with
// fields in square brackets), the one-line macro text a keypad place keeps
// ("FFMM01:name:body[descriptors]") and the layout text that carries all macros of a layout
// ("{ { macro } { macro } }").
#include <QList>
#include <QString>

namespace macroTMCD {
constexpr int kLimite = 174;  // characters of a macro, counted either way below
constexpr int kLinhas = 10;
constexpr int kColunas = 40;
constexpr int kFuncoes = 9;   // F1 to F9
constexpr int kMacros = 4;    // M1 to M4
constexpr int kLugares = kFuncoes * kMacros;

// The macro text of a template at place F/M.
QString codificar(int numeroF, int numeroM, const QString& nome, const QString& modelo);
// The 8-character descriptor of the field at the start of `texto` (a line piece that followed
// a "["), or empty when it holds no field.
QString descritor(const QString& texto, int linha, int coluna);

struct decodificada {
    int numeroF = 0;
    int numeroM = 0;
    QString nome;
    QString modelo;  // the template, white space at its end dropped
};
// The template back from a macro text. The name is read before the "*" marks are taken
// apart, so a name with "*" reopens as typed.
decodificada decodificar(const QString& macro);
// The bracketed field a descriptor stands for, or empty for the empty descriptor.
QString montarCampo(const QString& tipo, int tamanho, int obrigatorio);

// The size checked when the editor accepts (name plus, per field, its content and one).
int tamanho(const QString& nome, const QString& modelo);
// The count shown while typing (name plus the contents of the bracketed groups).
int contagem(const QString& nome, const QString& modelo);

// True when a template may hold the character.
bool caracterValido(QChar c);
// Removes every occurrence of the first character a template may not hold; true when it did.
bool filtrar(QString& texto);
// Breaks every line longer than the terminal's width after its 40th character; true when it
// did.
bool quebrar(QString& texto);
// One piece of the preview that followed a "[": its field coloured, the text after it as it is.
QString campoPrevia(const QString& texto);
// The coloured HTML preview of the terminal's screen.
QString previa(const QString& modelo);

// Place index (0-35, F1 M1 first) of a macro text by its own F and M numbers, or -1 when they
// name no place.
int lugar(const QString& macro);
// The name between the first and the second ":", empty without a second ":".
QString nomeDaMacro(const QString& macro);
// The layout text of the 36 places' macro texts (empty places left out).
QString empacotar(const QList<QString>& macros);
// The macro texts a layout text carries, in their order (pieces without "}" or blank left out).
QList<QString> desempacotar(const QString& configuracao);
}  // namespace macroTMCD
