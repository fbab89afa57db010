#include "platform/corrotina.h"

#include <QtGlobal>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORROTINA_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CORROTINA_ASAN 1
#endif
#ifdef CORROTINA_ASAN
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

// AddressSanitizer keeps its own idea of the current stack: each switch is told to it, or it
// takes the other stack's frames for overflows and its fake frames leak.
namespace {

thread_local corrotina* t_atual = nullptr;

inline void inicioTroca(void** falsa, const void* base, std::size_t tamanho)
{
#ifdef CORROTINA_ASAN
    __sanitizer_start_switch_fiber(falsa, base, tamanho);
#else
    Q_UNUSED(falsa);
    Q_UNUSED(base);
    Q_UNUSED(tamanho);
#endif
}

inline void fimTroca(void* falsa, const void** base, std::size_t* tamanho)
{
#ifdef CORROTINA_ASAN
    __sanitizer_finish_switch_fiber(falsa, base, tamanho);
#else
    Q_UNUSED(falsa);
    Q_UNUSED(base);
    Q_UNUSED(tamanho);
#endif
}

}  // namespace

corrotina::corrotina(std::size_t pilha)
{
    const std::size_t pagina = std::size_t(sysconf(_SC_PAGESIZE));
    m_tamPilha = (pilha + pagina - 1) / pagina * pagina;
    m_tamMapa = m_tamPilha + pagina;
    void* p = mmap(nullptr, m_tamMapa, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK,
                   -1, 0);
    if (p == MAP_FAILED)
        qFatal("corrotina: no stack of %zu bytes", m_tamMapa);
    m_mapa = static_cast<unsigned char*>(p);
    // The stack grows down: an overflow faults on the page below it instead of writing past.
    mprotect(m_mapa, pagina, PROT_NONE);
    m_pilha = m_mapa + pagina;
}

corrotina::~corrotina()
{
    if (!livre())
        qFatal("corrotina: destroyed in the middle of its run");
#ifdef CORROTINA_ASAN
    // The frame it ended in never returned: its poisoned shadow would outlive the mapping and
    // fault whatever the system maps there next.
    __asan_unpoison_memory_region(m_pilha, m_tamPilha);
#endif
    munmap(m_mapa, m_tamMapa);
}

std::size_t corrotina::usoMaximo() const
{
    // The pages its runs have touched, from the top down to the deepest one.
    const std::size_t pagina = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t paginas = m_tamPilha / pagina;
    std::vector<unsigned char> residentes(paginas);
    if (mincore(m_pilha, m_tamPilha, residentes.data()) != 0)
        return 0;
    for (std::size_t i = 0; i < paginas; ++i)
        if (residentes[i] & 1)
            return (paginas - i) * pagina;
    return 0;
}

corrotina* corrotina::atual()
{
    return t_atual;
}

void corrotina::iniciar(std::function<void()> f)
{
    if (!livre())
        qFatal("corrotina: started while under way");
    m_f = std::move(f);
    getcontext(&m_contexto);
    m_contexto.uc_stack.ss_sp = m_pilha;
    m_contexto.uc_stack.ss_size = m_tamPilha;
    m_contexto.uc_link = nullptr;  // entrada never returns: it switches back itself
    const auto eu = reinterpret_cast<std::uintptr_t>(this);
    makecontext(&m_contexto, reinterpret_cast<void (*)()>(&corrotina::entrada), 2,
                unsigned(std::uint64_t(eu) >> 32), unsigned(eu & 0xffffffffu));
    m_falsaPropria = nullptr;
    m_estado = estado::rodando;
    entrar();
}

void corrotina::retomar()
{
    if (!suspensa())
        qFatal("corrotina: resumed while not stopped");
    m_estado = estado::rodando;
    entrar();
}

// The resumer's context is saved anew each time: it may be a different loop each time.
void corrotina::entrar()
{
    m_externa = t_atual;
    t_atual = this;
    void* falsaDeQuem = nullptr;
    inicioTroca(&falsaDeQuem, m_pilha, m_tamPilha);
    swapcontext(&m_retorno, &m_contexto);
    fimTroca(falsaDeQuem, nullptr, nullptr);
    t_atual = m_externa;
}

void corrotina::chegou()
{
    fimTroca(m_falsaPropria, &m_pilhaRetorno, &m_tamRetorno);
}

void corrotina::ceder()
{
    if (t_atual != this || !rodando())
        qFatal("corrotina: yield from outside its own stack");
    m_estado = estado::suspensa;
    inicioTroca(&m_falsaPropria, m_pilhaRetorno, m_tamRetorno);
    swapcontext(&m_contexto, &m_retorno);
    chegou();
}

void corrotina::entrada(unsigned alto, unsigned baixo)
{
    auto* c = reinterpret_cast<corrotina*>((std::uintptr_t(alto) << 32) | std::uintptr_t(baixo));
    c->chegou();
    // No handler of its own: an exception that leaves the function finds none on this stack, so
    // the runtime stops the program where it was thrown, naming its type and text, with the
    // throwing frames still there for the debugger and the core file.
    c->m_f();
    c->m_f = nullptr;
    c->m_estado = estado::livre;
    // Its fake frames go with it (nullptr), and this stack is never gone back to.
    inicioTroca(nullptr, c->m_pilhaRetorno, c->m_tamRetorno);
    setcontext(&c->m_retorno);
}
