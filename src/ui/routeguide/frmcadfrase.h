#pragma once
// The client's custom phrases of the spoken route guide: the active or the inactive ones
// listed by title and filtered by the start or end of it; one is added, edited (text and
// state) or deleted through the phrase editor. The phrases live on the service only: every
// change is followed by a fresh list.
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/stfrase.h"

class apresentador;
class frmCadFrasePopUp;
class cliConf;

namespace Ui {
class frmCadFrase;
}

class frmCadFrase : public QDialog
{
    Q_OBJECT
public:
    frmCadFrase(QWidget* parent, cliConf* conf);
    ~frmCadFrase() override;

    // What the phrase editor reads while it saves.
    bool existeTitulo(const QString& titulo) const;  // any listed item, hidden ones too
    bool isAdicionando() const { return adicionando; }
    const QString& getTituloOriginal() const { return tituloOriginal; }
    apresentador& caixas() const;

public slots:
    void mostra_janela();
    void getFraseOk(uint16_t nrTicket, QList<stFrase> lista);
    void limpar();  // the session ended: nothing of this account stays

signals:
    void carregaFrases(QObject* solicitante, QString situacao);
    void atualizaFrases(QObject* solicitante, int32_t id, QString situacao, QString titulo, QString frase);
    void apagaFrases(QObject* solicitante, int32_t id);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_lndFiltro_textChanged(const QString& filtro);
    void on_rdbAtivos_clicked();
    void on_rdbInativos_clicked();

private:
    QString situacaoListada() const;
    void recarregar();
    void salvarDoEditor(frmCadFrasePopUp* editor, int32_t id);

    Ui::frmCadFrase* ui;
    cliConf* conf;
    QList<stFrase> frases;
    QStringList audiosPreDefinidos;
    bool adicionando = false;
    QString tituloOriginal;
};
