#pragma once
// Base of the rows from which alert conditions and actions, embedded-action rules, command
// groups and reference-point actions are composed: one row shows one item (a catalogue entry
// with its operator and value). It declares the widgets and the context every row shares; a
// concrete row (sFrameEventoItem for the classic terminals, the AVD rows) creates and lays out
// the widgets, sets itself up for an entry and loads a stored item.
//
// Row kinds: even kinds (0 alert condition, 2 embedded-action condition, 4, 6) are condition
// rows and emit removerItemEvento; odd kinds (1 alert action, 3 embedded-action action, 5
// reference-point action, 7 read-only row) and 8 (command group) are action rows and emit
// removerItemAcao; any other kind emits nothing.
//
// Reuse: the owner fills cboEvento (text the description, data the code as text), connects
// btnAdd to its add slot, the row's remove signal to its remove slot and cboEvento's
// activated(int) to cboEventoAtivado(int); then either selects entry 0 and calls
// cboEventoAtivado(0) or calls carregar() with a stored item. It reads the row back through
// the accessors below.
#include <QFrame>
#include <QString>
#include <cstdint>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class cliConf;

class sFrameEventoItemAbstract : public QFrame
{
    Q_OBJECT
public:
    // `reservado` is kept for the owners' calls (they pass 3); nothing reads it.
    sFrameEventoItemAbstract(QWidget* parent, cliConf* conf, int tipoLinha, uint8_t reservado);
    ~sFrameEventoItemAbstract() override;

    int getTipoLinha() const { return tipoLinha; }
    static bool linhaDeCondicao(int tipoLinha) { return tipoLinha >= 0 && tipoLinha <= 6 && tipoLinha % 2 == 0; }
    static bool linhaDeAcao(int tipoLinha) { return tipoLinha == 8 || (tipoLinha > 0 && tipoLinha <= 7 && tipoLinha % 2 == 1); }

    // What an owner reads back.
    QString codigo() const;          // data of the chosen entry ("-1" for "Nenhuma")
    QString dadoOperador() const;    // data of the chosen operator entry
    QString textoOperador() const;
    int indiceOperador() const;
    QString dadoValor() const;       // data of the chosen value-combo entry
    bool valorVisivel() const;       // whether the value field is offered
    QString textoValor() const;      // the value field as typed

    // The widgets (created by the concrete row).
    QLabel* lblNome = nullptr;       // the entry's name; shown on kind 7 only
    QLabel* lblFuso = nullptr;       // the alert's zone, for a time of day
    QComboBox* cboEvento = nullptr;  // the catalogue entries
    QComboBox* cboOperador = nullptr;
    QComboBox* cboValor = nullptr;   // second choice: inside/outside, camera sending
    QComboBox* cboQuarto = nullptr;  // laid out, never shown
    QLineEdit* edtValor = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnRem = nullptr;
    QComboBox* cboLayoutTMS3 = nullptr;
    QComboBox* cboMacroTMS3 = nullptr;

public slots:
    virtual void cboEventoAtivado(int index, QString operador = QString(), QString valor = QString()) = 0;
    virtual void carregar(QString streve) = 0;
    virtual void btnRemClicked() = 0;

signals:
    void removerItemEvento(QWidget* w);
    void removerItemAcao(QWidget* w);

protected:
    // The remove signal of this row's kind.
    void emitirRemover();

    cliConf* conf;
    QHBoxLayout* layout = nullptr;
    QString tipo;
    int tipoLinha;
};
