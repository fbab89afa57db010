/*
 * Keeps a stored reference selectable in a combo box when the list it comes from doesn't offer it.
 * selecionar() looks for the value among the entries and, if it is absent, appends one labelled as
 * not loaded or as deleted, depending on whether cliConf says the list was read. The appended
 * entry carries the stored token under a role of its own, which guardado() reads back from the
 * current entry. recusar() is the separate check that names, in one message box, the lists that
 * are not loaded.
 */
#include "ui/common/referenciaguardada.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include "core/cliconf.h"
#include "platform/apresentador.h"

namespace {

// The stored token of a kept entry; the entries a list offers carry none.
constexpr int kGuardado = Qt::UserRole + 40;

struct lista {
    uint16_t codigo;
    const char* naoCarregada;
};

// Several codes share one text, such as 79, 113 and 153, which is why recusar() drops repeated
// texts.
const lista kListas[] = {
    {41, QT_TRANSLATE_NOOP("referenciaGuardada", "Pontos de referência não carregados")},
    {79, QT_TRANSLATE_NOOP("referenciaGuardada", "Mensagens de teclado não carregadas")},
    {88, QT_TRANSLATE_NOOP("referenciaGuardada", "Ações embarcadas não carregadas")},
    {113, QT_TRANSLATE_NOOP("referenciaGuardada", "Mensagens de teclado não carregadas")},
    {129, QT_TRANSLATE_NOOP("referenciaGuardada", "Grupos de comandos não carregados")},
    {138, QT_TRANSLATE_NOOP("referenciaGuardada", "Layouts TD50 não carregados")},
    {153, QT_TRANSLATE_NOOP("referenciaGuardada", "Mensagens de teclado não carregadas")},
    {175, QT_TRANSLATE_NOOP("referenciaGuardada", "Layouts de ações embarcadas não carregados")},
    {184, QT_TRANSLATE_NOOP("referenciaGuardada", "Layouts de grupos de pontos não carregados")},
    {190, QT_TRANSLATE_NOOP("referenciaGuardada", "Áreas AVD não carregadas")},
    {210, QT_TRANSLATE_NOOP("referenciaGuardada", "Mensagens de áudio AVD não carregadas")},
    {219, QT_TRANSLATE_NOOP("referenciaGuardada", "Pontos de referência não carregados")},
    {317, QT_TRANSLATE_NOOP("referenciaGuardada", "Motoristas não carregados")},
    {353, QT_TRANSLATE_NOOP("referenciaGuardada", "Layouts TMS3 não carregados")},
    {354, QT_TRANSLATE_NOOP("referenciaGuardada", "Layouts TMS3 não carregados")},
    {363, QT_TRANSLATE_NOOP("referenciaGuardada", "Macros TD50 não carregadas")},
    {410, QT_TRANSLATE_NOOP("referenciaGuardada", "Áreas não carregadas")},
};

QString traduzir(const char* texto)
{
    return QCoreApplication::translate("referenciaGuardada", texto);
}

}  // namespace

namespace referenciaGuardada {

QString naoCarregada(uint16_t codigo)
{
    for (const lista& l : kListas)
        if (l.codigo == codigo)
            return traduzir(l.naoCarregada);
    // A code outside the table still gets a usable text: 500 gives "Lista 500 não carregada".
    return traduzir(QT_TRANSLATE_NOOP("referenciaGuardada", "Lista %1 não carregada")).arg(codigo);
}

bool carregada(const cliConf* conf, uint16_t lista)
{
    return conf->listaLida(lista);
}

QString rotulo(const QString& nome)
{
    const QString r = traduzir(QT_TRANSLATE_NOOP("referenciaGuardada", "[não carregado]"));
    return nome.isEmpty() ? r : nome + QLatin1Char(' ') + r;
}

QString rotuloExcluida(const QString& id)
{
    const QString r = traduzir(QT_TRANSLATE_NOOP("referenciaGuardada", "[excluído]"));
    return id.isEmpty() ? r : id + QLatin1Char(' ') + r;
}

namespace {
void adicionarMantida(QComboBox* combo, const QVariant& dado, const QString& texto, const QString& guardado)
{
    combo->addItem(texto, dado);
    // Only a null `guardado` falls back to the entry's own value; an empty string that is not null
    // is stored as it is, so a caller can keep an empty token on purpose.
    combo->setItemData(combo->count() - 1, guardado.isNull() ? dado.toString() : guardado, kGuardado);
    combo->setCurrentIndex(combo->count() - 1);
}
}  // namespace

void manter(QComboBox* combo, const QVariant& dado, const QString& nome, const QString& guardado)
{
    adicionarMantida(combo, dado, rotulo(nome), guardado);
}

void manterExcluida(QComboBox* combo, const QVariant& dado, const QString& id, const QString& guardado)
{
    // A null `id` shows the value itself, so 57 reads "57 [excluído]"; an empty one that is not
    // null leaves the mark alone.
    adicionarMantida(combo, dado, rotuloExcluida(id.isNull() ? dado.toString() : id), guardado);
}

void manterAusente(QComboBox* combo, const QVariant& dado, bool carregadaLista, const QString& nome,
                   const QString& id, const QString& guardado)
{
    // Absence proves a deletion only when the list was read; otherwise the entry may still exist,
    // so it is marked as not loaded.
    if (carregadaLista)
        manterExcluida(combo, dado, id, guardado);
    else
        manter(combo, dado, nome, guardado);
}

void selecionar(QComboBox* combo, const QVariant& dado, const cliConf* conf, uint16_t lista, const QString& nome,
                const QString& guardado, int inicio, const QString& id)
{
    // Values are compared as text, so a number 7 matches an entry holding "7". An invalid `dado`
    // becomes empty text and matches the first entry without data; `inicio` lets the caller leave
    // leading entries out of the search.
    const QString procurado = dado.toString();
    for (int i = inicio; i < combo->count(); ++i)
        if (combo->itemData(i).toString() == procurado) {
            // An entry kept by an earlier call is found here too, so selecting the same value
            // again doesn't append a second one.
            combo->setCurrentIndex(i);
            return;
        }
    manterAusente(combo, dado, carregada(conf, lista), nome, id, guardado);
}

QString guardado(const QComboBox* combo)
{
    const int i = combo->currentIndex();
    // Empty both when nothing is selected and when the entry came from the list itself, so the
    // result alone doesn't tell these cases apart.
    return i < 0 ? QString() : combo->itemData(i, kGuardado).toString();
}

bool recusar(cliConf* conf, QWidget* janela, const QList<uint16_t>& listas)
{
    QStringList textos;
    for (uint16_t l : listas) {
        const QString t = naoCarregada(l);
        // Codes 41 and 219 share a text, so if neither is loaded the box says it once.
        if (!carregada(conf, l) && !textos.contains(t))
            textos << t;
    }
    if (textos.isEmpty())
        return false;
    // `janela` is dereferenced for the title, so it must not be null whenever a list may be
    // missing.
    conf->getApresentador().critico(janela, janela->window()->windowTitle(), textos.join(QStringLiteral("\n\n")));
    return true;
}

}  // namespace referenciaGuardada
