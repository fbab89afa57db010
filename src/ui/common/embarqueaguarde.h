#pragma once
// The modal wait box "Aguarde, processando informações...", with an optional progress bar.
// It refuses close requests until its owner allows them, so only the owner takes it down.
//
// Shown by its owner's wait (esperaResposta), which sets the splash-screen flags before every
// showing (changing the flags hides a window), names it after the window that waits and keeps
// it modal to that window alone. To take it down: setPodeFechar(true), then close(). emEspera
// is a mark the owner keeps, so it never shows the box twice for one wait. The "Cancelar"
// button is hidden unless the owner offers it (setCancelavel); it rejects the box, as Escape
// does.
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
    void setFormatoProgresso(const QString& formato);  // QProgressBar's format: %p, %v, %m
    void setCancelavel(bool cancelavel);
    QPushButton* botaoCancelar() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_podeFechar = false;
    bool m_emEspera = false;
    Ui::EmbarqueAguarde* ui;
};
