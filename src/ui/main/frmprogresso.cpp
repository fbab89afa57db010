#include "ui/main/frmprogresso.h"

#include <QProgressBar>
#include <QStringList>
#include <algorithm>

#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "ui_frmprogresso.h"

frmProgresso::frmProgresso(QWidget* parent, cliConf* conf) : QProgressDialog(parent), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    Ui::dlgProgresso ui;
    ui.setupUi(this);
    barra = new QProgressBar(this);
    setBar(barra);
    reservarTextos(comandos::textosProgressoLogin());
}

void frmProgresso::reservarTextos(const QStringList& textos)
{
    // The dialog grows to its label's wish at each new label: the widest is its width from the
    // start. (Measured with the dialog's own label, then given its text back.)
    const QString antes = labelText();
    int largura = minimumWidth();
    for (const QString& t : textos) {
        setLabelText(t);
        largura = std::max(largura, sizeHint().width());
    }
    setLabelText(antes);
    setMinimumWidth(largura);
    resize(std::max(width(), largura), height());
}

void frmProgresso::avancar(int valor, int maximo)
{
    setMaximum(maximo);
    barra->setValue(valor);
    if (valor == maximo && autoReset())
        reset();
}

void frmProgresso::reject()
{
    emit canceled();
}
