#pragma once
// Shared by the benchmarks of the client's memory over an operator's rounds of work: the
// service in a process of its own (what it keeps is not the client's), the main window logged
// in to it, and the process's memory beside its baseline, the least it can hold (every free
// block of the heap given back to the system).
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>
#include <malloc.h>
#include <memory>

#include "../tests/support/clienteheadless.h"
#include "../tests/support/respostalogin.h"
#include "loginbench.h"
#include "platform/infoprocesso.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmmain.h"

constexpr int kEsperaMemoriaMs = 600000;

inline double mib(qint64 kib) { return kib / 1024.0; }

// nelvi-sim beside this benchmark, with `veiculos` vehicles and `eventos` events a second, for
// as long as this lives; porta() is 0 when it did not start.
class servicoEmProcesso
{
public:
    servicoEmProcesso(int veiculos, int eventos)
    {
        processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processo.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../sim/nelvi-sim"),
                       {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--routing-port"), QStringLiteral("0"),
                        QStringLiteral("--vehicles"), QString::number(veiculos), QStringLiteral("--rate"),
                        QString::number(eventos)});
        while (m_porta == 0 && processo.waitForReadyRead(30000)) {
            const QString linha = QString::fromLocal8Bit(processo.readAll());
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(":(\\d+)")).match(linha);
            if (m.hasMatch())
                m_porta = quint16(m.captured(1).toUInt());
        }
        if (m_porta == 0)
            std::printf("the simulator did not start\n");
    }
    ~servicoEmProcesso()
    {
        processo.kill();
        processo.waitForFinished();
    }
    quint16 porta() const { return m_porta; }

    QProcess processo;

private:
    quint16 m_porta = 0;
};

// The service above and the main window at 1600x1000 logged in to it as the test account, its
// boxes answered by `caixas`, for as long as this lives; logada() once the grid's alerts are in.
class sessaoComServico
{
public:
    sessaoComServico(int veiculos, int eventos) : servico(veiculos, eventos)
    {
        if (servico.porta() == 0)
            return;
        m_configuracao = std::make_unique<configuracaoJanela>(servico.porta());
        caixas = new apresentadorJanela;
        conf.setApresentador(std::unique_ptr<apresentador>(caixas));
        responderLogin();
        janela = std::make_unique<frmMain>(&conf, qApp);
        janela->resize(1600, 1000);
        janela->show();
        auto* grade = janela->findChild<tabelaMonitor*>();
        m_logada = clienteHeadless::esperar(
            [&] { return janela->getEstadoLogin() == 1 && grade && !grade->carregandoAlertas(); }, kEsperaMemoriaMs);
        if (!m_logada)
            std::printf("login failed\n");
    }
    bool logada() const { return m_logada; }

    servicoEmProcesso servico;

private:
    std::unique_ptr<configuracaoJanela> m_configuracao;

public:
    cliConf conf;
    apresentadorJanela* caixas = nullptr;  // the hub's
    std::unique_ptr<frmMain> janela;       // goes before the hub it uses

private:
    bool m_logada = false;
};

// `voltas` turns of the event loop, with what was left for deletion deleted in each.
inline void assentar(int voltas)
{
    for (int i = 0; i < voltas; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The process's memory with every free block of its heap given back, and what giving it back took.
struct memoriaAparada {
    estatisticasProcesso memoria;
    double ms = 0;
};

inline memoriaAparada depoisDeAparar()
{
    QElapsedTimer relogio;
    relogio.start();
    malloc_trim(0);
    memoriaAparada r;
    r.ms = relogio.nsecsElapsed() / 1e6;
    r.memoria = infoProcesso::ler();
    return r;
}
