#pragma once
// The service's road-direction arrows of route-guide areas, per account: the arrow page's
// credentials (455: a login number, a fresh key and the page address on the online-area HTTP
// server), an area's arrows (452; none for some areas) and the edited list saved back (453).
// The page defines the functions the program calls and shows and records every call.
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "simmodulo.h"

class QUrl;
struct simQuadro;

class simRotogramaSetas : public simModulo
{
public:
    struct seta {
        uint32_t id = 0;
        QString sentido;
        uint32_t idSeta = 0;
        double angulo = 0;
        uint32_t velocidadeSeco = 0, velocidadeChuva = 0, tempoEspera = 0, idAudio = 0, auxiliar1 = 0;
        uint8_t auxiliar2 = 0;
        double auxiliar[4] = {0, 0, 0, 0};
    };
    using chaveArea = QPair<int, uint32_t>;  // (kind: 0 polygon, 1 AVD, 2 circular; id)
    using setasPorArea = QMap<chaveArea, QList<seta>>;

    static constexpr uint32_t kLogin = 88;

    explicit simRotogramaSetas(simServidor& servidor);
    static setasPorArea inicial();

    QString enderecoPagina();        // "http://127.0.0.1:<port>/setas"
    QString novaChave();             // a fresh key the page accepts
    QList<seta> setas(int tipo, uint32_t id) { return contaSessao().value({tipo, id}); }
    QStringList chamadas;            // the calls the page reported, in order
    QString ultimaChave;

private:
    setasPorArea& contaSessao();
    void responderCredenciais(const simQuadro& q);
    void responderSetas(const simQuadro& q);
    void salvar(const simQuadro& q);
    QByteArray pagina(const QByteArray& metodo, const QUrl& url);

    QHash<QString, setasPorArea> m_contas;
    QSet<QString> m_chaves;
    bool m_servindo = false;
};
