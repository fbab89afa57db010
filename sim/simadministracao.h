#pragma once
// The service's administration side: its notifications about vehicles (pending ones listed at
// login, a history searched by period and plate, conclusions answered with the removal event),
// the user's own password, the vehicles' duress passwords, and whether each login belongs to a
// managing company and may use the chat. Seeded from the fleet: signals directed and withdrawn, and one type the client has no
// text of its own for.
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;

class simAdministracao : public simModulo
{
public:
    struct notificacao {
        int32_t id = 0, tipo = 0;
        QString tipoTexto, titulo, placa;
        QDateTime data;       // in the service's zone
        QDateTime conclusao;  // invalid while pending
        QString concluidoPor;
        bool pendente() const { return !conclusao.isValid(); }
    };

    explicit simAdministracao(simServidor& servidor);

    QList<notificacao> notificacoes;          // pending and concluded, oldest first
    QHash<uint32_t, uint16_t> senhasCoacao;   // the last duress password of each vehicle

    // Event 9 on the events connection: a new pending notification, or the removal of one
    // (which stays pending here: only a conclusion ends it). The event's ticket, 0 when no
    // events connection is logged in.
    uint16_t notificar(int32_t tipo, const QString& tipoTexto, const QString& titulo, const QString& placa);
    uint16_t retirar(int32_t id);

    // The answer rows of 385 (pending) and 377 (a period, an optional plate).
    QByteArray respostaPendentes() const;
    QByteArray respostaHistorico(const QDateTime& inicio, const QDateTime& fim, const QString& placa) const;
    // The event's text: "id|type|type text|title|plate|date", the id negated for a removal.
    static QString textoEvento(const notificacao& n, bool remocao);

private:
    void concluir(const simQuadro& q);
    void alterarSenha(const simQuadro& q);
    void senhaCoacao(const simQuadro& q);
    void historico(const simQuadro& q);
    notificacao* procurar(int32_t id);
    void semear();

    int32_t m_proximoId = 1;
};
