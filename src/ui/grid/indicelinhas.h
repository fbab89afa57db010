#pragma once
// Vehicle id -> grid row, looked up on every position event: one flat table with open
// addressing, so a lookup is one memory access where a node-based hash takes two or three.
// Id 0 is never a key (no row is ever made for vehicle 0).
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class indiceLinhas
{
public:
    // Inserts the key or replaces its value; key 0 is ignored.
    void inserir(uint32_t chave, int valor);
    void remover(uint32_t chave);
    int valor(uint32_t chave, int padrao = -1) const;
    void limpar();
    int tamanho() const { return m_n; }

private:
    size_t ideal(uint32_t chave) const { return (chave * 0x9E3779B1u) & m_mascara; }
    size_t procurar(uint32_t chave) const;  // its slot, or the empty one where it would go
    void crescer();

    std::vector<std::pair<uint32_t, int>> m_casas;
    size_t m_mascara = 0;
    int m_n = 0;
};
