#pragma once
// One report a monthly routine produced on the service: when, for whom, its status and, once
// generated, the address of its file.
#include <QDate>
#include <QString>
#include <cstdint>

struct stRelatoriosGerados {
    int32_t tdroid = 0;
    QString nome;
    QString url;
    int32_t idGrupoMotorista = 0;  // 0: every driver
    char status = 0;               // 'A' scheduled, 'E' error, 'G' generated, 'S' no data
    QDate dtInicial;
    QDate dtFinal;
    QDate dtProcessamento;
    uint32_t idCliente = 0;
};
