#include "ui/common/linhaescolhida.h"

#include <QListWidget>
#include <utility>

#include "platform/entradaoperador.h"

namespace {

// The note of one list, and whether the operator chose a record since it was taken.
class nota : public QObject
{
public:
    explicit nota(QListWidget* lista) : QObject(lista)
    {
        setObjectName(QStringLiteral("linhaEscolhidaNota"));
        connect(lista, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* atual) { escolhido(atual); });
    }

    static nota* de(QListWidget* lista)
    {
        auto* n = lista->findChild<nota*>(QStringLiteral("linhaEscolhidaNota"), Qt::FindDirectChildrenOnly);
        return n ? n : new nota(lista);
    }

    bool pendente = false;
    bool doOperador = false;  // the note is a record the operator chose since it was taken
    quint64 entrada = 0;  // the operator's last input when the note was taken
    QString id;           // empty: none
    QString texto;        // empty: none
    QString reserva;      // the record chosen when it was taken (an add refused leaves it chosen)

private:
    // Chosen by the operator's own input after the note: that record is the note now. The
    // program's own changes (a reload emptying the list, a row set by code) leave it.
    void escolhido(QListWidgetItem* atual)
    {
        const quint64 agora = entradaOperador::atual();
        if (!pendente || !atual || agora == 0 || agora <= entrada)
            return;
        const QString oid = atual->data(Qt::UserRole).toString();
        const bool salvo = !oid.isEmpty() && oid != QLatin1String("0");
        id = salvo ? oid : QString();
        texto = salvo ? QString() : atual->text();
        reserva.clear();
        doOperador = true;
    }
};

}  // namespace

void linhaEscolhida::guardar(QListWidget* lista, const QVariant& id, const QString& texto)
{
    nota* n = nota::de(lista);
    // An answer's own note (a save's id learnt late) yields to the operator's choice since.
    if (n->pendente && n->doOperador && entradaOperador::atual() == 0)
        return;
    n->doOperador = false;
    const QListWidgetItem* atual = lista->currentItem();
    const QString doAtual = atual ? atual->data(Qt::UserRole).toString() : QString();
    n->pendente = true;
    n->entrada = entradaOperador::ultima();
    n->texto = texto;
    n->id = id.isValid() ? id.toString() : texto.isEmpty() ? doAtual : QString();
    n->reserva = texto.isEmpty() || doAtual == QLatin1String("0") ? QString() : doAtual;
}

void linhaEscolhida::esquecer(QListWidget* lista)
{
    nota* n = nota::de(lista);
    n->pendente = true;
    n->doOperador = false;
    n->entrada = entradaOperador::ultima();
    n->id.clear();
    n->texto.clear();
    n->reserva.clear();
}

void linhaEscolhida::escolher(QListWidget* lista, bool primeira)
{
    nota* n = nota::de(lista);
    const bool pendente = std::exchange(n->pendente, false);
    n->doOperador = false;
    const QString id = pendente ? std::exchange(n->id, {}) : QString();
    const QString texto = pendente ? std::exchange(n->texto, {}) : QString();
    const QString reserva = pendente ? std::exchange(n->reserva, {}) : QString();
    int linha = -1, naReserva = -1;
    for (int i = 0; i < lista->count() && linha < 0; ++i) {
        const QListWidgetItem* item = lista->item(i);
        const QString oid = item->data(Qt::UserRole).toString();
        if ((!id.isEmpty() && oid == id) || (!texto.isEmpty() && item->text() == texto))
            linha = i;
        else if (!reserva.isEmpty() && oid == reserva && naReserva < 0)
            naReserva = i;
    }
    if (linha < 0)
        linha = naReserva >= 0 ? naReserva : primeira && lista->count() > 0 ? 0 : -1;
    lista->setCurrentRow(linha);
}
