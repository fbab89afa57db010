/*
 * Builds a simulated fleet from a seed and turns it into the rows the server sends. The
 * constructor makes customers and reference points first, because each vehicle draws one of each,
 * then vehicles with one position apiece, then occurrences. Vehicles and positions are parallel
 * lists in id order, which the lookups by id and the calls that take an index depend on. Random
 * values come from streams with their own state, so the number and order of draws decide the whole
 * fleet: one extra draw changes everything drawn after it on that stream. Later calls move
 * positions and add or remove occurrences, and the answers are built afresh from that state.
 */
#include "simfrota.h"

#include <iterator>

#include "simcodec.h"
#include "simrelogio.h"

using simcodec::construtor;

namespace {
QString textoData(const QDateTime& d) { return simRelogio::texto(d, QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// Terminal families: equipment model, class and a name for the description.
struct familia {
    uint8_t modelo, classe;
    const char* nome;
};
// gerarVeiculo draws among these rows, so adding or reordering them changes the fleet a seed
// gives. A name with two rows, such as "MTC", is drawn twice as often as one with a single row.
const familia familias[] = {
    {0, 0, "MTC"},       {1, 0, "MTC600"},          {8, 0, "MTC550"},
    {13, 0, "MTC700"},   {15, 0, "LMU carga"},      {22, 0, "MSC830"},
    {3, 41, "RVS GSM"},  {2, 103, "Motos"},         {2, 106, "Rondavelia"},
    {18, 107, "Mirabeck Light"}, {10, 116, "Tavrin Caminhoneiro"},
    // Kinds of function menu the families above leave out.
    {0, 24, "MTC"},      {14, 179, "RVS GSM"},      {24, 0, "MSC530"},
    {10, 113, "N2L"},    {8, 108, "Mirabeck Light"},
};

// The devices a vehicle's terminal may carry: outputs and sensors that commands address.
const uint8_t kAtuadores[] = {240, 197, 228, 245, 252, 253, 254, 232, 211, 233};
// Ids are drawn from here without repetition. 0 must stay out of the list, because it marks an
// empty slot in a vehicle.
const uint8_t kSensores[] = {243, 242, 231, 241, 196, 227, 229, 246, 247, 248, 249, 250, 251, 207, 206};
// Serial accessories besides the keyboards: TAVMDT display, TD50 display, TMCD keyboard.
const uint8_t kAcessorios[] = {0, 0, 0, 202, 224, 238};

// Actuator and event-type catalogue: code, text, kind letter, catalogue bits.
struct itemCatalogo {
    uint16_t codigo;
    const char* texto;
    char tipo;
    uint8_t equipamentos;
};
// Each device id a vehicle can draw from the lists above, and each keyboard code given further
// down, has a row here. A new device needs one too, or clients receive a code the catalogue does
// not explain.
const itemCatalogo catalogo[] = {
    {1, "Bloqueio", 'A', 7},           {2, "Sirene", 'A', 7},
    {3, "Pisca-alerta", 'A', 7},       {4, "Trava do baú", 'A', 7},
    {5, "Desengate da carreta", 'A', 3},
    {10, "Porta do motorista", 'S', 7}, {11, "Porta do baú", 'S', 7},
    {12, "Engate da carreta", 'S', 7},  {13, "Botão de pânico", 'S', 7},
    {14, "Ignição", 'S', 7},
    // The multi-sensor entries of the AVD terminals: three sensors each, compared by value.
    {56, "Temperatura", '2', 2},       {57, "Umidade", '2', 2},
    {100, "Velocidade", 'O', 7},       {101, "Entrada em área", 'O', 3},
    {196, "Desengate bitrem", 'S', 3},  {197, "Bloqueio master", 'A', 3},
    {206, "Tampa de combustível", 'S', 3}, {207, "Janelas", 'S', 3},
    {211, "Buzzer 2", 'A', 3},          {227, "Desengate de carreta", 'S', 3},
    {228, "Bloqueio de freio da carreta", 'A', 3}, {229, "Sensor de violação", 'S', 3},
    {231, "Violação de painel", 'S', 3}, {232, "Buzzer", 'A', 3},
    {233, "Pisca", 'A', 3},             {240, "Sirene", 'A', 3},
    {241, "Desengate", 'S', 3},         {242, "Braço articulado de descarga", 'S', 3},
    {243, "Capô", 'S', 3},              {245, "Trava de quinta roda", 'A', 3},
    {246, "Portas", 'S', 3},            {247, "Porta do motorista", 'S', 3},
    {248, "Porta do carona", 'S', 3},   {249, "Baú", 'S', 3},
    {250, "Baú lateral", 'S', 3},       {251, "Baú traseiro", 'S', 3},
    {252, "Trava do baú", 'A', 3},      {253, "Trava do baú lateral", 'A', 3},
    {254, "Trava do baú traseiro", 'A', 3},
    // Parameters an operation start sets on board.
    {502, "Velocidade máxima na operação", '<', 1}, {509, "Saída de bloqueio na operação", 'O', 1},
    {521, "Saída de sirene na operação", 'O', 1},   {530, "Tempo de envio ignição desligada", 'I', 1},
    // One entry or more of every type letter the alert rows know, and the codes they treat
    // apart; the bits say which families' forms offer them (1 classic, 2 AVD, 4 RVS and the
    // product lines).
    {20, "Sensor de porta do baú", 'E', 5},      {21, "Sensor de engate", 'E', 3},
    {30, "Luz de cabine", 'L', 3},               {31, "Sensor de temperatura", 'N', 2},
    {32, "Antena GPS", 'n', 2},                  {33, "Cerca eletrônica", 'c', 5},
    {34, "Rotação do motor", 'R', 2},            {35, "Área central", 'r', 7},
    {36, "Ponto de referência embarcado", 'p', 7},
    {102, "Velocidade máxima", '<', 7},          {103, "Odômetro", 'I', 5},
    {104, "Tensão da bateria", '<', 5},
    {60, "Temperatura do baú", '2', 2},          {61, "Umidade do baú", '2', 2},
    {70, "Interferência de sinal", 'F', 2},      {221, "Temperatura do sensor 1", '<', 2},
    {219, "Reservado", 'E', 7},
    {508, "Mensagem de teclado TD40", 'M', 1},   {510, "Tempo parado", '<', 3},
    {513, "Texto no display", 'A', 1},           {514, "Nome do motorista", 'I', 1},
    {515, "Tempo de Envio de Posições", 'A', 7}, {516, "Horário", '<', 3},
    {517, "Reinicializar equipamento", 'A', 5},  {528, "Intervalo de Posições Satelital", 'A', 3},
    {529, "Limpar memória", 'A', 5},             {531, "Mensagem de teclado TMCD", 'M', 1},
    {534, "Grupo de comandos", 'y', 3},          {536, "Ação embarcada", 'T', 1},
    {537, "Mensagem de teclado TD50", 'M', 2},   {538, "Foto da câmera", 'i', 2},
    {652, "Modo econômico", 'O', 3},             {653, "Modo noturno", 'S', 3},
    {673, "Macro TMS3", 'M', 2},
    // What the embedded-action forms offer besides: validity, connection and communication
    // states of the AVD modules, and the classic family's sensors of kinds N and n.
    {40, "Validade do GPS", 'G', 2},             {41, "Conexão do teclado", 'J', 2},
    {42, "Modo de comunicação", 'H', 2},         {43, "Nível de combustível", 'N', 1},
    {44, "Antena satelital", 'n', 1},            {45, "Saída 1", 'S', 2},
    {46, "Saída 2", 'S', 2},                     {47, "Entrada 1", 'E', 2},
    // The free texts drivers type, the serial accessories and the block output: offered in
    // no alert row.
    {59, "Texto livre:", 'M', 0},
    {202, "Terminal TAVMDT", 'A', 0},         {203, "Teclado TMS3", 'A', 0},
    {224, "Teclado MTC600", 'A', 0},          {234, "Bloqueio", 'A', 0},
    {235, "Teclado TD40", 'A', 0},            {236, "Teclado TD40 sem contra-senha", 'A', 0},
    {238, "Teclado TMCD", 'A', 0},            {239, "Teclado TMCD sem contra-senha", 'A', 0},
};

// Alerts that raise the generated occurrences: alert id, combined text, condition, action.
struct alerta {
    // Not a unique key: 3 and 4 each stand on two rows. It is copied to the occurrence's evento,
    // while the occurrence's own id comes from a counter.
    uint32_t id;
    const char* combinado;
    const char* condicao;
    const char* acao;
};
// Each row is equally likely, so the repeated types 3 and 4 come up twice as often as the others.
const alerta alertas[] = {
    // The first value is the event type the client sorts summaries by: 0 panic, 1 macro,
    // 4 and others plain alerts.
    {0, "13 S 1", "13 S 1", "2 A 1"},
    {4, "10 S 1", "10 S 1", "3 A 1"},
    {4, "100 > 80", "100 > 80", "3 A 1"},
    {3, "12 S 0", "12 S 0", "1 A 1"},
    {1, "56 M 1|Chegada ao cliente", "56 M 1", ""},
    {2, "59 M Carga^entregue,^seguindo^para^a^base.", "59 M Carga^entregue,^seguindo^para^a^base.", ""},
    {3, "56 M 2|Início de viagem", "56 M 2", ""},
    {5, "56 M 3|Parada para refeição", "56 M 3", ""},
    {6, "229 S 1", "229 S 1", "240 A 1"},
    {7, "102 < 90", "102 < 90", ""},
    {8, "56 M 4|Fim de jornada", "56 M 4", ""},
    {9, "13 S 1", "13 S 1", ""},
};

// These lists feed the seeded draws, so adding, removing or reordering an entry changes the names,
// and possibly more, that a seed produces.
const QList<QString> sobrenomes = {
    QStringLiteral("Silva"), QStringLiteral("Souza"), QStringLiteral("Oliveira"),
    QStringLiteral("Pereira"), QStringLiteral("Almeida"), QStringLiteral("Ferreira"),
    QStringLiteral("Rodrigues"), QStringLiteral("Gomes"), QStringLiteral("Barbosa"),
    QStringLiteral("Araújo")};
const QList<QString> nomes = {
    QStringLiteral("José"), QStringLiteral("João"), QStringLiteral("Antônio"),
    QStringLiteral("Francisco"), QStringLiteral("Carlos"), QStringLiteral("Paulo"),
    QStringLiteral("Maria"), QStringLiteral("Ana"), QStringLiteral("Luíza"), QStringLiteral("Márcia")};
const QList<QString> modelos = {
    QStringLiteral("Volvo FH 540"), QStringLiteral("Scania R 450"),
    QStringLiteral("Mercedes-Benz Actros 2651"), QStringLiteral("VW Constellation 24.280"),
    QStringLiteral("Ford Cargo 2429"), QStringLiteral("Fiat Fiorino"), QStringLiteral("Iveco Daily")};
const QList<QString> cores = {QStringLiteral("Branco"), QStringLiteral("Prata"),
                              QStringLiteral("Vermelho"), QStringLiteral("Azul"), QStringLiteral("Preto")};
const QList<QString> ruas = {
    QStringLiteral("Avenida Paulista"), QStringLiteral("Rua Augusta"),
    QStringLiteral("Avenida Brigadeiro Faria Lima"), QStringLiteral("Marginal Tietê"),
    QStringLiteral("Rua da Consolação"), QStringLiteral("Avenida Rebouças"),
    QStringLiteral("Rodovia Anhanguera"), QStringLiteral("Avenida do Estado")};
const QList<QString> bairros = {
    QStringLiteral("Bela Vista"), QStringLiteral("Consolação"), QStringLiteral("Pinheiros"),
    QStringLiteral("Santana"), QStringLiteral("Mooca"), QStringLiteral("Itaim Bibi"),
    QStringLiteral("Lapa"), QStringLiteral("Vila Mariana")};
const QList<QString> lugares = {
    QStringLiteral("Centro de distribuição"), QStringLiteral("Garagem"), QStringLiteral("Posto"),
    QStringLiteral("Cliente"), QStringLiteral("Porto seco"), QStringLiteral("Oficina")};

// São Paulo and its neighbourhood.
constexpr double latMin = -23.75, latMax = -23.45, lonMin = -46.80, lonMax = -46.45;

// Three letters, a digit, a letter and two digits, as in ABC1D23. The last draw is padded, so 7
// becomes "07" and the length stays at seven. Nothing here prevents two vehicles from drawing the
// same plate.
QString placa(simSorteio& s)
{
    QString p;
    for (int i = 0; i < 3; ++i)
        p += QChar('A' + s.ate(26));
    p += QChar('0' + s.ate(10));
    p += QChar('A' + s.ate(26));
    p += QString::number(s.ate(100)).rightJustified(2, '0');
    return p;
}

}

// ---- generator

uint64_t simSorteio::proximo()
{
    // This is the SplitMix64 step: a fixed increment moves the state and the lines below only
    // scramble a copy of it. The sums and products rely on unsigned wraparound, so the same seed
    // gives the same sequence on every platform.
    uint64_t z = (m_estado += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// ate(10) gives 0 to 9. A limit of zero or less returns 0 without drawing, so it does not advance
// the stream.
int simSorteio::ate(int n) { return n <= 0 ? 0 : int(proximo() % uint64_t(n)); }

double simSorteio::entre(double a, double b)
{
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53 for a fraction
    // from 0 up to but not including 1.
    return a + (b - a) * double(proximo() >> 11) / double(1ull << 53);
}

// Each name once: a family with more than one kind of function menu is one choice.
QStringList simFrota::nomesFamilias()
{
    QStringList nomes;
    for (const familia& f : familias)
        nomes << QString::fromLatin1(f.nome);
    // Keeps the first of each name, so the 16 rows become 13 choices in table order.
    nomes.removeDuplicates();
    return nomes;
}

// Devices and keyboards draw from streams of their own, derived from the same seed. Draws added to
// gerarEquipamento or gerarTeclados therefore leave plates, places and occurrences where they
// were.
simFrota::simFrota(int veiculos, uint32_t semente, int ocorrencias, const QDateTime& agora,
                   const QStringList& escolhidas, bool teclados)
    : m_sorteio(semente), m_sorteioEquipamento(uint64_t(semente) ^ 0x65717569706Dull),
      m_sorteioTeclados(uint64_t(semente) ^ 0x7465636C61646Full), m_semente(semente)
{
    QList<int> indices;
    for (int i = 0; i < int(std::size(familias)); ++i) {
        // No chosen names means all families. Otherwise the whole name must match, in any case,
        // and each row with that name is taken: "mtc" selects two rows.
        if (escolhidas.isEmpty() || escolhidas.contains(QString::fromLatin1(familias[i].nome), Qt::CaseInsensitive))
            indices << i;
    }
    // Without a matching family gerarVeiculo would have no row to draw from, so the fleet stays
    // empty instead.
    if (indices.isEmpty())
        veiculos = 0;
    veiculos = qMax(0, veiculos);
    // The lower bounds keep both lists filled before any vehicle draws from them: 100 vehicles get
    // 5 customers and 20 points, and even an empty fleet gets 1 and 5.
    gerarClientes(qBound(1, veiculos / 20, 200));
    gerarPontos(qBound(5, veiculos / 5, 500));
    m_veiculos.reserve(veiculos);
    m_posicoes.reserve(veiculos);
    // Ids run from 1 without gaps, so vehicle n sits at index n - 1 in both lists. veiculo() and
    // posicao() depend on this.
    for (int i = 0; i < veiculos; ++i)
        gerarVeiculo(uint32_t(i + 1), agora, indices, teclados);
    // Every third vehicle has its customer's first driver logged on (see respostaMotoristas).
    const int motoristas = quantidadeMotoristas();
    // Touches ids 1, 4, 7 and so on. Customer n has index n - 1, which is also the index of its
    // first driver, because respostaMotoristas hands drivers out to customers in turn.
    for (int i = 0; i < m_veiculos.size(); i += 3) {
        const int cliente = int(m_veiculos[i].cliente) - 1;
        if (cliente >= 0 && cliente < motoristas)
            m_posicoes[i].motorista = loginMotorista(cliente);
    }
    // Dates fall at random within the last six hours while ids rise in list order, so the list is
    // sorted by id and not by time.
    for (int i = 0; i < ocorrencias && !m_veiculos.isEmpty(); ++i) {
        const simVeiculo& v = m_veiculos[m_sorteio.ate(m_veiculos.size())];
        m_ocorrencias.append(ocorrencia(v, agora.addSecs(-m_sorteio.ate(6 * 3600))));
    }
}

void simFrota::gerarClientes(int n)
{
    for (int i = 0; i < n; ++i) {
        simCliente c;
        c.id = uint32_t(i + 1);
        // The id in the name keeps two customers with the same surname apart.
        c.nome = QStringLiteral("Transportes %1 %2 Ltda").arg(m_sorteio.um(sobrenomes), QString::number(c.id));
        c.telefone = QStringLiteral("(11) 9%1-%2")
                         .arg(1000 + m_sorteio.ate(9000))
                         .arg(1000 + m_sorteio.ate(9000));
        c.endereco = QStringLiteral("%1, %2 - São Paulo/SP").arg(m_sorteio.um(ruas)).arg(1 + m_sorteio.ate(3000));
        m_clientes.append(c);
    }
}

void simFrota::gerarPontos(int n)
{
    for (int i = 0; i < n; ++i) {
        simPontoReferencia p;
        p.id = uint32_t(i + 1);
        p.nome = QStringLiteral("%1 %2").arg(m_sorteio.um(lugares)).arg(p.id);
        p.descricao = m_sorteio.um(ruas);
        p.lat1 = m_sorteio.entre(latMin, latMax);
        p.lon1 = m_sorteio.entre(lonMin, lonMax);
        // Latitude falls towards the south and longitude rises towards the east, so the first
        // corner is the north-west one and the second lies about 200 m away on each axis.
        p.lat2 = p.lat1 - 0.002;
        p.lon2 = p.lon1 + 0.002;
        p.embarcado = p.id % 3 == 0;  // a third can be told to the terminals
        m_pontos.append(p);
    }
}

void simFrota::gerarVeiculo(uint32_t id, const QDateTime& agora, const QList<int>& escolhidas, bool teclados)
{
    const familia& f = familias[escolhidas[m_sorteio.ate(escolhidas.size())]];
    simVeiculo v;
    v.id = id;
    v.cliente = m_clientes[m_sorteio.ate(m_clientes.size())].id;
    v.placa = placa(m_sorteio);
    v.modelo = m_sorteio.um(modelos);
    v.cor = m_sorteio.um(cores);
    v.descricao = QStringLiteral("%1 %2").arg(QString::fromLatin1(f.nome), v.placa);
    v.frota = QStringLiteral("Frota %1").arg(1 + m_sorteio.ate(5));
    v.grupo = QStringLiteral("Grupo %1").arg(QChar('A' + m_sorteio.ate(4)));
    // From 30 to 1029 days before the start.
    v.criacao = textoData(agora.addDays(-30 - m_sorteio.ate(1000)));
    v.equipModelo = f.modelo;
    v.equipClasse = f.classe;
    v.equipClasseNova = f.classe;
    // Half the model 22 terminals are of the classes that carry embeddable routes (no draw, so
    // the rest of the fleet stays as it was).
    static const uint8_t classesRota[] = {135, 142, 143, 144, 145, 161, 172, 173};
    // Goes through the classes in turn by id: vehicle 2 gets 142, vehicle 4 gets 143, and vehicle
    // 16 is back at 135.
    if (f.modelo == 22 && id % 2 == 0)
        v.equipClasse = v.equipClasseNova = classesRota[(id / 2) % 8];
    // Drawn even when keyboards are off, so that switch does not shift the draws that follow. One
    // vehicle in ten gets 235 and one in ten 203 here; gerarTeclados may change either.
    const int acessorio = m_sorteio.ate(10);
    if (teclados)
        v.serial0 = acessorio == 0 ? 235 : acessorio == 1 ? 203 : 0; // TD40 or TMS3 keyboard
    v.cameras = uint8_t(m_sorteio.ate(3));
    v.corIcone = uint8_t(m_sorteio.ate(11));

    simPosicao p;
    p.veiculo = id;
    p.data = agora.addSecs(-m_sorteio.ate(2 * 3600));
    p.latitude = m_sorteio.entre(latMin, latMax);
    p.longitude = m_sorteio.entre(lonMin, lonMax);
    // On for three vehicles in four. The speed is drawn only with the ignition on, so a vehicle
    // that is off stands at 0.
    p.ignicao = uint8_t(m_sorteio.ate(4) != 0);
    p.velocidade = p.ignicao ? uint8_t(m_sorteio.ate(100)) : 0;
    p.bateria = 1;
    p.satelites = uint8_t(4 + m_sorteio.ate(9));
    p.municipio = QStringLiteral("São Paulo");
    p.rua = m_sorteio.um(ruas);
    p.bairro = m_sorteio.um(bairros);
    p.numero = uint16_t(1 + m_sorteio.ate(3000));
    p.hodometro = uint32_t(10000 + m_sorteio.ate(500000));
    // Point and distance are drawn apart from the coordinates, so the distance is not the real one
    // between the position and the point.
    const simPontoReferencia& ponto = m_pontos[m_sorteio.ate(m_pontos.size())];
    p.pontoReferencia = ponto.nome;
    p.pontoCodigo = ponto.id;
    p.pontoDistancia = uint32_t(m_sorteio.ate(5000));
    // Runs once the position is filled, since it overwrites speed, ignition and time on some
    // vehicles. gerarTeclados comes second because it reads the devices chosen here. Both must
    // precede the appends, which store copies.
    gerarEquipamento(v, p, agora);
    gerarTeclados(v, p);
    m_veiculos.append(v);
    m_posicoes.append(p);
}

// Block, devices, accessories, satellite and operation flags; some positions a few seconds
// or minutes old at 5 or 6 km/h, around what a block command tells apart.
void simFrota::gerarEquipamento(simVeiculo& v, simPosicao& p, const QDateTime& agora)
{
    simSorteio& s = m_sorteioEquipamento;
    v.portaBloqueio = uint8_t(s.ate(10) < 7);
    v.mpba = uint8_t(s.ate(10) < 3);
    v.satelital = uint8_t(s.ate(10) < 2);
    v.operacao = uint8_t(s.ate(10) < 2);
    // Half the table is 0, so about half the vehicles carry no serial accessory at this stage.
    v.serial1 = kAcessorios[s.ate(int(std::size(kAcessorios)))];
    // Takes each id out of a local copy as it is drawn, so a vehicle never carries the same device
    // twice. It fills the first slots and leaves the rest alone; quantos must not exceed n, or the
    // copy runs out.
    auto escolher = [&s](const uint8_t* ids, int n, int quantos, uint8_t* destino) {
        QList<uint8_t> livres(ids, ids + n);
        for (int i = 0; i < quantos; ++i)
            destino[i] = livres.takeAt(s.ate(livres.size()));
    };
    // 0 means an empty slot. gerarTeclados and the rows depend on that for the slots the draws
    // below leave unfilled.
    v.atuadores.fill(0);
    v.sensores.fill(0);
    escolher(kAtuadores, int(std::size(kAtuadores)), s.ate(kMaxAtuadores + 1), v.atuadores.data());
    escolher(kSensores, int(std::size(kSensores)), s.ate(kMaxSensores + 1), v.sensores.data());
    // Three vehicles in ten get a fixed case: 5 km/h a minute ago, 6 km/h a minute ago, or 6 km/h
    // between 301 and 900 seconds ago, just past five minutes. The others keep what gerarVeiculo
    // drew.
    switch (s.ate(10)) {
    case 0: p.velocidade = 5; p.ignicao = 1; p.data = agora.addSecs(-60); break;
    case 1: p.velocidade = 6; p.ignicao = 1; p.data = agora.addSecs(-60); break;
    case 2: p.velocidade = 6; p.ignicao = 1; p.data = agora.addSecs(-301 - s.ate(600)); break;
    default: break;
    }
}

// Every keyboard family, the classes without a keyboard, and what the last position reads of
// the vehicle's devices and digital sensors.
void simFrota::gerarTeclados(simVeiculo& v, simPosicao& p)
{
    simSorteio& s = m_sorteioTeclados;
    // Spreads the single code 235 over four keyboard codes with equal chance. The satellite rule
    // that follows therefore sees only the quarter that stayed 235.
    if (v.serial0 == 235) {
        const uint8_t teclados[] = {235, 236, 238, 239};
        v.serial0 = teclados[s.ate(4)];
    }
    // A third of the TD40 keyboards sit on satellite AVL terminals (no draw: the rest of the
    // fleet stays as it was).
    if (v.serial0 == 235 && v.id % 3 == 0)
        v.satelital = 1;
    if (v.equipModelo == 10 && s.ate(2) == 0)
        v.serial0 = 203;
    // Replaces whatever accessory gerarEquipamento drew, so this has to run after it.
    if (v.equipModelo == 22 && s.ate(2) == 0)
        v.serial1 = 224;
    // Both class fields change together, as in gerarVeiculo, so the vehicle row reports one class
    // in its two places.
    if (v.equipClasse == 41 && s.ate(3) == 0)
        v.equipClasse = v.equipClasseNova = 47;
    if (v.equipClasse == 106 && s.ate(3) == 0)
        v.equipClasse = v.equipClasseNova = 162;
    // A reading is the sensor's id, its negative or 0, each a third of the time: sensor 243 reads
    // 243, -243 or 0. Ids go above 127, hence the 16-bit signed type. Empty slots read 0 and use
    // no draw.
    for (size_t i = 0; i < v.sensores.size(); ++i) {
        const int c = v.sensores[i];
        p.estadosSensores[i] = int16_t(c == 0 ? 0 : s.ate(3) == 0 ? 0 : s.ate(2) == 0 ? c : -c);
    }
    // Unlike a sensor, a fitted actuator never reads 0 here: it is its id or the negative of it,
    // at even odds.
    for (size_t i = 0; i < v.atuadores.size(); ++i) {
        const int c = v.atuadores[i];
        p.estadosAtuadores[i] = int16_t(c == 0 ? 0 : s.ate(2) == 0 ? c : -c);
    }
    if (s.ate(3) == 0) {
        p.digitais[0] = double(s.ate(1200) - 200) / 10;  // a cold box: -20.0 to 99.9
        p.digitais[3] = double(100 + s.ate(900)) / 10;   // 10.0 to 99.9 %
    }
}

// Builds the occurrence and uses up an id, but does not store it: the callers append it to
// m_ocorrencias. The alert is drawn without regard to the devices the vehicle carries.
simOcorrencia simFrota::ocorrencia(const simVeiculo& v, const QDateTime& quando)
{
    const alerta& a = alertas[m_sorteio.ate(int(std::size(alertas)))];
    simOcorrencia o;
    o.id = m_proximaOcorrencia++;
    o.veiculo = v.id;
    o.evento = a.id;
    o.combinado = QString::fromUtf8(a.combinado);
    o.condicao = QString::fromUtf8(a.condicao);
    o.acao = QString::fromUtf8(a.acao);
    o.data = quando;
    // Every other alert of a vehicle with cameras carries a video, in each of its states.
    if (v.cameras > 0 && o.id % 2 == 0) {
        o.video = QString::number(o.id);
        // Only even ids get here, so half the id steps by one and the state runs through 1 to 5:
        // id 2 gives 2, id 8 gives 5, id 10 gives 1.
        o.videoStatus = uint32_t(1 + (o.id / 2) % 5);
        m_videos->registrar(o.video);
    }
    return o;
}

// Takes an index into the lists, not a vehicle id, and changes the stored position, so later
// answers show the move as well.
const simPosicao& simFrota::mover(int indice, const QDateTime& agora)
{
    simPosicao& p = m_posicoes[indice];
    p.data = agora;
    p.ignicao = uint8_t(m_sorteio.ate(10) != 0);
    p.velocidade = p.ignicao ? uint8_t(m_sorteio.ate(110)) : 0;
    // The largest shift per axis in degrees: 0.002 at 100 km/h, none at rest. The clamp below
    // keeps the vehicle inside the simulated area however often it moves.
    const double passo = 0.00002 * p.velocidade;
    p.latitude = qBound(latMin, p.latitude + m_sorteio.entre(-passo, passo), latMax);
    p.longitude = qBound(lonMin, p.longitude + m_sorteio.entre(-passo, passo), lonMax);
    // Whole division: 99 km/h adds 9, and anything under 10 adds nothing.
    p.hodometro += p.velocidade / 10;
    return p;
}

simOcorrencia* simFrota::ocorrencia(uint64_t id)
{
    // The pointer leads into the list itself, so the caller can change the occurrence in place. Do
    // not keep it across novaOcorrencia or removerOcorrencia, which may move or drop elements.
    for (simOcorrencia& o : m_ocorrencias)
        if (o.id == id)
            return &o;
    return nullptr;
}

void simFrota::removerOcorrencia(uint64_t id)
{
    // Stepping back after a removal makes the loop look at the element that slid into the gap. An
    // unknown id changes nothing.
    for (int i = 0; i < m_ocorrencias.size(); ++i)
        if (m_ocorrencias[i].id == id)
            m_ocorrencias.removeAt(i--);
}

const simVeiculo* simFrota::veiculo(uint32_t id) const
{
    // Goes straight to the slot instead of searching, which works because ids follow list order.
    // Id 0 yields null.
    return id >= 1 && int(id) <= m_veiculos.size() && m_veiculos[int(id) - 1].id == id ? &m_veiculos[int(id) - 1]
                                                                                          : nullptr;
}

const simPosicao* simFrota::posicao(uint32_t veiculo) const
{
    // Same scheme as veiculo(), on the parallel list. The pointer shows the stored position, so a
    // later mover() changes what it points to.
    return veiculo >= 1 && int(veiculo) <= m_posicoes.size() && m_posicoes[int(veiculo) - 1].veiculo == veiculo
               ? &m_posicoes[int(veiculo) - 1]
               : nullptr;
}

simOcorrencia simFrota::novaOcorrencia(int indice, const QDateTime& agora)
{
    const simOcorrencia o = ocorrencia(m_veiculos[indice], agora);
    m_ocorrencias.append(o);
    constexpr int guardadas = 5000; // a long event stream keeps only the newest ones
    // New occurrences go to the end, so the surplus at the front is the oldest: at 5001 one is
    // dropped. The returned copy does not depend on the list.
    if (m_ocorrencias.size() > guardadas)
        m_ocorrencias.erase(m_ocorrencias.begin(), m_ocorrencias.begin() + (m_ocorrencias.size() - guardadas));
    return o;
}

// ---- rows

QByteArray simFrota::linhaVeiculo(const simVeiculo& v)
{
    // The receiver reads fields by position, so the order and width of each one is the format.
    // Empty device slots are sent as 0 to keep the later fields in place.
    construtor c;
    c.u32(v.id).u32(v.cliente).texto(v.placa).texto(v.modelo).texto(v.cor).texto(v.descricao);
    c.u8(4).u8(v.portaBloqueio).u8(v.serial0).u8(v.serial1);  // panic port, block port, serial ports
    for (int i = 0; i < 8; ++i)
        c.u8(v.sensores[size_t(i)]);
    for (uint8_t a : v.atuadores)
        c.u8(a);
    c.u8(v.satelital).u8(v.operacao);
    c.texto(QString()).texto(QString()).texto(QString()).texto(QString()).texto(QString()); // route, notes
    c.texto(v.frota).texto(v.grupo).u8(v.equipModelo);
    // The remaining four of the twelve sensors come only here, after the equipment model. The two
    // loops have to be changed together.
    for (int i = 8; i < 12; ++i)
        c.u8(v.sensores[size_t(i)]);
    c.u8(v.cameras).u8(v.equipClasse).u8(v.mpba).u8(v.corIcone).texto(v.criacao).u32(v.equipClasseNova);
    return c.bytes();
}

QByteArray simFrota::linhaPosicao(const simPosicao& p)
{
    // As in linhaVeiculo, the order is the format. Readings are split here too: the first four
    // sensors and actuators go out early, the others after the reference point.
    construtor c;
    c.u32(p.veiculo).texto(textoData(p.data)).u8(p.velocidade).u8(p.ignicao).u8(p.bloqueio).u8(p.bateria);
    c.f64(p.latitude).f64(p.longitude);
    c.texto(QStringLiteral("SP")).texto(p.municipio).texto(p.rua).texto(p.bairro).texto(QStringLiteral("Brasil"));
    c.u16(p.numero).u8(p.satelites).u8(0).texto(p.pontoReferencia);
    // The cast keeps the bit pattern of a negative reading: -243 goes out as 65293 and is -243
    // again when read as signed 16 bits.
    for (int i = 0; i < 4; ++i)
        c.u16(uint16_t(p.estadosSensores[size_t(i)]));   // sensors 1-4
    for (int i = 0; i < 4; ++i)
        c.u16(uint16_t(p.estadosAtuadores[size_t(i)]));  // actuators 1-4
    c.u8(1);                                            // gps
    // Both go out as text. The second follows the speed, so 80 km/h gives 2300, and is 0 with the
    // ignition off.
    c.texto(QString::number(p.hodometro)).texto(QString::number(p.ignicao ? 1500 + p.velocidade * 10 : 0));
    c.texto(QString()).texto(QString());                // temperatures 1, 2
    c.u32(p.pontoCodigo).u32(p.pontoDistancia).u16(0);
    for (int i = 4; i < 12; ++i)
        c.u16(uint16_t(p.estadosSensores[size_t(i)]));   // sensors 5-12
    for (int i = 4; i < 8; ++i)
        c.u16(uint16_t(p.estadosAtuadores[size_t(i)]));  // actuators 5-8
    // Battery voltage and GPS state texts: one terminal in twenty does not report them.
    const bool semLeitura = p.veiculo % 20 == 7;
    c.u32(p.hodometro / 50).texto(QString()).u32(p.motorista);
    // Taken from the vehicle id and not drawn, so a vehicle reports the same value each time: 11.8
    // to 12.9, with vehicle 5 at 12.3. Vehicles 7, 27, 47 and so on send "n/d".
    c.texto(semLeitura ? QStringLiteral("n/d") : QString::number(11.8 + (p.veiculo % 12) / 10.0, 'f', 1));
    c.texto(semLeitura ? QStringLiteral("n/d") : QStringLiteral("1"));
    for (double d : p.digitais)
        c.f64(d);                                       // digital temperatures and humidities
    return c.bytes();
}

QByteArray simFrota::eventoOcorrencia(const simOcorrencia& o)
{
    // Close to a row of respostaOcorrencias but not the same: this one leaves out the login and
    // the time seen, which the list puts between the date and the event type.
    return construtor()
        .i64(int64_t(o.id)).u32(o.veiculo).texto(o.combinado).texto(o.condicao).texto(o.acao)
        .texto(textoData(o.data)).u32(o.evento).texto(o.video).u32(o.videoStatus)
        .bytes();
}

// ---- answers

QByteArray simFrota::respostaClientes() const
{
    QList<QByteArray> linhas;
    for (const simCliente& c : m_clientes)
        linhas << construtor().u32(c.id).texto(c.nome).texto(c.telefone).texto(c.endereco).bytes();
    return simcodec::respostaArrays(linhas);
}

QByteArray simFrota::respostaAtuadores() const
{
    QList<QByteArray> linhas;
    // The kind letter travels as one byte holding its character code, so 'A' is sent as 65.
    for (const itemCatalogo& i : catalogo)
        linhas << construtor().u16(i.codigo).texto(QString::fromUtf8(i.texto)).u8(uint8_t(i.tipo)).u8(i.equipamentos).bytes();
    return simcodec::respostaArrays(linhas);
}

int simFrota::tamanhoCatalogo() { return int(std::size(catalogo)); }

QByteArray simFrota::respostaVeiculos() const
{
    QList<QByteArray> linhas;
    for (const simVeiculo& v : m_veiculos)
        linhas << linhaVeiculo(v);
    return simcodec::respostaArrays(linhas);
}

QByteArray simFrota::respostaPosicoes() const
{
    QList<QByteArray> linhas;
    for (const simPosicao& p : m_posicoes)
        linhas << linhaPosicao(p);
    return simcodec::respostaArrays(linhas);
}

QByteArray simFrota::respostaPontos() const
{
    QList<QByteArray> linhas;
    // The id and the embarcado flag each go out twice, in separate fields of the row.
    for (const simPontoReferencia& p : m_pontos)
        linhas << construtor()
                      .u32(p.id).u32(p.id).texto(p.nome).texto(p.descricao)
                      .f64(p.lat1).f64(p.lon1).f64(p.lat2).f64(p.lon2)
                      .texto(QString()).u8(p.embarcado).texto(QString()).u8(p.embarcado)
                      .bytes();
    return simcodec::respostaArrays(linhas);
}

QByteArray simFrota::respostaOcorrencias(uint32_t veiculo) const
{
    QList<QByteArray> linhas;
    for (const simOcorrencia& o : m_ocorrencias) {
        // Vehicle 0 stands for the whole fleet, which works because ids start at 1.
        if (veiculo != 0 && o.veiculo != veiculo)
            continue;
        // An occurrence nobody has seen has no valid time, so that field goes out as an empty
        // text.
        linhas << construtor()
                      .u64(o.id).u32(o.veiculo).texto(o.combinado).texto(o.condicao).texto(o.acao)
                      .texto(textoData(o.data)).texto(o.login)
                      .texto(o.visto.isValid() ? textoData(o.visto) : QString())
                      .u32(o.evento).texto(o.video).u32(o.videoStatus)
                      .bytes();
    }
    return simcodec::respostaArrays(linhas);
}

QString simFrota::nomeMotorista(uint32_t login) const
{
    // Turns the login back into the driver's index by subtracting the first login. Anything
    // outside the range yields an empty name.
    const int alvo = int(login) - int(loginMotorista(0));
    if (alvo < 0 || alvo >= quantidadeMotoristas())
        return QString();
    simSorteio s(uint64_t(m_semente) ^ 0x6D6F746Full);  // the stream of respostaMotoristas
    QString nome;
    // Names are not stored, so the stream is replayed from the first driver up to the one wanted.
    // The three draws thrown away stand for the document number respostaMotoristas draws after
    // each name. If the draws in one method change, the other must follow, or the names stop
    // matching.
    for (int i = 0; i <= alvo; ++i) {
        nome = s.um(nomes) + ' ' + s.um(sobrenomes);
        s.ate(900), s.ate(900), s.ate(900);
    }
    return nome;
}

QByteArray simFrota::respostaMotoristas() const
{
    QList<QByteArray> linhas;
    const int n = quantidadeMotoristas();
    simSorteio s(uint64_t(m_semente) ^ 0x6D6F746Full); // its own stream: answers stay repeatable
    for (int i = 0; i < n; ++i) {
        const uint32_t id = uint32_t(i + 1);
        // Drivers go to customers in turn: with 5 customers, the sixth driver belongs to customer
        // 1 again. qMax keeps the remainder from dividing by zero when there are no customers.
        linhas << construtor()
                      .u32(id).texto(s.um(nomes) + ' ' + s.um(sobrenomes)).texto(QStringLiteral("E"))
                      .texto(QStringLiteral("2020-03-01")).texto(QStringLiteral("Motorista"))
                      .texto(QStringLiteral("Próprio")).texto(QStringLiteral("Matriz"))
                      .u32(m_clientes.value(i % qMax(1, int(m_clientes.size()))).id).u32(loginMotorista(i)).u8(0)
                      .texto(QString()).texto(QStringLiteral("CPF"))
                      .texto(QStringLiteral("%1.%2.%3-00").arg(100 + s.ate(900)).arg(100 + s.ate(900)).arg(100 + s.ate(900)))
                      .bytes();
    }
    // This answer counts its arrays in 32 bits.
    const QByteArray corpo = simcodec::respostaArrays(linhas);
    // Widens the one-byte count at the front to 32 bits and leaves the rest of the body as it is.
    return simcodec::u32(uint8_t(corpo[0])) + corpo.mid(1);
}

QByteArray simFrota::respostaIdiomas() const
{
    return simcodec::respostaArrays({
        construtor().u16(2).texto(QStringLiteral("pt_BR")).texto(QStringLiteral("Português (Brasil)")).bytes(),
        construtor().u16(3).texto(QStringLiteral("es_AR")).texto(QStringLiteral("Español (Argentina)")).bytes(),
        construtor().u16(4).texto(QStringLiteral("en_GB")).texto(QStringLiteral("English (UK)")).bytes(),
    });
}

// ---- lists loaded after the login

QByteArray simFrota::respostaGruposComando()
{
    return simcodec::respostaArrays({
        construtor().u32(5).texto(QStringLiteral("Bloqueio noturno")).texto(QStringLiteral("533 y 1 509 O 0 536 84 8")).bytes(),
        construtor().u32(9).texto(QStringLiteral("Liberação")).texto(QStringLiteral("533 y 0 521 O 1")).bytes(),
    });
}

QByteArray simFrota::respostaMensagensTeclado(const QStringList& textos)
{
    // Each text ends in a zero byte. The number sent in front is the size of the block in bytes,
    // terminators included, not the number of texts; an empty list sends 0 and no block.
    QByteArray bloco;
    for (const QString& t : textos)
        bloco += simcodec::texto(t) + '\0';
    return construtor().u32(uint32_t(bloco.size())).bytes() + bloco;
}

QStringList simFrota::mensagensTD40()
{
    return {QStringLiteral("Parada para almoço"), QStringLiteral("Pneu furado"), QStringLiteral("Chegada ao cliente")};
}

QStringList simFrota::mensagensTMCD() { return {QStringLiteral("Carga entregue"), QStringLiteral("Aguardando descarga")}; }

void simFrota::definirCorIcone(uint32_t veiculo, uint8_t cor)
{
    // Changes the stored vehicle, so the next vehicle list carries the new colour. An unknown id
    // is ignored.
    for (simVeiculo& v : m_veiculos)
        if (v.id == veiculo)
            v.corIcone = cor;
}
