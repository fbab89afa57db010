#pragma once
// The readers of received parameter lists: one list straight from the stream, or one array
// element read whole into the array buffer and taken apart row by row. Every element is
// consumed whole whatever its tag, length or destination, so the stream stays in step.
#include <QByteArray>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "net/destinolista.h"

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

    uint8_t* bufferArray() { return m_buffer.get(); }
    int inicioArray() const { return m_inicio; }
    int fimArray() const { return m_fim; }

    // Since the last limparFalha(): whether the frame cannot be taken as it came. It is one of
    // three: the stream ended or broke inside it (perdido); the bytes are out of step with the
    // frames, so nothing after them can be read (foraDePasso: a length or count that runs past
    // the array holding it); or a number came with another width than its field's (the frame
    // is read to its end, and what it held is not used).
    bool falhou() const { return m_falhou || m_foraDePasso || m_larguraErrada >= 0; }
    bool perdido() const { return m_falhou; }
    bool foraDePasso() const { return m_foraDePasso; }
    bool larguraErrada() const { return m_larguraErrada >= 0; }
    int tagLarguraErrada() const { return m_larguraErrada; }  // its tag, -1 when none
    void marcarForaDePasso() { m_foraDePasso = true; }
    void marcarPerdido() { m_falhou = true; }
    void limparFalha()
    {
        m_falhou = m_foraDePasso = false;
        m_larguraErrada = -1;
    }

private:
    // Moves a value of `tamanho` bytes to its destination (or drops it); false when the
    // stream ended.
    bool lerValor(const destinoLista* d, int tamanho);
    // Whether a value of `tamanho` bytes may go to `d`; notes a number of the wrong width.
    bool larguraAceita(const destinoLista& d, uint8_t tag, int tamanho);
    void inconsistente(const char* motivo);

    fonteBytes& m_fonte;
    std::unique_ptr<uint8_t[]> m_buffer;
    QByteArray m_nomeLog = "src/net/leitorlista";
    bool m_falhou = false;
    bool m_foraDePasso = false;
    int m_larguraErrada = -1;
    // Array being read: its bounds in the buffer, the cursor and the rows.
    int m_inicio = 0;
    int m_fim = 0;
    int m_cursor = 0;
    int m_linhasLidas = 0;
    int m_linhas = 0;
    bool m_listaCortada = false;
};
