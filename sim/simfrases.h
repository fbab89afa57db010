#pragma once
// The custom phrases of the spoken route guide, per account: the active ("A") or inactive
// ("I") ones, always with the predefined audio names ("P") (446); 447 adds one (id 0) or
// changes the text and state of one; 448 deletes one.
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;

class simFrases : public simModulo
{
public:
    struct frase {
        uint32_t id = 0;
        QString situacao, titulo, texto;
    };
    struct conta {
        QList<frase> frases;
        uint32_t proxima = 10001;  // custom phrases have ids above 10000
    };

    explicit simFrases(simServidor& servidor);
    static conta inicial();
    static const QStringList& preDefinidos();

private:
    conta& contaSessao();
    void listar(const simQuadro& q);
    void salvar(const simQuadro& q);
    void excluir(const simQuadro& q);

    QHash<QString, conta> m_contas;
};
