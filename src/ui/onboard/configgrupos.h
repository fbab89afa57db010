#pragma once
// The names of a terminal's 15 groups of one kind, as the two name windows edit them: groups 1
// and 2 carry fixed names, 3 to 5 none, 6 to 15 the user's. The windows differ only in the
// values below and in their signal names.
#include <QDialog>
#include <QStringList>
#include <cstdint>

class QLineEdit;
class cliConf;

class configGrupos : public QDialog
{
    Q_OBJECT
public:
    struct tipo {
        const char* objeto;       // the form's object name
        const char* titulo;
        const char* icone;
        const char* prefixoEdit;  // edits <prefix>01 ... <prefix>15
        const char* inicial;      // initial texts <inicial>01 ...
        uint64_t direito;
        const char* tituloNegado;
        const char* erroQuantidade;
        bool traduzirErro;
        const char* fixo1;
        const char* fixo2;
        bool padroesVazios;       // save empty names as the default names (AVD areas)
    };
    static constexpr int kGrupos = 15;

    configGrupos(QWidget* parent, cliConf* conf, const tipo& t);
    QLineEdit* edit(int grupo) const { return m_edits.at(grupo - 1); }
    void esvaziarSessao();  // the session ended: nothing of it stays

protected:
    // The rights test and the opening; false after the denial box, or while an opening waits.
    bool abrir();
    void receber(uint16_t ticket, const QStringList& stlConfig);
    // The names text to save; the edits take the names that will be sent.
    QString textoParaSalvar();

    cliConf* conf;

private:
    const tipo& m_tipo;
    QList<QLineEdit*> m_edits;
};
