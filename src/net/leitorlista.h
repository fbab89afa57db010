#pragma once
// The readers of received parameter lists: one list straight from the stream, or one array
// element read whole into the array buffer and taken apart row by row. Every element is
// consumed whole whatever its destination, so the stream stays in step.
//
// Frames carry no length of their own: a count or a length that runs past its frame takes the
// next frame's bytes as its own. Each element's tag is its position among the frame's
// parameters, so the readers stop at once, before reading the value, at an element that cannot
// be in step with its frame:
//   - a tag not above the one before it in its list (repeated, or going back);
//   - a tag the list cannot have: neither below its element count nor one of the handler's
//     destinations (a list may leave parameters out, or carry more than the handler reads);
//   - a number whose length is not its field's width (destinations made with campo());
//   - in an array value, checked as its bytes arrive: a header that is not one element of
//     tag 0 and at most four bytes, rows that pass the value's end, or announced rows that
//     end before the value does (its length claimed the next frame's bytes).
#include <QByteArray>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "net/destinolista.h"
#include "net/formacorpo.h"

class fonteBytes;

class leitorLista
{
public:
    static constexpr int kTamBuffer = 65536;

    explicit leitorLista(fonteBytes& fonte);
    ~leitorLista();

    // Source name used in the log lines (the connection's name).
    void setNomeLog(const QByteArray& nome) { m_nomeLog = nome; }

    // Exactly n bytes from the stream; fewer only when it ended or failed (marks a failure).
    qint64 leia(void* destino, qint64 n);
    // Reads n bytes and drops them; false when the stream ended first.
    bool descartar(qint64 n);

    // One list into destinations by tag 0, 1, 2 ...; returns how many values were stored.
    int parser(std::initializer_list<destinoLista> d) { return parser(d.begin(), static_cast<int>(d.size())); }
    int parser(const destinoLista* d, int n);

    // One element (tag, length, value) into the array buffer; its tag, or 0xFF on failure.
    uint8_t parser_array();
    // Starts the rows of the array held at `inicio` of the buffer; its row count, or 0.
    uint16_t iniciarLeituraArray(int inicio = 0);
    // The next row into destinations; values stored, or -1 after the last row or when the
    // array is inconsistent.
    int get_next_element(std::initializer_list<destinoLista> d)
    {
        return get_next_element(d.begin(), static_cast<int>(d.size()));
    }
    int get_next_element(const destinoLista* d, int n);
    // One list in the array buffer at `inicio`, never past the array's end.
    int parserMemoria(int inicio, int* consumidos, const destinoLista* d, int n);
    // Whether the last list read from the array buffer ended before its last element.
    bool listaCortada() const { return m_listaCortada; }
    // Passes over a body of that form unread (an answer nobody asked for); false when the
    // stream ended or the body cannot be in step (its elements' tags going back).
    bool passarCorpo(const formaCorpo& forma);

    uint8_t* bufferArray() { return m_buffer.get(); }
    int inicioArray() const { return m_inicio; }
    int fimArray() const { return m_fim; }

    // Since the last limparFalha(): whether the frame cannot be taken as it came. It is one of
    // two: the stream ended or broke inside it (perdido), or its bytes are out of step with the
    // frames (foraDePasso, see above), so nothing after them can be read.
    bool falhou() const { return m_falhou || m_foraDePasso; }
    bool perdido() const { return m_falhou; }
    bool foraDePasso() const { return m_foraDePasso; }
    void marcarForaDePasso() { m_foraDePasso = true; }
    void marcarPerdido() { m_falhou = true; }
    void limparFalha() { m_falhou = m_foraDePasso = false; }

private:
    // Moves a value of `tamanho` bytes to its destination (or drops it); false when the
    // stream ended.
    bool lerValor(const destinoLista* d, int tamanho);
    // The array value of `tamanho` bytes into the buffer, its layout checked as it arrives.
    bool lerValorArray(int tamanho);
    // An element that cannot be in step: logged, and nothing more of the stream is read.
    void elementoForaDePasso(const char* onde, int elemento, uint8_t tag, int tamanho, const char* motivo);
    void inconsistente(const char* motivo);

    fonteBytes& m_fonte;
    std::unique_ptr<uint8_t[]> m_buffer;
    QByteArray m_nomeLog = "src/net/leitorlista";
    bool m_falhou = false;
    bool m_foraDePasso = false;
    // Array being read: its bounds in the buffer, the cursor and the rows.
    int m_inicio = 0;
    int m_fim = 0;
    int m_cursor = 0;
    int m_linhasLidas = 0;
    int m_linhas = 0;
    bool m_listaCortada = false;
};
