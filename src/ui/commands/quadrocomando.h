#pragma once
// The common frame of a command sent from the grid: the operator's right, the question, and
// the vehicle. The vehicle is the one of the row current when the command starts; after a
// question or a dialog the command goes to it only while its row is still in the grid, never
// to a row that took its place.
#include <QString>
#include <cstdint>
#include <functional>

class cliConf;
class tabelaMonitor;

class quadroComando
{
public:
    quadroComando(tabelaMonitor& grade, cliConf* conf);

    // The bit of the 64-bit command rights; without it the refusal box, and false.
    bool autorizado(uint64_t mascara) const;
    // A yes/no question over the grid with "&Sim" as default; true for "&Sim".
    bool perguntar(const QString& titulo, const QString& texto) const;
    // The question titled "Envio de comando".
    bool confirmar(const QString& pergunta) const;
    // A warning box with one Ok button.
    void avisar(const QString& titulo, const QString& texto) const;

    uint32_t veioid() const { return m_veioid; }
    // The vehicle may still be sent to: it was there when the command started and its row
    // still is.
    bool enviavel() const;

    tabelaMonitor& grade() const { return m_grade; }
    cliConf* conf() const { return m_conf; }

    // The confirmed command: right (skipped for a mask 0), question, vehicle, then `emitir`.
    static void confirmado(tabelaMonitor& grade, cliConf* conf, uint64_t mascara,
                           const QString& pergunta, const std::function<void(uint32_t)>& emitir);

private:
    tabelaMonitor& m_grade;
    cliConf* m_conf;
    uint32_t m_veioid;
};
