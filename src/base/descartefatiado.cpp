#include "base/descartefatiado.h"

#include <cstdlib>

void descarteFatiado::fundir()
{
#ifdef __GLIBC__
    // A request past the small sizes makes glibc merge its fast lists first (malloc_consolidate).
    void* volatile bloco = std::malloc(4096);
    std::free(bloco);
#endif
}
