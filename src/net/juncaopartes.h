#pragma once
// A request cut into parts, because its list would not fit one frame, answered as one: each
// part's answer waits until every part has answered. A refused or unreadable part drops the
// whole request, so the answers of its other parts give nothing.
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

class juncaoPartes
{
public:
    // The tickets of one request's parts.
    void abrir(const QList<uint16_t>& tickets);
    // The answer of `ticket`, a comma-separated list. True when it completes its request, with
    // every part's list in `*todas`; a ticket of no open request completes by itself.
    bool juntar(uint16_t ticket, const QString& lista, QString* todas);
    void descartar(uint16_t ticket);
    void limpar() { m_porTicket.clear(); }

private:
    struct pedido {
        int faltam = 0;
        QString lista;
        bool descartado = false;
    };
    QHash<uint16_t, std::shared_ptr<pedido>> m_porTicket;
};
