#pragma once
// The process's memory, CPU times and current thread id, as the login profile records them.
#include <QString>
#include <cstdint>

struct estatisticasProcesso {
    int64_t workingSetKb = -1;  // resident set (VmRSS)
    int64_t privadoKb = -1;     // anonymous resident memory (RssAnon)
    int64_t cpuUsuarioMs = -1;
    int64_t cpuNucleoMs = -1;
    uint64_t threadId = 0;
};

class infoProcesso
{
public:
    // Figures the system cannot give stay -1. The status file is a parameter for the tests.
    static estatisticasProcesso ler(const QString& arquivoStatus = QStringLiteral("/proc/self/status"));
    static uint64_t threadAtual();
};
