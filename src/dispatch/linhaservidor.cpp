/*
 * Lays out the rows of the service's answers as lists of destinations and turns some of them into
 * store records. A row's constructor registers its members one after another, and that order is
 * the order in which the values arrive, so swapping two calls puts values in the wrong members.
 * Numbers land directly in the members; a text lands in a buffer kept by the base class, and the
 * member holds only its index for t(). A read clears the buffers first, so a row's values must be
 * taken before the next read.
 */
#include "dispatch/linhaservidor.h"

#include <cstring>

#include "net/tcpclient.h"
#include "store/dadosocorrencia.h"
#include "store/dadospontoreferencia.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"

int linhaServidor::lerLinha(tcpClient* c)
{
    // Cleared before the read, not after it, so the row just read stays available until the next
    // call. A text missing from the new row comes out empty.
    zerar();
    return c->get_next_element(m_destinos.data(), quantidade());
}

int linhaServidor::lerLista(tcpClient* c)
{
    zerar();
    return c->parser(m_destinos.data(), quantidade());
}

void linhaServidor::zerar()
{
    // The whole buffer is cleared, not just its first byte, so no tail of a longer text remains
    // behind a shorter one: "AB" over "WXYZ" cannot read as "ABYZ".
    for (size_t i = 0; i < m_textos.size(); ++i)
        std::memset(m_textos[i].get(), 0, static_cast<size_t>(m_capacidades[i]));
    // A reset number is zero in all its bytes, whatever initial value its member was declared
    // with.
    if (m_zerarNumeros)
        for (const numeroGuardado& n : m_numeros)
            std::memset(n.ptr, 0, n.tamanho);
}

int linhaServidor::texto(int capacidade)
{
    // The buffer is a heap block of its own, so the address held in m_destinos stays valid when
    // m_textos grows.
    m_textos.emplace_back(new char[static_cast<size_t>(capacidade)]());
    m_capacidades.push_back(capacidade);
    m_destinos.push_back(::texto(m_textos.back().get(), capacidade));
    // The index counts texts only: in linhaVeiculo two numbers come first, yet placa gets 0.
    return static_cast<int>(m_textos.size()) - 1;
}

QString linhaServidor::t(int i) const
{
    // strnlen stops at the capacity, so a buffer filled to its last byte needs no final zero. The
    // index must come from texto(): -1 would turn into a huge position.
    const char* p = m_textos[static_cast<size_t>(i)].get();
    return QString::fromLatin1(p, static_cast<int>(strnlen(p, static_cast<size_t>(m_capacidades[i]))));
}

QString linhaServidor::tUtf8(int i) const
{
    const char* p = m_textos[static_cast<size_t>(i)].get();
    return QString::fromUtf8(p, static_cast<int>(strnlen(p, static_cast<size_t>(m_capacidades[i]))));
}

void dividirEventoCombinado(const QString& combinado, QString* eventoConf, QString* textoMacro)
{
    // The number must stand alone or be followed by a space: "56 a|b" gives 56 and stays whole,
    // while "56|a" gives 0 and is split into "56" and "a".
    const uint evento = combinado.section(QLatin1Char(' '), 0, 0).toUInt();  // 0 when not a number
    textoMacro->clear();
    if (evento == 56 || evento == 57) {
        *eventoConf = combinado;
        return;
    }
    // A third part is dropped. With an empty first part, as in "|abc", the configured event keeps
    // the whole text and the macro still becomes "abc".
    const QStringList partes = combinado.split(QLatin1Char('|'));
    *eventoConf = partes.at(0).isEmpty() ? combinado : partes.at(0);
    if (partes.size() >= 2)
        *textoMacro = partes.at(1);
}

// ---- rows

linhaCliente::linhaCliente()
{
    numero(clioid);
    nome = texto(512);
    telefone = texto(512);
    endereco = texto(512);
}

linhaAtuador::linhaAtuador()
{
    numero(atuoid);
    descricao = texto(512);
    numero(tipo);
    numero(equipamento);
}

linhaVeiculo::linhaVeiculo(int capacidadeCriacao)
{
    numero(veioid);
    numero(veiclioid);
    placa = texto(512);
    modelo = texto(512);
    cor = texto(512);
    descricao = texto(512);
    for (uint8_t& p : portas)  // panic, block, serial 0 and 1
        numero(p);
    // The twelve sensors arrive in two runs, eight here and four after equipModelo, and fill one
    // array in index order.
    for (int i = 0; i < 8; ++i)
        numero(sensores[i]);
    for (uint8_t& a : atuadores)
        numero(a);
    numero(satelital);
    numero(operacao);
    for (int& n : notas)  // route, notes 1 and 2, descriptions 1 and 2
        n = texto(512);
    frota = texto(512);
    grupo = texto(512);
    numero(equipModelo);
    for (int i = 8; i < 12; ++i)
        numero(sensores[i]);
    numero(cameras);
    numero(equipClasse);
    numero(mpba);
    numero(corIcone);
    criacao = texto(capacidadeCriacao);
    numero(classeNova);
}

// Arguments go by position in the record's order, where the twelve sensors stand together. t()
// copies the texts out, so the record does not depend on the row's buffers.
dadosVeiculo linhaVeiculo::registro() const
{
    const uint8_t* s = sensores;
    const uint8_t* a = atuadores;
    return dadosVeiculo(veioid, veiclioid, t(placa), t(modelo), t(cor), t(descricao), portas[0],
                        portas[1], portas[2], portas[3], s[0], s[1], s[2], s[3], s[4], s[5], s[6],
                        s[7], s[8], s[9], s[10], s[11], a[0], a[1], a[2], a[3], a[4], a[5], a[6],
                        a[7], satelital, operacao, t(notas[0]), t(notas[1]), t(notas[2]),
                        t(notas[3]), t(notas[4]), t(frota), t(grupo), equipModelo, cameras,
                        equipClasse, mpba, corIcone, t(criacao), classeNova, 0);
}

// The reset keeps a vehicle whose row lacks a value, such as a temperature, from taking the
// previous vehicle's.
linhaPosicao::linhaPosicao() : linhaServidor(true)
{
    numero(veioid);
    data = texto(512);
    numero(velocidade);
    numero(ignicao);
    numero(bloqueio);
    numero(bateria);
    numero(latitude);
    numero(longitude);
    estado = texto(512);
    municipio = texto(512);
    rua = texto(512);
    bairro = texto(512);
    pais = texto(512);
    numero(numeroRua);
    numero(satelite);
    numero(memoria);
    porenome = texto(512);
    // Only sensors and actuators 0 to 3 come here; the rest of both follow pontoGraus.
    for (int i = 0; i < 4; ++i)
        numero(sensores[i]);
    for (int i = 0; i < 4; ++i)
        numero(atuadores[i]);
    numero(gps);
    hodometro = texto(512);
    rpm = texto(512);
    temp1 = texto(512);
    temp2 = texto(512);
    numero(pontoCod);
    numero(pontoDist);
    numero(pontoGraus);
    for (int i = 4; i < 12; ++i)
        numero(sensores[i]);
    for (int i = 4; i < 8; ++i)
        numero(atuadores[i]);
    numero(horimetro);
    temp3 = texto(512);
    numero(motorista);
    bateria2 = texto(512);
    gps2 = texto(512);
    for (double& d : digitais)  // temperatures 1 to 3, humidities 1 to 3
        numero(d);
}

// Sensors and actuators arrive as 16 bits and are kept signed.
dadosVeiculo_posicao linhaPosicao::registro() const
{
    // A received 0xFFFF becomes -1 here; pontoCod is made signed in the same way at 32 bits below.
    int16_t s[12], a[8];
    for (int i = 0; i < 12; ++i)
        s[i] = static_cast<int16_t>(sensores[i]);
    for (int i = 0; i < 8; ++i)
        a[i] = static_cast<int16_t>(atuadores[i]);
    const double* d = digitais;
    // The record's order is not the row's: pais comes before estado, horimetro follows hodometro,
    // and gps2 precedes bateria2. Swapped neighbours of the same type would still compile.
    return dadosVeiculo_posicao(
        veioid, t(data), velocidade, ignicao, bloqueio, bateria, latitude, longitude, t(pais),
        t(estado), t(municipio), t(rua), t(bairro), numeroRua, satelite, memoria, t(porenome),
        s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11], a[0], a[1], a[2],
        a[3], a[4], a[5], a[6], a[7], gps, t(hodometro), horimetro, t(rpm), t(temp1), t(temp2),
        t(temp3), static_cast<int32_t>(pontoCod), pontoDist, pontoGraus, motorista, t(gps2),
        t(bateria2), d[0], d[1], d[2], d[3], d[4], d[5]);
}

linhaPontoReferencia::linhaPontoReferencia()
{
    numero(poreoid);
    numero(embarcadoId);
    nome = texto(512);
    descricao = texto(512);
    numero(lat1);
    numero(lon1);
    numero(lat2);
    numero(lon2);
    acao = texto(512);
    numero(embarcado);
    login = texto(512);
    numero(jaFoi);
}

dadosPontoReferencia linhaPontoReferencia::registro() const
{
    return dadosPontoReferencia(poreoid, embarcadoId, t(nome), t(descricao), lat1, lon1, lat2,
                                lon2, t(acao), embarcado, t(login), jaFoi);
}

// The two layouts differ in the middle, so the text indices shift: video is text 6 in a pending
// occurrence and text 4 in a new one. In a new one login and visto stay at -1, which registro()
// tests before reading them.
linhaOcorrencia::linhaOcorrencia(bool pendente)
{
    numero(ocooid);
    numero(veioid);
    combinado = texto(4096);
    evento = texto(4096);
    acao = texto(pendente ? 4096 : 512);
    data = texto(512);
    if (pendente) {
        login = texto(512);
        visto = texto(512);
    }
    numero(eveoid);
    video = texto(512);
    numero(videoStatus);
}

dadosOcorrencia linhaOcorrencia::registro() const
{
    // One received text fills two fields of the record; without a "|" in it the macro is empty.
    QString conf, macro;
    dividirEventoCombinado(t(combinado), &conf, &macro);
    return dadosOcorrencia(ocooid, veioid, conf, t(evento), t(acao), t(data),
                           login < 0 ? QString() : t(login), visto < 0 ? QString() : t(visto),
                           eveoid, macro, t(video), videoStatus);
}

linhaRelatorio::linhaRelatorio()
{
    numero(reloid);
    nome = texto(512);
    parametros = texto(512);
    icone = texto(512);
    numero(tipo);
    numero(menu);
    numero(comando);
    dispositivos = texto(512);
    numero(equipamento);
}

linhaIdioma::linhaIdioma() : linhaServidor(true)
{
    numero(idioid);
    locale = texto(32);
    nome = texto(32);
}

linhaMotorista::linhaMotorista() : linhaServidor(true)
{
    numero(motoid);
    for (int i = 0; i < 6; ++i)
        textos[i] = texto(i == 4 ? 512 : 4096);
    numero(clioid);
    numero(login);
    numero(generico);
    for (int i = 6; i < 9; ++i)
        textos[i] = texto(4096);
}

// Follows the constructor's order: the id, six texts, three numbers in decimal and three texts, 1
// + 6 + 3 + 3 = 13. The caller gets positions without names, so the order is part of the result.
QStringList linhaMotorista::colunas() const
{
    QStringList c{QString::number(motoid)};
    for (int i = 0; i < 6; ++i)
        c << t(textos[i]);
    c << QString::number(clioid) << QString::number(login) << QString::number(generico);
    for (int i = 6; i < 9; ++i)
        c << t(textos[i]);
    return c;
}

// With the reset, a login row lacking visualizacao, comandos or especial gets 0 and not the
// previous login's value.
linhaLogin::linhaLogin() : linhaServidor(true)
{
    numero(logoid);
    login = texto(512);
    nome = texto(512);
    email = texto(512);
    senha = texto(512);
    numero(visualizacao);
    numero(comandos);
    numero(especial);
}

linhaGrupoVeiculos::linhaGrupoVeiculos() : linhaServidor(true)
{
    numero(id);
    // To be read with tUtf8(): t() would turn the two bytes of "ã" into the two characters "Ã£".
    nome = texto(512);
}

// Numbers are not reset here: a row without tipo keeps the previous row's, while its missing texts
// come out empty.
linhaNotificacao::linhaNotificacao()
{
    numero(id);
    numero(tipo);
    descricaoTipo = texto(512);
    mensagem = texto(512);
    data = texto(512);
    conclusao = texto(512);
    login = texto(512);
    placa = texto(512);
}

linhaRota::linhaRota()
{
    numero(rotoid);
    nome = texto(512);
    numero(raio);
    numero(veiculos);
    numero(pontos);
    login = texto(512);
}

linhaArea::linhaArea()
{
    numero(areoid);
    nome = texto(512);
    numero(pontos);
    login = texto(512);
    alteracao = texto(512);
    numero(regra);
    numero(classe);
}

linhaGrupoComando::linhaGrupoComando()
{
    numero(grcooid);
    nome = texto(512);
    // Allocated once with the object and reused from row to row; each read clears all 65536 bytes.
    configuracao = texto(65536);
}

linhaAcaoEmbarcada::linhaAcaoEmbarcada()
{
    numero(acemoid);
    nome = texto(512);
    login = texto(512);
}

linhaLayoutAcaoAvd::linhaLayoutAcaoAvd()
{
    numero(laemoid);
    nome = texto(512);
}

linhaAcaoAvdDetalhe::linhaAcaoAvdDetalhe() : linhaServidor(true)
{
    numero(aemoid);
    nome = texto(512);
    // Registered to hold its place in the row: without it, condicao would be given this value's
    // position.
    numero(naoUsado);
    condicao = texto(512);
    acao = texto(512);
    numero(aemtempo);
}

linhaLayoutGrupoPonto::linhaLayoutGrupoPonto()
{
    numero(lgpoid);
    nome = texto(1024);
}

linhaLayoutTd50::linhaLayoutTd50()
{
    numero(lttdoid);
    nome = texto(512);
    numero(lttdtravado);
}

linhaMenuTd50::linhaMenuTd50()
{
    numero(lttmmttdoid);
    nome = texto(512);
    numero(lttmpos);
    numero(lttmmttdoidprox);
    numero(atalho);
    numero(tipo);
    numero(prox_default);
    numero(enviar);
}

// After the leading laemoid the fields repeat the order of linhaAcaoAvdDetalhe. Both ids are
// reset, so a row missing one shows 0.
linhaLayoutAcaoAvdDetalhe::linhaLayoutAcaoAvdDetalhe() : linhaServidor(true)
{
    numero(laemoid);
    numero(aemoid);
    nome = texto(512);
    numero(naoUsado);
    condicao = texto(512);
    acao = texto(512);
    numero(aemtempo);
}

linhaAcaoAvdAtual::linhaAcaoAvdAtual() : linhaServidor(true)
{
    // The row opens with a text, so primeiro is text 0 and nome is text 1, although aemoid sits
    // between them.
    primeiro = texto(512);
    numero(aemoid);
    nome = texto(512);
}

linhaPontoEmbarcadoAvd::linhaPontoEmbarcadoAvd()
{
    numero(lgpdporeoid);
    nome = texto(512);
}

linhaLayoutTMS3::linhaLayoutTMS3()
{
    numero(ltmsoid);
    nome = texto(512);
    login = texto(512);
}

// The base reset stays off: it would write 0 into inicial, and a missing flag would look like a
// received 0 instead of kSemInicial. proximaLinha() has to run before a row is read, or tmttoid,
// sqmoid and inicial may carry over.
linhaMacroTd50::linhaMacroTd50()
{
    numero(mttdoid);
    nome = texto(512);
    conteudo = texto(65536);
    macro = texto(65536);
    numero(tmttoid);
    numero(sqmoid);
    numero(inicial);
}

linhaEvento::linhaEvento() : linhaServidor(true)
{
    numero(eveoid);
    evento = texto(4096);
    acao = texto(4096);
    login = texto(512);
    fuso = texto(512);
}

// Both ids are reset, so a link lacking one gives 0 rather than pairing with an id from the
// previous row.
linhaEventoVeiculo::linhaEventoVeiculo() : linhaServidor(true)
{
    numero(eveoid);
    numero(veioid);
}
