#pragma once
// What the vehicle function menu can offer, one row per action: the command actions placed by
// menu code, and the device commands (outputs, sensor inhibition, safe mode) placed by the id
// the vehicle carries. Each row names the grid slot its action runs; the menu connects an
// action by that name and leaves it disabled while the grid has no such slot, so a later
// window enables its entry just by adding the slot to tabelaMonitor.
#include <cstddef>
#include <cstdint>

enum class lugarMenu : uint8_t {
    nenhum,       // created and wired, never shown
    topo,         // the menu itself
    comandos,
    relatorios,
    informacoes,
    atuacao,      // "Atuação", inside "Comandos"
    inibicao,     // "Inibição", inside "Comandos"
    imagens,      // "Imagens", top level (model 1)
    pausa,        // "Pausa automática", inside "Comandos"
    modoSeguroAtuadores,
    modoSeguroSensores,
};

// What an administrator (configuration-mode) login does to an entry; otherwise it is enabled
// and shown.
enum class regraAdministrador : uint8_t { nenhuma, desabilitar, ocultar, desabilitarEOcultar, desabilitarImagens };

// Code 1 places one of two pairs, by the block type the caller passes.
enum class varianteBloqueio : uint8_t { qualquer, seco, progressivo };

struct acaoComando {
    const char* texto;  // source text, context sMenuDeFuncoes
    const char* icone;  // file under :/main/imagens/, or nullptr
    uint8_t codigo;     // menu command code that places it (0: the constructor places it)
    const char* slot;   // grid slot, without arguments
    lugarMenu lugar;
    regraAdministrador administrador = regraAdministrador::nenhuma;
    varianteBloqueio variante = varianteBloqueio::qualquer;
};

enum class familiaDispositivo : uint8_t { atuador, inibicao, modoSeguroSaida, modoSeguroEntrada };

struct comandoDispositivo {
    const char* slot;
    familiaDispositivo familia;
    uint8_t id;          // device code; 0 all sensors (inhibition), 1 all outputs or inputs
    uint8_t estado;      // 1 on or inhibit, 0 off or uninhibit
    const char* texto;   // menu text, context sMenuDeFuncoes; nullptr: a command action's
    const char* pergunta;  // context tabelaMonitor
    lugarMenu lugar;
};

template <class T>
struct linhasTabela {
    const T* inicio;
    std::size_t n;
    const T* begin() const { return inicio; }
    const T* end() const { return inicio + n; }
    std::size_t size() const { return n; }
    const T& operator[](std::size_t i) const { return inicio[i]; }
};

namespace tabelasComandos {
// The command actions in their order of creation.
linhasTabela<acaoComando> acoes();
// Outputs, then inhibitions, then safe mode, each in its order of creation.
linhasTabela<comandoDispositivo> dispositivos();
// The device row a slot runs, or nullptr.
const comandoDispositivo* procurarDispositivo(const char* slot);
// Rights bit that guards a device family.
uint64_t mascara(familiaDispositivo f);
}  // namespace tabelasComandos
