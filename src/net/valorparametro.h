#pragma once
// One argument of the list packer: an integer, a double or a run of bytes. Integers of any
// width convert implicitly, so a request writes its values as they are; texts go out as
// Latin-1 unless the caller converts them first (utf8()).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <type_traits>

class valorParametro
{
public:
    enum class tipo : uint8_t { inteiro, real, bytes };

    template <class T, std::enable_if_t<std::is_integral<T>::value || std::is_enum<T>::value, int> = 0>
    valorParametro(T v) : m_tipo(tipo::inteiro), m_inteiro(static_cast<uint64_t>(v)) {}
    valorParametro(double v) : m_tipo(tipo::real), m_real(v) {}
    valorParametro(float v) : m_tipo(tipo::real), m_real(v) {}
    valorParametro(const QByteArray& b) : m_tipo(tipo::bytes), m_bytes(b) {}
    valorParametro(const QString& s) : m_tipo(tipo::bytes), m_bytes(s.toLatin1()) {}
    valorParametro(const char* s) : m_tipo(tipo::bytes), m_bytes(s) {}

    // Bytes the caller keeps alive until the packer returns (no copy).
    static valorParametro brutos(const void* dados, int tamanho)
    {
        return valorParametro(QByteArray::fromRawData(static_cast<const char*>(dados), tamanho));
    }
    static valorParametro utf8(const QString& s) { return valorParametro(s.toUtf8()); }

    tipo getTipo() const { return m_tipo; }
    uint64_t inteiro() const { return m_tipo == tipo::real ? static_cast<uint64_t>(static_cast<int64_t>(m_real)) : m_inteiro; }
    double real() const { return m_tipo == tipo::real ? m_real : static_cast<double>(static_cast<int64_t>(m_inteiro)); }
    const QByteArray& bytes() const { return m_bytes; }

private:
    tipo m_tipo;
    uint64_t m_inteiro = 0;
    double m_real = 0;
    QByteArray m_bytes;
};
