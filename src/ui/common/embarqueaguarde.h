#pragma once
// The modal wait box "Aguarde, processando informações...", with an optional progress bar.
// It refuses close requests until its owner allows them, so only the owner takes it down.
//
// Reuse: to show it, set the splash-screen flags (setWindowFlags(Qt::SplashScreen); changing
// the flags hides a window, so set them before every showing), then exec() (application-modal,
// the caller waits in a nested event loop) or open() (modal to the parent, returns at once).
// To take it down: setPodeFechar(true), then close(). emEspera is a mark the owner keeps, so
// it never runs a second exec() of the same box. The "Cancelar" button is hidden unless the
// owner offers it (setCancelavel); it rejects the box, as Escape does.
#include <QDialog>

class QPushButton;

namespace Ui {
class EmbarqueAguarde;
}

class EmbarqueAguarde : public QDialog
{
    Q_OBJECT
public:
    explicit EmbarqueAguarde(QWidget* parent = nullptr);
    ~EmbarqueAguarde() override;

    bool podeFechar() const { return m_podeFechar; }
    void setPodeFechar(bool pode) { m_podeFechar = pode; }
    bool emEspera() const { return m_emEspera; }
    void setEmEspera(bool espera) { m_emEspera = espera; }
    void setBarraProgressoVisivel(bool visivel);
    void setProgresso(int valor);
    void setProgressoMaximo(int maximo);
    void setCancelavel(bool cancelavel);
    QPushButton* botaoCancelar() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_podeFechar = false;
    bool m_emEspera = false;
    Ui::EmbarqueAguarde* ui;
};
