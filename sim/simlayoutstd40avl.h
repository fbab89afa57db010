#pragma once
// The service's TD40 keyboard layouts and AVL text layouts. TD40: saves (52, 37 elements: id,
// name, 15 messages, 15 faults, 5 preset keys; the id back), deletes (53), the list (54: id,
// name), one layout's texts (55: the name and a block of 35 NUL-ended texts), embarking (56)
// and the layout a vehicle carries (64: the vehicle and the name, or the vehicle alone). AVL:
// saves (115: id, name and an array of lines), deletes (116), the list (117: id, name,
// login), one layout (118: 0, the name and a block of 64 lines), embarking (119), removing
// (120), the layout a vehicle carries (121: id, name and its lines; id 0 and empty lines
// when none) and a line sent to the vehicle by index (122). The seeded layouts start on
// some of the vehicles with the TD40 keyboard and on satellite AVL ones.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;

class simLayoutsTd40Avl : public simModulo
{
public:
    static constexpr int kTextosTD40 = 35;
    static constexpr int kLinhasAvl = 64;

    struct layout {
        uint32_t id;
        QString nome, login;
        QStringList textos;  // TD40: messages, faults, preset keys; AVL: the lines
    };

    explicit simLayoutsTd40Avl(simServidor& servidor);
    // The layouts every server starts with.
    static QList<layout> layoutsTD40();
    static QList<layout> layoutsAvl();

    QList<layout> td40, avl;                       // as saves and deletes left them
    QHash<uint32_t, uint32_t> embarcadosTD40;      // vehicle id to the layout it carries
    QHash<uint32_t, uint32_t> embarcadosAvl;
    QList<QPair<uint32_t, int>> linhasEnviadas;    // (vehicle, line index) of each 122

private:
    void registrarTD40();
    void registrarAvl();
    void salvar(const simQuadro& q, QList<layout>& lista, const QStringList& textos);
    void excluir(const simQuadro& q, QList<layout>& lista, QHash<uint32_t, uint32_t>& embarcados);
    void embarcar(const simQuadro& q, const QList<layout>& lista, QHash<uint32_t, uint32_t>& embarcados);
    void enviarLinha(const simQuadro& q);
    static const layout* achar(const QList<layout>& lista, uint32_t id);
    uint32_t proximoId = 200;
};
