#include "platform/memorialivre.h"

#include <atomic>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
std::atomic<bool> t_devolvendo{false};
std::atomic<int> t_vezes{0};
}

void memoriaLivre::devolver()
{
#if defined(__GLIBC__)
    if (t_devolvendo.exchange(true))
        return;
    ++t_vezes;
    // Walking the heaps takes milliseconds at fleet scale, and holds each heap only while it
    // is walked: the GUI thread allocates on meanwhile.
    std::thread([] {
        malloc_trim(0);
        t_devolvendo = false;
    }).detach();
#endif
}

bool memoriaLivre::devolvendo()
{
    return t_devolvendo;
}

int memoriaLivre::vezes()
{
    return t_vezes;
}
