/*
 * Writes a CSV trace of a login, one timed row per event, through a single object shared by the
 * process. iniciar() closes a file left open and begins a new one if the environment allows it,
 * registrar() adds rows, and finalizar() writes the last row and closes. The public calls that
 * touch the object's state take m_trava; abrirArquivo() and escreverLinha() rely on the caller
 * holding it and must not lock it themselves, since the mutex is not recursive.
 */
#include "core/perfillogin.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QMutexLocker>

#include "platform/infoprocesso.h"

namespace {

// Compares exactly, so it needs the trimmed, lower-case text that habilitado() prepares.
bool desligado(const QString& valor)
{
    return valor == QLatin1String("0") || valor == QLatin1String("false") || valor == QLatin1String("off");
}

// Negative means "not given" and leaves the CSV cell empty; 0 is a real value and is written.
QString numeroOuVazio(int64_t v)
{
    return v < 0 ? QString() : QString::number(v);
}

}  // namespace

perfilLogin& perfilLogin::instancia()
{
    static perfilLogin p;
    return p;
}

perfilLogin::~perfilLogin()
{
    if (m_arquivo.isOpen())
        m_arquivo.close();
}

bool perfilLogin::habilitado()
{
    // Read again at each call. Any text here decides alone: "off" refuses even with a directory
    // set, "1" allows. Only when it is blank does a directory switch the profile on.
    const QString perfil = QString::fromLocal8Bit(qgetenv("NELVI_LOGIN_PROFILE")).trimmed().toLower();
    if (perfil.isEmpty())
        return !QString::fromLocal8Bit(qgetenv("NELVI_LOGIN_PROFILE_DIR")).trimmed().isEmpty();
    return !desligado(perfil);
}

QString perfilLogin::diretorio()
{
    const QString dir = QString::fromLocal8Bit(qgetenv("NELVI_LOGIN_PROFILE_DIR")).trimmed();
    if (!dir.isEmpty())
        return dir;
    // applicationDirPath() needs an application object; before one exists the current directory
    // stands in.
    const QString base = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                      : QDir::currentPath();
    return QDir(base).filePath(QStringLiteral("login-profile"));
}

QString perfilLogin::csv(const QString& texto)
{
    // Quotes are doubled and line breaks become spaces, so a row stays on one line: a"b is written
    // as "a""b".
    QString s = texto;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString perfilLogin::sanitizarRotulo(const QString& rotulo)
{
    if (rotulo.isEmpty())
        return QStringLiteral("login");
    // The label becomes part of a file name: "a b/c" gives "a_b_c", so it cannot add a directory
    // level.
    QString s = rotulo.left(80);
    for (QChar& c : s)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-') && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    return s;
}

estatisticasProcesso perfilLogin::estatisticas()
{
    return infoProcesso::ler();
}

bool perfilLogin::abrirArquivo(const QString& rotulo)
{
    QDir dir(diretorio());
    // mkpath(".") creates the directory itself with any missing parents.
    if (!dir.exists() && !dir.mkpath(QStringLiteral("."))) {
        m_ativo = false;
        return false;
    }
    const QString nome = QStringLiteral("nelvi_login_%1_pid%2_%3.csv")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss_zzz")))
                             .arg(QCoreApplication::applicationPid())
                             .arg(sanitizarRotulo(rotulo));
    m_caminho = dir.absoluteFilePath(nome);
    m_arquivo.setFileName(m_caminho);
    if (!m_arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        m_ativo = false;
        m_caminho.clear();
        return false;
    }
    m_arquivo.write("wall_ts,elapsed_ms,delta_ms,event,detail,count,bytes,working_set_kb,"
                    "private_kb,user_cpu_ms,kernel_cpu_ms,thread_id\n");
    // Times count from here, after the header; -1 marks that no row has been written, which makes
    // the first delta 0.
    m_relogio.restart();
    m_ultimoDecorrido = -1;
    return true;
}

void perfilLogin::escreverLinha(const QString& evento, const QString& detalhe, int64_t quantidade,
                                int64_t bytes)
{
    const int64_t decorrido = m_relogio.isValid() ? m_relogio.elapsed() : 0;
    // Time since the previous row: rows at 0, 120 and 150 ms get deltas 0, 120 and 30.
    const int64_t delta = m_ultimoDecorrido < 0 ? 0 : decorrido - m_ultimoDecorrido;
    m_ultimoDecorrido = decorrido;
    const estatisticasProcesso e = estatisticas();
    const QStringList campos = {
        csv(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)),
        QString::number(decorrido),
        QString::number(delta),
        csv(evento),
        csv(detalhe),
        numeroOuVazio(quantidade),
        numeroOuVazio(bytes),
        QString::number(e.workingSetKb),
        QString::number(e.privadoKb),
        QString::number(e.cpuUsuarioMs),
        QString::number(e.cpuNucleoMs),
        QString::number(e.threadId),
    };
    m_arquivo.write(campos.join(QLatin1Char(',')).toUtf8() + '\n');
}

void perfilLogin::iniciar(const QString& rotulo)
{
    QMutexLocker trava(&m_trava);
    if (m_arquivo.isOpen()) {
        m_arquivo.flush();
        m_arquivo.close();
    }
    // Cleared first, so caminho() is empty when the profile is off or the file does not open.
    m_caminho.clear();
    m_ultimoDecorrido = -1;
    m_ativo = habilitado();
    if (m_ativo && abrirArquivo(rotulo)) {
        escreverLinha(QStringLiteral("profile.start"), rotulo, -1, -1);
        m_arquivo.flush();
    }
}

void perfilLogin::registrar(const QString& evento, const QString& detalhe, int64_t quantidade,
                            int64_t bytes)
{
    QMutexLocker trava(&m_trava);
    // A row that comes before iniciar() or after finalizar() opens a file of its own, labelled
    // "lazy". If that fails m_ativo is false again, and the next row makes a new attempt.
    if (!m_ativo || !m_arquivo.isOpen()) {
        if (!habilitado())
            return;
        m_ativo = true;
        if (!abrirArquivo(QStringLiteral("lazy")))
            return;
        escreverLinha(QStringLiteral("profile.start"), QStringLiteral("lazy"), -1, -1);
    }
    escreverLinha(evento, detalhe, quantidade, bytes);
    // Flushed at each row, so the rows already written outlast a crash of the process.
    m_arquivo.flush();
}

void perfilLogin::finalizar(const QString& evento, const QString& detalhe, int64_t quantidade,
                            int64_t bytes)
{
    QMutexLocker trava(&m_trava);
    // Unlike registrar(), opens nothing: without a file the closing event is dropped.
    if (!m_ativo || !m_arquivo.isOpen())
        return;
    escreverLinha(evento, detalhe, quantidade, bytes);
    m_arquivo.flush();
    m_arquivo.close();
    // m_caminho is kept, so caminho() still names the finished file.
    m_ativo = false;
}

bool perfilLogin::ativo()
{
    QMutexLocker trava(&m_trava);
    return m_ativo;
}

QString perfilLogin::caminho()
{
    QMutexLocker trava(&m_trava);
    return m_caminho;
}
