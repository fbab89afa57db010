/*
 * Gathers memory figures from a status text and CPU times from getrusage into one structure; a
 * source that fails leaves its fields at their defaults.
 */
#include "platform/infoprocesso.h"

#include <QFile>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

// "VmRSS:    1234 kB" -> 1234; -1 when the line is missing or unreadable.
void lerStatus(const QString& arquivo, estatisticasProcesso& e)
{
    FILE* f = std::fopen(QFile::encodeName(arquivo).constData(), "r");
    if (!f)
        return;
    char linha[256];
    while (std::fgets(linha, sizeof linha, f)) {
        // sscanf returns 1 only when the label matches and a number follows, so other lines change
        // nothing.
        long long kb = 0;
        if (std::sscanf(linha, "VmRSS: %lld kB", &kb) == 1)
            e.workingSetKb = kb;
        else if (std::sscanf(linha, "RssAnon: %lld kB", &kb) == 1)
            e.privadoKb = kb;
    }
    std::fclose(f);
}

int64_t ms(const timeval& t)
{
    // 2 s and 345678 us give 2345 ms; the fraction of a millisecond is dropped.
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_usec / 1000;
}

}  // namespace

estatisticasProcesso infoProcesso::ler(const QString& arquivoStatus)
{
    estatisticasProcesso e;
    lerStatus(arquivoStatus, e);
    rusage uso;
    if (getrusage(RUSAGE_SELF, &uso) == 0) {
        e.cpuUsuarioMs = ms(uso.ru_utime);
        e.cpuNucleoMs = ms(uso.ru_stime);
    }
    e.threadId = threadAtual();
    return e;
}

uint64_t infoProcesso::threadAtual()
{
    // The kernel's thread id, not the pthread_self value.
    return static_cast<uint64_t>(syscall(SYS_gettid));
}
