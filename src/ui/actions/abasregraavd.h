#pragma once
// The rule editor's tab pages beyond the two row lists: the analysis tabs "Operação",
// "Modo seguro", "Área/Ponto/Cerca" and "Telemetria" and the action tabs "Alterar
// configurações", "Modo seguro", "Comunicação com condutor" and "Controle de cameras". Every
// field carries its object name; the editor finds them by it.
#include <QCoreApplication>

class QTabWidget;

class abasRegraAvd
{
    Q_DECLARE_TR_FUNCTIONS(abasRegraAvd)
public:
    // Appends the pages, in order, after each tab widget's first page.
    static void montar(QTabWidget* tbwItens, QTabWidget* tbwAcoes);
};
