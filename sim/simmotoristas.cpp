/*
 * Answers the simulated service's requests about drivers, their branches and groups, boarding on
 * vehicles, and vehicle groups. The constructor seeds the lists from the server's fleet and then
 * registers one handler per request code; each handler reads the request's numbered fields, reads
 * or changes the lists and sends its reply through the server. All state is held in memory by the
 * one module object, so a change made by one request shows in the answers to later ones. Records
 * refer to each other by id, and lookups return pointers into the lists that last only until the
 * list changes.
 */
#include "simmotoristas.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QSet>

#include "simcodec.h"
#include "simfrota.h"
#include "simservidor.h"
#include "simrelogio.h"

using simcodec::construtor;

namespace {

using simCampo::numero;
using simCampo::texto;
using simCampo::valor;

// The ids of an array element, one "U" row each.
QList<uint32_t> ids(const simQuadro& q, int tag)
{
    // An unreadable value gives an empty list, the same result as an array without rows, so
    // callers cannot tell the two apart. Only the first element of a row is read, and empty rows
    // are skipped.
    QList<QList<simcodec::elemento>> linhas;
    QList<uint32_t> r;
    if (!simcodec::lerValorArray(valor(q, tag), &linhas))
        return r;
    for (const auto& l : linhas)
        if (!l.isEmpty())
            r << uint32_t(simcodec::numero(l.first().valor));
    return r;
}

// A Brazilian tax number with correct check digits, from nine digits.
QString cpf(uint32_t base)
{
    // Zero padding to nine places keeps each digit at its position, which the weights below depend
    // on.
    QString d = QStringLiteral("%1").arg(base % 1000000000u, 9, 10, QLatin1Char('0'));
    for (int n = 9; n <= 10; ++n) {
        // The first pass weighs nine digits from 10 down to 2; the second weighs ten, including
        // the digit just added, from 11 down to 2. For 123456000 the first sum is 140, remainder
        // 8, digit 3; the second is 167, remainder 2, digit 9, giving 12345600039.
        int soma = 0;
        for (int i = 0; i < n; ++i)
            soma += d[i].digitValue() * (n + 1 - i);
        const int r = soma % 11;
        // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
        d += QString::number(r < 2 ? 0 : 11 - r);
    }
    return d;
}

// Runs parallel to kTipos: textoTipo() finds the letter's index there and reads the word here, so
// both must keep the same order and length.
const char* const kTiposMotorista[] = {"Funcionario", "Agregado", "Terceiro"};
const char kTipos[] = {'F', 'A', 'T'};
const char* const kCategorias[] = {"E", "D", "AB", "C", "B"};

QString textoTipo(char tipo)
{
    for (int i = 0; i < 3; ++i)
        if (kTipos[i] == tipo)
            return QString::fromLatin1(kTiposMotorista[i]);
    return QString();
}

// Uses the same layout as the seeded boarding date, "2024-05-20 14:32:10", so seeded and later
// boardings read alike.
QString agoraServico()
{
    return simRelogio::texto(QDateTime::currentDateTimeUtc(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace

// Seeding comes first so that the lists are filled before any handler is registered. The handlers
// capture `this` and read the lists when a request arrives, not now.
simMotoristas::simMotoristas(simServidor& servidor) : simModulo(servidor)
{
    semear();
    // The small helpers are captured by value in the handlers below, since these locals are gone
    // once the constructor returns.
    const auto responder = [this](const simQuadro& q, const QByteArray& corpo) {
        srv.responder(q.conexao, q.codigo, q.ticket, corpo);
    };
    // The plain acceptance is a body of one zero byte.
    const auto aceitar = [responder](const simQuadro& q) { responder(q, QByteArray(1, '\0')); };
    srv.registrarResposta(317, [this, responder](const simQuadro& q) { responder(q, respostaMotoristas()); });
    srv.registrarResposta(316, [this, responder](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const motorista& m : qAsConst(motoristas))
            linhas << construtor().u32(m.id).texto(m.nome).texto(m.invalidacao).u32(m.generico).bytes();
        responder(q, simcodec::respostaArrays(linhas));
    });
    // The id is checked here because respostaDetalhe() returns an empty body for an unknown
    // driver, which would go out as a normal answer instead of a refusal.
    srv.registrarResposta(315, [this, responder](const simQuadro& q) {
        const uint32_t id = uint32_t(numero(q, 0));
        if (!procurar(id))
            srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Motorista não encontrado"));
        else
            responder(q, respostaDetalhe(id));
    });
    srv.registrarResposta(314, [this](const simQuadro& q) { salvar(q); });
    // Deleting a driver also takes it off every vehicle's boarding list, so no list keeps an id
    // that procurar() can no longer find. The `i--` makes the loop look again at the same index,
    // where the next item has moved after the removal. An unknown id is accepted too.
    srv.registrarResposta(205, [this, aceitar](const simQuadro& q) {
        const uint32_t id = uint32_t(numero(q, 0));
        for (int i = 0; i < motoristas.size(); ++i)
            if (motoristas[i].id == id)
                motoristas.removeAt(i--);
        for (embarque& e : embarques)
            for (int i = 0; i < e.motoristas.size(); ++i)
                if (e.motoristas[i].motorista == id)
                    e.motoristas.removeAt(i--);
        aceitar(q);
    });
    // Accepted without any change to the lists, as is 439 below.
    srv.registrarResposta(216, aceitar);
    srv.registrarResposta(206, [this, responder](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const filial& f : qAsConst(filiais))
            linhas << construtor().u32(f.id).texto(f.nome).u32(f.cliente).bytes();
        responder(q, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(207, [this, responder](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const grupoMotoristas& g : qAsConst(grupos))
            linhas << construtor().u32(g.id).texto(g.nome).u32(g.cliente).u32(g.excluido).bytes();
        responder(q, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(440, [this, responder](const simQuadro& q) {
        QList<QByteArray> linhas;
        for (const motorista& m : qAsConst(motoristas))
            linhas << construtor().u32(m.id).u32(m.grupo).bytes();
        responder(q, simcodec::respostaArrays(linhas));
    });
    srv.registrarResposta(441, [this](const simQuadro& q) { moverGrupo(q); });
    srv.registrarResposta(437, [this](const simQuadro& q) { salvarGrupo(q, false); });
    srv.registrarResposta(438, [this](const simQuadro& q) { salvarGrupo(q, true); });
    srv.registrarResposta(439, aceitar);
    // Two texts, each a list of choices joined by "$|$": the driver types, then the kinds of key.
    srv.registrarResposta(178, [responder](const simQuadro& q) {
        responder(q, construtor()
                         .texto(QStringLiteral("Agregado$|$Terceiro$|$Funcionario"))
                         .texto(QStringLiteral("Numérico$|$Chaveiro"))
                         .bytes());
    });
    srv.registrarResposta(222, [this](const simQuadro& q) { embarcados(q); });
    srv.registrarResposta(180, [this](const simQuadro& q) { embarcar(q, false); });
    srv.registrarResposta(181, [this](const simQuadro& q) { embarcar(q, true); });
    srv.registrarResposta(387, [this](const simQuadro& q) { gravarGrupoVeiculos(q, true); });
    srv.registrarResposta(400, [this](const simQuadro& q) { gravarGrupoVeiculos(q, false); });
    srv.registrarResposta(392, [this, aceitar](const simQuadro& q) {
        const uint32_t id = uint32_t(numero(q, 0));
        for (int i = 0; i < gruposVeiculos.size(); ++i)
            if (gruposVeiculos[i].id == id)
                gruposVeiculos.removeAt(i--);
        aceitar(q);
    });
    // Replies 1 when the group is marked as used by another login and 2 otherwise, an unknown
    // group included. Of the seeded groups only the first has the mark.
    srv.registrarResposta(393, [this, responder](const simQuadro& q) {
        const grupoVeiculos* g = grupoVeiculosDe(q);
        responder(q, construtor().u32(g && g->usadoPorOutroLogin ? 1 : 2).bytes());
    });
    srv.registrarResposta(389, [this](const simQuadro& q) { veiculosGrupo(q, false); });
    srv.registrarResposta(391, [this](const simQuadro& q) { veiculosGrupo(q, true); });
    srv.registrarResposta(390, [this](const simQuadro& q) { associarVeiculos(q); });
    srv.registrarResposta(274, [this](const simQuadro& q) { coresIcone(q); });
}

// Drivers follow the fleet's own driver list (names, customers, logins), with documents,
// branches, groups, a photo on every other driver and one inactive driver.
void simMotoristas::semear()
{
    const simFrota& f = srv.frota();
    const QList<simCliente>& clientes = f.clientes();
    for (const simCliente& c : clientes) {
        // Ids are built from the customer's id, which keeps them apart between customers: customer
        // 7 gets branches 71 and 72 and groups 701 to 703. The third group is seeded as already
        // excluded.
        filiais << filial{c.id * 10 + 1, c.id, QStringLiteral("Matriz")}
                << filial{c.id * 10 + 2, c.id, QStringLiteral("Filial Campinas")};
        grupos << grupoMotoristas{c.id * 100 + 1, c.id, 0, c.nome + QStringLiteral(" - LEVES")}
               << grupoMotoristas{c.id * 100 + 2, c.id, 0, c.nome + QStringLiteral(" - PESADOS")}
               << grupoMotoristas{c.id * 100 + 3, c.id, 1, c.nome + QStringLiteral(" - ANTIGO")};
    }
    // Names as the fleet's driver list gives them.
    QStringList nomes;
    // The fleet's answer starts with a four-byte count, but lerLista() is given a list with a
    // one-byte count. The first byte is kept as the count and all four are skipped. An answer of
    // four bytes or fewer counts as an empty list.
    const QByteArray lista = f.respostaMotoristas();
    int pos = 4;  // after the 32-bit count: one element per array
    QList<simcodec::elemento> arrays;
    int fim = 0;
    QByteArray comContagem = QByteArray(1, char(uint8_t(lista.size() > 4 ? lista[0] : 0))) + lista.mid(pos);
    if (simcodec::lerLista(comContagem, 0, &arrays, &fim) == simcodec::leitura::ok)
        for (const simcodec::elemento& a : arrays) {
            // The name is the second field of a row. A shorter row still adds an empty name, so
            // that position i in the list stays driver i.
            QList<QList<simcodec::elemento>> linhas;
            if (simcodec::lerValorArray(a.valor, &linhas))
                for (const auto& l : linhas)
                    nomes << (l.size() > 1 ? QString::fromLatin1(l[1].valor) : QString());
        }
    // A fixed date instead of today keeps the seeded data the same from run to run.
    const QDate base(2024, 6, 1);
    for (int i = 0; i < f.quantidadeMotoristas(); ++i) {
        motorista m;
        m.id = uint32_t(i + 1);
        // The "Motorista n" fallback applies only past the end of the list; an empty name read
        // above stays empty.
        m.nome = nomes.value(i, QStringLiteral("Motorista %1").arg(i + 1));
        // Customers are dealt out in turn, so drivers spread evenly over them.
        m.cliente = clientes.isEmpty() ? 1 : clientes[i % clientes.size()].id;
        // The branch changes once per full round of customers, so each customer can get drivers in
        // both branches. With three customers, driver index 1 falls in the second customer's first
        // branch and index 4 in its second branch.
        m.filial = m.cliente * 10 + 1 + uint32_t(i / qMax(1, int(clientes.size())) % 2);
        // Every third driver has group 0, an id no seeded group uses. The others get the
        // customer's first or second group, so the excluded third one starts without drivers.
        m.grupo = i % 3 == 2 ? 0 : m.cliente * 100 + 1 + uint32_t(i % 3);
        m.tipo = kTipos[i % 3];
        m.contratacao = base.addDays(-37 * i).toString(QStringLiteral("yyyy-MM-dd"));
        // In each four drivers the document types run F, F, C, R. Only type F gets a number with
        // check digits; the others get a plain eight-digit one.
        m.tipoDocumento = i % 4 == 3 ? 'R' : (i % 4 == 2 ? 'C' : 'F');
        m.documento = m.tipoDocumento == 'F' ? cpf(123456000u + uint32_t(i) * 7919u)
                                             : QString::number(40000000u + uint32_t(i) * 131u);
        m.cnh = QString::fromLatin1(kCategorias[i % 5]);
        m.vencimentoCnh = base.addYears(2).addDays(i).toString(QStringLiteral("yyyy-MM-dd"));
        m.fone = QStringLiteral("(11) 3%1-%2").arg(100 + i % 900).arg(1000 + i, 4, 10, QLatin1Char('0'));
        m.celular = QStringLiteral("(11) 9%1-%2").arg(4000 + i).arg(2000 + i);
        m.chaveiro = 0xa1b2c3d4e5ull + uint64_t(i);
        // Taken from the fleet so that the driver has the same login in both places.
        m.login = simFrota::loginMotorista(i);
        m.senha = 1000u + uint32_t(i) * 17u;
        if (i % 2 == 0)
            m.foto = fotoJpeg(160, 120, uint32_t(i));
        // A filled invalidation date is what marks a driver as inactive; here it is the driver
        // with id 5.
        if (i == 4)
            m.invalidacao = QStringLiteral("2023-05-10");
        motoristas << m;
    }
    // Boarding: the first vehicles of the boarding terminals, one with a driver another user
    // boarded; the second such vehicle's login is boarded elsewhere.
    static const QSet<uint8_t> modelos = {1, 8, 13, 22, 18, 15};
    QList<uint32_t> aptos;
    // Keeps the fleet's order, since the first two matches get special roles below.
    for (const simVeiculo& v : f.veiculos())
        if (modelos.contains(v.equipModelo))
            aptos << v.id;
    if (!aptos.isEmpty() && motoristas.size() >= 2) {
        embarque e;
        // The two boarders differ on purpose for embarcar(): when the user "teste" empties this
        // vehicle, driver 1 leaves, driver 2 stays and the verdict is 1.
        e.motoristas << embarcado{motoristas[0].id, QStringLiteral("teste")}
                     << embarcado{motoristas[1].id, QStringLiteral("operador2")};
        e.status = 'E';
        e.data = QStringLiteral("2024-05-20 14:32:10");
        embarques.insert(aptos[0], e);
    }
    // value(1) gives 0 when fewer than two vehicles match, instead of reading past the end.
    veiculoLoginEmUso = aptos.value(1);
    // Vehicle groups over the first vehicles.
    const QList<simVeiculo>& vs = f.veiculos();
    const QStringList nomesGrupos = {QStringLiteral("Frota São Paulo"), QStringLiteral("Caminhões pesados"),
                                     QStringLiteral("Utilitários"), QStringLiteral("Distribuição urbana"),
                                     QStringLiteral("Manutenção"), QStringLiteral("Diretoria")};
    for (int i = 0; i < nomesGrupos.size(); ++i)
        gruposVeiculos << grupoVeiculos{uint32_t(i + 1), nomesGrupos[i], {}, i == 0};
    // The first 60 vehicles are dealt out in turn over the six groups, at most ten each; indexes
    // 0, 6 and 12 go to the first group. Later vehicles start in no group.
    for (int i = 0; i < vs.size() && i < 60 && !gruposVeiculos.isEmpty(); ++i)
        gruposVeiculos[i % gruposVeiculos.size()].veiculos << vs[i].id;
}

// Builds one row per driver, with the branch given by name rather than id. A branch id that is not
// in the list leaves that name empty.
QByteArray simMotoristas::respostaMotoristas() const
{
    QList<QByteArray> linhas;
    for (const motorista& m : motoristas) {
        QString filinome;
        for (const filial& f : filiais)
            if (f.id == m.filial)
                filinome = f.nome;
        linhas << construtor()
                      .u32(m.id).texto(m.nome).texto(m.cnh).texto(m.contratacao).texto(textoTipo(m.tipo))
                      .texto(QStringLiteral("Numérico")).texto(filinome).u32(m.cliente).u32(m.login)
                      .u8(m.generico).texto(m.invalidacao).texto(QString(QLatin1Char(m.tipoDocumento)))
                      .texto(m.documento)
                      .bytes();
    }
    const QByteArray corpo = simcodec::respostaArrays(linhas);
    // The one-byte count is widened to 32 bits, the reverse of what semear() does with the fleet's
    // list. The cast to uint8_t matters where char is signed: a count of 200 would otherwise
    // become -56 and then 4294967240.
    return simcodec::u32(uint8_t(corpo[0])) + corpo.mid(1);
}

// The field order is fixed. The photo's size stands before the last three fields, while its bytes
// follow after all of them, so a driver without a photo has size 0 and nothing at the end.
QByteArray simMotoristas::respostaDetalhe(uint32_t motoid) const
{
    for (const motorista& m : motoristas) {
        if (m.id != motoid)
            continue;
        return construtor()
                   .texto(m.nome)
                   .texto(QString(QLatin1Char(m.tipo)))
                   .texto(m.contratacao)
                   .texto(QString(QLatin1Char(m.tipoDocumento)))
                   .texto(m.documento)
                   .texto(m.cnh)
                   .texto(m.vencimentoCnh)
                   .texto(m.fone)
                   .texto(m.celular)
                   .u32(m.filial)
                   .u32(m.grupo)
                   .u64(m.chaveiro)
                   .u32(m.login)
                   .u32(m.senha)
                   .u32(uint32_t(m.foto.size()))
                   .u8(m.generico)
                   .u32(m.pais)
                   .texto(m.invalidacao)
                   .bytes()
            + m.foto;
    }
    return QByteArray();
}

// A small portrait: a face over a coloured background, as JPEG.
QByteArray simMotoristas::fotoJpeg(int largura, int altura, uint32_t semente)
{
    QImage img(largura, altura, QImage::Format_RGB32);
    const QRgb fundo = qRgb(60 + int(semente * 37 % 120), 90 + int(semente * 53 % 100), 150);
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x) {
            const int dx = x - largura / 2, dy = y - altura * 2 / 5;
            // An ellipse centred at two fifths of the height. At 160 x 120 the limit is 1440, so
            // it reaches 37 pixels to each side of the centre (80, 48) and 26 above and below.
            const bool rosto = dx * dx + dy * dy * 2 < (altura * altura) / 10;
            const bool ombros = y > altura * 3 / 4 && qAbs(dx) < largura / 3;
            img.setPixel(x, y, rosto ? qRgb(224, 182, 150) : ombros ? qRgb(40, 40, 60) : fundo);
        }
    QByteArray jpeg;
    // The buffer writes straight into `jpeg`. If Qt has no JPEG writer, save() fails and the
    // result is empty, which respostaDetalhe() sends as size 0.
    QBuffer b(&jpeg);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPG");
    return jpeg;
}

// The pointer refers to the item in the list, so writing through it changes the stored driver. It
// must not be used after an item is added or removed.
simMotoristas::motorista* simMotoristas::procurar(uint32_t id)
{
    for (motorista& m : motoristas)
        if (m.id == id)
            return &m;
    return nullptr;
}

// A new driver (id 0) or a change; a login or document already used by another driver of the
// same customer is refused, as is a second generic driver.
void simMotoristas::salvar(const simQuadro& q)
{
    // The whole record is built from the request and checked before anything is stored, so a
    // refusal leaves the list as it was.
    motorista novo;
    novo.id = uint32_t(numero(q, 0));
    novo.nome = texto(q, 1);
    novo.tipo = char(numero(q, 2));
    novo.contratacao = texto(q, 3);
    novo.tipoDocumento = char(numero(q, 4));
    novo.documento = texto(q, 5);
    novo.cnh = texto(q, 6);
    novo.vencimentoCnh = texto(q, 7);
    novo.fone = texto(q, 8);
    novo.celular = texto(q, 9);
    novo.filial = uint32_t(numero(q, 10));
    novo.grupo = uint32_t(numero(q, 11));
    novo.chaveiro = numero(q, 12);
    novo.login = uint32_t(numero(q, 13));
    novo.senha = uint32_t(numero(q, 14));
    // The photo is cut to the size given in the field before it. A size of 0 therefore stores no
    // photo, even over an existing one.
    novo.foto = valor(q, 16).left(int(numero(q, 15)));
    novo.generico = uint8_t(numero(q, 17));
    novo.pais = uint32_t(numero(q, 18));
    const uint32_t invalidacao = uint32_t(numero(q, 19));
    // The request carries no customer; it follows from the chosen branch.
    for (const filial& f : qAsConst(filiais))
        if (f.id == novo.filial)
            novo.cliente = f.cliente;
    motorista* atual = novo.id ? procurar(novo.id) : nullptr;
    if (novo.id && !atual) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Motorista não encontrado"));
        return;
    }
    // A change whose branch gave no customer keeps the driver's present one, which the login check
    // below needs.
    if (atual && novo.cliente == 0)
        novo.cliente = atual->cliente;
    for (const motorista& m : qAsConst(motoristas)) {
        // Skips the driver being changed, so saving it again with its own login is no clash. A new
        // driver still has id 0 here, which no stored driver has.
        if (m.id == novo.id)
            continue;
        if (novo.generico && m.generico) {
            srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Já existe um motorista genérico"));
            return;
        }
        // Logins need to be unique only within a customer: two customers may each have a driver
        // with login 1001. A generic driver is not held to this check.
        if (!novo.generico && m.cliente == novo.cliente && m.login == novo.login) {
            srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Login já utilizado por %1").arg(m.nome));
            return;
        }
    }
    // The request sends an action, not a date: 1 sets today by the service's clock, 2 clears the
    // date, and any other value keeps what the driver had.
    novo.invalidacao = atual ? atual->invalidacao : QString();
    if (invalidacao == 1)
        novo.invalidacao = simRelogio::agora().date().toString(QStringLiteral("yyyy-MM-dd"));
    else if (invalidacao == 2)
        novo.invalidacao.clear();
    if (atual) {
        *atual = novo;
    } else {
        // The new id is one above the highest in use: with 1, 2 and 5 stored it is 6. If the
        // highest driver is deleted, its id is given out again.
        uint32_t maior = 0;
        for (const motorista& m : qAsConst(motoristas))
            maior = qMax(maior, m.id);
        novo.id = maior + 1;
        motoristas << novo;
    }
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(novo.id).u8(1).bytes());
}

// 180 replaces the vehicle's list, 181 empties it; drivers another user boarded stay (verdict
// 1); the vehicle whose login is boarded elsewhere is refused (verdict 2).
void simMotoristas::embarcar(const simQuadro& q, bool todos)
{
    const uint32_t veiculo = uint32_t(numero(q, 0));
    const QList<uint32_t> novos = todos ? QList<uint32_t>() : ids(q, 1);
    const QString usuario = srv.usuarioSessao() ? srv.usuarioSessao()->login : QStringLiteral("teste");
    // The operator creates an empty entry for a vehicle not seen before. The reference stays good
    // because nothing else is inserted in the map below.
    embarque& e = embarques[veiculo];
    uint32_t veredito = 0;
    // Only 180 is refused; 181 on the same vehicle empties the list as usual. The refusal sets
    // status C and leaves the boarded drivers alone.
    if (!todos && veiculo == veiculoLoginEmUso) {
        veredito = 2;
        e.status = 'C';
    } else {
        QList<embarcado> lista;
        // A driver that someone else boarded is kept only if the request does not name it, since
        // the next loop adds the named ones. With driver 1 by "teste" and 2 by "operador2", a
        // request from "teste" for driver 3 leaves 2 and 3, verdict 1.
        for (const embarcado& m : qAsConst(e.motoristas))
            if (m.usuario != usuario && !novos.contains(m.motorista)) {
                lista << m;
                veredito = 1;
            }
        for (uint32_t id : novos) {
            // A driver already on board keeps the user who boarded it first, so sending the list
            // again does not take it over. In the example, a request for 2 and 3 leaves 2 with
            // "operador2", verdict 0.
            QString quem = usuario;
            for (const embarcado& m : qAsConst(e.motoristas))
                if (m.motorista == id)
                    quem = m.usuario;
            lista << embarcado{id, quem};
        }
        e.motoristas = lista;
        e.status = 'E';
    }
    // The date is renewed after a refusal too.
    e.data = agoraServico();
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(veredito).bytes());
}

// The first row holds status and date, and the rows after it hold one driver each, so a reader
// must treat row one apart.
void simMotoristas::embarcados(const simQuadro& q)
{
    const uint32_t veiculo = uint32_t(numero(q, 0));
    // value() returns a copy, or a default entry for an unknown vehicle, without adding one to the
    // map as embarcar() does.
    const embarque e = embarques.value(veiculo);
    QList<QByteArray> linhas;
    linhas << construtor().u8(uint8_t(e.status)).texto(e.data).bytes();
    for (const embarcado& m : e.motoristas) {
        // Boarding does not check ids against the driver list, so an unknown driver is sent with
        // login 0 and an empty name.
        const motorista* d = procurar(m.motorista);
        linhas << construtor()
                      .u32(m.motorista).u32(d ? d->login : 0).texto(d ? d->nome : QString())
                      .texto(m.usuario).texto(QString())
                      .bytes();
    }
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

// New groups are stored under their customer's name: "customer - group".
void simMotoristas::salvarGrupo(const simQuadro& q, bool excluir)
{
    const uint32_t cliente = uint32_t(numero(q, 0)), id = uint32_t(numero(q, 1));
    grupoMotoristas* g = nullptr;
    for (grupoMotoristas& x : grupos)
        if (x.id == id)
            g = &x;
    // An excluded group stays in the list with its mark, so request 207 still returns it and its
    // id is not reused.
    if (excluir) {
        if (g)
            g->excluido = 1;
    } else if (g) {
        // Only the part after the last " - " is replaced, and corte + 3 keeps the separator: "X -
        // LEVES" renamed to "NOVOS" becomes "X - NOVOS". A name without a separator is replaced
        // whole.
        const QString nome = g->nome;
        const int corte = nome.lastIndexOf(QStringLiteral(" - "));
        g->nome = (corte < 0 ? QString() : nome.left(corte + 3)) + texto(q, 2);
    } else {
        // New ids count up from the highest and do not follow the seeded pattern: with customers 1
        // and 2 the highest is 203, so the next is 204.
        uint32_t maior = 0;
        for (const grupoMotoristas& x : qAsConst(grupos))
            maior = qMax(maior, x.id);
        QString nomeCliente;
        for (const simCliente& c : srv.frota().clientes())
            if (c.id == cliente)
                nomeCliente = c.nome;
        grupos << grupoMotoristas{maior + 1, cliente, 0,
                                  nomeCliente.isEmpty() ? texto(q, 2) : nomeCliente + QStringLiteral(" - ") + texto(q, 2)};
    }
    srv.responder(q.conexao, q.codigo, q.ticket, QByteArray(1, '\0'));
}

// The group is stored as sent, without a look at the group list, and the reply returns the stored
// pair.
void simMotoristas::moverGrupo(const simQuadro& q)
{
    motorista* m = procurar(uint32_t(numero(q, 0)));
    if (!m) {
        srv.recusar(q.conexao, q.codigo, q.ticket, QStringLiteral("Motorista não encontrado"));
        return;
    }
    m->grupo = uint32_t(numero(q, 2));
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(m->id).u32(m->grupo).bytes());
}

// For requests that carry the group's id in field 0. Request 400 has the name there and the id in
// field 1, so it does its own search.
simMotoristas::grupoVeiculos* simMotoristas::grupoVeiculosDe(const simQuadro& q)
{
    const uint32_t id = uint32_t(numero(q, 0));
    for (grupoVeiculos& g : gruposVeiculos)
        if (g.id == id)
            return &g;
    return nullptr;
}

void simMotoristas::gravarGrupoVeiculos(const simQuadro& q, bool novo)
{
    if (novo) {
        uint32_t maior = 0;
        for (const grupoVeiculos& g : qAsConst(gruposVeiculos))
            maior = qMax(maior, g.id);
        gruposVeiculos << grupoVeiculos{maior + 1, texto(q, 0), {}, false};
    } else {
        // An unknown id changes nothing but gets the same reply as a rename.
        for (grupoVeiculos& g : gruposVeiculos)
            if (g.id == uint32_t(numero(q, 1)))
                g.nome = texto(q, 0);
    }
    srv.responder(q.conexao, q.codigo, q.ticket, QByteArray(1, '\0'));
}

// The vehicles of the group (391) or those outside it (389): id, plate, make and model.
void simMotoristas::veiculosGrupo(const simQuadro& q, bool doGrupo)
{
    // An unknown group counts as one without members: 391 then returns no vehicles and 389 returns
    // all of them.
    const grupoVeiculos* g = grupoVeiculosDe(q);
    const QSet<uint32_t> membros = g ? QSet<uint32_t>(g->veiculos.begin(), g->veiculos.end()) : QSet<uint32_t>();
    QList<QByteArray> linhas;
    // One comparison serves both requests: a vehicle is listed when its membership equals
    // `doGrupo`. With members 1 and 2 out of 1 to 4, 391 lists 1 and 2, and 389 lists 3 and 4.
    for (const simVeiculo& v : srv.frota().veiculos())
        if (membros.contains(v.id) == doGrupo)
            linhas << construtor().u32(v.id).valor(v.placa.toUtf8()).valor(v.modelo.toUtf8()).bytes();
    srv.responder(q.conexao, q.codigo, q.ticket, simcodec::respostaArrays(linhas));
}

void simMotoristas::associarVeiculos(const simQuadro& q)
{
    // The list sent replaces the old one, so it must name every vehicle that is to stay. Other
    // groups are not touched, and a vehicle may belong to several.
    if (grupoVeiculos* g = grupoVeiculosDe(q))
        g->veiculos = ids(q, 1);
    srv.responder(q.conexao, q.codigo, q.ticket, construtor().u32(1).bytes());
}

// One colour for all the vehicles named. It is stored in the fleet and not here, because the
// vehicles belong to the fleet.
void simMotoristas::coresIcone(const simQuadro& q)
{
    const uint8_t cor = uint8_t(numero(q, 0));
    for (uint32_t v : ids(q, 1))
        srv.frota().definirCorIcone(v, cor);
    srv.responder(q.conexao, q.codigo, q.ticket, QByteArray(1, '\0'));
}
