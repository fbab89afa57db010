#pragma once
// The camera pictures of the service: the positions with pictures of a period (163, an XML
// list), a picture by id or a vehicle's last one (144), and asking a vehicle for a picture
// (145). The list is drawn from the vehicle and the period, so the same search gives the same
// rows; every picture it names stays known for 144 and 145.
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;

class simImagens : public simModulo
{
public:
    explicit simImagens(simServidor& servidor);

    // The XML of up to `quantidade` positions of a vehicle (whatever its equipment: the menu
    // offers the report by its own rules), one every 15 minutes back from
    // `fim` down to `inicio` (service time, "yyyy-MM-dd hh:mm:ss"); count 0 when none.
    QByteArray lista(uint32_t veioid, const QString& inicio, const QString& fim, int quantidade);
    // The small JPEG of a picture, with its date written on it.
    static QByteArray jpeg(double latitude, double longitude, const QString& data, int camera);

private:
    struct imagem {
        uint32_t veioid = 0;
        QDateTime data;
        int camera = 0;
        bool guardada = false;
    };
    void ultimaImagem(const simQuadro& q);
    void requisitar(const simQuadro& q);
    void responder(const simQuadro& q, const QByteArray& corpo);

    QHash<uint32_t, imagem> m_imagens;
    uint32_t m_proxima = 500001;
};
