#pragma once
// One operation start under way: the requester of its own boarded-driver, point-group, route
// and macro-sequence requests, so their answers are told from the grid's others, and the
// vehicle it was chosen for, which the start dialog is built for.
#include <QObject>
#include <cstdint>

class inicioOperacao : public QObject
{
    Q_OBJECT  // named in the bound of what no window waits on
public:
    inicioOperacao(QObject* grade, uint32_t veioid) : QObject(grade), veioid(veioid) {}
    const uint32_t veioid;
};
