#include "ui/main/frmprogresso.h"

#include "base/sdebug.h"
#include "ui_frmprogresso.h"

frmProgresso::frmProgresso(QWidget* parent, cliConf* conf) : QProgressDialog(parent), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    Ui::dlgProgresso ui;
    ui.setupUi(this);
}

void frmProgresso::reject()
{
    emit canceled();
}
