#pragma once
// One monthly driving-time report routine as the service keeps it: the drivers it covers, the
// days of the reported period and of processing, the holiday table and weekly journey the
// computation uses, the reports and formats it produces and the column switches of the two
// journey reports. Nothing of it is stored locally: it travels in request and reply signals.
#include <QString>
#include <array>
#include <cstdint>

struct stRotinaAgendada {
    static constexpr int kDias = 7;
    static constexpr int kColunasAna = 45;
    static constexpr int kColunasCons = 37;
    static constexpr int32_t kDsr = -1;            // the weekly paid rest day of jornadaDiaria
    static constexpr int32_t kJornadaPadrao = 31680;  // 08:48

    int32_t idGrupoMotorista = 0;  // 0: every driver
    int32_t diaInicial = 0;
    int32_t diaFinal = 0;
    uint32_t id = 0;               // 0: not yet on the service
    int32_t idGrupoFeriado = 0;    // 0: no holidays
    // One-byte flags (0 or 1) as they travel.
    uint8_t anaCSV = 0, anaPDF = 0, conCSV = 0, conPDF = 0;
    uint8_t eventoCSV = 0, eventoPDF = 0, eventoPorMotorista = 0;
    uint8_t detalhadoCSV = 0, detalhadoPDF = 0;
    int32_t diaProcessamento = 0;
    QString nome;
    std::array<int32_t, kDias> jornadaDiaria{};  // seconds, Monday first; kDsr for the rest day
    uint8_t gerarAjustes = 0;
    uint8_t csvAna = 0, pdfAna = 0;
    int32_t valorAna = 0;  // the service's, sent back as received
    std::array<uint8_t, kColunasAna> colunasAna{};    // position p is index p - 1
    uint8_t pdfCons = 0, csvCons = 0;
    std::array<uint8_t, kColunasCons> colunasCons{};  // received and set on save, never sent
    uint8_t assinaturaObrigatoria = 0;
    uint32_t idCliente = 0;        // chosen by managing companies; 0 for a client's login
    QString codigoLayout;          // the session's layout letter when the routine was made

    uint8_t coluna(int posicao) const { return colunasAna[posicao - 1]; }
    void setColuna(int posicao, bool v) { colunasAna[posicao - 1] = v ? 1 : 0; }

    // What the routines list hands the editor for "Adicionar".
    static stRotinaAgendada nova(const QString& codigoLayout)
    {
        stRotinaAgendada r;
        r.diaInicial = r.diaFinal = r.diaProcessamento = -1;
        r.jornadaDiaria = {kJornadaPadrao, kJornadaPadrao, kJornadaPadrao, kJornadaPadrao, kJornadaPadrao, 0, kDsr};
        r.codigoLayout = codigoLayout;
        return r;
    }
};
