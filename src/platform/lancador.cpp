#include "platform/lancador.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "base/sdebug.h"

extern char** environ;

namespace lancador {

namespace {

constexpr int kSondaFimMs = 100;            // where the kernel cannot watch a process, how often it is asked
constexpr int kMaximoSaida = 1024 * 1024;   // what is kept of a program's output

// A list of texts as exec takes it: the pointers stay valid while the list lives.
class vetorC
{
public:
    explicit vetorC(QList<QByteArray> textos) : m_textos(std::move(textos))
    {
        for (QByteArray& t : m_textos)
            m_ponteiros.push_back(t.data());
        m_ponteiros.push_back(nullptr);
    }
    char* const* dados() { return m_ponteiros.data(); }

private:
    QList<QByteArray> m_textos;
    std::vector<char*> m_ponteiros;
};

struct lancamento {
    QByteArray caminho;
    vetorC argumentos;
    vetorC ambiente;
    saida modo;
    bool sessaoPropria;
    int erro = 0;
    pid_t pid = -1;
    int leitura = -1;  // the read end of the kept output
};

// Runs on the spawning thread. The child shares this process's memory until it runs the new
// program (vfork semantics): no page of the client is copied, and this thread alone waits.
void lancar(lancamento& l)
{
    int tubo[2] = {-1, -1};
    if (l.modo != saida::herdada && ::pipe2(tubo, O_CLOEXEC) != 0) {
        l.erro = errno;
        return;
    }
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 0, "/dev/null", O_RDONLY, 0);
    if (l.modo != saida::herdada) {
        posix_spawn_file_actions_adddup2(&acoes, tubo[1], 1);
        if (l.modo == saida::comErros)
            posix_spawn_file_actions_adddup2(&acoes, tubo[1], 2);
        else
            posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
    }
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // Nothing of the client's stays open in it: its sockets, files and pipes.
    posix_spawn_file_actions_addclosefrom_np(&acoes, 3);
#endif
    posix_spawnattr_t atributos;
    posix_spawnattr_init(&atributos);
    sigset_t nenhum, todos;
    sigemptyset(&nenhum);
    sigfillset(&todos);
    posix_spawnattr_setsigmask(&atributos, &nenhum);
    posix_spawnattr_setsigdefault(&atributos, &todos);
    short marcas = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_USEVFORK;
    if (l.sessaoPropria)
        marcas |= POSIX_SPAWN_SETSID;
    posix_spawnattr_setflags(&atributos, marcas);
    pid_t pid = -1;
    const int erro = ::posix_spawn(&pid, l.caminho.constData(), &acoes, &atributos, l.argumentos.dados(),
                                   l.ambiente.dados());
    posix_spawn_file_actions_destroy(&acoes);
    posix_spawnattr_destroy(&atributos);
    if (tubo[1] >= 0)
        ::close(tubo[1]);
    if (erro != 0) {
        if (tubo[0] >= 0)
            ::close(tubo[0]);
        l.erro = erro;
        return;
    }
    l.pid = pid;
    l.leitura = tubo[0];
    if (l.leitura >= 0)
        ::fcntl(l.leitura, F_SETFL, ::fcntl(l.leitura, F_GETFL) | O_NONBLOCK);
}

// One process started here, watched until it ends.
struct vigia {
    pid_t pid = -1;
    int pidfd = -1;
    int leitura = -1;
    QSocketNotifier* fimAvisado = nullptr;
    QSocketNotifier* leitor = nullptr;
    QTimer* sonda = nullptr;
    QByteArray saida;
    QPointer<QObject> contexto;
    std::function<void(const fim&)> terminou;
};

QHash<qint64, std::shared_ptr<vigia>>& vigiados()
{
    static QHash<qint64, std::shared_ptr<vigia>> v;
    return v;
}

void lerSaida(vigia& v)
{
    if (v.leitura < 0)
        return;
    char bloco[8192];
    for (;;) {
        const ssize_t n = ::read(v.leitura, bloco, sizeof bloco);
        if (n > 0) {
            if (v.saida.size() < kMaximoSaida)
                v.saida.append(bloco, int(std::min<qint64>(n, kMaximoSaida - v.saida.size())));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || errno != EAGAIN) {  // the end, or nothing more to read from it
            if (v.leitor)
                v.leitor->setEnabled(false);
        }
        return;
    }
}

void liberar(vigia& v)
{
    // The notifiers stop before their descriptors close.
    for (QSocketNotifier* n : {v.fimAvisado, v.leitor})
        if (n) {
            n->setEnabled(false);
            n->deleteLater();
        }
    if (v.sonda) {
        v.sonda->stop();
        v.sonda->deleteLater();
    }
    v.fimAvisado = v.leitor = nullptr;
    v.sonda = nullptr;
    if (v.pidfd >= 0)
        ::close(v.pidfd);
    if (v.leitura >= 0)
        ::close(v.leitura);
    v.pidfd = v.leitura = -1;
}

// Reaps the process when it has ended; false while it runs.
bool colher(const std::shared_ptr<vigia>& v)
{
    int estado = 0;
    pid_t r;
    do
        r = ::waitpid(v->pid, &estado, WNOHANG);
    while (r < 0 && errno == EINTR);
    if (r == 0)
        return false;
    fim f;
    if (r == v->pid) {
        f.normal = WIFEXITED(estado);
        f.codigo = f.normal ? WEXITSTATUS(estado) : -1;
        f.sinal = WIFSIGNALED(estado) ? WTERMSIG(estado) : 0;
    }
    lerSaida(*v);
    f.saida = v->saida;
    liberar(*v);
    vigiados().remove(v->pid);
    SLOG(LOG_TESTE, " processo %d terminou: %s %d\n", int(v->pid), f.normal ? "saída" : "sinal",
         f.normal ? f.codigo : f.sinal);
    if (v->contexto && v->terminou)
        v->terminou(f);
    return true;
}

void vigiar(const std::shared_ptr<vigia>& v)
{
    vigiados().insert(v->pid, v);
#ifdef SYS_pidfd_open
    v->pidfd = int(::syscall(SYS_pidfd_open, v->pid, 0));
#endif
    if (v->leitura >= 0) {
        v->leitor = new QSocketNotifier(v->leitura, QSocketNotifier::Read, centro());
        QObject::connect(v->leitor, &QSocketNotifier::activated, centro(), [v] { lerSaida(*v); });
    }
    if (v->pidfd >= 0) {
        v->fimAvisado = new QSocketNotifier(v->pidfd, QSocketNotifier::Read, centro());
        QObject::connect(v->fimAvisado, &QSocketNotifier::activated, centro(), [v] { colher(v); });
        return;
    }
    // A kernel that cannot hand out a process's descriptor: asked now and then.
    v->sonda = new QTimer(centro());
    QObject::connect(v->sonda, &QTimer::timeout, centro(), [v] { colher(v); });
    v->sonda->start(kSondaFimMs);
}

// The program's path: a name is looked up in PATH now, on the caller's thread, so the PATH
// of the moment of the call holds.
QString caminhoDo(const QString& programa)
{
    if (programa.contains(QLatin1Char('/')))
        return programa;
    return programa.isEmpty() ? QString() : QStandardPaths::findExecutable(programa);
}

}  // namespace

QString inicio::texto() const
{
    return iniciou ? QString() : QString::fromLocal8Bit(std::strerror(erro));
}

void iniciar(const pedido& p, QObject* contexto, std::function<void(const inicio&)> iniciou,
             std::function<void(const fim&)> terminou)
{
    const QString caminho = caminhoDo(p.programa);
    QPointer<QObject> vivo(contexto);
    if (caminho.isEmpty()) {
        SLOG(LOG_ERRO, " programa %s não encontrado\n", SL1(p.programa));
        QMetaObject::invokeMethod(centro(), [vivo, iniciou] {
            if (vivo && iniciou)
                iniciou(inicio{false, ENOENT, -1});
        }, Qt::QueuedConnection);
        return;
    }
    QList<QByteArray> argumentos{QFile::encodeName(p.programa)};
    for (const QString& a : p.argumentos)
        argumentos << a.toLocal8Bit();
    QList<QByteArray> ambiente;
    for (char** e = environ; e && *e; ++e)
        ambiente << QByteArray(*e);
    auto l = std::make_shared<lancamento>(
        lancamento{QFile::encodeName(caminho), vetorC(argumentos), vetorC(ambiente), p.modo, p.sessaoPropria});
    QThread* linha = QThread::create([l] { lancar(*l); });
    QObject::connect(linha, &QThread::finished, linha, &QObject::deleteLater);
    QObject::connect(linha, &QThread::finished, centro(), [l, vivo, iniciou, terminou, programa = p.programa] {
        if (l->erro != 0) {
            SLOG(LOG_ERRO, " %s não iniciou: %s\n", SL1(programa), std::strerror(l->erro));
            if (vivo && iniciou)
                iniciou(inicio{false, l->erro, -1});
            return;
        }
        SLOG(LOG_TESTE, " %s iniciado: processo %d\n", SL1(programa), int(l->pid));
        auto v = std::make_shared<vigia>();
        v->pid = l->pid;
        v->leitura = l->leitura;
        v->contexto = vivo;
        v->terminou = terminou;
        vigiar(v);
        if (vivo && iniciou)
            iniciou(inicio{true, 0, l->pid});
        lerSaida(*v);
    });
    linha->start();
}

bool encerrar(qint64 pid)
{
    const std::shared_ptr<vigia> v = vigiados().value(pid);
    // Not reaped yet, so the number is still this process's.
    return v && ::kill(pid_t(pid), SIGKILL) == 0;
}

int emExecucao()
{
    return vigiados().size();
}

// Lives on the GUI thread for the whole run: it hears the spawns and the ends, whoever asked
// for them is gone or not.
QObject* centro()
{
    static QObject* c = [] {
        auto* o = new QObject;
        if (QCoreApplication::instance())
            o->moveToThread(QCoreApplication::instance()->thread());
        return o;
    }();
    return c;
}

}  // namespace lancador
