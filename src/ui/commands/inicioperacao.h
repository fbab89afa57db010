#pragma once
// One operation start under way: the requester of its own boarded-driver, point-group, route
// and macro-sequence requests, so their answers are told from the grid's others, and the
// vehicle it was chosen for, which the start dialog is built for. Its dialog opens once every
// list it asked is in; the point groups it keeps are its own, not another start's.
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <cstdint>

class inicioOperacao : public QObject
{
    Q_OBJECT  // named in the bound of what no window waits on
public:
    inicioOperacao(QObject* grade, uint32_t veioid) : QObject(grade), veioid(veioid) {}
    const uint32_t veioid;
    struct grupos {
        QList<uint32_t> ids;
        QStringList nomes;
        QList<uint8_t> alvos;
    };
    QSet<int> faltam;  // the codes of the lists asked and not yet in
    QList<uint32_t> grpooids;
    QStringList grponomes;
    QList<uint8_t> grpoalvos;
};
