#pragma once
// The service side's own encoding and reading of the wire values: little-endian numbers,
// Latin-1 texts, parameter lists (count, then tag/length/value) and array values. Written
// apart from the client's packer and readers so that a fault in one is not copied into the
// other.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

namespace simcodec {

// Values, little-endian.
QByteArray u8(uint8_t v);
QByteArray u16(uint16_t v);
QByteArray u32(uint32_t v);
QByteArray u64(uint64_t v);
QByteArray i32(int32_t v);
QByteArray i64(int64_t v);
QByteArray f64(double v);
QByteArray texto(const QString& s);   // Latin-1, no terminator

// Numbers back from value bytes: up to 8 bytes, zero-extended.
uint64_t numero(const QByteArray& valor);
double real(const QByteArray& valor);   // 0 unless exactly 8 bytes
QString latin1(const QByteArray& valor); // up to the first zero byte

// One parameter-list element.
struct elemento {
    uint8_t tag = 0;
    QByteArray valor;
};

// A list: count byte, then per element tag, u16 length, value. More than 255 elements or a
// value over 65,535 bytes cannot be written: the excess is dropped with a warning.
QByteArray lista(const QList<QPair<uint8_t, QByteArray>>& elementos);
QByteArray lista(const QList<elemento>& elementos);

// Builds a list element by element; tags count up from 0 unless given.
class construtor
{
public:
    construtor& u8(uint8_t v) { return valor(simcodec::u8(v)); }
    construtor& u16(uint16_t v) { return valor(simcodec::u16(v)); }
    construtor& u32(uint32_t v) { return valor(simcodec::u32(v)); }
    construtor& u64(uint64_t v) { return valor(simcodec::u64(v)); }
    construtor& i32(int32_t v) { return valor(simcodec::i32(v)); }
    construtor& i64(int64_t v) { return valor(simcodec::i64(v)); }
    construtor& f64(double v) { return valor(simcodec::f64(v)); }
    construtor& texto(const QString& s) { return valor(simcodec::texto(s)); }
    construtor& valor(const QByteArray& bytes);
    construtor& comTag(uint8_t tag, const QByteArray& bytes);
    int tamanho() const { return m_elementos.size(); }
    QByteArray bytes() const { return lista(m_elementos); }

private:
    QList<elemento> m_elementos;
    int m_proximaTag = 0;
};

// Array value: the header list 01 00 02 00 with the u16 row count, then each row, a
// complete list. Rows are given already encoded.
QByteArray valorArray(const QList<QByteArray>& linhas);

// An array answer body: count byte of arrays, then each array as one list element.
// Rows are split over several arrays so that no array value passes 65,535 bytes.
QByteArray respostaArrays(const QList<QByteArray>& linhas);

enum class leitura { ok, incompleto };

// Reads one list from buf at pos. On ok, fim is the position right after it.
leitura lerLista(const QByteArray& buf, int pos, QList<elemento>* saida, int* fim);

// Reads an array value into its rows; false when it is not a consistent array.
bool lerValorArray(const QByteArray& valor, QList<QList<elemento>>* linhas);

// The body with its first number written `largura` bytes wide (zeros after it, or cut): a frame
// still in step whose value no reader of that number can take. The number is the first value of
// `deLargura` bytes (0: of 1, 2, 4 or 8, the widths numbers are written in) of the body's first
// list that does not read as a text (some byte of it is no printable character), an array
// value's rows looked into in their place; the count of a raw block after the list is not one. The rest of the body (more lists, a raw block) goes as it was. `feito` says whether a number was found; the body is unchanged
// when none was.
QByteArray alargarNumero(const QByteArray& corpo, int largura, int deLargura = 0, bool* feito = nullptr);

} // namespace simcodec
