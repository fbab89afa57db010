#pragma once
// One vehicle's window as the service answers it: the inhibited devices (131), the camera
// picture of a vehicle (drawn here, answered by simImagens), the logged driver's name (217), the panic test (336, 337, 346), the terminal
// passwords the service decodes and computes (146, 200, 201, 319, 360, 369, 370, 431, 432) and
// the occurrence updates (37), each followed by the event that tells the client (E 7).
//
// The passwords are derived from what the request carries, so the same password always gives
// the same answer and another password another one.
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;

class simJanelaVeiculo : public simModulo
{
public:
    explicit simJanelaVeiculo(simServidor& servidor);

    // Inhibited device codes of a vehicle, and the vehicles under panic test.
    QSet<uint32_t>& inibidos(uint32_t veiculo) { return m_inibidos[veiculo]; }
    QSet<uint32_t>& panicoTeste() { return m_panicoTeste; }

    // The camera picture the service holds for a vehicle at a place (PNG), and its date text.
    static QByteArray imagemCamera(double latitude, double longitude);
    static QString dataImagem(uint32_t veiculo);
    // The counter-password of an offline password of the 1 to 255 keyboards.
    static QString contraSenhaOffline(uint32_t veiculo, const QString& senha);

private:
    void semear();
    void responder(const simQuadro& q, const QByteArray& corpo);
    void atualizarOcorrencia(const simQuadro& q);
    QByteArray decodificacao(const simQuadro& q) const;       // 201
    QByteArray decodificacaoTms3(const simQuadro& q) const;   // 360
    QByteArray decodificacaoTavmdt(const simQuadro& q) const; // 369 and 431

    QHash<uint32_t, QSet<uint32_t>> m_inibidos;
    QSet<uint32_t> m_panicoTeste;
    uint16_t m_ticketEvento = 40000;
};
