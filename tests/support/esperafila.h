#pragma once
// How long the thread that made it has stood ready to run without a core (its run-queue wait,
// from the kernel's schedstat): a stall measured on a loaded machine takes it off, so what is
// left is the program's own. 0 where the kernel keeps no schedstat.
#include <cstdio>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

struct esperaFila {
    std::string caminho = "/proc/self/task/" + std::to_string(::syscall(SYS_gettid)) + "/schedstat";
    double ms() const
    {
        std::FILE* f = std::fopen(caminho.c_str(), "r");
        if (!f)
            return 0;
        unsigned long long rodando = 0, espera = 0;
        const int lidos = std::fscanf(f, "%llu %llu", &rodando, &espera);
        std::fclose(f);
        return lidos == 2 ? double(espera) / 1e6 : 0;
    }
};
