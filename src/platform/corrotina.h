#pragma once
// A function run on a stack of its own that can stop in the middle (ceder) and go on later
// from wherever it is resumed (retomar): the event loop, or a loop nested in it, such as a
// dialog's. One thread only: it is resumed on the thread that started it. POSIX ucontext.
#include <cstddef>
#include <functional>
#include <ucontext.h>

class corrotina
{
public:
    // The stack is reserved, not committed: only the pages it touches take memory. Qt code
    // (a reply slot's window, a question's own loop) may run on it, hence its size.
    static constexpr std::size_t kPilhaPadrao = 8 * 1024 * 1024;

    explicit corrotina(std::size_t pilha = kPilhaPadrao);
    // Must not be stopped in the middle: its owner lets it run to its end first.
    ~corrotina();
    corrotina(const corrotina&) = delete;
    corrotina& operator=(const corrotina&) = delete;

    // Runs `f` on this stack until it stops in the middle or returns. Only when it is not
    // already under way.
    void iniciar(std::function<void()> f);
    // Goes on from where it stopped, until it stops again or returns.
    void retomar();
    // From inside: back to whoever started or last resumed it.
    void ceder();

    bool suspensa() const { return m_estado == estado::suspensa; }
    bool rodando() const { return m_estado == estado::rodando; }
    bool livre() const { return m_estado == estado::livre; }
    // The one running now on this thread; nullptr on the thread's own stack.
    static corrotina* atual();
    // The deepest its runs have reached into the stack so far, in bytes (whole pages).
    std::size_t usoMaximo() const;

private:
    enum class estado { livre, rodando, suspensa };
    static void entrada(unsigned alto, unsigned baixo);
    void entrar();  // switches from the caller to this stack
    void chegou();  // on this stack, after every switch in

    std::function<void()> m_f;
    estado m_estado = estado::livre;
    unsigned char* m_mapa = nullptr;
    std::size_t m_tamMapa = 0;
    unsigned char* m_pilha = nullptr;  // above the guard page
    std::size_t m_tamPilha = 0;
    ucontext_t m_contexto{};
    ucontext_t m_retorno{};
    corrotina* m_externa = nullptr;  // the one running when this was resumed
    // The sanitizer's view of both stacks (unused without it).
    void* m_falsaPropria = nullptr;
    const void* m_pilhaRetorno = nullptr;
    std::size_t m_tamRetorno = 0;
};
