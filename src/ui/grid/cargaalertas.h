#pragma once
// The login's pending occurrences summed per vehicle a share at a time, so 50,000 of them never
// hold the event loop: how many each vehicle has and the readable text of its latest macro.
// Nothing here touches the grid; the grid applies the sums once they are all ready.
#include <QHash>
#include <QList>
#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>

#include "store/dadosocorrencia.h"

class cargaAlertas
{
public:
    struct somaVeiculo {
        int n = 0;
        bool temMacro = false;
        QString dataMacro;   // of the latest macro so far
        QString confMacro;
        QString textoMacro;  // the readable text, once made
        bool textoFeito = false;
    };
    using descrever = std::function<QString(const QString& ocoeventoconf)>;

    cargaAlertas(QList<dadosOcorrencia> ocorrencias, descrever descricao);
    // The event kinds that are a macro from the terminal.
    static bool ehMacro(uint32_t ocoeveoid);

    // Works until `ms` have passed (a few items at least); true once every sum is ready.
    bool avancar(qint64 ms);
    // One vehicle's sum finished now and taken out (a live change of that vehicle comes
    // after it); n is 0 when the load has none of it.
    somaVeiculo tomar(uint32_t veioid);
    // Every sum left, finished or not (avancar() until true first for the finished ones).
    QHash<uint32_t, somaVeiculo> tomarTodas();

private:
    void contar(int i);
    void descreverSoma(somaVeiculo& s);

    QList<dadosOcorrencia> m_ocorrencias;
    descrever m_descricao;
    int m_contadas = 0;
    QHash<uint32_t, somaVeiculo> m_somas;
    QVector<uint32_t> m_comMacro;  // vehicles whose macro text is still to be made
    int m_descritas = 0;
};
