#pragma once
// A received frame taken whole before any handler reads it. Frames carry no length of their
// own: the bytes are followed in the form the frame's header gives (corpoQuadro) up to its last
// one, and kept; the handler then reads the body from memory (corpo()), so nothing it does ever
// waits for the network. A raw block past kMaxBlocoGuardado is counted as it comes, never kept:
// every reader drops a block that large, and the zeros it reads in its place are never used.
#include <QByteArray>
#include <QtGlobal>
#include <cstdint>
#include <functional>

#include "net/corpoquadro.h"
#include "net/fontebytes.h"
#include "net/formacorpo.h"

class montadorQuadro
{
public:
    static constexpr int kCabecalho = 5;  // type, code, ticket
    static constexpr qint64 kMaxBlocoGuardado = 64 * 1024 * 1024;

    // What follows a header: nothing known (no frame of that type and code: the stream is out
    // of step), a body of a list's form, or a fixed count of raw bytes.
    struct forma {
        bool existe = false;
        formaCorpo corpo;
        int bytesFixos = -1;
    };
    using formaDe = std::function<forma(uint8_t tipo, uint16_t codigo, uint16_t ticket)>;

    explicit montadorQuadro(formaDe f);

    // Takes from `bytes` what the frame under way still lacks, never past its end; returns how
    // many it took. Nothing once the frame is whole or out of step.
    qint64 tomar(const char* bytes, qint64 n);
    // At least how many bytes the frame still lacks (0 once whole or out of step).
    qint64 aPedir() const;

    bool vazio() const { return m_nCab == 0; }
    bool cabecalhoInteiro() const { return m_nCab == kCabecalho; }
    bool inteiro() const { return m_inteiro; }
    // Why the stream cannot be followed past this frame; null while it can. A header of no
    // known frame says so at once, with the header whole.
    const char* foraDePasso() const { return m_motivo; }
    bool cabecalhoDesconhecido() const { return m_desconhecido; }

    uint8_t tipo() const { return m_cab[0]; }
    uint16_t codigo() const;
    uint16_t ticket() const;
    // The body as read so far (whole once inteiro()), for the handler's readers.
    fonteBytes& corpo() { return m_corpo; }
    qint64 tamanhoCorpo() const { return m_corpo.tamanho(); }

    // Ready for the next frame: what was taken of this one goes.
    void reiniciar();

private:
    // The body in memory, and the block bytes dropped at its end.
    class fonteCorpo : public fonteBytes
    {
    public:
        qint64 leia(void* destino, qint64 n) override;
        qint64 disponiveis() const override { return tamanho() - m_pos; }
        qint64 tamanho() const { return m_dados.size() + m_descartados; }
        QByteArray m_dados;
        qint64 m_descartados = 0;
        qint64 m_pos = 0;
    };

    void cabecalhoLido();

    formaDe m_formaDe;
    uint8_t m_cab[kCabecalho] = {0};
    int m_nCab = 0;
    corpoQuadro m_seguidor;
    int m_fixosFaltam = -1;  // >= 0: a raw body of fixed size
    bool m_guardarBloco = true;
    bool m_inteiro = false;
    bool m_desconhecido = false;
    const char* m_motivo = nullptr;
    fonteCorpo m_corpo;
};
