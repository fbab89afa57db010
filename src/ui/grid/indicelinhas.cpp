#include "ui/grid/indicelinhas.h"

size_t indiceLinhas::procurar(uint32_t chave) const
{
    size_t i = ideal(chave);
    while (m_casas[i].first != 0 && m_casas[i].first != chave)
        i = (i + 1) & m_mascara;
    return i;
}

void indiceLinhas::inserir(uint32_t chave, int valor)
{
    if (chave == 0)
        return;
    if (size_t(m_n + 1) * 2 > m_casas.size())
        crescer();
    const size_t i = procurar(chave);
    if (m_casas[i].first == 0)
        ++m_n;
    m_casas[i] = {chave, valor};
}

int indiceLinhas::valor(uint32_t chave, int padrao) const
{
    if (chave == 0 || m_n == 0)
        return padrao;
    const size_t i = procurar(chave);
    return m_casas[i].first == chave ? m_casas[i].second : padrao;
}

// Linear probing without tombstones: the entries after the hole that could sit in it move back.
void indiceLinhas::remover(uint32_t chave)
{
    if (chave == 0 || m_n == 0)
        return;
    size_t i = procurar(chave);
    if (m_casas[i].first != chave)
        return;
    for (size_t j = (i + 1) & m_mascara; m_casas[j].first != 0; j = (j + 1) & m_mascara) {
        const size_t h = ideal(m_casas[j].first);
        // The entry at j may fill the hole at i unless its ideal slot lies cyclically in (i, j].
        const bool fica = i < j ? (h > i && h <= j) : (h > i || h <= j);
        if (!fica) {
            m_casas[i] = m_casas[j];
            i = j;
        }
    }
    m_casas[i] = {0, 0};
    --m_n;
}

void indiceLinhas::limpar()
{
    m_casas.clear();
    m_mascara = 0;
    m_n = 0;
}

void indiceLinhas::crescer()
{
    std::vector<std::pair<uint32_t, int>> antigas;
    antigas.swap(m_casas);
    m_casas.assign(antigas.empty() ? 16 : antigas.size() * 2, {0, 0});
    m_mascara = m_casas.size() - 1;
    m_n = 0;
    for (const auto& c : antigas)
        if (c.first != 0)
            inserir(c.first, c.second);
}
