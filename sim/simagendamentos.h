#pragma once
// The service's monthly driving-time reports: each account's holiday tables with their
// holidays, the monthly report routines and the reports the routines produced. Changes (349,
// 366) show in the next lists; a download log (451) is recorded.
#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;

class simAgendamentos : public simModulo
{
public:
    struct feriado {
        uint32_t id = 0, tabela = 0;
        QString nome, data;  // the date text as the service sends it, "dd/MM/yyyy"
    };
    struct tabelaFeriados {
        uint32_t id = 0;
        QString descricao;
    };
    // A routine as the service keeps it; switch position p is index p - 1.
    struct rotina {
        uint32_t id = 0, grupo = 0, feriados = 0, diaProcessamento = 0, diaInicial = 0, diaFinal = 0, cliente = 0;
        QString nome;
        std::array<uint8_t, 9> relatorios{};  // analytic, consolidated CSV/PDF, by event CSV/PDF, per driver, detailed CSV/PDF
        std::array<int32_t, 7> jornada{};
        uint8_t ajustes = 0, csvAna = 0, pdfAna = 0, pdfCons = 0, csvCons = 0, assinatura = 0, letra = 0;
        uint32_t valorAna = 0;
        std::array<uint8_t, 45> colunasAna{};
        std::array<uint8_t, 37> colunasCons{};
        uint16_t idioma = 0;
    };
    struct relatorio {
        uint32_t id = 0, grupo = 0, cliente = 0;
        QString nome, url;
        char status = 'A';
        QDate inicio, fim, processamento;
    };
    struct conta {
        QList<tabelaFeriados> tabelas;
        QList<feriado> feriados;
        QList<rotina> rotinas;
        QList<relatorio> relatorios;
        uint32_t proximoId = 1000;
    };

    explicit simAgendamentos(simServidor& servidor);

    conta& contaSessao();  // the logged user's account, seeded on first use
    QList<uint32_t> downloads;  // report ids of every download log, in order

    // The answers, public so tests can build variants.
    QByteArray respostaRotinas(const QList<rotina>& rotinas) const;  // 367, 111 values by tag
    QByteArray respostaRelatorios(const QList<relatorio>& relatorios) const;  // 350

private:
    conta semear() const;
    void gravarTabela(const simQuadro& q);
    void gravarRotina(const simQuadro& q);

    QHash<QString, conta> m_contas;
};
