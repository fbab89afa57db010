#pragma once
// The readers of received parameter lists: one list straight from the stream, or one array
// element read whole into the array buffer and taken apart row by row. Every element is
// consumed whole whatever its destination, so the stream stays in step. What a fault costs
// (out of step, or a frame refused in step) is the rule of net/regraquadro.h; the reader
// finds the fault as early as the elements show it, before waiting for bytes a length claims.
#include <QByteArray>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "net/corpoquadro.h"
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
    // The source holds each frame whole: a read past its end is no stream that ended, but a
    // frame whose content claims more than it carries, out of step with its form.
    void setQuadroInteiro(bool inteiro) { m_quadroInteiro = inteiro; }

    // Exactly n bytes from the stream; fewer only when it ended or failed (marks a failure).
    // Nothing once the frame was refused: its rest has been passed over already.
    qint64 leia(void* destino, qint64 n);
    // Reads n bytes and drops them; false when the stream ended first (or the frame was refused).
    bool descartar(qint64 n);

    // The body of the next frame, in the form its code has: followed as the handler reads it.
    void iniciarCorpo(const formaCorpo& forma) { m_corpo.iniciar(forma); }
    // Passes over what is left of that body unread (all of it for an answer nobody asked for,
    // the rest of a refused one); false when the stream ended or the body cannot be in step.
    bool passarResto();

    // One list into destinations by tag 0, 1, 2 ...; returns how many values were stored (none
    // when a value of the wrong width refused the frame).
    int parser(std::initializer_list<destinoLista> d) { return parser(d.begin(), static_cast<int>(d.size())); }
    int parser(const destinoLista* d, int n);

    // One element (tag, length, value) into the array buffer; its tag, or 0xFF on failure.
    uint8_t parser_array();
    // Starts the rows of the array held at `inicio` of the buffer; its row count, or 0.
    uint16_t iniciarLeituraArray(int inicio = 0);
    // The next row into destinations; values stored, or -1 after the last row, when the array
    // ends before its announced rows or inside a row (logged), or when the frame was refused.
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
    // three: the stream ended or broke inside it (perdido); its bytes are out of step with the
    // frames (foraDePasso), so nothing after them can be read; or it is refused in step for a
    // value of the wrong width (recusado), read to its end and not to be acted on.
    bool falhou() const { return m_falhou || m_foraDePasso || m_recusado; }
    bool perdido() const { return m_falhou; }
    bool foraDePasso() const { return m_foraDePasso; }
    bool recusado() const { return m_recusado; }
    int tagRecusada() const { return m_tagRecusada; }  // the first wrong-width tag; -1 when none
    void marcarForaDePasso() { m_foraDePasso = true; }
    void marcarPerdido() { m_falhou = true; }
    void limparFalha();

private:
    // The stream's bytes as the readers take them, refused frame or not.
    qint64 ler(void* destino, qint64 n);
    bool pular(qint64 n);
    // Moves a value of `tamanho` bytes to its destination (or drops it); false when the
    // stream ended.
    bool lerValor(const destinoLista* d, int tamanho);
    // The array value of `tamanho` bytes into the buffer, its layout checked as it arrives.
    bool lerValorArray(int tamanho);
    // An element that cannot be in step: logged, and nothing more of the stream is read.
    void elementoForaDePasso(const char* onde, int elemento, uint8_t tag, int tamanho, const char* motivo);
    void inconsistente(const char* motivo);
    // A value of the wrong width under `tag`: the frame's rest is passed over, and it is refused.
    void recusar(int tag);
    // The array ends here, before its announced rows or inside a row; the stream is in step.
    void fimDoArray();

    fonteBytes& m_fonte;
    std::unique_ptr<uint8_t[]> m_buffer;
    QByteArray m_nomeLog = "src/net/leitorlista";
    corpoQuadro m_corpo;
    bool m_falhou = false;
    bool m_quadroInteiro = false;
    bool m_foraDePasso = false;
    bool m_recusado = false;
    int m_tagRecusada = -1;
    // Array being read: its bounds in the buffer, the cursor and the rows.
    int m_inicio = 0;
    int m_fim = 0;
    int m_cursor = 0;
    int m_linhasLidas = 0;
    int m_linhas = 0;
    bool m_listaCortada = false;
};
