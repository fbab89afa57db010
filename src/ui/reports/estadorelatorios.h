#pragma once
// What the grid keeps of its report windows beyond one window's life: the request waiting for
// its temporary connection, the two one-shot switches of the next driver list, and the last
// driver list and weekly journey table built (used only while their window is open).
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

class QListWidget;
class QTableWidget;
class QWidget;

struct pedidoRelatorio {
    uint32_t reloid = 0;
    uint32_t veioid = 0;
    QString letras;  // one "s" per value
    QStringList valores;
    uint8_t formato = 0;
    // What the operator asked, when the values say more: a period the clock gives moves on
    // while the same report of the same vehicle is asked again. None: the whole request.
    QVariant identidade;
    // What tells this request from another (see frmRelatorio::aguardar).
    QVariant chave() const
    {
        return identidade.isValid() ? identidade : QVariantList{reloid, veioid, letras, valores, formato};
    }
};

struct estadoRelatorios {
    pedidoRelatorio pendente;
    QPointer<QWidget> visor;  // the viewer the pending request waits in, its requester
    bool motoristaTodos = false;        // the next driver list starts with "Todos"
    bool semMotoristaGenerico = false;  // the next driver list leaves generic drivers out
    QPointer<QListWidget> listaMotoristas;
    QPointer<QTableWidget> tbJornada;
};
