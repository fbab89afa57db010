#pragma once
// Every request code the client sends, read from its own sources: the connection's requests
// (each written as {"name", code, ...}, or handed to a helper as "name", code) and the codes a
// window gives as an argument (the signals whose second parameter is the request's code, and
// the steps of the route guide's load). Code -> the name it was found under.
#include <QMap>
#include <QString>

struct pedidosDoCliente {
    QMap<int, QString> codigos;
    int porArgumento = 0;  // how many were found as an argument
    QString erro;          // a source that could not be read

    static pedidosDoCliente ler();
};
