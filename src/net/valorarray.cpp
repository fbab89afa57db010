/*
 * Grows an array in one buffer: a 6-byte header, then the packed rows, with the row count in the
 * header rewritten after each one. The first row that fails marks the whole array unusable until
 * iniciarArray() is called again, so a request never carries a shortened list.
 */
#include "net/valorarray.h"

#include "net/montadorlista.h"

void valorArray::iniciarArray()
{
    static const char kCabecalho[] = {1, 0, 2, 0, 0, 0};
    m_dados = QByteArray(kCabecalho, sizeof kCabecalho);
    m_dados.reserve(1024);
    m_linhas = 0;
    m_excedeu = false;
}

int valorArray::adicionar(const char* formato, const valorParametro* v, int n, bool explicitas)
{
    if (m_excedeu)
        return -1;
    const auto modo = explicitas ? montadorLista::tags::explicitas : montadorLista::tags::posicionais;
    const int livre = montadorLista::kMaxValor - m_dados.size();
    // With no destination this call only measures the row; the second one writes it into exactly
    // that space.
    const int tamanho = montadorLista::montar(formato, nullptr, livre, true, v, n, modo);
    // The row count has 16 bits, so a row after 65,535 is refused too.
    if (tamanho < 0 || m_linhas == 0xFFFF) {
        m_excedeu = true;
        return -1;
    }
    const int pos = m_dados.size();
    m_dados.resize(pos + tamanho);
    montadorLista::montar(formato, reinterpret_cast<uint8_t*>(m_dados.data()) + pos, tamanho, true, v, n, modo);
    ++m_linhas;
    montadorLista::escreverU16(reinterpret_cast<uint8_t*>(m_dados.data()) + 4, static_cast<uint16_t>(m_linhas));
    return tamanho;
}

int valorArray::adicionarElementoArray(const char* formato, std::initializer_list<valorParametro> valoresETags)
{
    return adicionar(formato, valoresETags.begin(), static_cast<int>(valoresETags.size()), true);
}

int valorArray::adicionarLinha(const char* formato, std::initializer_list<valorParametro> valores)
{
    return adicionar(formato, valores.begin(), static_cast<int>(valores.size()), false);
}

int valorArray::finalizarArray()
{
    return m_excedeu ? -1 : m_dados.size();
}

QByteArray valorArray::bytes() const
{
    // One byte over the limit, so the packer refuses the request.
    if (m_excedeu)
        return QByteArray(montadorLista::kMaxValor + 1, '\0');
    return m_dados;
}

QByteArray valorArray::deIds(const QList<uint32_t>& ids)
{
    valorArray a;
    // Each id takes 8 bytes: 8,191 ids make 6 + 65,528 = 65,534 bytes, and one more is refused.
    for (uint32_t id : ids)
        if (a.adicionarLinha("U", {id}) < 0)
            break;
    return a.bytes();
}
