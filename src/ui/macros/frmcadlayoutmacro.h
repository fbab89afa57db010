#pragma once
// The TMCD macro layouts: the service's list (login: name), one layout's 36 keypad places F1 M1
// to F9 M4 as macro buttons on nine tabs, each opening the macro editor, saves of the whole
// layout as one text, deletes, and embarking a layout on a vehicle or removing it. Nothing is
// kept in the store: each opening asks for the list, each selection for the layout's text,
// and a layout is saved only once the text of the one chosen now is in (listasCompletas).
#include <QDialog>
#include <QList>
#include <QPushButton>
#include <QStringList>
#include <cstdint>

class QComboBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QLabel;
class cliConf;
class esperaAbertura;
class listasCompletas;
class leitorFrota;

// One keypad place: its label (the macro's name, or "M1" to "M4" when empty) and macro text.
// A press of any mouse button opens the macro editor on it.
class sButtonMacro : public QPushButton
{
    Q_OBJECT
public:
    sButtonMacro(const QString& text, QWidget* parent, int indiceF, int indiceM);

    QString macro;
    int indiceF;  // 0-8
    int indiceM;  // 0-3
    cliConf* conf = nullptr;  // whose presenter shows the editor's boxes

    void esvaziar();  // an empty place

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class frmCadLayoutMacro : public QDialog
{
    Q_OBJECT
public:
    frmCadLayoutMacro(QWidget* parent, cliConf* conf);

    // What the logoff leaves: a cleared window without the login's layouts.
    void esvaziarSessao();

public slots:
    void limpar();
    void show();
    void getLayoutMacroOk(uint16_t ticket, const QList<uint32_t>& acemoid, const QStringList& acemnomes,
                          const QStringList& acemlogins);
    void getLayoutMacroDetalheOk(uint16_t ticket, const QString& configuracao);
    void insLayoutMacroOk(uint16_t ticket, uint32_t acemoid);

private slots:
    void btnAdicionar_clicked();
    void btnFechar_clicked() {}
    void btnSalvar_clicked();
    void btnExcluir_clicked();
    void btnEmbarcar_clicked();
    void btnDesembarcar_clicked();
    void layoutMacroSelecionada(QListWidgetItem* current, QListWidgetItem* previous);

signals:
    void getLayoutMacro(QObject* solicitante);
    void getDetalhesLayoutMacro(QObject* solicitante, uint32_t acemoid, const QString& nome);
    void insLayoutMacro(QObject* solicitante, uint32_t acemoid, const QString& acemnome, const QString& configuracao);
    void excluirLayoutMacro(QObject* solicitante, uint32_t acemoid);
    void embarcarLayoutMacro(QObject* solicitante, uint32_t veioid, uint32_t acemoid);
    void desembarcarLayoutMacro(QObject* solicitante, uint32_t veioid);

private:
    void configurarValidador();
    void montarTela();
    QWidget* montarLista();
    QWidget* montarBotoes();
    QWidget* montarLugares();
    bool meu(uint16_t ticket) const;
    bool perguntar(const QString& texto);
    void esvaziarLugares();
    void aplicarVeiculos();

    const QString className = QStringLiteral("frmCadLayoutMacro");
    cliConf* conf;
    esperaAbertura* m_abertura = nullptr;  // the list's wait
    listasCompletas* m_detalhe = nullptr;
    int m_escolha = 0;  // the chosen layout's macros
    leitorFrota* leitor = nullptr;  // the TMCD vehicles, in the store's own (id) order
    QPushButton* btnFechar = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnAdicionar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnEmbarcar = nullptr;
    QPushButton* btnDesembarcar = nullptr;
    QList<sButtonMacro*> botoes;  // F1 M1, F1 M2 ... F9 M4
    QComboBox* cboVeiculos = nullptr;
    QListWidget* lstwLayoutMacro = nullptr;
    QLabel* lblLayoutMacro = nullptr;
    QLineEdit* ledtNomeLayout = nullptr;
    QTabWidget* tabMacros = nullptr;
};
