/*
 * Hands executarPrograma a callback that builds the main window and calls habilitarChat(true)
 * before returning it.
 */
#include <QApplication>

#include "core/programa.h"
#include "ui/main/frmmain.h"

int main(int argc, char** argv)
{
    return executarPrograma(argc, argv, [](cliConf* conf, QApplication* app) {
        auto* janela = new frmMain(conf, app);
        janela->habilitarChat(true);
        return janela;
    });
}
