#pragma once
// The modal rule editor of one AVD embedded action: its name, activation time, the module
// rows that make up the condition and the actuation rows that make up the action. It hands
// back five texts (id, name as typed, time, condition, action); the list window sends them.
#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <memory>

class QVBoxLayout;
class cliConf;
namespace Ui {
class dlgCadAcaoEmbarcadaDetalheMTC600;
}

class frmCadAcaoEmbarcadaDetalheMTC600 : public QDialog
{
    Q_OBJECT
public:
    frmCadAcaoEmbarcadaDetalheMTC600(QWidget* parent, cliConf* conf, uint32_t aemoid, const QString& nome,
                                     bool edicao);
    ~frmCadAcaoEmbarcadaDetalheMTC600() override;

    void setAemoid(uint32_t v) { aemoid = v; }
    void setNome(const QString& v) { nome = v; }
    void setEdicao(bool v) { edicao = v; }
    QStringList getDadosRetorno() const { return dadosRetorno; }
    void limpar();

    // One item of four tokens and a trailing blank; a prefix other than -1 goes before the
    // second parameter with a comma.
    static QString montarItem(int codigo, const QString& letra, int p1, int p2, int prefixo = -1);

signals:
    void getConfigGrupoPonto(QObject* solicitante);

public slots:
    int exec() override;
    void getConfigGrupoPontoOk(uint16_t ticket, QStringList stlConfig);
    void adicionarItemModulo(const QString& eveevento = QString());
    void adicionarItemAtuacao(const QString& eveevento = QString());
    void removerItemModulo(QWidget* w);
    void removerItemAtuacao(QWidget* w);

private slots:
    void on_btnSalvar_clicked();

private:
    void montarJanela();
    void carregarDados();
    void carregarItens(const QString& aemcondicao);
    void carregarAcoes(const QString& aemacao);
    QString gerarItens() const;
    QString gerarAcoes() const;
    void adicionarLinha(QVBoxLayout* lista, int tipoLinha, const QString& eveevento);
    static void removerLinha(QVBoxLayout* lista, QWidget* w);
    void informar(const QString& texto);

    std::unique_ptr<Ui::dlgCadAcaoEmbarcadaDetalheMTC600> ui;
    QVBoxLayout* layoutModulos = nullptr;
    QVBoxLayout* layoutAtuacoes = nullptr;
    cliConf* conf;
    QStringList dadosRetorno;
    uint32_t aemoid;
    QString nome;
    bool edicao;
    QList<QStringList> gruposPonto;  // [group number, name] of the 15 point groups
    // Stored items this editor shows no row for, written back as they came.
    QStringList condicaoMantida, acaoMantida;
};
