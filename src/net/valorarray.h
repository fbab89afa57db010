#pragma once
// Builds one array value: a header list holding the row count, then one complete list per
// row. The finished array travels as an "x" element. An array that passes 65,535 bytes is
// marked too large and the request that carries it is refused.
#include <QByteArray>
#include <QList>
#include <cstdint>
#include <initializer_list>

#include "net/valorparametro.h"

class valorArray
{
public:
    valorArray() { iniciarArray(); }

    // Header bytes 01 00 02 00 and the row-count placeholder; rows and total reset.
    void iniciarArray();
    // One row from (value, tag) pairs, packed as montadorLista::montarParametros does.
    // Returns the row's length, or -1 when the row is refused or the array is full.
    int adicionarElementoArray(const char* formato, std::initializer_list<valorParametro> valoresETags);
    // One row whose tags follow the letters: 0, 1, 2 ...
    int adicionarLinha(const char* formato, std::initializer_list<valorParametro> valores);
    // The total length (the row count is kept current as rows are added), or -1 when the
    // array is unusable.
    int finalizarArray();

    int linhas() const { return m_linhas; }
    bool valido() const { return !m_excedeu; }
    // The array's bytes; a too-large array gives a value the packer refuses.
    QByteArray bytes() const;
    // An array of one "U" row per id, in list order (an empty list gives 01 00 02 00 00 00).
    static QByteArray deIds(const QList<uint32_t>& ids);

private:
    int adicionar(const char* formato, const valorParametro* v, int n, bool explicitas);

    QByteArray m_dados;
    int m_linhas = 0;
    bool m_excedeu = false;
};
