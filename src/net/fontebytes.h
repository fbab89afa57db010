#pragma once
// Where the frame readers take their bytes from: the connection's socket, or memory (tests,
// the fuzz target).
#include <QByteArray>
#include <QtGlobal>

class fonteBytes
{
public:
    virtual ~fonteBytes() = default;
    // Reads n bytes, waiting for them as the source allows; fewer only when the stream ended
    // or failed.
    virtual qint64 leia(void* destino, qint64 n) = 0;
    // Bytes that can be read now without waiting (0 when the source cannot tell).
    virtual qint64 disponiveis() const { return 0; }
};

class fonteMemoria : public fonteBytes
{
public:
    explicit fonteMemoria(QByteArray dados = QByteArray()) : m_dados(std::move(dados)) {}
    qint64 leia(void* destino, qint64 n) override;
    qint64 disponiveis() const override { return restantes(); }
    void acrescentar(const QByteArray& dados) { m_dados.append(dados); }
    qint64 restantes() const { return m_dados.size() - m_pos; }
    qint64 posicao() const { return m_pos; }

private:
    QByteArray m_dados;
    qint64 m_pos = 0;
};
