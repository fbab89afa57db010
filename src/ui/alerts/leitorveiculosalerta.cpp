#include "ui/alerts/leitorveiculosalerta.h"

#include <QByteArray>
#include <QHash>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "base/turnoseguinte.h"
#include "core/cliconf.h"
#include "core/leitorfrota.h"
#include "store/dadoscliente.h"
#include "store/filtrofamilia.h"

namespace {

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
    fora.clear();
    dentro.clear();
    frota->ler();
}

void leitorVeiculosAlerta::cancelar()
{
    ++leitura;
    m_lendo = false;  // a fleet read under way ends unused
    fora.clear();
    dentro.clear();
}

// The fleet comes by plate (ties by id): a stable sort by customer gives the store's order.
void leitorVeiculosAlerta::montar()
{
    QVector<dadosVeiculo> lidos = frota->tomar();
    if (!m_lendo)
        return;
    // The fleet's sort took its own turn: the lists are made in the next one.
    noTurnoSeguinte(this, [this, esta = leitura, veiculos = std::move(lidos)] {
        if (esta == leitura && m_lendo)
            separar(veiculos);
    });
}

void leitorVeiculosAlerta::separar(const QVector<dadosVeiculo>& veiculos)
{
    struct cliente {
        QString nome;
        QByteArray chave;
    };
    QHash<uint32_t, cliente> clientes;
    for (const dadosCliente& c : conf->getClientes())
        clientes.insert(c.getClioid(), {c.getClinome(), chaveCliente(c.getClinome())});
    QHash<uint32_t, int> ligacoes;  // a link stored twice lists the vehicle twice, as the join does
    for (const QString& v : conf->getEvento_veiculo(eveoid))
        ++ligacoes[v.toUInt()];
    const filtroFamilia& filtro = filtroFamilia::de(familia);
    struct linha {
        const dadosVeiculo* v;
        const cliente* c;
    };
    std::vector<linha> linhas;
    linhas.reserve(size_t(veiculos.size()));
    for (const dadosVeiculo& v : veiculos) {
        const auto c = clientes.constFind(v.getVeiclioid());
        if (c != clientes.constEnd() && filtro.aceita(familia, v.getVeiEquipModelo(), v.getVeiEquipClasse()))
            linhas.push_back({&v, &c.value()});
    }
    std::stable_sort(linhas.begin(), linhas.end(), [](const linha& a, const linha& b) { return a.c->chave < b.c->chave; });
    for (const linha& l : linhas) {
        const QStringList r{QString::number(l.v->getVeioid()), l.c->nome, l.v->getVeiplaca()};
        const int n = ligacoes.value(l.v->getVeioid());
        if (n == 0)
            fora << r;
        for (int i = 0; i < n; ++i)
            dentro << r;
    }
    m_lendo = false;
    emit pronto();
}

QList<QStringList> leitorVeiculosAlerta::tomarFora() { return std::exchange(fora, {}); }
QList<QStringList> leitorVeiculosAlerta::tomarDentro() { return std::exchange(dentro, {}); }
