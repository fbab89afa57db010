#pragma once
// Base of the rows from which alert conditions and actions, embedded-action rules, command
// groups and reference-point actions are composed: one row shows one item (a catalogue entry
// with its operator and value). It holds the widgets and the context every row shares and lays
// them out; a concrete row (sFrameEventoItem for the classic strings, sFrameEventoItemAvd for
// the AVD alerts, sFrameEventoItemAcaoAvd for the AVD rules) adds its own widgets, sets itself
// up for an entry and loads a stored item.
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
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <cstdint>
#include <memory>

class QComboBox;
class listaCombo;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class cliConf;
class dadosAtuador;

class sFrameEventoItemAbstract : public QFrame
{
    Q_OBJECT
public:
    // `reservado` is kept for the owners' calls (they pass 3); nothing reads it.
    sFrameEventoItemAbstract(QWidget* parent, cliConf* conf, int tipoLinha, uint8_t reservado);
    ~sFrameEventoItemAbstract() override;

    int getTipoLinha() const { return tipoLinha; }
    // The owner's catalogue rows (code, description, ...) into the item combo, but `excluidos`.
    void adicionarItens(const QList<QStringList>& catalogo, const QVector<int>& excluidos = {});
    // The alert's IANA zone: it labels a time of day (code 516). Set before the set-up.
    void setTimeZone(const QString& fuso) { m_fuso = fuso; }
    QString getTimeZone() const { return m_fuso; }
    static bool linhaDeCondicao(int tipoLinha) { return tipoLinha >= 0 && tipoLinha <= 6 && tipoLinha % 2 == 0; }
    // The central areas (text the name, data the id) read once by the owner with the row's
    // catalogue; without them the row reads the store itself.
    static std::shared_ptr<const listaCombo> lerAreas(cliConf* conf);
    void usarAreas(std::shared_ptr<const listaCombo> areas) { m_areas = std::move(areas); }
    // Likewise the embarked reference points a point condition offers (text the name, data the
    // id on the device).
    void usarPontosEmbarcados(std::shared_ptr<const listaCombo> pontos) { m_pontosEmbarcados = std::move(pontos); }
    static bool linhaDeAcao(int tipoLinha) { return tipoLinha == 8 || (tipoLinha > 0 && tipoLinha <= 7 && tipoLinha % 2 == 1); }

    // What an owner reads back.
    QString codigo() const;          // data of the chosen entry ("-1" for "Nenhuma")
    QString dadoOperador() const;    // data of the chosen operator entry
    QString textoOperador() const;
    int indiceOperador() const;
    QString dadoValor() const;       // data of the chosen value-combo entry
    bool valorVisivel() const;       // whether the value field is offered
    QString textoValor() const;      // the value field as typed
    // The stored value token while the row shows a reference its list, not loaded, could not
    // offer (ui/common/referenciaguardada.h): written back as it came. Null otherwise.
    QString valorGuardado() const;
    // The list the chosen entry's reference is taken from, while its chooser holds none (a save
    // cannot write it); 0 when there is nothing missing.
    uint16_t listaFaltante() const;
    // The whole stored item while the row shows one of a code it does not offer (kept by
    // manterItem): written back as it came. Null otherwise.
    QString itemGuardado() const;
    // A stored item whose code the row does not offer would load as another entry and be lost
    // or changed at the next save: the row shows it by its code, offers nothing else for it,
    // and keeps it whole.
    void manterItem(const QString& item);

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
    // The widgets every row has (the zone label only `comFuso`); the value combo starts hidden.
    void criarWidgets(bool comFuso);
    // The row's layout: name label, item combo, `meio`, the buttons. A read-only row (kind 7)
    // shows the name instead of the combo and hides the buttons. The remove button is wired.
    void dispor(const QList<QWidget*>& meio);
    // The zone label: "(" UTC offset now ") " and the zone's name.
    void rotularFuso();
    // Common start of an alert row's set-up: the name label follows the item combo, the
    // operator and value widgets are emptied, and the entry at `index` is read with the row's
    // state words. An action row's sensor entry (letter E, or the data 0) reads as code 0.
    dadosAtuador entradaDeAlerta(int index, QString& desliga, QString& liga);

    // The list the chosen entry's references come from (the code of the request that loads
    // it), set while the row is set up for an entry; 0 for an entry that takes none.
    void usarLista(uint16_t lista) { m_lista = lista; }
    // Entry `i` of `c` becomes current; when there is none, the stored `valor` is kept under
    // `dado` (ui/common/referenciaguardada.h): shown as `nome` while the entry's list is not
    // loaded, as `id` when the loaded list no longer holds it.
    void escolherReferencia(QComboBox* c, int i, const QVariant& dado, const QString& nome, const QString& valor,
                            const QString& id);
    // True (and the row emptied) when the entry at `index` is a kept item.
    bool mostrarItemGuardado(int index);
    uint16_t listaDe(const QComboBox* c) const;  // the list a chooser of the row offers

    // The areas into the operator combo, each entry's data `prefixo` and the area's id.
    void preencherAreas(const QString& prefixo);
    // Entries into the operator combo in one insertion, their widest text measured once.
    void preencherOperador(const listaCombo& lista, const QString& prefixo);

    cliConf* conf;
    QHBoxLayout* layout = nullptr;
    std::shared_ptr<const listaCombo> m_areas;
    std::shared_ptr<const listaCombo> m_pontosEmbarcados;
    QString tipo;
    int tipoLinha;
    QString m_fuso;
    uint16_t m_lista = 0;
};
