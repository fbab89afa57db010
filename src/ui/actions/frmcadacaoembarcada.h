#pragma once
// Embedded actions of the classic terminals: a named set of four macros, each with condition
// rows, action rows and an activation time (1 to 254 s; a disabled macro is stored as 255),
// kept on the service and embarked on a vehicle or removed from it.
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;
class cliConf;
class esperaAbertura;

class frmCadAcaoEmbarcada : public QDialog
{
    Q_OBJECT
public:
    frmCadAcaoEmbarcada(QWidget* parent, cliConf* conf);
    ~frmCadAcaoEmbarcada() override;

    // One macro's strings: items of three tokens ("code letter state") joined by blanks.
    QString getCondicao(QVBoxLayout* vblo);
    QString getAcao(QVBoxLayout* vblo);

signals:
    void getAcaoEmbarcada(QObject* solicitante);
    void getDetalhesAcaoEmbarcada(QObject* solicitante, uint32_t acemoid);
    void insAcaoEmbarcada(QObject* solicitante, uint32_t acemoid, const QString& acemnome, int tempo1,
                          const QString& condicao1, const QString& acao1, int tempo2, const QString& condicao2,
                          const QString& acao2, int tempo3, const QString& condicao3, const QString& acao3,
                          int tempo4, const QString& condicao4, const QString& acao4);
    void excluirAcaoEmbarcada(QObject* solicitante, uint32_t acemoid);
    void embarcarAcaoEmbarcada(QObject* solicitante, uint32_t veioid, uint32_t acemoid);
    void desembarcarAcaoEmbarcada(QObject* solicitante, uint32_t veioid);

public slots:
    void esvaziarSessao();  // the session ended: nothing of it stays
    void show();
    void limpar();
    void getAcaoEmbarcadaOk(uint16_t ticket);
    void getAcaoEmbarcadaDetalheOk(uint16_t ticket, QString nome, int tempo1, QString condicao1, QString acao1,
                                   int tempo2, QString condicao2, QString acao2, int tempo3, QString condicao3,
                                   QString acao3, int tempo4, QString condicao4, QString acao4);
    void insAcaoEmbarcadaOk(uint16_t ticket, uint32_t acemoid);
    void excluirAcaoEmbarcadaOk(uint16_t ticket);

private slots:
    void acaoEmbarcadaSelecionada(QListWidgetItem* current, QListWidgetItem* previous);
    void btnAdicionar_clicked();
    void btnSalvar_clicked();
    void btnExcluir_clicked();
    void btnEmbarcar_clicked();
    void btnDesembarcar_clicked();

private:
    static constexpr int kMacros = 4;
    struct macro {
        QCheckBox* desativar = nullptr;
        QSpinBox* tempo = nullptr;
        QFrame* fraEventos = nullptr;
        QFrame* fraAcoes = nullptr;
        QVBoxLayout* eventos = nullptr;
        QVBoxLayout* acoes = nullptr;
    };

    void montarJanela();
    void montarMacro(int i);
    QList<QStringList> catalogo(bool acao) const;
    void reservarLinhas();
    void adicionarLinha(QVBoxLayout* secao, bool acao, const QString& item);
    void removerLinha(QVBoxLayout* secao, QWidget* w);
    void carregarSecao(QVBoxLayout* secao, bool acao, const QString& texto);
    void desativarMacro(int i, bool marcado);
    bool meu(uint16_t ticket) const;
    uint32_t idAtual() const;

    cliConf* conf;
    QPushButton* btnFechar;
    QPushButton* btnSalvar;
    QPushButton* btnAdicionar;
    QPushButton* btnExcluir;
    QPushButton* btnEmbarcar;
    QPushButton* btnDesembarcar;
    QComboBox* cboVeiculos;
    QListWidget* lstwAcaoEmbarcada;
    QLineEdit* edtNome;
    QTabWidget* tbwMacros;
    std::array<macro, kMacros> macros;
    esperaAbertura* m_espera = nullptr;
    int m_escolha = 0;  // the chosen action's macros
};
