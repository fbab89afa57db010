#pragma once
// glibc keeps freed small blocks in fast bins and merges them all (malloc_consolidate) at the
// next large allocation or free of their arena: after thousands of frees, tens of ms in some
// later turn of the event loop. This pays for the merge where the frees were made.
#include <cstdlib>

class arrumadorMemoria
{
public:
    // On the thread that freed them, as part of a slice: a block too big for the thread cache
    // merges its own arena's fast bins.
    static void juntarLivres()
    {
        void* volatile bloco = std::malloc(kGrande);  // volatile: the pair is not optimised away
        std::free(bloco);
    }

private:
    static constexpr std::size_t kGrande = 4096;
};
