#pragma once
// What the TD40 and AVL layout windows share: the service's list of layouts beside the
// add, delete, save and close buttons, the vehicle selector with embark (and, where the
// family has it, unembark), the name field, and the checks and questions around them. The
// layouts live on the service; the list is asked for each time the window opens and after a
// save, and the window waits for it as every window waits on its opening (esperaAbertura). A
// layout's lines are saved only once the detail of the layout chosen now is in
// (listasCompletas): saving before would send them empty, or another layout's, under its id.
#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QValidator;
class QVBoxLayout;
class cliConf;
class esperaAbertura;
class listasCompletas;
class retiradaConfirmada;

class janelaLayoutTerminal : public QDialog
{
    Q_OBJECT
public:
    ~janelaLayoutTerminal() override;

    // Only unaccented letters, digits, blanks and ! ? * . ( ) - _ can be typed.
    static QValidator* validadorTexto(QObject* pai);

public slots:
    // Logoff: nothing of this login stays in the list or the selector.
    void esvaziarSessao();

protected:
    janelaLayoutTerminal(QWidget* parent, cliConf* conf, const QString& titulo, const QString& rotuloLista,
                         uint64_t direito, bool desembarque);

    // The opening steps: the window right, the administrator's hidden selector and buttons,
    // an empty list and the window loading until the list arrives. False when refused, or when
    // an opening still waits (nothing is to be sent then).
    bool abrir();
    // The list is asked again (after a save): the window waits for it as when it opens.
    // The list again after a save, as when it opens; false when the window was closed.
    bool recarregar();
    // The vehicle selector from "Selecione..." and (plate, id) pairs.
    void preencherVeiculos(const QList<QPair<QString, uint32_t>>& veiculos);
    // The list answer: entries in the service's order, none current after an opening, the
    // layout saved after a save (see guardarEscolha); the window is usable. An answer of an
    // earlier opening, or one that comes after the window closed, is dropped.
    void receberLista(uint16_t ticket, const QList<uint32_t>& ids, const QStringList& textos);
    // The layout chosen again once the list is read after a save: the chosen one as it is sent,
    // then the id its answer gave (a new layout's), unless the operator chose another since.
    void guardarEscolha(uint32_t id = 0);
    bool meu(uint16_t ticket) const;
    uint32_t idAtual() const;
    void adicionarNovo();
    // The checks and questions of the buttons; true when the request may go.
    bool nomeParaSalvar(QString* nomeSimplificado);
    bool confirmarExclusao();
    // The chosen layout's delete (request `codigo`), sent through `emitir`: its row leaves the
    // list once the service accepts it, never at the click.
    void excluirAtual(uint16_t codigo, const std::function<void(uint32_t id)>& emitir);
    bool confirmarEmbarque(uint32_t* veioid);
    bool confirmarDesembarque(const QString& titulo, uint32_t* veioid);
    // The editor the chosen layout's detail fills, its name with it: it shows the detail
    // loading, or not loaded, and saving, deleting and embarking wait for it. A window declares
    // it once it is built.
    void declararDetalhe(QWidget* editor);
    // The chosen layout's detail, sent through `emitir`; a new layout (id 0) has none to wait
    // for. detalheChegou: the answer is the one asked for last (false: dropped).
    void pedirDetalhe(uint32_t id, const std::function<void()>& emitir);
    bool detalheChegou(uint16_t ticket);

    cliConf* conf;
    retiradaConfirmada* m_retirada = nullptr;
    QListWidget* lista;
    QLineEdit* nome;
    QComboBox* veiculos;
    QPushButton* btnAdicionar;
    QPushButton* btnExcluir;
    QPushButton* btnSalvar;
    QPushButton* btnFechar;
    QPushButton* btnEmbarcar;
    QPushButton* btnDesembarcar = nullptr;
    QVBoxLayout* corpo;  // the upper part; each window lays its editor out below it

    esperaAbertura* m_abertura = nullptr;  // the list's wait, and the chosen layout's
    listasCompletas* m_detalhe = nullptr;
    int m_escolha = -1;  // the chosen layout's detail, once declared

private:
    QString textoVeiculo() const;

    uint64_t m_direito;
};
