#include "ui/alerts/leitorveiculosalerta.h"

#include <QByteArray>
#include <QHash>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QVector>
#include <memory>
#include <algorithm>
#include <utility>
#include <vector>

#include "base/cargafatiada.h"
#include "base/descartefatiado.h"
#include "base/turnoseguinte.h"
#include "core/cliconf.h"
#include "core/leitorfrota.h"
#include "store/dadoscliente.h"
#include "store/filtrofamilia.h"

namespace {

constexpr int kNoTrabalhador = 1000;  // fleets from here on are split on a worker

// The store's upper(): ASCII letters only, compared as UTF-8 bytes.
QByteArray chaveCliente(const QString& nome)
{
    QByteArray b = nome.toUtf8();
    for (char& c : b)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return b;
}

}  // namespace

leitorVeiculosAlerta::leitorVeiculosAlerta(QObject* parent, cliConf* conf, int familia)
    : QObject(parent), conf(conf), familia(familia), frota(new leitorFrota(this, conf))
{
    connect(frota, &leitorFrota::pronto, this, &leitorVeiculosAlerta::montar);
}

void leitorVeiculosAlerta::ler(uint32_t id)
{
    ++leitura;
    eveoid = id;
    m_lendo = true;
    cargaFatiada::marcar(this, m_lendo);
    fora.clear();
    dentro.clear();
    frota->ler();
}

void leitorVeiculosAlerta::cancelar()
{
    ++leitura;
    m_lendo = false;  // a fleet read under way ends unused
    cargaFatiada::marcar(this, m_lendo);
    fora.clear();
    dentro.clear();
}

// The fleet comes by plate (ties by id): a stable sort by customer gives the store's order.
void leitorVeiculosAlerta::montar()
{
    auto lidos = std::make_shared<QVector<dadosVeiculo>>(frota->tomar());
    if (!m_lendo) {
        leitorFrota::descartar(std::move(*lidos));
        return;
    }
    // The fleet's sort took its own turn: the lists are made in the next one.
    noTurnoSeguinte(this, [this, esta = leitura, lidos] {
        if (esta == leitura && m_lendo)
            separar(lidos);
        else
            leitorFrota::descartar(std::move(*lidos));
    });
}

namespace {

struct clienteAlerta {
    QString nome;
    QByteArray chave;
};

struct listasAlerta {
    QList<QStringList> fora, dentro;
};

// Touches only what it is given: it runs on a worker for a big fleet.
listasAlerta separarVeiculos(const QVector<dadosVeiculo>& veiculos, const QHash<uint32_t, clienteAlerta>& clientes,
                             const QHash<uint32_t, int>& ligacoes, int familia)
{
    const filtroFamilia& filtro = filtroFamilia::de(familia);
    struct linha {
        const dadosVeiculo* v;
        const clienteAlerta* c;
    };
    std::vector<linha> linhas;
    linhas.reserve(size_t(veiculos.size()));
    for (const dadosVeiculo& v : veiculos) {
        const auto c = clientes.constFind(v.getVeiclioid());
        if (c != clientes.constEnd() && filtro.aceita(familia, v.getVeiEquipModelo(), v.getVeiEquipClasse()))
            linhas.push_back({&v, &c.value()});
    }
    std::stable_sort(linhas.begin(), linhas.end(), [](const linha& a, const linha& b) { return a.c->chave < b.c->chave; });
    listasAlerta r;
    for (const linha& l : linhas) {
        const QStringList row{QString::number(l.v->getVeioid()), l.c->nome, l.v->getVeiplaca()};
        const int n = ligacoes.value(l.v->getVeioid());
        if (n == 0)
            r.fora << row;
        for (int i = 0; i < n; ++i)
            r.dentro << row;
    }
    return r;
}

}  // namespace

// The store is read here; the thousands of rows are made on a worker that then frees the fleet,
// and taken back in one step unless a newer read began meanwhile.
void leitorVeiculosAlerta::separar(const std::shared_ptr<QVector<dadosVeiculo>>& veiculos)
{
    QHash<uint32_t, clienteAlerta> clientes;
    for (const dadosCliente& c : conf->getClientes())
        clientes.insert(c.getClioid(), {c.getClinome(), chaveCliente(c.getClinome())});
    QHash<uint32_t, int> ligacoes;  // a link stored twice lists the vehicle twice, as the join does
    for (const QString& v : conf->getEvento_veiculo(eveoid))
        ++ligacoes[v.toUInt()];
    if (veiculos->size() < kNoTrabalhador) {
        listasAlerta r = separarVeiculos(*veiculos, clientes, ligacoes, familia);
        fora = std::move(r.fora);
        dentro = std::move(r.dentro);
        m_lendo = false;
        cargaFatiada::marcar(this, m_lendo);
        emit pronto();
        return;
    }
    auto feitas = std::make_shared<listasAlerta>();
    QThread* trabalhador = QThread::create([veiculos, clientes, ligacoes, feitas, familia = familia] {
        *feitas = separarVeiculos(*veiculos, clientes, ligacoes, familia);
        leitorFrota::descartar(std::move(*veiculos));  // read on the GUI thread: freed there
    });
    connect(trabalhador, &QThread::finished, this, [this, esta = leitura, feitas] {
        if (esta != leitura || !m_lendo) {
            // Their texts are mostly the records', read on this thread: they come back to be
            // freed here a slice at a time, the lists' own blocks freed on the worker.
            QThreadPool::globalInstance()->start([feitas] {
                QVector<QStringList> linhas;
                linhas.reserve(feitas->fora.size() + feitas->dentro.size());
                for (QList<QStringList>* l : {&feitas->fora, &feitas->dentro})
                    for (QStringList& r : *l)
                        linhas << std::move(r);
                *feitas = {};
                descarteFatiado::liberar(std::move(linhas));
            });
            return;
        }
        fora = std::exchange(feitas->fora, {});
        dentro = std::exchange(feitas->dentro, {});
        m_lendo = false;
        cargaFatiada::marcar(this, m_lendo);
        emit pronto();
    });
    connect(trabalhador, &QThread::finished, trabalhador, &QObject::deleteLater);
    trabalhador->start();
}

QList<QStringList> leitorVeiculosAlerta::tomarFora() { return std::exchange(fora, {}); }
QList<QStringList> leitorVeiculosAlerta::tomarDentro() { return std::exchange(dentro, {}); }
