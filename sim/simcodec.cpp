/*
 * Writes and reads the service's binary format. A list is a count byte and then elements, each a
 * tag byte, a 16-bit length and the value, with integers in little-endian order. An array is a
 * value holding a one-element list with the row count, followed by one list per row. lerLista and
 * lerValorArray read back what lista and valorArray write, and alargarNumero uses both directions
 * to rewrite one number inside a body.
 */
#include "simcodec.h"

#include <QtEndian>
#include <cstring>

namespace simcodec {

namespace {
template <typename T> QByteArray le(T v)
{
    QByteArray b(int(sizeof(T)), '\0');
    qToLittleEndian<T>(v, b.data());
    return b;
}
// These limits follow from the field widths: 16 bits for a value's length and one byte for a
// list's count.
constexpr int maxValor = 65535;
constexpr int maxElementos = 255;
}

QByteArray u8(uint8_t v) { return QByteArray(1, char(v)); }
QByteArray u16(uint16_t v) { return le<quint16>(v); }
QByteArray u32(uint32_t v) { return le<quint32>(v); }
QByteArray u64(uint64_t v) { return le<quint64>(v); }
QByteArray i32(int32_t v) { return le<qint32>(v); }
QByteArray i64(int64_t v) { return le<qint64>(v); }

QByteArray f64(double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    return le<quint64>(bits);
}

QByteArray texto(const QString& s) { return s.toLatin1(); }

// Takes any width, starting from the last byte: 10 01 in hex gives 1, then 1 * 256 + 16 = 272. An
// empty value is 0, and bytes past the eighth are ignored.
uint64_t numero(const QByteArray& valor)
{
    uint64_t v = 0;
    const int n = qMin(valor.size(), 8);
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | uint8_t(valor[i]);
    return v;
}

double real(const QByteArray& valor)
{
    if (valor.size() != 8)
        return 0;
    const quint64 bits = numero(valor);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

QString latin1(const QByteArray& valor)
{
    // Text ends at the first zero byte, so padding after it is dropped.
    const int zero = valor.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? valor : valor.left(zero));
}

QByteArray lista(const QList<elemento>& elementos)
{
    if (elementos.size() > maxElementos)
        qWarning("simcodec::lista: %d elements, only %d fit", int(elementos.size()), maxElementos);
    const int n = qMin(int(elementos.size()), maxElementos);
    QByteArray out;
    out.append(char(n));
    for (int i = 0; i < n; ++i) {
        QByteArray v = elementos[i].valor;
        if (v.size() > maxValor) {
            qWarning("simcodec::lista: value of %d bytes cut to %d", int(v.size()), maxValor);
            // Without the cut, a length of 65536 would be written as 0 and the value's bytes would
            // be read as further elements.
            v.truncate(maxValor);
        }
        out.append(char(elementos[i].tag));
        out.append(u16(uint16_t(v.size())));
        out.append(v);
    }
    return out;
}

QByteArray lista(const QList<QPair<uint8_t, QByteArray>>& elementos)
{
    QList<elemento> l;
    l.reserve(elementos.size());
    for (const auto& p : elementos)
        l.append({p.first, p.second});
    return lista(l);
}

construtor& construtor::valor(const QByteArray& bytes)
{
    return comTag(uint8_t(m_proximaTag), bytes);
}

construtor& construtor::comTag(uint8_t tag, const QByteArray& bytes)
{
    m_elementos.append({tag, bytes});
    // Numbering goes on from an explicit tag: after tag 5, the next valor gets 6.
    m_proximaTag = tag + 1;
    return *this;
}

QByteArray valorArray(const QList<QByteArray>& linhas)
{
    QByteArray out = lista(QList<elemento>{{0, u16(uint16_t(linhas.size()))}});
    for (const QByteArray& l : linhas)
        out.append(l);
    return out;
}

QByteArray respostaArrays(const QList<QByteArray>& linhas)
{
    // The bytes valorArray puts before the rows: count, tag, two of length and two of row count.
    constexpr int cabecalho = 6;
    QList<QByteArray> arrays;
    QList<QByteArray> atual;
    int tamanho = cabecalho;
    for (const QByteArray& l : linhas) {
        // Opens a new array when the next row would not fit. Rows of 30000 bytes go two to an
        // array, 60006 bytes with the header, as a third would make 90006. The isEmpty test avoids
        // emitting an empty array ahead of one oversized row.
        if (!atual.isEmpty() && (tamanho + l.size() > maxValor || atual.size() == 65535)) {
            arrays.append(valorArray(atual));
            atual.clear();
            tamanho = cabecalho;
        }
        atual.append(l);
        tamanho += l.size();
    }
    // No rows at all still gives one array, with a count of zero.
    if (!atual.isEmpty() || arrays.isEmpty())
        arrays.append(valorArray(atual));
    if (arrays.size() > maxElementos)
        qWarning("simcodec::respostaArrays: %d arrays, only %d fit", int(arrays.size()), maxElementos);
    QByteArray out;
    out.append(char(qMin(int(arrays.size()), maxElementos)));
    for (int i = 0; i < arrays.size() && i < maxElementos; ++i) {
        out.append('\0');
        out.append(u16(uint16_t(arrays[i].size())));
        out.append(arrays[i]);
    }
    return out;
}

// The outputs are written only on success. As pos is passed by value, a caller may give the same
// variable for pos and fim, as lerValorArray does.
leitura lerLista(const QByteArray& buf, int pos, QList<elemento>* saida, int* fim)
{
    if (pos >= buf.size())
        return leitura::incompleto;
    const int n = uint8_t(buf[pos]);
    int p = pos + 1;
    QList<elemento> els;
    for (int i = 0; i < n; ++i) {
        if (p + 3 > buf.size())
            return leitura::incompleto;
        const uint8_t tag = uint8_t(buf[p]);
        const int len = int(numero(buf.mid(p + 1, 2)));
        p += 3;
        if (p + len > buf.size())
            return leitura::incompleto;
        els.append({tag, buf.mid(p, len)});
        p += len;
    }
    if (saida)
        *saida = els;
    if (fim)
        *fim = p;
    return leitura::ok;
}

bool lerValorArray(const QByteArray& valor, QList<QList<elemento>>* linhas)
{
    QList<elemento> cab;
    int p = 0;
    if (lerLista(valor, 0, &cab, &p) != leitura::ok || cab.size() != 1 || cab[0].valor.size() > 4)
        return false;
    const int n = int(numero(cab[0].valor) & 0xFFFF);
    QList<QList<elemento>> out;
    for (int i = 0; i < n; ++i) {
        QList<elemento> linha;
        if (lerLista(valor, p, &linha, &p) != leitura::ok)
            return false;
        out.append(linha);
    }
    // Bytes left over mean the value is not an array; alargarEm counts on this when it tries
    // values of unknown kind.
    if (p != valor.size())
        return false;
    if (linhas)
        *linhas = out;
    return true;
}

namespace {

// A value of a number's width that reads as a text (a short name, "SP") is taken for one.
bool numeroDe(const QByteArray& valor, int deLargura)
{
    const int n = valor.size();
    // A deLargura of 0 accepts any of the usual integer widths.
    if (deLargura > 0 ? n != deLargura : n != 1 && n != 2 && n != 4 && n != 8)
        return false;
    // A control byte marks a number: 80 in two bytes is 50 00 in hex and counts as one, while "SP"
    // is 53 50 and does not.
    for (const char c : valor) {
        const auto b = uint8_t(c);
        if (b < 0x20 || (b >= 0x7F && b < 0xA0))
            return true;
    }
    return false;
}

// A number first: a small array value can look like one, never the other way round. The count
// of the raw block after the list (`depois` bytes) is passed over: written wider, where the
// block ends would be unknown, and the stream out of step.
bool alargarEm(QList<elemento>& elementos, int largura, int deLargura, int depois)
{
    for (elemento& e : elementos) {
        if (numeroDe(e.valor, deLargura)) {
            if (depois > 0 && numero(e.valor) == uint64_t(depois))
                continue;
            // Zeros added at the end leave a little-endian number unchanged: 07 becomes 07 00 00
            // 00 at width 4.
            e.valor = e.valor.leftJustified(largura, '\0', true);
            return true;
        }
        QList<QList<elemento>> linhas;
        if (!lerValorArray(e.valor, &linhas))
            continue;
        for (int i = 0; i < linhas.size(); ++i) {
            // Only the first match is widened. The rows are then encoded again, so the lengths
            // around the change are right; depois is 0 because the raw block follows only the
            // outer list.
            if (!alargarEm(linhas[i], largura, deLargura, 0))
                continue;
            QList<QByteArray> codificadas;
            for (const QList<elemento>& l : qAsConst(linhas))
                codificadas.append(lista(l));
            e.valor = valorArray(codificadas);
            return true;
        }
    }
    return false;
}

}  // namespace

QByteArray alargarNumero(const QByteArray& corpo, int largura, int deLargura, bool* feito)
{
    QList<elemento> elementos;
    int fim = 0;
    const bool achado = lerLista(corpo, 0, &elementos, &fim) == leitura::ok
                        && alargarEm(elementos, largura, deLargura, int(corpo.size()) - fim);
    if (feito)
        *feito = achado;
    // The raw block after the list is carried over untouched, and a body with nothing to widen
    // comes back as it was.
    return achado ? lista(elementos) + corpo.mid(fim) : corpo;
}

}  // namespace simcodec
