#pragma once
// Login timing profile: when switched on by the environment, one CSV file per login with a row
// per step (elapsed times, memory, CPU, thread). Off, every call returns at once. Rows may come
// from any thread: one lock serialises them.
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QString>
#include <cstdint>

struct estatisticasProcesso;

class perfilLogin
{
public:
    static perfilLogin& instancia();

    void iniciar(const QString& rotulo);
    void registrar(const QString& evento, const QString& detalhe = QString(), int64_t quantidade = -1,
                   int64_t bytes = -1);
    void finalizar(const QString& evento, const QString& detalhe = QString(), int64_t quantidade = -1,
                   int64_t bytes = -1);
    bool ativo();
    QString caminho();

    // Pure steps, public for the tests.
    static bool habilitado();
    static QString diretorio();
    static QString csv(const QString& texto);
    static QString sanitizarRotulo(const QString& rotulo);

    perfilLogin(const perfilLogin&) = delete;
    perfilLogin& operator=(const perfilLogin&) = delete;

private:
    perfilLogin() = default;
    ~perfilLogin();

    bool abrirArquivo(const QString& rotulo);
    void escreverLinha(const QString& evento, const QString& detalhe, int64_t quantidade, int64_t bytes);
    static estatisticasProcesso estatisticas();

    QMutex m_trava;
    QFile m_arquivo;
    QElapsedTimer m_relogio;
    int64_t m_ultimoDecorrido = -1;
    bool m_ativo = false;
    QString m_caminho;
};
