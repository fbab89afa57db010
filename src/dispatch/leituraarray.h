#pragma once
// What the dispatcher's array answers share: reading one array row by row, and writing the
// rows gathered from it in one store transaction.
#include <QElapsedTimer>
#include <QList>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "dispatch/linhaservidor.h"
#include "net/tcpclient.h"

// Before each array the window may get its turn (tcpClient::darVez): a caller holds no
// store transaction across it, and stops when it says the session ended.
template <class F>
bool comandos::lerArray(tcpClient* conexao, linhaServidor& linha, F porLinha)
{
    if (!conexao->darVez())
        return false;
    if (conexao->parser_array() == 0xFF || conexao->leituraFalhou()) {
        SLOG(LOG_REDE, " Erro ao obter dados do array.");
        return false;
    }
    conexao->iniciarLeituraArray();
    while (linha.lerLinha(conexao) >= 0)
        porLinha();
    linha.zerar();
    // An array out of step or with a number of the wrong width is not taken in part.
    return !conexao->leituraFalhou();
}

// Every row of every array of an answer into `porLinha`; false (logged) when it cannot be read.
template <class F>
bool comandos::lerArrays(tcpClient* conexao, linhaServidor& linha, F porLinha)
{
    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(conexao, &arrays))
        return false;
    for (int a = 0; a < arrays; ++a)
        if (!lerArray(conexao, linha, porLinha))
            return false;
    return true;
}

// Writes `lista` in one store transaction and empties it; returns the milliseconds spent.
template <class T, class F>
qint64 gravarEmTransacao(cliConf* conf, QList<T>& lista, F gravar)
{
    QElapsedTimer t;
    t.start();
    conf->openSqliteTransaction();
    for (const T& r : qAsConst(lista))
        gravar(r);
    conf->commitSqliteTransaction();
    lista.clear();
    return t.elapsed();
}
