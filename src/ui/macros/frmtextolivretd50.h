#pragma once
// The free text for a TD50 display: at most 23 lines of 40 characters (longer lines break
// while typing) and a maximum number of characters the caller chooses. The text that leaves
// carries U+0001 where a line break stands; a break after a full line of 40 is dropped, the
// display breaks there by itself.
#include <QDialog>
#include <QString>
#include <memory>

class cliConf;
namespace Ui { class dlgTextoLivreTD50; }

class frmTextoLivreTD50 : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxLinhas = 23;
    static constexpr int kLarguraLinha = 40;

    frmTextoLivreTD50(QWidget* parent, int maxCaracteres, cliConf* conf);
    ~frmTextoLivreTD50() override;

    QString getTexto();  // the accepted text, line breaks as U+0001

public slots:
    int exec() override;
    void accept() override;
    void on_tedtTextoLivre_textChanged();

private:
    void atualizarContador();
    void avisar(const QString& titulo, const QString& texto);
    QString textoSimples() const;

    std::unique_ptr<Ui::dlgTextoLivreTD50> ui;
    cliConf* conf;
    QString texto;
    int contador = 0;
    int maxCaracteres;
    QString textoAnterior;
};
