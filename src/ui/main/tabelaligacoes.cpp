/*
 * Turns rows of names into Qt connections. ligar() drops the cached descendants, then has
 * verificar() check each row before connecting it, and collects the reasons for the rows that
 * fail. Both find their objects through objeto(), which tries registered roles first and walks the
 * owner's tree at most once per ligar() call.
 */
#include "ui/main/tabelaligacoes.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QObject>

#include "base/sdebug.h"

namespace {

// The signature of a SIGNAL()/SLOT() text without its code, normalised.
QByteArray assinatura(const char* texto)
{
    // SIGNAL() and SLOT() put a one-digit code before the signature, so the text is read from its
    // second character; it must not be empty.
    return QMetaObject::normalizedSignature(texto + 1);
}

bool ehSinal(const char* texto) { return texto[0] == '0' + QSIGNAL_CODE; }

QString descrever(const ligacao& l)
{
    return QStringLiteral("%1::%2 -> %3::%4")
        .arg(QString::fromLatin1(l.emissor), QString::fromLatin1(l.sinal + 1),
             QString::fromLatin1(l.receptor), QString::fromLatin1(l.metodo + 1));
}

}  // namespace

void tabelaLigacoes::registrar(const char* papel, QObject* objeto)
{
    // A second object under the same role replaces the first; one registered as null falls through
    // to the lookup by name.
    m_papeis.insert(QByteArray(papel), objeto);
}

QObject* tabelaLigacoes::objeto(const QByteArray& papel)
{
    if (QObject* o = m_papeis.value(papel))
        return o;
    if (!m_classesLidas) {
        for (QObject* o : m_dono->findChildren<QObject*>()) {
            m_porClasse[QByteArray(o->metaObject()->className())].append(o);
            if (!o->objectName().isEmpty())
                m_porNome[o->objectName().toLatin1()].append(o);
        }
        m_classesLidas = true;
    }
    const QList<QObject*> porClasse = m_porClasse.value(papel);
    // Class names win: with two descendants of the class the role is ambiguous and gives nullptr,
    // even if one object has that very name.
    if (!porClasse.isEmpty())
        return porClasse.size() == 1 ? porClasse.first() : nullptr;
    const QList<QObject*> porNome = m_porNome.value(papel);
    return porNome.size() == 1 ? porNome.first() : nullptr;
}

QString tabelaLigacoes::verificar(const ligacao& l)
{
    QObject* emissor = objeto(l.emissor);
    QObject* receptor = objeto(l.receptor);
    if (!emissor)
        return QStringLiteral("sem objeto %1").arg(QString::fromLatin1(l.emissor));
    if (!receptor)
        return QStringLiteral("sem objeto %1").arg(QString::fromLatin1(l.receptor));
    if (!ehSinal(l.sinal))
        return QStringLiteral("%1 não é um sinal").arg(QString::fromLatin1(l.sinal + 1));
    const int iSinal = emissor->metaObject()->indexOfSignal(assinatura(l.sinal));
    if (iSinal < 0)
        return QStringLiteral("%1 não tem o sinal %2")
            .arg(QString::fromLatin1(l.emissor), QString::fromLatin1(assinatura(l.sinal)));
    const QByteArray alvo = assinatura(l.metodo);
    const int iMetodo = ehSinal(l.metodo) ? receptor->metaObject()->indexOfSignal(alvo)
                                          : receptor->metaObject()->indexOfSlot(alvo);
    if (iMetodo < 0)
        return QStringLiteral("%1 não tem %2 %3")
            .arg(QString::fromLatin1(l.receptor),
                 ehSinal(l.metodo) ? QStringLiteral("o sinal") : QStringLiteral("o slot"),
                 QString::fromLatin1(alvo));
    // Both indexes count from the top of the class hierarchy, which is what method() expects, so
    // inherited signals and slots work too.
    const QMetaMethod sinal = emissor->metaObject()->method(iSinal);
    const QMetaMethod metodo = receptor->metaObject()->method(iMetodo);
    if (!QMetaObject::checkConnectArgs(sinal, metodo))
        return QStringLiteral("parâmetros incompatíveis");
    return QString();
}

QStringList tabelaLigacoes::ligar(const ligacao* linhas, std::size_t quantidade)
{
    QStringList falhas;
    m_classesLidas = false;  // objects made since the last walk count too
    m_porClasse.clear();
    m_porNome.clear();
    for (std::size_t i = 0; i < quantidade; ++i) {
        const ligacao& l = linhas[i];
        QString motivo = verificar(l);
        // connect() runs only on a row that passed the check; a failing row doesn't stop those
        // after it, and a repeated row connects twice.
        if (motivo.isEmpty()
            && !QObject::connect(objeto(l.emissor), l.sinal, objeto(l.receptor), l.metodo))
            motivo = QStringLiteral("connect recusado");
        if (!motivo.isEmpty()) {
            falhas << descrever(l) + QStringLiteral(": ") + motivo;
            SLOG(LOG_ERRO, " %s\n", SL1(falhas.last()));
        }
    }
    return falhas;
}
