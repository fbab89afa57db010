#include "dispatch/filaimagens.h"

#include <QThread>
#include <atomic>
#include <utility>

struct filaImagens::pendente {
    QByteArray bytes;
    QImage imagem;
    std::atomic<bool> feita{false};
    entrega pronto;
};

filaImagens::filaImagens(QObject* dono) : QObject(dono)
{
    setObjectName(QStringLiteral("filaImagens"));
}

filaImagens* filaImagens::de(QObject* dono)
{
    if (auto* f = dono->findChild<filaImagens*>(QString(), Qt::FindDirectChildrenOnly))
        return f;
    return new filaImagens(dono);
}

void filaImagens::decodificar(QByteArray bytes, entrega pronto)
{
    auto p = std::make_shared<pendente>();
    p->bytes = std::move(bytes);
    p->pronto = std::move(pronto);
    m_pendentes.push_back(p);
    // The worker holds only the job: a queue gone meanwhile drops the result.
    QThread* linha = QThread::create([p] {
        QImage imagem;
        if (imagem.loadFromData(p->bytes))
            p->imagem = std::move(imagem);
        p->bytes.clear();
        p->feita = true;
    });
    connect(linha, &QThread::finished, this, &filaImagens::entregarProntas);
    connect(linha, &QThread::finished, linha, &QObject::deleteLater);
    linha->start();
}

void filaImagens::entregarProntas()
{
    while (!m_pendentes.empty() && m_pendentes.front()->feita) {
        const std::shared_ptr<pendente> p = m_pendentes.front();
        m_pendentes.pop_front();
        // A handler may run the event loop and come back here: the job is out of the queue first.
        p->pronto(std::exchange(p->imagem, QImage()));
    }
}
