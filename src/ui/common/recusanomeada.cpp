/*
 * Builds the parent, title and text of the box shown when the service refuses a request or its
 * answer can't be read. The requester is traced up its parents to a window, and a titled window
 * other than the main one gives the box its name. Failing that, a refusal is looked up by command
 * code in a fixed table of session lists, and a code not found there gets the plain box. Nothing
 * is shown here: the caller gets the values back.
 */
#include "ui/common/recusanomeada.h"

#include <QWidget>

namespace {

// The lists the session asks for the main window (most at login), by code: what each is
// called when the service refuses it.
const struct {
    uint16_t codigo;
    const char* naoCarregada;
} kListasDaSessao[] = {
    {21, QT_TRANSLATE_NOOP("recusaNomeada", "Alertas não carregados")},
    {26, QT_TRANSLATE_NOOP("recusaNomeada", "Rotas não carregadas")},
    {41, QT_TRANSLATE_NOOP("recusaNomeada", "Pontos de referência não carregados")},
    {79, QT_TRANSLATE_NOOP("recusaNomeada", "Mensagens de teclado TD40 não carregadas")},
    {88, QT_TRANSLATE_NOOP("recusaNomeada", "Ações embarcadas não carregadas")},
    {113, QT_TRANSLATE_NOOP("recusaNomeada", "Mensagens de teclado TMCD não carregadas")},
    {123, QT_TRANSLATE_NOOP("recusaNomeada", "Relatórios não carregados")},
    {129, QT_TRANSLATE_NOOP("recusaNomeada", "Grupos de comandos não carregados")},
    {151, QT_TRANSLATE_NOOP("recusaNomeada", "Alertas AVD não carregados")},
    {207, QT_TRANSLATE_NOOP("recusaNomeada", "Grupos de motoristas não carregados")},
    {210, QT_TRANSLATE_NOOP("recusaNomeada", "Mensagens de áudio AVD não carregadas")},
    {279, QT_TRANSLATE_NOOP("recusaNomeada", "Alertas RVS/LMU-800 não carregados")},
    {317, QT_TRANSLATE_NOOP("recusaNomeada", "Motoristas não carregados")},
    {338, QT_TRANSLATE_NOOP("recusaNomeada", "Tipo do login não carregado")},
    {345, QT_TRANSLATE_NOOP("recusaNomeada", "Autorização do chat não carregada")},
    {347, QT_TRANSLATE_NOOP("recusaNomeada", "Tabelas de feriados não carregadas")},
    {348, QT_TRANSLATE_NOOP("recusaNomeada", "Feriados não carregados")},
    {363, QT_TRANSLATE_NOOP("recusaNomeada", "Macros TD50 não carregadas")},
    {385, QT_TRANSLATE_NOOP("recusaNomeada", "Notificações não carregadas")},
    {386, QT_TRANSLATE_NOOP("recusaNomeada", "Imagem do mapa não carregada")},
    {410, QT_TRANSLATE_NOOP("recusaNomeada", "Áreas não carregadas")},
    {421, QT_TRANSLATE_NOOP("recusaNomeada", "Idiomas não carregados")},
    {422, QT_TRANSLATE_NOOP("recusaNomeada", "Configurações do usuário não carregadas")},
    {450, QT_TRANSLATE_NOOP("recusaNomeada", "Aparência do sistema não carregada")},
    {457, QT_TRANSLATE_NOOP("recusaNomeada", "Área mínima AVD não carregada")},
};

// The window of the widget nearest `o` (itself, or the first widget among its parents).
QWidget* janelaDe(const QObject* o)
{
    // A null `o` skips the loop and gives null, as does a chain of parents with no widget in it;
    // callers take both as no window asking.
    for (; o; o = o->parent())
        if (o->isWidgetType())
            return static_cast<const QWidget*>(o)->window();
    return nullptr;
}

}  // namespace

QString recusaNomeada::listaDaSessao(uint16_t comando)
{
    // The table keeps the source text and tr() runs at each lookup, so the result follows the
    // translator installed at that moment.
    for (const auto& l : kListasDaSessao)
        if (l.codigo == comando)
            return tr(l.naoCarregada);
    return QString();
}

QList<uint16_t> recusaNomeada::codigosDaSessao()
{
    QList<uint16_t> r;
    for (const auto& l : kListasDaSessao)
        r << l.codigo;
    return r;
}

recusaNomeada::caixa recusaNomeada::de(const QObject* solicitante, uint16_t comando, const QString& motivo,
                                       QWidget* principal)
{
    QWidget* janela = janelaDe(solicitante);
    // The main window and untitled windows can't name the requester, so they fall through to the
    // lookup by command code.
    if (janela && janela != principal && !janela->windowTitle().isEmpty()) {
        // A window closed since still hears of it, over the main window.
        const QString titulo = janela->windowTitle();
        // The service's text is joined on after arg(), so a percent sign in it is never taken for
        // a placeholder.
        return {janela->isVisible() ? janela : principal, titulo,
                tr("\"%1\": o servidor recusou o pedido.").arg(titulo) + QLatin1Char('\n') + motivo};
    }
    const QString lista = listaDaSessao(comando);
    // With no window, code 317 gives "Motoristas não carregados: o servidor recusou o pedido."
    // above the service's text and sets listaDaSessao; code 500 is not in the table, so the text
    // is `motivo` alone and the flag stays false.
    if (lista.isEmpty())
        return {principal, tr("Comando recusado"), motivo};
    return {principal, tr("Comando recusado"), tr("%1: o servidor recusou o pedido.").arg(lista) + QLatin1Char('\n') + motivo,
            true};
}

recusaNomeada::caixa recusaNomeada::naoLida(const QObject* solicitante, const QString& motivo, QWidget* principal)
{
    QWidget* janela = janelaDe(solicitante);
    // Unlike de(), there is no lookup by code here: the empty text tells the caller that no box
    // can be named.
    if (!janela || janela == principal || janela->windowTitle().isEmpty())
        return {principal, QString(), QString()};
    const QString titulo = janela->windowTitle();
    // Both values go in through one arg() call, so a "%2" inside the title stays as text instead
    // of being replaced by `motivo`.
    return {janela->isVisible() ? janela : principal, titulo, QStringLiteral("\"%1\": %2").arg(titulo, motivo)};
}
