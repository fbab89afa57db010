// Onboard alerts: the condition and action strings of the classic and AVD grammars and the
// rows they are composed from, the AVD rule row, the wait box, the store's alert reads, the
// answers the hub and the dispatcher apply, and the classic alert form itself in the main
// window against the simulator (the other families' forms: test_alertasfamilias).
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollArea>
#include <QPushButton>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <QValidator>
#include <QSignalSpy>
#include <QtTest>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "baseteste.h"
#include "janelasim.h"
#include "ocioso.h"
#include "core/cliconf.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "platform/configuracoes.h"
#include "sessaosim.h"
#include "sessaoteste.h"
#include "simcodec.h"
#include "simfrota.h"
#include "simservidor.h"
#include "store/dadosatuador.h"
#include "store/dadosevento.h"
#include "store/dadospontoreferencia.h"
#include "ui/common/combomedido.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/embarqueaguarde.h"
#include "ui/alerts/frmcadevento.h"
#include "ui/alerts/leitorveiculosalerta.h"
#include "ui/alerts/modelolistaveiculos.h"
#include "ui/alerts/sframeeventoitem.h"
#include "ui/alerts/sframeeventoitemacaoavd.h"
#include "ui/alerts/sframeeventoitemavd.h"
#include "ui/alerts/textoalerta.h"
#include "ui/main/frmlogin.h"
#include "ui/main/frmmain.h"

using simcodec::construtor;
using textoAlerta::gramatica;

namespace {

// The form's alert list and association requests answered, as the connection and the
// dispatcher would: each request takes its ticket and its answer names it.
void associacoesRecebidas(frmCadEvento& f, cliConf& conf)
{
    // Both tickets are locals that the two lambdas below fill by reference. The connections are
    // direct, since form and test share a thread, so the values are in place as soon as show() has
    // emitted its requests. A request that is not emitted would leave its ticket at 0.
    uint16_t ticket = 0, eventos = 0;
    const auto pedido = QObject::connect(&f, &frmCadEvento::getAssociacaoEventoVeiculo, &f,
                                         [&](QObject* quem) { ticket = conf.novoComando(18, {}, quem); });
    const auto lista = QObject::connect(&f, &frmCadEvento::getEventosEntidade, &f,
                                        [&](QObject* quem) { eventos = conf.novoComando(21, {}, quem); });
    // Showing the form is what makes it ask for its lists, so the two connections have to exist
    // before this call.
    f.show();
    // The lambdas refer to locals of this function. Left connected, they would write into a dead
    // stack frame on a later request, and listaLongaEmFatias() does call this helper twice on the
    // same form.
    QObject::disconnect(pedido);
    QObject::disconnect(lista);
    emit conf.getEventosEntidadeOk(eventos);  // the alerts as the store holds them
    f.getAssociacaoEventoVeiculoOk(ticket);
}

// Runs one fixture statement and ends the whole run through qFatal() when it fails. A QVERIFY here
// would leave just this helper, and the calling test would go on with a half-made store.
void sql(const QString& s)
{
    if (!baseTeste::executar(s))
        qFatal("%s", qPrintable(s));
}

// A catalogue of every letter the classic rows know, the lists they offer, and a customer.
void catalogo(cliConf& c)
{
    // The mask is a set of bits: 1 for the classic rows, 2 for the AVD ones, 4 for RVS. The value
    // 5 of code 529 is 1 + 4, so a read for either 1 or 4 finds it, while code 200 with mask 4
    // stays out of the classic rows. The letter decides what a row offers for the entry.
    const struct { uint16_t codigo; const char* texto; char letra; uint8_t mascara; } itens[] = {
        {1, "Bloqueio", 'A', 1},        {14, "Ignição", 'S', 1},
        {35, "Área", 'r', 1},           {36, "Ponto embarcado", 'p', 1},
        {100, "Sensor de porta", 'E', 1}, {102, "Velocidade", '<', 1},
        {200, "Só RVS", 'E', 4},        {508, "Mensagem TD40", 'M', 1},
        {510, "Tempo parado", '<', 1},  {513, "Texto no display", 'A', 1},
        {515, "Tempo de Envio de Posições", 'A', 1}, {516, "Horário", '<', 1},
        {528, "Intervalo de Posições Satelital", 'A', 1}, {529, "Limpar memória", 'A', 5},
        {534, "Grupo de comandos", 'y', 1}, {536, "Ação embarcada", 'T', 1},
        {538, "Foto", 'i', 1},          {652, "Modo econômico", 'O', 1},
        {673, "Macro TMS3", 'M', 1},
    };
    for (const auto& i : itens)
        c.insAtuador(dadosAtuador(i.codigo, QString::fromUtf8(i.texto), uint8_t(i.letra), i.mascara));
    // The names carry a space and a comma because items are split on spaces and their fields on
    // commas. "Zona, norte" with id 11 travels as "Zona,^norte,11": spaces become carets and the
    // id follows the last comma.
    c.insArea(10, QStringLiteral("Pátio central"), 4, QString(), QString(), 0, 0);
    c.insArea(11, QStringLiteral("Zona, norte"), 4, QString(), QString(), 0, 0);
    // The second argument is the number written in the items, as in "4,Doca,^4". The last one
    // tells whether the point went to a device: the 1 here makes "Doca, 4" an offered entry, and
    // the 0 of the next point keeps that one out of the lists.
    c.insPontoReferencia(dadosPontoReferencia(1, 4, QStringLiteral("Doca, 4"), QString(), 0, 0, 0, 0, QString(), 1, QString(), 1));
    c.insPontoReferencia(dadosPontoReferencia(2, 5, QStringLiteral("Nunca embarcado"), QString(), 0, 0, 0, 0, QString(), 1, QString(), 0));
    // The second column separates the keyboard messages of the two grammars: 0 here for the
    // classic rows, 2 in catalogoAvd(). They go in as "Pneu furado", "Chegada", while the rows are
    // expected to offer "Chegada" first, so the order comes from the read and not from the
    // insertion.
    sql(QStringLiteral("insert into mensagem_teclado values ('Pneu furado', 0), ('Chegada', 0)"));
    c.insGrupoComando(5, QStringLiteral("Bloqueio noturno"), QString());
    c.insAcaoEmbarcada(7, QStringLiteral("Corte"), QString());
    c.inserirLayoutMacroTMS3(12, QStringLiteral("Portas"), QStringLiteral("teste"));
    // The two keys of layout 12 differ in both middle numbers, so a swap would show: the second
    // one composes as "12&3&4&Abrir^porta". The text is stored with its caret and offered as
    // "Abrir porta".
    c.inserirDetalheMacroTMS3(12, 1, 1, QStringLiteral("Fechar"));
    c.inserirDetalheMacroTMS3(12, 3, 4, QStringLiteral("Abrir^porta"));
    // As their answers would have left them: read in this session.
    for (uint16_t lista : {41, 79, 88, 113, 129, 353, 354, 410})
        c.setListaLida(lista);
}

// The AVD entries (mask 2): every letter its rows know, the codes they treat apart, and the
// lists they offer. Codes 56 and 57 come once per sensor, as the AVD form lists them.
void catalogoAvd(cliConf& c)
{
    // The letter matters more than the code here: R, r, p, 2, F, n, c, L, N and the others each
    // lead the AVD row to another set of operators or value rules. Codes 534 and 540 share the
    // letter y and 513 and 515 the letter A, yet some of these codes are handled apart from their
    // letter.
    const struct { uint16_t codigo; const char* texto; char letra; } itens[] = {
        {100, "Porta", 'E'},       {101, "Ignição", 'S'},      {102, "Velocidade", '<'},
        {34, "Rotação", 'R'},      {35, "Área", 'r'},           {36, "Ponto", 'p'},
        {56, "Temperatura", '2'},  {57, "Umidade", '2'},        {60, "Tensão", '2'},
        {70, "Jamming", 'F'},      {71, "Antena", 'n'},         {72, "Cerca", 'c'},
        {73, "Luz", 'L'},          {74, "Sensor N", 'N'},       {221, "Temperatura 1", '<'},
        {245, "Modo espera", 'O'}, {510, "Tempo parado", '<'},  {513, "Texto", 'A'},
        {515, "Tempo de Envio de Posições", 'A'}, {516, "Horário", '<'},
        {534, "Grupo de comandos", 'y'}, {536, "Ação embarcada", 'T'},
        {537, "Mensagem TD50", 'M'}, {538, "Foto", 'i'},         {540, "Grupo extra", 'y'},
        {541, "Check", 'E'},       {652, "Modo econômico", 'O'},
    };
    for (const auto& i : itens)
        c.insAtuador(dadosAtuador(i.codigo, QString::fromUtf8(i.texto), uint8_t(i.letra), 2));
    c.insArea(7, QStringLiteral("Pátio Norte"), 4, QString(), QString(), 0, 0);
    // AVD points come from their own table and keep the order Posto 3, Doca, which is the order of
    // their ids 40 and 41 and not the alphabetical one. linhaAvdOferece() depends on it.
    c.insPontoReferenciaEmbarcadoAvd(40, QStringLiteral("Posto 3"));
    c.insPontoReferenciaEmbarcadoAvd(41, QStringLiteral("Doca"));
    sql(QStringLiteral("insert into mensagem_teclado values ('Pneu furado', 2), ('Chegada', 2)"));
    c.insGrupoComando(5, QStringLiteral("Bloqueio noturno"), QString());
    c.insGrupoComando(6, QStringLiteral("Sirene"), QString());
    // Both an AVD layout (9) and a classic embedded action (7) are stored. The AVD action row must
    // offer "Layout carga" for code 536, while the rule row offers "Corte", so reading the wrong
    // table shows up in the tests.
    c.insLayoutAcaoEmbarcadaMTC600(9, QStringLiteral("Layout carga"));
    c.insAcaoEmbarcada(7, QStringLiteral("Corte"), QString());
    for (uint16_t lista : {88, 129, 153, 175, 219, 410})
        c.setListaLida(lista);
}

// A row of `tipoLinha` of the grammar's class offering its whole catalogue; action rows begin
// with the two fixed entries.
std::unique_ptr<sFrameEventoItemAbstract> linha(cliConf& c, int tipoLinha, bool com529 = true,
                                                gramatica g = gramatica::classica)
{
    // The row is made without a parent, so the returned pointer is its sole owner and the caller
    // must keep it for as long as it uses the row's combos and fields.
    std::unique_ptr<sFrameEventoItemAbstract> l;
    if (g == gramatica::avd)
        l = std::make_unique<sFrameEventoItemAvd>(nullptr, &c, tipoLinha);
    else
        l = std::make_unique<sFrameEventoItem>(nullptr, &c, tipoLinha);
    // The zone is set before an entry is picked because the time-of-day entry 516 shows it in its
    // label. Sao Paulo gives the "(UTC-03) " that the tests look for.
    l->setTimeZone(QStringLiteral("America/Sao_Paulo"));
    if (sFrameEventoItemAbstract::linhaDeAcao(tipoLinha)) {
        // The data of these two entries are strings, like the codes of the catalogue: "-1"
        // composes to nothing, and "0" is written as the code of an item, as in "0 E 1".
        l->cboEvento->addItem(QStringLiteral("Nenhuma"), QStringLiteral("-1"));
        l->cboEvento->addItem(QStringLiteral("Todos os sensores"), QStringLiteral("0"));
    }
    // A letter of 0 asks for the entries of every letter, and the mask is then the sole filter: 2
    // for AVD, 1 for classic.
    QList<QStringList> itens = c.getAtuadores(0, g == gramatica::avd ? 2 : 1);
    if (g == gramatica::avd) {
        // Codes 56 and 57 become three entries each, "Temperatura 1" to "Temperatura 3", with the
        // same code as data. findData() therefore reaches just the first of them, and a test that
        // wants another sensor has to look it up by its text.
        QList<QStringList> sensores;
        for (const QStringList& i : itens) {
            if (i.value(0) == QLatin1String("56") || i.value(0) == QLatin1String("57")) {
                for (int n = 1; n <= 3; ++n)
                    sensores << QStringList{i.value(0), i.value(1) + QStringLiteral(" %1").arg(n)};
            } else {
                sensores << i;
            }
        }
        itens = sensores;
    }
    // The second argument lists the codes to leave out. With com529 false the row does not offer
    // 529, which is how the tests reach the case of a stored item that the row has no entry for.
    l->adicionarItens(itens, com529 ? QVector<int>() : QVector<int>{529});
    sFrameEventoItemAbstract* p = l.get();
    // Joins the combo's activated signal to the row's set-up, which escolher() relies on. The row
    // itself is the context object, so the connection ends with it and the captured pointer is not
    // used after its deletion.
    QObject::connect(l->cboEvento, QOverload<int>::of(&QComboBox::activated), p,
                     [p](int i) { p->cboEventoAtivado(i); });
    return l;
}

// The user picks the entry of `codigo` in a row.
void escolher(sFrameEventoItemAbstract* l, int codigo)
{
    // The codes are stored as strings in the combo, so the number is turned into one before the
    // search. When the code is missing, QVERIFY2 records the failure and leaves this helper, not
    // the test that called it.
    const int i = l->cboEvento->findData(QString::number(codigo));
    QVERIFY2(i >= 0, qPrintable(QString::number(codigo)));
    l->cboEvento->setCurrentIndex(i);
    // Qt sends activated for a choice made by the user and not for setCurrentIndex(), so it is
    // emitted by hand. Without it the operators and values would still be those of the former
    // entry.
    emit l->cboEvento->activated(i);
}

QStringList textos(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// Loads every item of `texto` into rows of one kind and composes them again.
QString recompor(cliConf& c, int tipoLinha, const QString& texto, QStringList* falhas = nullptr,
                 bool com529 = true, gramatica g = gramatica::classica)
{
    // One list owns the rows until the string is composed; the other holds the plain pointers that
    // condicao() and acao() take. Both live to the end of the function, after the composition.
    std::vector<std::unique_ptr<sFrameEventoItemAbstract>> linhas;
    QList<sFrameEventoItemAbstract*> ls;
    // AVD action strings have a splitter of their own. AVD conditions and both kinds of classic
    // string share the other one.
    QStringList itens = g == gramatica::avd && tipoLinha == 1 ? textoAlerta::itensAcaoAvd(texto)
                                                              : textoAlerta::itens(texto);
    // An empty string gives no items, yet a form keeps at least one row. One blank item makes that
    // row, which is then set to its first entry; for an action that is "Nenhuma", which composes
    // to an empty string.
    if (itens.isEmpty())
        itens << QString();
    for (const QString& item : itens) {
        linhas.push_back(linha(c, tipoLinha, com529, g));
        if (item.isEmpty()) {
            linhas.back()->cboEvento->setCurrentIndex(0);
            linhas.back()->cboEventoAtivado(0);
        } else {
            linhas.back()->carregar(item);
        }
        ls << linhas.back().get();
    }
    // Each minimum is a code, its lowest value and the text reported when a value is lower: 119
    // for code 515 reports "cento e vinte", 120 reports nothing. The texts are words here so that
    // a test can tell which rule was hit.
    const QList<textoAlerta::minimo> minimos = {{515, 120, "cento e vinte"}, {528, 5, "cinco"}};
    // Row kind 0 composes a condition and the other kinds an action. Minimums and the list of
    // failures apply to actions alone, so falhas stays untouched for a condition.
    return tipoLinha == 0 ? textoAlerta::condicao(ls, g) : textoAlerta::acao(ls, minimos, falhas, g);
}


// A plain combo sized to its contents, filled one entry at a time: what the rows' combos must
// look like however they are filled.
std::unique_ptr<QComboBox> comboSimples(const QComboBox* modelo)
{
    auto c = std::make_unique<QComboBox>();
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The width of a combo that adjusts to its contents follows its font, so the copy has to take
    // over the font before the two size hints can be compared.
    c->setFont(modelo->font());
    for (int i = 0; i < modelo->count(); ++i)
        c->addItem(modelo->itemText(i), modelo->itemData(i));
    c->setCurrentIndex(modelo->currentIndex());
    return c;
}

QByteArray hex(const char* h) { return QByteArray::fromHex(QByteArray(h).replace(' ', "")); }

// The classic alerts in the store (the grid also asks for the AVD and RVS ones).
int classicos()
{
    // Type 1 is the classic family. Counting the whole table would also count alerts of other
    // families that the same login brought in, and the waits on this number would not settle on 3.
    return baseTeste::valor(QStringLiteral("select count(*) from evento where evetpequipamento = 1")).toInt();
}

}  // namespace

Q_DECLARE_METATYPE(textoAlerta::gramatica)

class TestAlertas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        // Tests close the last visible window over and over. With the default setting that would
        // ask the application to quit and could end the event loops later tests wait in.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // ---- strings and rows

    // A stored item loads into a row and is written back as it was; where the row cannot
    // hold it, as the expected text.
    void itensVoltamComoForam_data()
    {
        QTest::addColumn<int>("tipoLinha");
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<gramatica>("gram");
        // The helper below reads this variable by reference, so each row takes the grammar that
        // holds when it is added. The assignment halfway down turns the rest of the table into AVD
        // cases, and the order of the rows therefore matters.
        gramatica atual = gramatica::classica;
        const auto caso = [&](const char* nome, int tipo, const QString& g, const QString& e = QString()) {
            // A null second string means the item must come back exactly as stored. An empty one
            // that is not null is an expectation of its own, hence isNull() and not isEmpty().
            QTest::newRow(nome) << tipo << g << (e.isNull() ? g : e) << atual;
        };
        caso("chave e comparação", 0, QStringLiteral("100 E 1 102 > 80"));
        caso("texto com espaço", 0, QStringLiteral("513 I a^b^c"));
        // The area name holds a comma, so the id has to be read after the last one:
        // "Zona,^norte,11" is the name "Zona, norte" and id 11. Points have it the other way
        // round, with the number before the first comma.
        caso("área com vírgula no nome", 0, QStringLiteral("35 r Zona,^norte,11 35 R Pátio^central,10"));
        caso("ponto com vírgula no nome", 0, QStringLiteral("36 P 4,Doca,^4"));
        caso("mensagem seguida de item", 0, QStringLiteral("508 M Pneu^furado 102 < 3"));
        caso("hora do dia", 0, QStringLiteral("516 > 22:00"));
        caso("desligado guardado escondido", 0, QStringLiteral("652 O 0"));
        // Items are three tokens long. Seven tokens make the items "100 E 1" and "14 O 0", and the
        // leftover "99" is dropped.
        caso("sete peças: dois itens", 0, QStringLiteral("100 E 1 14 O 0 99"), QStringLiteral("100 E 1 14 O 0"));
        // Code 200 is in the store with the RVS mask, so a classic row does not offer it. The
        // stored item must survive all the same, or editing an alert would silently drop a
        // condition.
        caso("código fora do catálogo", 0, QStringLiteral("200 E 1"));
        caso("todos os sensores", 1, QStringLiteral("0 E 1"));
        caso("só Nenhuma", 1, QString(), QString(""));
        // The two spaces enclose an empty value, so the tokens are 513, I, nothing, 1, I, 7. A
        // split that skipped empty parts would take the 1 as the value of 513 and misread
        // everything after it.
        caso("valor vazio no meio", 1, QStringLiteral("513 I  1 I 7"));
        // The numbers in the middle are character codes: 121 is y and 84 is T. The third token is
        // the group or the embedded action, where 0 stands for "Desembarcar".
        caso("grupo e ação embarcada", 1, QStringLiteral("534 121 5 536 84 0 536 84 7"));
        caso("529 oferecido", 1, QStringLiteral("529 I 9"));
        caso("macro TMS3", 0, QStringLiteral("673 M 12&3&4&Abrir^porta 102 > 1"));
        // Layout 99 is not in the catalogue, so there is no key to select. The item is kept as
        // text and must not be replaced by one of the keys of layout 12.
        caso("macro TMS3 de layout que não há", 0, QStringLiteral("673 M 99&1&1&x"));

        atual = gramatica::avd;
        caso("avd: chave ligada", 0, QStringLiteral("100 E 1 73 E 0 74 N 1 71 n 0 72 c 1"));
        // The number after the bar is the sensor, so "4.5|2" is the value 4.5 on sensor 2. An item
        // without it is taken as sensor 1, which is why "56 > 4" comes back as "56 > 4|1" below.
        caso("avd: segundo sensor", 0, QStringLiteral("56 > 4.5|2"));
        caso("avd: terceiro sensor, menor", 0, QStringLiteral("57 < 3|3"));
        caso("avd: sensor sem número", 0, QStringLiteral("56 > 4"), QStringLiteral("56 > 4|1"));
        caso("avd: entrada única conta de 1", 0, QStringLiteral("245 O 1"));
        // The id decides which area is meant and the name is written again from the store:
        // "Outro^nome,7" comes back as "Pátio^Norte,7" because area 7 has that name now.
        caso("avd: área pelo id", 0, QStringLiteral("35 R Outro^nome,7"), QStringLiteral("35 R Pátio^Norte,7"));
        caso("avd: ponto fora", 0, QStringLiteral("36 p 40,Posto^3 36 P 41,Doca"));
        caso("avd: mensagem TD50", 0, QStringLiteral("537 M Pneu^furado"));
        caso("avd: R e 2 com a letra", 0, QStringLiteral("34 R 3000 60 2 12.5"));
        caso("avd: sem valor", 0, QStringLiteral("70 F 0"));
        caso("avd: hora e temperatura", 0, QStringLiteral("516 < 06:30 221 > -5"));
        caso("avd: quatro peças", 0, QStringLiteral("102 > 80 9"), QStringLiteral("102 > 80"));
        // In the comma list the third field is the camera, with 5 for all of them, and the last
        // one is 1 to send at once. The next case, "0,1,2,1,1,0", is therefore camera 2 without
        // immediate sending, and a list cut short falls back to all cameras at once.
        caso("avd: todas as câmeras já", 1, QStringLiteral("538 i 0,1,5,1,1,1"));
        caso("avd: câmera 2 depois", 1, QStringLiteral("538 i 0,1,2,1,1,0"));
        caso("avd: câmera curta", 1, QStringLiteral("538 i 0,1"), QStringLiteral("538 i 0,1,5,1,1,1"));
        caso("avd: grupo", 1, QStringLiteral("534 121 6 0 E 1"));
        // Code 540 has the letter y like 534 but is written another way: the group follows the
        // code directly, as in "540 6 1", with no character code between them.
        caso("avd: grupo de outro código", 1, QStringLiteral("540 6 1"));
        caso("avd: layout embarcado", 1, QStringLiteral("536 84 9 536 84 0"));
        caso("avd: valor digitado", 1, QStringLiteral("515 I 120 513 I a^b"));
    }
    void itensVoltamComoForam()
    {
        QFETCH(int, tipoLinha);
        QFETCH(QString, guardado);
        QFETCH(QString, escrito);
        QFETCH(gramatica, gram);
        sessaoTeste s;
        if (gram == gramatica::avd)
            catalogoAvd(s.conf);
        else
            catalogo(s.conf);
        QCOMPARE(recompor(s.conf, tipoLinha, guardado, nullptr, true, gram), escrito);
        // Loading and composing must not raise a message box, not even for items the row does not
        // know or that were cut short.
        QCOMPARE(s.caixas->caixas.size(), 0);
    }

    // What the user picks is written as the terminal reads it.
    void escolhasDoUsuario()
    {
        sessaoTeste s;
        catalogo(s.conf);
        auto a = linha(s.conf, 0), b = linha(s.conf, 0), c = linha(s.conf, 0);
        escolher(a.get(), 100);
        a->cboOperador->setCurrentIndex(1);  // ATIVADO
        escolher(b.get(), 102);
        b->cboOperador->setCurrentText(QStringLiteral(">"));
        b->edtValor->setText(QStringLiteral("80"));
        // Nothing is set by hand after this choice, so the "652 O 1" expected below shows that the
        // entry begins as switched on although its operator is not visible.
        escolher(c.get(), 652);  // starts on, operator hidden
        QCOMPARE(textoAlerta::condicao({a.get(), b.get(), c.get()}), QStringLiteral("100 E 1 102 > 80 652 O 1"));
        QVERIFY(c->cboOperador->isHidden());

        auto t = linha(s.conf, 1), u = linha(s.conf, 1);
        escolher(t.get(), 0);
        QCOMPARE(textos(t->cboOperador), (QStringList{"DESINIBIR", "INIBIR"}));
        t->cboOperador->setCurrentIndex(1);
        escolher(u.get(), 513);
        // Both the space and the typed caret are written as a caret, so they can no longer be told
        // apart: "a b^c" is stored as "a^b^c" and loads as "a b c".
        u->edtValor->setText(QStringLiteral("a b^c"));
        QCOMPARE(textoAlerta::acao({t.get(), u.get()}, {}, nullptr), QStringLiteral("0 E 1 513 I a^b^c"));
        u->carregar(QStringLiteral("513 I a^b^c"));
        QCOMPARE(u->edtValor->text(), QStringLiteral("a b c"));

        // A TMS3 macro: the layout's keys; none stored leaves the fields empty.
        escolher(a.get(), 673);
        QVERIFY(a->cboOperador->isHidden() && !a->cboMacroTMS3->isHidden());
        QCOMPARE(textos(a->cboMacroTMS3), (QStringList{"Fechar", "Abrir porta"}));
        a->cboMacroTMS3->setCurrentIndex(1);
        QCOMPARE(textoAlerta::condicao({a.get()}), QStringLiteral("673 M 12&3&4&Abrir^porta"));
        // Deleting the layouts does not by itself refresh a row, so the entry is picked again to
        // read the now empty list. The item then keeps its two separators with nothing between
        // them, "&&".
        s.conf.apagarLayoutMacroTMS3();
        escolher(a.get(), 673);
        QCOMPARE(textoAlerta::condicao({a.get()}), QStringLiteral("673 M &&"));
    }

    // What the user picks in AVD rows: a sensor of a multi-sensor code, cameras, a 510 row.
    void escolhasAvd()
    {
        sessaoTeste s;
        catalogoAvd(s.conf);
        auto a = linha(s.conf, 0, true, gramatica::avd);
        // The second sensor has to be found by its text, because the three temperature entries
        // share the code 56 and a search by code would stop at the first.
        const int segundo = a->cboEvento->findText(QStringLiteral("Temperatura 2"));
        a->cboEvento->setCurrentIndex(segundo);
        emit a->cboEvento->activated(segundo);
        a->edtValor->setText(QStringLiteral("4.5"));
        QCOMPARE(textoAlerta::condicao({a.get()}, gramatica::avd), QStringLiteral("56 > 4.5|2"));
        escolher(a.get(), 510);
        // Code 510 takes the "+" button away and picking 102 brings it back, so each choice has to
        // set the button anew and not just hide it when needed.
        QVERIFY(a->btnAdd->isHidden());
        escolher(a.get(), 102);
        QVERIFY(!a->btnAdd->isHidden());

        auto c = linha(s.conf, 1, true, gramatica::avd);
        escolher(c.get(), 538);
        QCOMPARE(textoAlerta::acao({c.get()}, {}, nullptr, gramatica::avd), QStringLiteral("538 i 0,1,5,1,1,1"));
        c->carregar(textoAlerta::itensAcaoAvd(QStringLiteral("538 i 0,1,2,1,1,0")).value(0));
        QCOMPARE(c->cboOperador->currentText(), QStringLiteral("Câmera 2"));
        QCOMPARE(c->cboValor->currentText(), QStringLiteral("Não enviar imediatamente"));
        // Code 0 comes from a fixed entry and not from the catalogue, so no letter can be looked
        // up for it. The row has to give the inhibit texts without one, and also clear the camera
        // entries left by the former choice.
        escolher(c.get(), 0);  // no catalogue entry: the inhibit texts all the same
        QCOMPARE(textos(c->cboOperador), (QStringList{"DESINIBIR", "INIBIR"}));
        // Two tokens are not an item. The row must ignore them and keep the code 0 chosen above,
        // even though 102 is an entry it offers.
        c->carregar(QStringLiteral("102 >"));
        QCOMPARE(c->codigo(), QStringLiteral("0"));
    }

    // What each AVD entry offers, and its value field's rule.
    void linhaAvdOferece_data()
    {
        QTest::addColumn<int>("tipoLinha");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QStringList>("operadores");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QStringList>("aceitos");
        QTest::addColumn<QStringList>("recusados");
        // An empty list means two things here: the combo has no entries or, in the column of
        // accepted values, the row shows no value field at all.
        const QStringList nada;
        QTest::newRow("só ligado") << 0 << 245 << QStringList{"ATIVADO"} << nada << nada << nada;
        // One entry with an empty text is not the same as no entries: the operator combo of code
        // 70 holds a single blank item, and textos() returns a list of one.
        QTest::newRow("sem valor") << 0 << 70 << QStringList{""} << nada << nada << nada;
        QTest::newRow("510 com os dois sinais") << 0 << 510 << QStringList{">", "<"} << nada << QStringList{"5"} << QStringList{"5.5"};
        // The accepted range is -40 to 40 with both ends included, so the refused values are the
        // first whole numbers beyond them.
        QTest::newRow("temperatura") << 0 << 221 << QStringList{">", "<"} << nada << QStringList{"-40", "40"} << QStringList{"41", "-41"};
        QTest::newRow("duas casas") << 0 << 56 << QStringList{">", "<"} << nada << QStringList{"4.25", "-3"} << QStringList{"4.255"};
        QTest::newRow("uma casa") << 0 << 60 << QStringList{">", "<"} << nada << QStringList{"12.5"} << QStringList{"12.25"};
        QTest::newRow("pontos AVD") << 0 << 36 << QStringList{"Posto 3", "Doca"} << QStringList{"FORA", "DENTRO"} << nada << nada;
        QTest::newRow("mensagens TD50") << 0 << 537 << QStringList{"Chegada", "Pneu furado"} << nada << nada << nada;
        QTest::newRow("layouts AVD") << 1 << 536 << QStringList{"Desembarcar", "Layout carga"} << nada << nada << nada;
        QTest::newRow("ação S") << 1 << 101 << QStringList{"DESATIVAR", "ATIVAR"} << nada << nada << nada;
    }
    void linhaAvdOferece()
    {
        QFETCH(int, tipoLinha);
        QFETCH(int, codigo);
        QFETCH(QStringList, operadores);
        QFETCH(QStringList, valores);
        QFETCH(QStringList, aceitos);
        QFETCH(QStringList, recusados);
        sessaoTeste s;
        catalogoAvd(s.conf);
        auto l = linha(s.conf, tipoLinha, true, gramatica::avd);
        escolher(l.get(), codigo);
        QCOMPARE(textos(l->cboOperador), operadores);
        QCOMPARE(textos(l->cboValor), valores);
        // The visibility of the field is derived from the accepted values, so a row whose field is
        // shown needs at least one accepted example in the table.
        QCOMPARE(l->valorVisivel(), !aceitos.isEmpty());
        // The validator takes its text by non-const reference and may change it, so the lambda
        // works on a copy. Just Acceptable counts as taken; an Intermediate answer, which Qt gives
        // for input that could still become valid, counts as refused.
        const auto aceita = [&](QString v) {
            int p = 0;
            return l->edtValor->validator()->validate(v, p) == QValidator::Acceptable;
        };
        for (const QString& v : aceitos)
            QVERIFY2(aceita(v), qPrintable(v));
        for (const QString& v : recusados)
            QVERIFY2(!aceita(v), qPrintable(v));
    }

    // Special AVD rows: a time of day with its zone, a hidden operator, no areas, read-only.
    void linhaAvdCasosProprios()
    {
        sessaoTeste s;
        catalogoAvd(s.conf);
        auto l = linha(s.conf, 0, true, gramatica::avd);
        escolher(l.get(), 516);
        QVERIFY(!l->lblFuso->isHidden());
        QVERIFY(l->lblFuso->text().startsWith(QStringLiteral("(UTC-03) ")));
        escolher(l.get(), 652);
        QVERIFY(l->cboOperador->isHidden());
        // The hidden operator still holds index 1, which is what lets the row be composed as
        // switched on without the user seeing a choice.
        QCOMPARE(l->indiceOperador(), 1);
        // With the areas gone, picking code 35 must leave the operator combo empty. Entries kept
        // from code 652 would otherwise pass for areas.
        sql(QStringLiteral("delete from area"));
        escolher(l.get(), 35);
        QCOMPARE(l->cboOperador->count(), 0);
        // Row kind 7 is the one for reading: its buttons and its entry combo are hidden and a
        // label shows the name in their place.
        sFrameEventoItemAvd leitura(nullptr, &s.conf, 7);
        QVERIFY(leitura.btnAdd->isHidden() && leitura.btnRem->isHidden() && leitura.cboEvento->isHidden());
        QVERIFY(!leitura.lblNome->isHidden());
    }

    // The AVD rule row: its states by row kind and its four-token items.
    void linhaRegraAvd_data()
    {
        QTest::addColumn<int>("tipoLinha");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("operadores");
        QTest::addColumn<QString>("escolhido");
        QTest::addColumn<int>("obrigatorio");
        // The four tokens are the code, its letter, the state and the mandatory flag, and the last
        // one gives the index of cboObrigatorio. The state is not numbered alike for each letter:
        // G 2 is the second entry, "Inválido", while E 2 is the third, "Inverter estado".
        QTest::newRow("G inválido obrigatório") << 2 << "80 G 2 1" << QStringList{"Válido", "Inválido", "Violação"} << "Inválido" << 1;
        // The expected texts hold soft hyphens (U+00AD) that are usually invisible on screen. They
        // are written as escapes because the comparison is exact, and a retyped "mínima" without
        // them would not match.
        QTest::newRow("R acima") << 0 << "81 R 3 0" << QStringList{"Abaixo da temp. mí\u00adnima", "Entre o mí\u00adnimo e o máximo", "Acima da temp. máxima"} << "Acima da temp. máxima" << 0;
        QTest::newRow("R zero") << 0 << "81 R 0 1" << QStringList{"Abaixo da temp. mí\u00adnima", "Entre o mí\u00adnimo e o máximo", "Acima da temp. máxima"} << "Abaixo da temp. mí\u00adnima" << 1;
        QTest::newRow("E inverte") << 0 << "100 E 2 1" << QStringList{"Desativar", "Ativar", "Inverter estado"} << "Inverter estado" << 1;
        QTest::newRow("S no módulo") << 0 << "101 S 1 1" << QStringList{"Desativar", "Ativar", "Inverter estado"} << "Ativar" << 1;
        // The same letter reads differently by row kind: S offers three commands in row kind 0 but
        // the two states "Desligado" and "Ligado" in kind 8.
        QTest::newRow("S na atuação") << 8 << "101 S 0 1" << QStringList{"Desligado", "Ligado"} << "Desligado" << 1;
        QTest::newRow("E na atuação") << 8 << "100 E 1 1" << QStringList{"Desinibir", "Inibir", ""} << "Inibir" << 1;
        QTest::newRow("541") << 0 << "541 E 1 0" << QStringList{"Não verificar", "Verificar"} << "Verificar" << 0;
        QTest::newRow("mensagem") << 0 << "537 77 1 1" << QStringList{"Chegada", "Pneu furado"} << "Pneu furado" << 1;
        QTest::newRow("ações clássicas") << 8 << "536 7 1 1" << QStringList{"Desembarcar", "Corte"} << "Corte" << 1;
        // Five tokens are not a rule, so nothing is loaded: the operators stay empty, and the
        // expected 1 is the position the mandatory combo has before any load.
        QTest::newRow("cinco peças") << 2 << "100 E 2 1 9" << QStringList() << "" << 1;
    }
    void linhaRegraAvd()
    {
        QFETCH(int, tipoLinha);
        QFETCH(QString, item);
        QFETCH(QStringList, operadores);
        QFETCH(QString, escolhido);
        QFETCH(int, obrigatorio);
        sessaoTeste s;
        catalogoAvd(s.conf);
        // Letters G and R are added with codes of their own, on top of the shared AVD catalogue,
        // before the row reads its entries. Adding them after adicionarItens() would leave the row
        // without them.
        s.conf.insAtuador(dadosAtuador(80, QStringLiteral("GPS"), 'G', 2));
        s.conf.insAtuador(dadosAtuador(81, QStringLiteral("Temperatura"), 'R', 2));
        sFrameEventoItemAcaoAvd l(nullptr, &s.conf, tipoLinha);
        l.cboEvento->addItem(QStringLiteral("Nenhuma"), QStringLiteral("-1"));
        l.adicionarItens(s.conf.getAtuadores(0, 2));
        l.carregar(item);
        QCOMPARE(textos(l.cboOperador), operadores);
        QCOMPARE(l.cboOperador->currentText(), escolhido);
        QCOMPARE(l.cboObrigatorio->currentIndex(), obrigatorio);
        // The mandatory choice is loaded for every row kind in the table, but it is on view for
        // kind 2 alone.
        QVERIFY(l.cboObrigatorio->isHidden() == (tipoLinha != 2));
    }

    // Values under their minimum are reported once per row; the string is still whole.
    void minimosDasAcoes_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QStringList>("falhas");
        QTest::newRow("119 s") << "515 I 119" << QStringList{"cento e vinte"};
        QTest::newRow("120 s") << "515 I 120" << QStringList();
        QTest::newRow("4 min") << "528 I 4" << QStringList{"cinco"};
        QTest::newRow("5 min") << "528 I 5" << QStringList();
        QTest::newRow("vazio e 4") << "515 I  528 I 4" << QStringList{"cento e vinte", "cinco"};
    }
    void minimosDasAcoes()
    {
        QFETCH(QString, acao);
        QFETCH(QStringList, falhas);
        sessaoTeste s;
        catalogo(s.conf);
        QStringList vistas;
        // The string must come back whole even when a minimum is broken: the composer reports the
        // failure through vistas, and it is up to the caller to refuse the save.
        QCOMPARE(recompor(s.conf, 1, acao, &vistas), acao);
        QCOMPARE(vistas, falhas);
    }

    // What each letter offers, by row kind.
    void oQueCadaEntradaOferece_data()
    {
        QTest::addColumn<int>("tipoLinha");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QStringList>("operadores");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<bool>("campo");
        QTest::newRow("E na condição") << 0 << 100 << QStringList{"DESATIVADO", "ATIVADO"} << QStringList() << false;
        QTest::newRow("E na ação") << 1 << 100 << QStringList{"DESINIBIR", "INIBIR"} << QStringList() << false;
        QTest::newRow("S na ação") << 1 << 14 << QStringList{"DESATIVAR", "ATIVAR"} << QStringList() << false;
        // A classic row offers just ">" for code 510, while the AVD row offers both signs for the
        // same code, as linhaAvdOferece_data() has it.
        QTest::newRow("510 só maior") << 0 << 510 << QStringList{">"} << QStringList() << true;
        QTest::newRow("pontos já embarcados") << 0 << 36 << QStringList{"Doca, 4"} << QStringList{"FORA", "DENTRO"} << false;
        QTest::newRow("áreas") << 0 << 35 << QStringList{"Pátio central", "Zona, norte"} << QStringList{"FORA", "DENTRO"} << false;
        QTest::newRow("mensagens TD40") << 0 << 508 << QStringList{"Chegada", "Pneu furado"} << QStringList() << false;
        QTest::newRow("ações embarcadas") << 1 << 536 << QStringList{"Desembarcar", "Corte"} << QStringList() << false;
        QTest::newRow("câmeras") << 0 << 538 << QStringList{"Todas as câmeras", "Câmera 1", "Câmera 2", "Câmera 3", "Câmera 4"}
                                 << QStringList{"Enviar imediatamente", "Não enviar imediatamente"} << false;
    }
    void oQueCadaEntradaOferece()
    {
        QFETCH(int, tipoLinha);
        QFETCH(int, codigo);
        QFETCH(QStringList, operadores);
        QFETCH(QStringList, valores);
        QFETCH(bool, campo);
        sessaoTeste s;
        catalogo(s.conf);
        auto l = linha(s.conf, tipoLinha);
        escolher(l.get(), codigo);
        QCOMPARE(textos(l->cboOperador), operadores);
        QCOMPARE(textos(l->cboValor), valores);
        // A second combo without entries has to be hidden, not merely empty, so its visibility
        // follows from the expected values.
        QCOMPARE(!l->cboValor->isHidden(), !valores.isEmpty());
        QCOMPARE(l->valorVisivel(), campo);
        QVERIFY(l->cboQuarto->isHidden());
    }

    // A combo given its entries' widest text is as wide as a plain one filled an entry at a
    // time, before and after any later change of its entries or font.
    void comboMedidoComoSimples_data()
    {
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<QStringList>("lista");
        QTest::newRow("vazio") << QStringList() << QStringList();
        QTest::newRow("só a lista") << QStringList() << QStringList{"a", "Pátio central", "Zona, norte"};
        QTest::newRow("entrada anterior mais larga")
            << QStringList{"Uma entrada bem mais larga que todas as outras"} << QStringList{"a", "b"};
        QTest::newRow("lista mais larga") << QStringList{"x"} << QStringList{"WWWWWWWWWWWWWWWWWWWWWW", "ii"};
        QStringList longa;  // measured on a worker
        // The number of trailing letters runs from 0 to 40 and starts again, so the widest entry
        // lies inside the list and not at its end. A measurement that looked at the last entries
        // alone would come out too narrow.
        for (int i = 0; i < 3000; ++i)
            longa << QStringLiteral("Área %1%2").arg(i).arg(QString(i % 41, QLatin1Char('m')));
        QTest::newRow("lista longa") << QStringList{"x"} << longa;
    }
    void comboMedidoComoSimples()
    {
        QFETCH(QStringList, antes);
        QFETCH(QStringList, lista);
        // Both go through the same steps; the plain one gets the list an entry at a time.
        comboMedido c(nullptr);
        QComboBox simples;
        simples.setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // A failing QCOMPARE in here marks the test as failed but leaves just the lambda, so the
        // steps after it still run. The first failure in the log is the one to look at.
        const auto iguais = [&] {
            QCOMPARE(textos(&c), textos(&simples));
            QCOMPARE(c.sizeHint(), simples.sizeHint());
            QCOMPARE(c.minimumSizeHint(), simples.minimumSizeHint());
        };
        for (const QString& t : antes) {
            c.addItem(t, t);
            simples.addItem(t, t);
        }
        if (!antes.isEmpty())
            iguais();  // the minimum now kept, as a plain combo keeps it
        listaCombo l;
        for (int i = 0; i < lista.size(); ++i) {
            // Entries are pairs of text and number, and the prefix given to preencher() goes
            // before the number: entry 3 gets the data "r,3". The plain combo gets that same
            // string built by hand.
            l.entradas.append({lista.at(i), i});
            simples.addItem(lista.at(i), QStringLiteral("r,%1").arg(i));
        }
        c.preencher(l, QStringLiteral("r,"));
        // The width may still be on its way from the worker, and a size hint taken before that
        // could not be compared with the plain combo's.
        QTRY_VERIFY(!c.medindo());
        for (int i = 0; i < lista.size(); ++i)
            QCOMPARE(c.itemData(antes.size() + i).toString(), QStringLiteral("r,%1").arg(i));
        iguais();
        // An entry added after the fill is wider than the measured ones, so the measured width
        // must not be the last word. Removing it again afterwards checks that both combos also
        // react alike to a shrinking list.
        for (QComboBox* x : {static_cast<QComboBox*>(&c), &simples})
            x->addItem(QStringLiteral("Depois, a mais larga de todas as entradas da lista"));
        iguais();
        c.removeItem(c.count() - 1);
        simples.removeItem(simples.count() - 1);
        iguais();
        QFont f = c.font();
        f.setPointSize(f.pointSize() + 6);
        // The second fill comes without a prefix, so its data are bare numbers. The new font is
        // set after the measurement has ended, which makes the width just measured belong to the
        // old font; it has to be worked out again.
        c.preencher(l);
        QTRY_VERIFY(!c.medindo());
        for (const auto& e : l.entradas)
            simples.addItem(e.first, e.second);
        c.setFont(f);
        simples.setFont(f);
        iguais();
        // The size hint depends on the style as well as on the font. setStyle() takes no
        // ownership, so the test holds both objects itself.
        std::unique_ptr<QStyle> estilo1(QStyleFactory::create(QStringLiteral("Fusion")));
        std::unique_ptr<QStyle> estilo2(QStyleFactory::create(QStringLiteral("Fusion")));
        c.setStyle(estilo1.get());
        simples.setStyle(estilo2.get());
        iguais();
    }

    // An alert with central-area and reference-point conditions among 1,500 areas, edited:
    // the areas are read between turns first, then each row offers them in the store's order,
    // as wide as a plain combo, on the stored area, and the alert is composed again as it was.
    void edicaoComMuitasAreas()
    {
        sessaoTeste s;
        catalogo(s.conf);
        // Every permission bit is set, because the form refuses to open without the right to see
        // alerts, as semDireitoNadaEnviado() shows.
        s.conf.perm_visualizacao = ~0ull;
        for (int a = 0; a < 1500; ++a)
            s.conf.insArea(100 + a, QStringLiteral("Área %1%2").arg(a).arg(QString(a % 37, QLatin1Char('m'))), 4,
                           QString(), QString(), 0, 0);
        // Embarked points stored out of id order; only those that went to a device are offered.
        for (int p = 1500; p > 0; --p)
            s.conf.insPontoReferencia(dadosPontoReferencia(uint32_t(1000 + p), uint32_t(p), QStringLiteral("Ponto %1").arg(p % 97),
                                                           QString(), 0, 0, 0, 0, QString(), p % 5 ? 1 : 0, QString(), p % 3));
        // Four items give four rows: index 0 is a plain switch, 1 and 3 are areas and 2 is the
        // point. The checks below address the rows by these positions.
        const QString condicao = QStringLiteral("14 O 1 35 r Zona,^norte,11 36 P 4,Doca,^4 35 R Área^250%1,350")
                                     .arg(QString(250 % 37, QLatin1Char('m')));
        s.conf.insEvento(1, condicao, QStringLiteral("1 I 1"), QStringLiteral("teste"), 1, QString());
        frmCadEvento f(nullptr, &s.conf);
        associacoesRecebidas(f, s.conf);
        QTRY_VERIFY(f.isVisible() && !f.carregandoLista());
        f.lstEventos->setCurrentRow(0);
        int tiques = 0;
        QTimer relogio;
        // A timer of 0 ms fires when the event loop gets a turn, so its count tells whether the
        // form gave control back while it read the areas. A read done in one blocking call would
        // leave it at 0.
        connect(&relogio, &QTimer::timeout, [&] { ++tiques; });
        relogio.start(0);
        f.btnEditar->click();
        QVERIFY(f.lendoAreas());
        // The rows wait for the areas: a row made earlier would have nothing to offer and could
        // not select the stored area.
        QVERIFY(f.linhasEvento().isEmpty());
        f.btnEditar->click();  // a second click while waiting edits once
        // The second click falls into the wait. The four rows counted below show that it did not
        // begin the edit a second time, which would have doubled them.
        QTRY_VERIFY(!f.lendoAreas());
        QVERIFY(tiques > 0);
        const QList<sFrameEventoItemAbstract*> linhas = f.linhasEvento();
        QCOMPARE(linhas.size(), 4);
        for (int i : {1, 3})
            QTRY_VERIFY(!static_cast<comboMedido*>(linhas.at(i)->cboOperador)->medindo());
        QStringList areas;
        const QList<QStringList> lidas = s.conf.getAreas();
        // Store reads return the column names as their first row, so the data begin at index 1.
        // This holds for the points below as well.
        for (int i = 1; i < lidas.size(); ++i)
            areas << lidas.at(i).value(1);
        for (int i : {1, 3}) {
            QCOMPARE(textos(linhas.at(i)->cboOperador), areas);
            QCOMPARE(linhas.at(i)->cboOperador->itemData(0).toString(), QStringLiteral("r,") + lidas.at(1).value(0));
            QCOMPARE(linhas.at(i)->cboOperador->sizeHint(), comboSimples(linhas.at(i)->cboOperador)->sizeHint());
        }
        QCOMPARE(linhas.at(1)->textoOperador(), QStringLiteral("Zona, norte"));
        QCOMPARE(linhas.at(3)->dadoOperador(), QStringLiteral("r,350"));
        QCOMPARE(linhas.at(2)->textoOperador(), QStringLiteral("Doca, 4"));
        QStringList pontos, ids;
        const QList<QStringList> embarcados = s.conf.getPontosReferenciaEmb();
        // Column 11 is the value given as p % 3 above; a zero there means the point did not go to
        // a device and must not be offered. Column 1 is the number put after "p," and column 2 the
        // name.
        for (int i = 1; i < embarcados.size(); ++i)
            if (embarcados.at(i).value(11).toInt() != 0) {
                pontos << embarcados.at(i).value(2);
                ids << QStringLiteral("p,") + embarcados.at(i).value(1);
            }
        // Guards the comparison that follows: if the store returned few or no points, two short
        // lists could match without proving anything about a long one.
        QVERIFY(pontos.size() > 500);
        QCOMPARE(textos(linhas.at(2)->cboOperador), pontos);
        QStringList dados;
        for (int i = 0; i < linhas.at(2)->cboOperador->count(); ++i)
            dados << linhas.at(2)->cboOperador->itemData(i).toString();
        QCOMPARE(dados, ids);
        QCOMPARE(linhas.at(2)->cboOperador->sizeHint(), comboSimples(linhas.at(2)->cboOperador)->sizeHint());
        // The round trip is the point of the edit: opened and composed with no change by the user,
        // the alert must give the same string, carets and ids included.
        QCOMPARE(f.montarDescricaoEvento(), condicao);
        f.btnExcluir->click();  // "Cancelar"

        // A new row's "+" and an edit left while the areas are read: nothing comes of them.
        f.btnAdicionar->click();
        QVERIFY(f.lendoAreas());
        f.reject();
        QVERIFY(!f.lendoAreas());
        tiques = 0;
        // The counter was set to zero after the reject, so this waits for more than fifty further
        // turns of the loop. A slice still queued would have run by then and made rows in a form
        // that is no longer editing.
        QTRY_VERIFY(tiques > 50);  // turns enough for every slice left
        QVERIFY(f.linhasEvento().isEmpty() && f.linhasAcao().isEmpty());
    }

    void validadoresEFuso()
    {
        sessaoTeste s;
        catalogo(s.conf);
        auto l = linha(s.conf, 0);
        const auto aceita = [&](const QString& t) {
            QString v = t;
            int p = 0;
            return l->edtValor->validator()->validate(v, p) == QValidator::Acceptable;
        };
        escolher(l.get(), 516);
        // The hour may have one digit or two, but the minutes are needed: "0:00" is accepted and
        // "7" is not. The refused "24:00" and "23:60" lie just past the two limits.
        for (const char* h : {"0:00", "9:05", "09:05", "23:59"})
            QVERIFY2(aceita(QLatin1String(h)), h);
        for (const char* h : {"24:00", "23:60", "7"})
            QVERIFY2(!aceita(QLatin1String(h)), h);
        QVERIFY(!l->lblFuso->isHidden());
        QVERIFY(l->lblFuso->text().startsWith(QStringLiteral("(UTC-03) ")));
        escolher(l.get(), 513);
        QVERIFY(aceita(QStringLiteral("Carga ok! (2)-_*.?")));
        // Free text takes ASCII letters, digits, spaces and some signs; the accented "Ação" is
        // refused by the field itself, before a string is composed.
        QVERIFY(!aceita(QStringLiteral("Ação")));
        // The zone label belongs to the time-of-day entry and must go away when another entry is
        // picked in the same row.
        QVERIFY(l->lblFuso->isHidden());
        escolher(l.get(), 102);
        QVERIFY(aceita(QStringLiteral("-40")));
        QVERIFY(!aceita(QStringLiteral("4a")));
    }

    // The camera item, the 529 action and malformed items.
    void carregarCasosProprios()
    {
        sessaoTeste s;
        catalogo(s.conf);
        auto l = linha(s.conf, 0);
        // In this short form the second token is the camera, with 5 for all of them, and the third
        // is 1 to send at once and 0 not to. "538 2 1" below is therefore camera 2, sent
        // immediately.
        l->carregar(QStringLiteral("538 5 0"));
        QCOMPARE(l->cboOperador->currentText(), QStringLiteral("Todas as câmeras"));
        QCOMPARE(l->cboValor->currentText(), QStringLiteral("Não enviar imediatamente"));
        l->carregar(QStringLiteral("538 2 1"));
        QCOMPARE(l->cboOperador->currentText(), QStringLiteral("Câmera 2"));
        QCOMPARE(l->cboValor->currentText(), QStringLiteral("Enviar imediatamente"));
        l->carregar(QStringLiteral("102 >"));  // two tokens: nothing changes
        QCOMPARE(l->cboEvento->currentData().toString(), QStringLiteral("538"));

        // A row that does not offer 529 loads it as its first entry, set up.
        QCOMPARE(recompor(s.conf, 1, QStringLiteral("529 I 9"), nullptr, false), QString());
        auto semOferta = linha(s.conf, 1, false);
        semOferta->carregar(QStringLiteral("529 I 9"));
        QCOMPARE(semOferta->cboEvento->currentIndex(), 0);
    }

    void removerPorTipoDeLinha()
    {
        sessaoTeste s;
        // Each pair is a row kind and the signal its remove button sends: 1 for removerItemEvento,
        // 2 for removerItemAcao, 0 for neither. Kinds 0 and 2 count as conditions, 1, 5 and 8 as
        // actions, and 9 sends nothing.
        const QList<QPair<int, int>> casos = {{0, 1}, {2, 1}, {1, 2}, {5, 2}, {8, 2}, {9, 0}};
        for (const auto& c : casos) {
            sFrameEventoItem l(nullptr, &s.conf, c.first);
            QSignalSpy evento(&l, &sFrameEventoItemAbstract::removerItemEvento);
            QSignalSpy acao(&l, &sFrameEventoItemAbstract::removerItemAcao);
            l.btnRem->click();
            QCOMPARE(evento.size(), c.second == 1 ? 1 : 0);
            QCOMPARE(acao.size(), c.second == 2 ? 1 : 0);
        }
        sFrameEventoItem leitura(nullptr, &s.conf, 7);
        QVERIFY(leitura.btnAdd->isHidden() && leitura.btnRem->isHidden() && leitura.cboEvento->isHidden());
        QVERIFY(!leitura.lblNome->isHidden());
    }

    // ---- wait box

    void caixaDeEspera()
    {
        EmbarqueAguarde caixa;
        QCOMPARE(caixa.size(), QSize(450, 145));
        QCOMPARE(caixa.minimumSize(), QSize(450, 145));
        QCOMPARE(caixa.findChild<QLabel*>(QStringLiteral("label"))->text(),
                 QStringLiteral("Aguarde, processando informações..."));
        auto* barra = caixa.findChild<QProgressBar*>(QStringLiteral("pBProgresso"));
        QVERIFY(barra->isHidden());
        // The bar begins at 24 while it is still hidden, so an owner that shows it without setting
        // a progress would show that value.
        QCOMPARE(barra->value(), 24);
        QVERIFY(!caixa.podeFechar() && !caixa.emEspera());
        caixa.setBarraProgressoVisivel(true);
        // The maximum is set before the progress, because QProgressBar ignores a value outside its
        // range.
        caixa.setProgressoMaximo(10);
        caixa.setProgresso(7);
        QVERIFY(!barra->isHidden());
        QCOMPARE(barra->value(), 7);

        // A close request is refused until the owner allows it. Shown, not exec()'d: a close
        // that lands while exec() is still showing the box would leave its loop running.
        caixa.setWindowFlags(Qt::SplashScreen);
        caixa.show();
        QVERIFY(QTest::qWaitForWindowExposed(&caixa, kEspera));
        QVERIFY(!caixa.close());
        QVERIFY(caixa.isVisible());
        caixa.setPodeFechar(true);
        QVERIFY(caixa.close());
        // An allowed close ends the dialog as rejected, so an owner that reads the result cannot
        // mistake it for an acceptance.
        QCOMPARE(caixa.result(), int(QDialog::Rejected));
        QVERIFY(!caixa.isVisible());
    }

    // ---- store reads

    void eventosEVeiculosPorFamilia()
    {
        sessaoTeste s;
        cliConf& c = s.conf;
        // The two names sort differently by case: plain byte order puts "Alfa" before "beta" only
        // by chance of the capital, while the reads order by the upper-cased name, ALFA before
        // BETA.
        c.insCliente(1, QStringLiteral("beta"), QString(), QString());
        c.insCliente(2, QStringLiteral("Alfa"), QString(), QString());
        // id, customer, plate, model, class
        const struct { int id, cliente; const char* placa; int modelo, classe; } vs[] = {
            {1, 1, "AAA1", 0, 0},  {2, 2, "BBB2", 0, 5},  {3, 1, "CCC3", 0, 24},
            {4, 1, "DDD4", 3, 41}, {5, 1, "EEE5", 3, 100}, {6, 9, "FFF6", 0, 0},
            {7, 1, "GGG7", 10, 1}, {8, 1, "HHH8", 15, 116}, {9, 1, "III9", 15, 1},
        };
        for (const auto& v : vs)
            sql(QStringLiteral("insert into veiculo (veioid, veiclioid, veiplaca, veiEquipModelo, veiEquipClasse) "
                               "values (%1, %2, '%3', %4, %5)").arg(v.id).arg(v.cliente).arg(QLatin1String(v.placa)).arg(v.modelo).arg(v.classe));
        c.insEvento(7, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("teste"), 1, QString());
        c.insEvento(9, QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("teste"), 1, QStringLiteral("UTC"));
        c.insEvento(8, QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("x"), 2, QString());
        c.insEvento(3, QStringLiteral("g"), QStringLiteral("h"), QStringLiteral("x"), 6, QString());
        // Vehicle 6 is linked as well but has no customer, so the list of linked vehicles for
        // family 1 must hold vehicle 2 alone.
        c.insEvento_veiculo(7, 2);
        c.insEvento_veiculo(7, 6);
        const auto ids = [](const QList<QStringList>& l) {
            QStringList r;
            for (const QStringList& x : l)
                r << x.value(0);
            return r;
        };
        // The first row is the column names and the alerts follow with the highest id first, 9
        // before 7. Callers skip the names with mid(1).
        QCOMPARE(c.getEventos(1), (QList<QStringList>{{"eveoid", "eveevento", "eveacao", "evelogin", "evetimezone"},
                                                      {"9", "c", "d", "teste", "UTC"},
                                                      {"7", "a", "b", "teste", ""}}));
        // Asking for family 6 also returns the alert of type 2, so the type stored with an alert
        // and the family asked for are not always the same number.
        QCOMPARE(ids(c.getEventos(6).mid(1)), (QStringList{"8", "3"}));
        // By upper-cased customer, then plate; class 24 and vehicles without a customer left out.
        QCOMPARE(ids(c.getEventoVeiculosFora(7, 1)), QStringList{"1"});
        QCOMPARE(ids(c.getEventoVeiculosDentro(7, 1)), QStringList{"2"});
        QCOMPARE(ids(c.getEventoVeiculosFora(7, 4)), QStringList{"4"});
        QCOMPARE(ids(c.getEventoVeiculosFora(7, 10)), (QStringList{"7", "8"}));
        QCOMPARE(c.getEvento(9).getEvetimezone(), QStringLiteral("UTC"));
        // An id that is not in the store gives an alert whose id is 0, which is how a caller can
        // tell that nothing was found.
        QCOMPARE(c.getEvento(4).getEveoid(), 0u);
        QCOMPARE(s.caixas->caixas.size(), 0);
    }

    // Both vehicle lists of an alert made from the fleet read in slices hold what the store's
    // own reads give, in their order, for every family: mixed-case customers, a customer of the
    // same upper-cased name, a non-ASCII name, a vehicle without a customer, a link stored twice.
    void veiculosDoAlertaEmFatias_data()
    {
        QTest::addColumn<int>("familia");
        for (int f : {1, 2, 4, 6, 7, 8, 9, 10})
            QTest::newRow(qPrintable(QString::number(f))) << f;
    }

    // Compares the sliced reader with the two direct store reads, which serve as the reference.
    // Rows are compared in order, so a reader that finds the right vehicles but sorts them
    // otherwise fails too.
    void veiculosDoAlertaEmFatias()
    {
        QFETCH(int, familia);
        sessaoTeste s;
        cliConf& c = s.conf;
        // Two pairs are equal once upper-cased, "beta" with "Beta" and "Alfa" with "ALFA", so the
        // order within them has to come from something other than the name. The escaped bytes are
        // an accented letter in UTF-8, where upper-casing by ASCII rules and by Unicode rules part
        // ways.
        const char* const nomes[] = {"beta", "Alfa", "ALFA", "\xc3\xa1gua", "zeta", "Beta"};
        for (int k = 0; k < 6; ++k)
            c.insCliente(k + 1, QString::fromUtf8(nomes[k]), QString(), QString());
        const int modelos[] = {0, 1, 3, 5, 6, 8, 9, 10, 12, 13, 14, 15};
        const int classes[] = {0, 24, 34, 41, 47, 103, 106, 107, 108, 116, 117};
        QSqlQuery q(baseTeste::conexao());
        // One transaction for the 1,300 rows spares a commit for each insert.
        sql(QStringLiteral("begin"));
        q.prepare(QStringLiteral("insert into veiculo (veioid, veiclioid, veiplaca, veiEquipModelo, veiEquipClasse) "
                                 "values (?, ?, ?, ?, ?)"));
        for (int i = 1; i <= 1300; ++i) {
            q.addBindValue(i);
            q.addBindValue(i % 7 == 0 ? 99 : 1 + i % 6);  // 99: no such customer
            // Multiplying by 7919 modulo the prime 10007 scatters the plates without repeating
            // one, so neither the id nor the insertion order matches the order of the plates.
            // Padding to five digits makes text order equal to number order.
            q.addBindValue(QStringLiteral("P%1").arg((i * 7919) % 10007, 5, 10, QLatin1Char('0')));
            // The model steps with i and the class once in twelve vehicles, so the 12 models and
            // 11 classes meet in all 132 combinations, about ten times each over the 1,300
            // vehicles.
            q.addBindValue(modelos[i % 12]);
            q.addBindValue(classes[(i / 12) % 11]);
            QVERIFY(q.exec());
        }
        sql(QStringLiteral("commit"));
        c.insEvento(7, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("teste"), uint8_t(familia), QString());
        // Each fifth vehicle is linked, 260 in all. Vehicle 60 is one of them and gets a second
        // link just below, while vehicle 13 is linked to alert 8 alone and must still count as
        // outside alert 7.
        for (int i = 5; i <= 1300; i += 5)
            c.insEvento_veiculo(7, i);
        c.insEvento_veiculo(7, 60);
        c.insEvento_veiculo(8, 13);  // another alert's link
        leitorVeiculosAlerta leitor(nullptr, &c, familia);
        QSignalSpy prontos(&leitor, &leitorVeiculosAlerta::pronto);
        int tiques = 0;
        QTimer tique;
        connect(&tique, &QTimer::timeout, [&] { ++tiques; });
        tique.start(0);
        leitor.ler(7);
        QVERIFY(leitor.lendo());  // more than a slice: not in the call
        // The signal is expected once, after the last slice. The count is checked again at the
        // end, so that a dropped reading that still reported itself would be noticed.
        QTRY_COMPARE(prontos.count(), 1);
        QVERIFY(tiques > 0);
        // Both lists are taken after the signal and compared with reads made now; the store has
        // not changed since the reading began, so the two sides see the same data.
        const QList<QStringList> fora = leitor.tomarFora(), dentro = leitor.tomarDentro();
        QCOMPARE(fora, c.getEventoVeiculosFora(7, uint8_t(familia)));
        QCOMPARE(dentro, c.getEventoVeiculosDentro(7, uint8_t(familia)));
        QVERIFY(!fora.isEmpty() && !dentro.isEmpty());
        QCOMPARE(s.caixas->caixas.size(), 0);

        // A reader dropped in the middle of the fleet gives nothing; one destroyed, nothing runs.
        leitor.ler(7);
        // Cancelling must leave no slice behind. The second reader is deleted with its first slice
        // still pending, and the turns waited for below give such a slice the chance to run on a
        // dead object.
        leitor.cancelar();
        auto* outro = new leitorVeiculosAlerta(nullptr, &c, familia);
        outro->ler(7);
        delete outro;
        const int antes = tiques;
        QTRY_VERIFY(tiques > antes + 5);
        QCOMPARE(prontos.count(), 1);
        QVERIFY(!leitor.lendo());
    }

    // A long alert list is made a few ms per turn and put in place in one step: the old list
    // stays meanwhile, a reload asked for meanwhile starts over and applies once, the chosen
    // alert stays chosen, an alert begun meanwhile keeps its entry, and the logoff drops it.
    void listaLongaEmFatias()
    {
        sessaoTeste s;
        catalogo(s.conf);
        s.conf.perm_visualizacao = ~0ull;
        // Four conditions and three actions make each line costly enough to compose that a list of
        // thousands needs several turns.
        const QString condicao = QStringLiteral("14 O 1 102 > 80 35 r 10 516 > 22:00");
        const QString acao = QStringLiteral("1 I 1 534 y 5 536 T 7");
        s.conf.insEvento(1, condicao, acao, QStringLiteral("teste"), 1, QString());
        frmCadEvento f(nullptr, &s.conf);
        associacoesRecebidas(f, s.conf);  // one alert: in place within the call
        // A short list is put in place without giving up the turn, so nothing needs to be waited
        // for here. The long list further down takes the other path.
        QVERIFY(f.isVisible() && !esperaAbertura::da(&f)->aguardando());
        QCOMPARE(f.lstEventos->count(), 1);
        // The later alerts copy the condition, action and login of this one, so its text is the
        // expected text for the whole list.
        const QString texto = f.lstEventos->item(0)->text();
        QVERIFY(texto.startsWith(QStringLiteral("teste: Ignição")));
        QSqlQuery q(baseTeste::conexao());
        sql(QStringLiteral("begin"));
        q.prepare(QStringLiteral("insert into evento values (?, ?, ?, 'teste', 1, '')"));
        for (int a = 2; a <= 5000; ++a) {
            q.addBindValue(a);
            q.addBindValue(condicao);
            q.addBindValue(acao);
            QVERIFY(q.exec());
        }
        sql(QStringLiteral("commit"));
        int tiques = 0;
        QTimer tique;
        connect(&tique, &QTimer::timeout, [&] { ++tiques; });
        tique.start(0);
        emit s.conf.carregaEventos();
        // The reload has begun but the list still shows its one old alert, which stays usable
        // until the new list replaces it.
        QVERIFY(f.carregandoLista());
        QCOMPARE(f.lstEventos->count(), 1);
        // A second request during the first starts over. If both were applied, the count below
        // would pass 5,000.
        emit s.conf.carregaEventos();
        QTRY_VERIFY(!f.carregandoLista());
        QVERIFY(tiques > 1);
        QCOMPARE(f.lstEventos->count(), 5000);
        const QList<QStringList> eventos = s.conf.getEventos(1).mid(1);
        for (int i = 0; i < eventos.size(); ++i) {
            QCOMPARE(f.lstEventos->item(i)->data(Qt::UserRole).toString(), eventos.at(i).value(0));
            QCOMPARE(f.lstEventos->item(i)->text(), texto);
        }
        // The chosen alert has id 1 and was the only row before; with the highest id first it now
        // sits at the bottom. The choice is therefore kept by id and not by row number.
        QCOMPARE(f.lstEventos->currentItem()->data(Qt::UserRole).toString(), QStringLiteral("1"));

        // "Adicionar" while the list is made: the new entry stays, the list follows the cancel.
        emit s.conf.carregaEventos();
        f.btnAdicionar->click();
        QTRY_VERIFY(!f.carregandoLista());
        // The 5,000 alerts are already in the list from the reload before; the extra row is the
        // unsaved "*novo". A finished reload that replaced the list would have thrown it away.
        QCOMPARE(f.lstEventos->count(), 5001);
        QCOMPARE(f.lstEventos->currentItem()->text(), QStringLiteral("*novo"));
        // While an alert is being edited this button cancels, so it removes "*novo" and lets the
        // list that was held back come in.
        f.btnExcluir->click();  // "Cancelar"
        QTRY_VERIFY(!f.carregandoLista());
        QCOMPARE(f.lstEventos->count(), 5000);

        // The logoff in the middle: nothing is put in place afterwards.
        emit s.conf.carregaEventos();
        QVERIFY(f.carregandoLista());
        // The logoff empties the form and drops the list being made, so no further slice may fill
        // a form whose session is over.
        f.esvaziarSessao();
        QVERIFY(!f.carregandoLista());
        const int antes = tiques;
        // A few turns are let pass first, because an empty list right after the call would not
        // show that a slice was still queued.
        QTRY_VERIFY(tiques > antes + 2);
        QCOMPARE(f.lstEventos->count(), 0);
        QVERIFY(!f.isVisible());

        // Opened again, the association list with a long alert list: loading until the list
        // is in place, on its first alert.
        associacoesRecebidas(f, s.conf);
        // With thousands of alerts the answer to the links alone does not end the wait, unlike the
        // first opening with a single one.
        QVERIFY(esperaAbertura::da(&f)->aguardando());
        QTRY_VERIFY(!esperaAbertura::da(&f)->aguardando());
        QVERIFY(f.isVisible());
        QCOMPARE(f.lstEventos->count(), 5000);
        QCOMPARE(f.lstEventos->currentRow(), 0);

        // A form closed for good while its list is made: nothing runs after it.
        auto* g = new frmCadEvento(nullptr, &s.conf);
        associacoesRecebidas(*g, s.conf);
        QVERIFY(g->carregandoLista());
        delete g;
        const int depois = tiques;
        QTRY_VERIFY(tiques > depois + 2);
    }

    // An entry is found when its mask shares a bit with the one asked for, and the letter narrows
    // that down unless it is 0. The result is sorted by text and not by code: 528 comes before 529
    // because of its name.
    void catalogoPorLetraEMascara()
    {
        sessaoTeste s;
        catalogo(s.conf);
        QStringList textosA;
        for (const QStringList& l : s.conf.getAtuadores('A', 1))
            textosA << l.value(1);
        QCOMPARE(textosA, (QStringList{"Bloqueio", "Intervalo de Posições Satelital", "Limpar memória",
                                       "Tempo de Envio de Posições", "Texto no display"}));
        QCOMPARE(s.conf.getAtuadores('E', 4).size(), 1);  // only the RVS entry
        // The two entries are 200 with mask 4 and 529 with mask 5. A mask of 0 shares no bit with
        // an entry, so the next read finds nothing.
        QCOMPARE(s.conf.getAtuadores(0, 4).size(), 2);
        QVERIFY(s.conf.getAtuadores(0, 0).isEmpty());
    }

    // ---- answers

    // The frames of the list, link-list and association requests.
    void quadrosDosPedidos()
    {
        sessaoSim ss;
        QVERIFY(ss.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        // The frames of the login are dropped so that the positions used below, such as at(2),
        // count from the first request of this test.
        ss.sim.limparRecebidos();
        tcpClient* p = ss.cliente.principal;
        p->getEventosEntidade(nullptr);
        p->getAssociacaoEventoVeiculo(nullptr);
        // The simulator stays silent to code 20, so the two association requests are compared as
        // sent and no answer to them comes in between.
        ss.sim.roteiroSilenciar(20);
        p->associarEventoVeiculos(nullptr, 7, {100, 200});
        p->associarEventoVeiculos(nullptr, 7, {});
        // Waits for the last of the four requests by its size: the association without vehicles is
        // 20 bytes in the table below plus the two of its ticket. The one with two vehicles is
        // longer, so it cannot end the wait early.
        QVERIFY(ss.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 20 && q.bytes.size() == 22; }));
        QList<QByteArray> quadros;
        for (const simQuadro& q : ss.sim.recebidos())
            if (q.tipo == 'C' && q.codigo >= 20 && q.codigo <= 22)
                quadros << q.bytes.left(3) + q.bytes.mid(5);  // without the ticket
        QCOMPARE(quadros, (QList<QByteArray>{
                              hex("43 1500 01 00 0400 01000000"), hex("43 1600 01 00 0000"),
                              hex("43 1400 02 00 0400 07000000 01 1600 01 00 0200 0200 01 00 0400 64000000 "
                                  "01 00 0400 c8000000"),
                              hex("43 1400 02 00 0400 07000000 01 0600 01 00 0200 0000")}));
        // The ticket keeps the alert and its vehicles for the hub.
        QCOMPARE(ss.cliente.conf.getComando(ss.sim.recebidos().at(2).ticket).dados.toList(),
                 (QVariantList{7u, 100u, 200u}));
    }

    // The service's answers reach the store: inserts and updates as type 1 with the session's
    // login, deletes, a vehicle list replaced; a list of links keeps another family's links.
    void respostasAplicadasPeloHub()
    {
        sessaoSim ss;
        clienteHeadless& c = ss.cliente;
        // These four connections carry the answers from the dispatcher to the store. They are made
        // here by hand, and without them the requests would be answered but the store would not
        // change.
        QObject::connect(c.cmds, &comandos::inserirEventoOk, &c.conf, &cliConf::inserirEventoOk);
        QObject::connect(c.cmds, &comandos::atualizarEventoOk, &c.conf, &cliConf::atualizarEventoOk);
        QObject::connect(c.cmds, &comandos::excluirEventoOk, &c.conf, &cliConf::excluirEventoOk);
        QObject::connect(c.cmds, &comandos::associarEventoVeiculoOk, &c.conf, &cliConf::associarEventoVeiculoOk);
        QSignalSpy recarga(&c.conf, &cliConf::carregaEventos);
        QSignalSpy ligacoes(c.cmds, &comandos::getAssociacaoEventoVeiculoOk);
        QVERIFY(c.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        const auto eventos = [] { return baseTeste::linhas(QStringLiteral(
                                      "select eveoid, eveevento, eveacao, evelogin, evetpequipamento, evetimezone "
                                      "from evento order by eveoid")); };
        const auto links = [] { return baseTeste::linhas(QStringLiteral(
                                    "select evveveoid, evvveioid from evento_veiculo order by 1, 2")); };

        c.principal->getEventosEntidade(nullptr);
        QTRY_COMPARE(eventos().size(), 3);  // the simulator's seeded alerts
        // The alert of type 4 and its link are put in before the links are asked for. The answer
        // replaces the links of the alerts it concerns, and this one must still be there
        // afterwards.
        c.conf.insEvento(50, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), 4, QString());
        c.conf.insEvento_veiculo(50, 9);
        c.principal->getAssociacaoEventoVeiculo(nullptr);
        QTRY_COMPARE(ligacoes.size(), 1);
        QVERIFY(links().contains(QStringLiteral("50|9")));
        QVERIFY(links().size() > 1);

        c.principal->inserirEvento(nullptr, QStringLiteral("102 > 80"), QStringLiteral("1 I 1"));
        QTRY_COMPARE(recarga.size(), 1);
        // The rows are ordered by id, so index 3 is the new alert as long as its id falls between
        // the three seeded ones and the 50 stored above. The id is the service's choice and is
        // read back rather than assumed.
        const uint32_t novo = eventos().at(3).section(QLatin1Char('|'), 0, 0).toUInt();
        const QString n = QString::number(novo);
        // The request carries the condition and the action alone. Login, type and zone are filled
        // in when the answer is applied, here "teste", 1 and the zone of the session.
        QCOMPARE(eventos().at(3), n + QStringLiteral("|102 > 80|1 I 1|teste|1|America/Sao_Paulo"));
        c.principal->atualizarEvento(nullptr, novo, QStringLiteral("102 > 90"), QString());
        QTRY_COMPARE(recarga.size(), 2);
        QCOMPARE(eventos().at(3), n + QStringLiteral("|102 > 90||teste|1|America/Sao_Paulo"));
        c.principal->associarEventoVeiculos(nullptr, novo, {3, 1});
        QTRY_VERIFY(links().contains(n + QStringLiteral("|1")));
        QVERIFY(links().contains(n + QStringLiteral("|3")));
        // An empty list is a valid request and removes every link of the alert; it must not be
        // taken for nothing to do.
        c.principal->associarEventoVeiculos(nullptr, novo, {});
        QTRY_VERIFY(!links().contains(n + QStringLiteral("|1")));
        QCOMPARE(recarga.size(), 2);  // associations reload nothing
        c.principal->excluirEvento(nullptr, novo);
        QTRY_COMPARE(recarga.size(), 3);
        QCOMPARE(eventos().size(), 4);  // the type-4 alert and the three seeded ones
        QVERIFY(!eventos().join(',').contains(QStringLiteral("102 > 90")));

        // A refused insert stores nothing; a ticket short of parameters is left alone.
        ss.sim.roteiroRecusar(17, QStringLiteral("Sem permissão"));
        QSignalSpy recusa(c.cmds, &comandos::comandoRecusado);
        c.principal->inserirEvento(nullptr, QStringLiteral("14 O 1"), QString());
        QTRY_COMPARE(recusa.size(), 1);
        // An insert needs a condition and an action, and this ticket holds the condition alone.
        // Applying it would read past its parameters, so the answer must be ignored without
        // storing alert 99 or asking for a reload.
        const uint16_t curto = c.conf.novoComando(17, QVariantList{QStringLiteral("14 O 1")}, nullptr);
        c.conf.inserirEventoOk(99, curto);
        c.conf.atualizarEventoOk(c.conf.novoComando(19, QVariantList{99u}, nullptr));
        QCOMPARE(eventos().size(), 4);
        QCOMPARE(recarga.size(), 3);
    }

    // A link list cut short changes nothing; the connection it stopped on is reported as lost,
    // and only so. A row of an alert list without its id is not stored.
    void listasMalformadas()
    {
        sessaoSim ss;
        clienteHeadless& c = ss.cliente;
        QVERIFY(c.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        // This link was stored before the answer. It must outlive the broken list, which shows
        // that links are not cleared until the whole answer has been read.
        c.conf.insEvento_veiculo(1, 5);
        QList<QVariantList> inesperadas;
        QObject::connect(c.principal, &tcpClient::novoEvento, c.raiz.get(),
                         [&](uint16_t, const QVariantList& v) { inesperadas << v; });
        QSignalSpy erros(c.principal, &QAbstractSocket::errorOccurred);
        // The connection waits for the missing bytes up to this limit. At 300 ms the failure comes
        // well within the time the test allows.
        c.principal->setEsperaMaximaLeitura(300);
        const QByteArray linhas = simcodec::respostaArrays(
            {construtor().u32(1).u32(6).bytes(), construtor().u32(1).u32(7).bytes()});
        // Three bytes are missing from the last row, so the first row is complete. It must not be
        // stored on its own either: the list is applied whole or not at all.
        ss.responder(22, 0, linhas.left(linhas.size() - 3));
        QTRY_COMPARE(erros.count(), 1);
        QTRY_VERIFY(!c.principal->ocupado());
        QVERIFY(inesperadas.isEmpty());
        QCOMPARE(baseTeste::linhas(QStringLiteral("select evveveoid, evvveioid from evento_veiculo")),
                 QStringList{"1|5"});
    }

    // The row without an id comes after a good one, so the test shows both that the good one is
    // kept and that the bad one does not spoil it.
    void listaSemIdNaoGrava()
    {
        sessaoSim ss;
        clienteHeadless& c = ss.cliente;
        QVERIFY(c.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        const QByteArray semId = construtor().comTag(1, simcodec::texto(QStringLiteral("x")))
                                     .comTag(2, simcodec::texto(QStringLiteral("y"))).bytes();
        // The fields follow in order: id, condition, action, login and zone. Action and zone are
        // empty, which is allowed; it is the missing id that makes the other row unfit.
        const QByteArray comId = construtor().u32(70).texto(QStringLiteral("102 > 1")).texto(QString())
                                     .texto(QStringLiteral("a")).texto(QString()).bytes();
        QVERIFY(ss.resposta(21, simcodec::respostaArrays({comId, semId}),
                            [] { return baseTeste::contar(QStringLiteral("evento")) > 0; }));
        // The wait above ends with the first stored alert. Waiting until the client is idle gives
        // a wrongly accepted second row the time to appear before the table is compared.
        QVERIFY(esperarOcioso(ss.sim, ss.cliente.raiz.get()));
        QCOMPARE(baseTeste::linhas(QStringLiteral("select eveoid, eveevento, evetpequipamento from evento")),
                 QStringList{"70|102 > 1|1"});
    }

    // Readable texts name their entries from a cache of the login, which a new catalogue
    // answer and the logoff empty; a time of day carries its zone.
    void textosLegiveis()
    {
        sessaoTeste s;
        catalogo(s.conf);
        QCOMPARE(s.conf.descricaoParametrosComando(QStringLiteral("102 > 80 534 y 5"), false, false),
                 QStringLiteral("Velocidade > 80 _E_ Grupo de comandos Bloqueio noturno"));
        // The update goes around the client on purpose of the check: the same text as before shows
        // that the name came from the cache and not from the table.
        sql(QStringLiteral("update atuador set atudescricao = 'lido de novo'"));
        QCOMPARE(s.conf.descricaoParametrosComando(QStringLiteral("102 > 80"), false, false),
                 QStringLiteral("Velocidade > 80"));
        // Storing one catalogue entry drops the cached names, so the entries not stored anew are
        // then read with their changed text, "lido de novo". The groups are renewed separately.
        s.conf.insAtuador(dadosAtuador(102, QStringLiteral("Rapidez"), '<', 1));
        s.conf.limparGrupoComando();
        s.conf.insGrupoComando(5, QStringLiteral("Grupo novo"), QString());
        // The actions of a group and of an embedded action carry their letters' codes.
        QCOMPARE(s.conf.descricaoParametrosComando(QStringLiteral("102 > 80 534 121 5 536 84 0"), true, false),
                 QStringLiteral("Rapidez > 80 _E_ Grupo de comandos Grupo novo _E_ lido de novo Desembarcar"));
        QCOMPARE(s.conf.descricaoEventoAcaoFuso(QStringLiteral("516 > 22:00"), false,
                                                QStringLiteral("America/Sao_Paulo"), false),
                 QStringLiteral("lido de novo > 22:00 (UTC-03)"));
        QCOMPARE(s.conf.descricaoParametrosComando(QStringLiteral("516 > 22:00"), false, false),
                 QStringLiteral("lido de novo > 22:00"));
        // Setting up the database again empties both the tables and the cached names, so the code
        // has no name left and the text begins with a blank.
        s.conf.iniciarBd();
        QCOMPARE(s.conf.descricaoParametrosComando(QStringLiteral("102 > 80"), false, false),
                 QStringLiteral(" > 80"));
    }

    // A list line the client composes is in the operator's language; the names the service
    // keeps (the catalogue's "Foto", "Ação embarcada") stay as they came.
    void linhasDaListaNoIdioma_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QStringList>("linhas");
        // The two spaces after the comma are part of the composed text and of the comparison. So
        // are the accents missing from "camera" and "nao" in Portuguese, which the Spanish line
        // does have.
        QTest::newRow("pt_BR") << QStringLiteral("pt_BR")
                               << QStringList{QStringLiteral("Foto de camera 2,  nao enviar imediatamente _E_ Ação embarcada Desembarcar"),
                                              QStringLiteral("Foto de todas as cameras,  enviar imediatamente"),
                                              QStringLiteral("Todos os sensores INIBIR")};
        QTest::newRow("en_GB") << QStringLiteral("en_GB")
                               << QStringList{QStringLiteral("Foto from camera 2,  do not send immediately _AND_ Ação embarcada Unembark"),
                                              QStringLiteral("Foto from all cameras,  send immediately"),
                                              QStringLiteral("All sensors INHIBIT")};
        QTest::newRow("es_AR") << QStringLiteral("es_AR")
                               << QStringList{QStringLiteral("Foto de cámara 2,  no enviar inmediatamente _Y_ Ação embarcada Desembarcar"),
                                              QStringLiteral("Foto de todas las cámaras,  enviar inmediatamente"),
                                              QStringLiteral("Todos los sensores INHIBIR")};
    }
    // Loads a translation from the resources, composes three action strings and compares them as
    // they read in that language.
    void linhasDaListaNoIdioma()
    {
        QFETCH(QString, idioma);
        QFETCH(QStringList, linhas);
        QTranslator traducao;
        QVERIFY(traducao.load(QStringLiteral("nelvi_") + idioma, QStringLiteral(":/translations/")));
        // The translator has to be in place before the lines are composed, since a text is
        // translated at the moment it is looked up.
        QCoreApplication::installTranslator(&traducao);
        sessaoTeste s;
        catalogo(s.conf);
        QStringList lidas;
        for (const char* item : {"538 i 0,1,2,1,1,0 536 84 0", "538 i 0,1,5,1,1,1", "0 E 1"})
            lidas << s.conf.descricaoParametrosComando(QString::fromLatin1(item), true, false);
        // Taken out before the comparison, because a failing QCOMPARE returns at once and would
        // leave the language installed for the tests that follow.
        QCoreApplication::removeTranslator(&traducao);
        QCOMPARE(lidas, linhas);
    }

    // ---- the form in the main window, against the simulator

    void init() { m_j = std::make_unique<janelaSim>(configSim()); }

    // Runs after each test and each data row, as the matching set-up runs before them, so no
    // simulator or window is carried over. The recorded boxes are printed before the window goes,
    // since they belong to it.
    void cleanup()
    {
        if (QTest::currentTestFailed())
            m_j->mostrarCaixas();
        m_j.reset();
    }

    void semDireitoNadaEnviado()
    {
        frmCadEvento* f = entrar();
        QVERIFY(f);
        auto* acao = m_janela->findChild<QAction*>(QStringLiteral("actAlertas"));
        QVERIFY(acao->isEnabled());  // the fleet has classic terminals
        acao->trigger();
        QTRY_VERIFY(f->isVisible() && !esperaAbertura::da(f)->aguardando());
        f->close();
        // Bit 0x2 is the right to see the alerts. It is cleared after a first successful opening,
        // so the form cannot rely on the right it had when it was last shown.
        m_conf->perm_visualizacao &= ~uint64_t(0x2);
        m_sim->limparRecebidos();
        m_caixas->caixas.clear();
        f->show();
        // Nothing is expected to arrive, so there is no event to wait for. Waiting until client
        // and simulator are idle gives an unwanted request the time to show up in the list checked
        // below.
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->caixas.first().titulo, QStringLiteral("Restrição"));
        QCOMPARE(m_caixas->caixas.first().texto, QStringLiteral("Permissão negada!"));
        QVERIFY(pedidos().isEmpty());
        QVERIFY(!f->isVisible());

        // An administrator-mode login keeps the alerts but sees no vehicle panel.
        m_conf->perm_visualizacao |= 0x2;
        m_conf->setLoginAdministrador(true);
        f->show();
        QTRY_VERIFY(f->isVisible() && !esperaAbertura::da(f)->aguardando());
        // isVisibleTo() asks whether the widget would be seen if the form were, so it tells a
        // hidden panel apart from one that is out of sight for another reason.
        for (QWidget* w : {static_cast<QWidget*>(f->lstVeiculosFora), static_cast<QWidget*>(f->lblVeiculosDentro),
                           static_cast<QWidget*>(f->btnAtualizar), static_cast<QWidget*>(f->btnFora2Dentro)})
            QVERIFY(!w->isVisibleTo(f));
        QCOMPARE(f->lstEventos->count(), 3);
    }

    // Opening shows the form at once and asks for its lists; it loads until the links arrive:
    // alerts with readable texts, the first one chosen with its vehicles on both sides.
    void abrirPedeListasEMostra()
    {
        frmCadEvento* f = entrar();
        QVERIFY(f);
        m_sim->limparRecebidos();
        f->show();
        QVERIFY(f->isVisible() && esperaAbertura::da(f)->aguardando());
        QTRY_VERIFY(!esperaAbertura::da(f)->aguardando());
        // The catalogues come first and the alerts and links last, because the readable texts of
        // the alerts are put together from the catalogues.
        QCOMPARE(pedidos(), (QList<int>{79, 113, 410, 41, 129, 88, 21, 22}));
        QList<simQuadro> q;  // the main connection's (the map asks for its picture on its own)
        // The map has a connection of its own whose request may fall anywhere among these. It is
        // filtered out so that the indices below stay fixed.
        for (const simQuadro& r : m_sim->recebidos())
            if (r.tipo == 'C' && r.conexao == m_sim->conexaoPrincipal())
                q << r;
        // The first request, 79, is made in the name of the session object and the third, 410, in
        // the name of the form. The solicitante decides who is told of the answer or of a refusal.
        QCOMPARE(m_conf->getComando(q.at(0).ticket).solicitante, static_cast<QObject*>(m_conf));
        QCOMPARE(m_conf->getComando(q.at(2).ticket).solicitante, static_cast<QObject*>(f));
        QCOMPARE(simcodec::numero(q.at(4).elementos.value(0)), quint64(0));
        QCOMPARE(f->windowTitle(), QStringLiteral("Cadastro de Alertas"));
        QCOMPARE(f->lstEventos->count(), 3);
        // The newest alert has no zone of its own: its time of day is read in the user's.
        QCOMPARE(f->lstEventos->item(0)->text(),
                 QStringLiteral("teste: Horário > 22:00 (%1) _E_ Ignição ATIVADO _>>_ Grupo de comandos Bloqueio noturno")
                     .arg(m_conf->textoOffsetUtc(m_conf->getTimeZone())));
        QCOMPARE(f->lstEventos->currentRow(), 0);
        // The vehicle lists are read in turns after the alert has been chosen, so the form can be
        // open with both lists still empty.
        QTRY_VERIFY(!f->carregandoVeiculos());
        QVERIFY(f->veiculosDentro->rowCount() > 0);
        QVERIFY(f->veiculosFora->rowCount() > 0);
        QVERIFY(!f->btnSalvar->isEnabled());
        QVERIFY(f->scrollEventos->isHidden());
        QVERIFY(!f->frameVeiculos->isHidden());
    }

    // Its command groups refused: the form loads all the same, one box names the catalogue, and
    // the chosen rule whose action runs a group says that group was not loaded, not deleted.
    void gruposRecusadosNaoExcluidos()
    {
        // Set before entrar() and through m_j, because m_sim is not assigned until the login is
        // done.
        m_j->sim->roteiroRecusar(129, QStringLiteral("Sem grupos"));  // the login asks them too
        // The refusal during the login raises a box of its own. Its answer is queued here, and
        // that box is cleared from the record later so that just the form's box is counted.
        m_j->caixas->respostas << QMessageBox::Ok;
        frmCadEvento* f = entrar();
        QVERIFY(f);
        m_caixas->caixas.clear();
        f->show();
        QTRY_VERIFY(!esperaAbertura::da(f)->aguardando());
        QVERIFY(!esperaAbertura::da(f)->falhou());
        QTRY_VERIFY(!f->carregandoVeiculos());
        QCOMPARE(f->lstEventos->currentRow(), 0);
        const QString texto = f->lstEventos->currentItem()->text();
        // The text must say "não carregado": the group exists at the service and was merely not
        // received, and an operator who read that it was deleted might change a rule that is in
        // order.
        QVERIFY2(texto.endsWith(QStringLiteral("_>>_ Grupo de comandos [não carregado]")), qPrintable(texto));
        QTRY_COMPARE(m_caixas->caixas.size(), 1);
        QVERIFY2(m_caixas->caixas.first().texto.contains(QStringLiteral("Grupos de comandos não carregados")),
                 qPrintable(m_caixas->caixas.first().texto));
    }

    // A new alert goes out as 17, then the lists; its answer lists it as the login's own.
    void novoAlertaSalvo()
    {
        frmCadEvento* f = aberto();
        QVERIFY(f);
        f->btnAdicionar->click();
        QCOMPARE(f->lstEventos->currentItem()->text(), QStringLiteral("*novo"));
        QVERIFY(!f->lstEventos->isEnabled() && f->frameVeiculos->isHidden());
        QCOMPARE(f->btnExcluir->text(), QStringLiteral("&Cancelar"));
        sFrameEventoItemAbstract* c = f->linhasEvento().at(0);
        escolher(c, 102);
        c->edtValor->setText(QStringLiteral("95"));
        // Removing the last row has no effect, so an alert being edited keeps at least one
        // condition row to fill in. The row is fetched again through the form rather than through
        // the pointer kept above.
        f->linhasEvento().at(0)->btnRem->click();  // the only row stays
        QCOMPARE(f->linhasEvento().size(), 1);
        sFrameEventoItemAbstract* a = f->linhasAcao().at(0);
        escolher(a, 0);
        a->cboOperador->setCurrentIndex(1);
        m_sim->limparRecebidos();
        f->btnSalvar->click();
        // After the insert the form asks for the alerts and the links again, in this order. The
        // request is sent once; the new line comes from the list read back and not from the fields
        // of the form.
        QTRY_COMPARE(pedidos(), (QList<int>{17, 21, 22}));
        QCOMPARE(simcodec::latin1(m_sim->recebidos().at(0).elementos.value(0)), QStringLiteral("102 > 95"));
        QCOMPARE(simcodec::latin1(m_sim->recebidos().at(0).elementos.value(1)), QStringLiteral("0 E 1"));
        // The list read again after the answer (the entry "*novo" made the count before it).
        const auto primeiro = [f] { return f->lstEventos->count() ? f->lstEventos->item(0)->text() : QString(); };
        QTRY_COMPARE(primeiro(), QStringLiteral("teste: Velocidade máxima > 95 _>>_ Todos os sensores INIBIR"));
        QCOMPARE(f->lstEventos->count(), 4);
        QCOMPARE(baseTeste::valor(QStringLiteral("select evetimezone from evento where eveevento = '102 > 95'")).toString(),
                 QStringLiteral("America/Sao_Paulo"));
        QVERIFY(f->btnAdicionar->isEnabled() && f->scrollEventos->isHidden());
    }

    // Refused values and too long conditions send nothing and keep the rows.
    void salvarRecusado()
    {
        frmCadEvento* f = aberto();
        QVERIFY(f);
        f->btnAdicionar->click();
        escolher(f->linhasEvento().at(0), 514);
        sFrameEventoItemAbstract* a = f->linhasAcao().at(0);
        escolher(a, 515);
        // One below the minimum of 120 for code 515, the last value that must still be refused.
        a->edtValor->setText(QStringLiteral("119"));
        m_sim->limparRecebidos();
        m_caixas->caixas.clear();
        f->btnSalvar->click();
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->caixas.first().texto,
                 QStringLiteral("O valor mínimo é de 120 segundos (2 minutos) para a ação Tempo de Envio de Posições"));
        QCOMPARE(m_caixas->caixas.first().titulo, QStringLiteral("Cadastro de Alertas"));

        // "514 I " and 505 typed characters: 511 in all.
        a->edtValor->setText(QStringLiteral("120"));
        sFrameEventoItemAbstract* c = f->linhasEvento().at(0);
        // "514 I " is six characters, so 505 more give 511, the longest condition that passes. One
        // more makes 512 and is refused below.
        c->edtValor->setText(QString(505, QLatin1Char('x')));
        QCOMPARE(f->montarDescricaoEvento().size(), 511);
        c->edtValor->setText(QString(506, QLatin1Char('x')));
        m_caixas->caixas.clear();
        f->btnSalvar->click();
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->caixas.first().texto,
                 QStringLiteral("Identificamos um número elevado de alertas.Remova um ou mais alertas e tente salvar novamente"));
        c->btnAdd->click();  // no empty row past the limit
        QCOMPARE(f->linhasEvento().size(), 1);
        QCOMPARE(m_caixas->caixas.last().texto,
                 QStringLiteral("Identificamos um número elevado de alertas.Remova um ou mais alertas antes de salvar as alterações."));

        // An action string the service could not give back whole.
        c->edtValor->setText(QString(505, QLatin1Char('x')));
        escolher(a, 513);
        a->edtValor->setText(QString(4100, QLatin1Char('y')));
        m_caixas->caixas.clear();
        f->btnSalvar->click();
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->caixas.first().texto,
                 QStringLiteral("Identificamos um número elevado de ações.Remova uma ou mais ações e tente salvar novamente"));
        // Covers the three refused saves together: the client is left to settle, and the simulator
        // must not have received a request from them.
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QVERIFY(pedidos().isEmpty());
        QVERIFY(!f->scrollEventos->isHidden());

        // The same rows are saved after the value is corrected, which shows that the refusals left
        // the edit intact and did not block the form.
        a->edtValor->setText(QStringLiteral("ok"));
        f->btnSalvar->click();
        QTRY_COMPARE(pedidos(), (QList<int>{17, 21, 22}));
    }

    // A value field left empty is refused on save, naming its entry; nothing is sent.
    void salvarValorVazio()
    {
        frmCadEvento* f = aberto();
        QVERIFY(f);
        f->btnAdicionar->click();
        sFrameEventoItemAbstract* c = f->linhasEvento().at(0);
        escolher(c, 102);
        // Two spaces count as an empty value. Composed as they are they would give carets, which
        // would pass for a value that was typed.
        c->edtValor->setText(QStringLiteral("  "));
        escolher(f->linhasAcao().at(0), 0);
        m_sim->limparRecebidos();
        m_caixas->caixas.clear();
        f->btnSalvar->click();
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->caixas.first().texto, QStringLiteral("Informe o valor de \"Velocidade máxima\"."));
        c->edtValor->setText(QStringLiteral("40"));
        f->btnSalvar->click();
        QTRY_COMPARE(pedidos(), (QList<int>{17, 21, 22}));
        QCOMPARE(simcodec::latin1(m_sim->recebidos().at(0).elementos.value(0)), QStringLiteral("102 > 40"));
    }

    // An edit goes out as 19 for the chosen alert; a refused insert changes nothing.
    void editarERecusa()
    {
        frmCadEvento* f = aberto();
        QVERIFY(f);
        // The id is read before the edit, because the list is made anew after the save and its
        // items are replaced.
        const uint32_t id = f->lstEventos->item(1)->data(Qt::UserRole).toUInt();
        f->lstEventos->setCurrentRow(1);
        f->btnEditar->click();
        QVERIFY(f->lstEventos->item(1)->text().startsWith(QLatin1Char('*')));
        // The composed strings are compared before a change is made, so a difference comes from
        // loading the alert and not from the edit.
        QCOMPARE(f->montarDescricaoEvento(), QStringLiteral("13 O 1 35 R Pátio^central,10"));
        QCOMPARE(f->montarDescricaoAcao().second, QStringLiteral("1 I 1 3 I 1"));
        // Index 0 is "FORA" and index 1 "DENTRO", so the stored "R" of the area must turn into the
        // other case and the list must read "Pátio central FORA".
        f->linhasEvento().at(1)->cboValor->setCurrentIndex(0);  // outside
        m_sim->limparRecebidos();
        f->btnSalvar->click();
        QTRY_COMPARE(pedidos(), (QList<int>{19, 21, 22}));
        QCOMPARE(simcodec::numero(m_sim->recebidos().at(0).elementos.value(0)), quint64(id));
        QTRY_VERIFY(f->lstEventos->item(1)->text().contains(QStringLiteral("Pátio central FORA")));

        m_sim->roteiroRecusar(17, QStringLiteral("Limite de alertas"));
        f->btnAdicionar->click();
        f->btnSalvar->click();
        // The box names the window that asked, then gives the service's reason.
        QTRY_VERIFY_WITH_TIMEOUT(!m_caixas->caixas.isEmpty()
                                     && m_caixas->caixas.last().texto.endsWith(QStringLiteral("\nLimite de alertas")),
                                 kEspera);
        QVERIFY2(m_caixas->caixas.last().texto.startsWith(QLatin1Char('"') + f->windowTitle() + QLatin1Char('"')),
                 qPrintable(m_caixas->caixas.last().texto));
        // The unsaved "*novo" is gone after the refusal and the list is back to the three alerts
        // of the service; the store, checked next, did not gain one either.
        QTRY_COMPARE(f->lstEventos->count(), 3);
        QCOMPARE(classicos(), 3);
    }

    // Deleting asks first; cancelling a new alert takes its entry away.
    void excluirECancelar()
    {
        frmCadEvento* f = aberto();
        QVERIFY(f);
        // A new alert that was not saved is dropped without a question and without a request,
        // unlike the deletion further down.
        f->btnAdicionar->click();
        f->btnExcluir->click();
        QCOMPARE(f->lstEventos->count(), 3);
        QVERIFY(f->lstEventos->isEnabled());

        m_sim->limparRecebidos();
        // Answers are queued before the click because the box is answered within it. The first
        // round says no and must leave the alert in the list.
        m_caixas->respostas << QMessageBox::No;
        f->btnExcluir->click();
        QCOMPARE(m_caixas->caixas.last().texto, QStringLiteral("Tem certeza que deseja excluir este alerta?"));
        QCOMPARE(f->lstEventos->count(), 3);
        m_caixas->respostas << QMessageBox::Yes;
        // Read before the click, because the entry leaves the list as soon as the deletion is
        // confirmed.
        const uint32_t id = f->lstEventos->currentItem()->data(Qt::UserRole).toUInt();
        f->btnExcluir->click();
        // Just the deletion goes out and the lists are not asked for again. The entry leaves the
        // form at once, while the store follows when the answer arrives.
        QTRY_COMPARE(pedidos(), QList<int>{18});
        QCOMPARE(simcodec::numero(m_sim->recebidos().at(0).elementos.value(0)), quint64(id));
        QCOMPARE(f->lstEventos->count(), 2);
        QTRY_COMPARE(classicos(), 2);
    }

    // Moves change nothing until "A&tualizar" sends the alert's whole list; the answer replaces
    // its links. A list too large for one request is refused before anything is sent.
    void veiculosDoAlerta()
    {
        frmCadEvento* f = aberto();
        QVERIFY(f);
        // The button is pressed with nothing selected. The box that may follow is cleared before
        // the other direction is checked with its exact text.
        f->btnDentro2Fora->click();  // nothing chosen: nothing moves
        m_caixas->caixas.clear();
        f->btnFora2Dentro->click();
        QCOMPARE(m_caixas->caixas.last().texto, QStringLiteral("Selecione ao menos um veículo."));
        QCOMPARE(m_caixas->caixas.last().titulo, QStringLiteral("Erro"));
        const int fora = f->veiculosFora->rowCount(), dentro = f->veiculosDentro->rowCount();
        f->lstVeiculosFora->selectionModel()->select(f->veiculosFora->index(0), QItemSelectionModel::Select);
        f->btnFora2Dentro->click();
        QCOMPARE(f->veiculosDentro->rowCount(), dentro + 1);
        QCOMPARE(f->veiculosFora->rowCount(), fora - 1);
        const uint32_t alerta = f->lstEventos->currentItem()->data(Qt::UserRole).toUInt();
        // The ids are taken after the move and so include the moved vehicle. The number of links
        // in the store has to reach this size, which shows that the whole list went out and not
        // just the change.
        const QList<uint32_t> ids = f->veiculosDentro->ids();
        m_sim->limparRecebidos();
        f->btnAtualizar->click();
        QTRY_COMPARE(pedidos(), QList<int>{20});
        QTRY_COMPARE(baseTeste::valor(QStringLiteral("select count(*) from evento_veiculo where evveveoid = %1").arg(alerta)).toInt(),
                     ids.size());

        // 9,000 vehicles with the alert: refused whole.
        QSqlQuery q(baseTeste::conexao());
        q.exec(QStringLiteral("begin"));
        q.prepare(QStringLiteral("insert into veiculo (veioid, veiclioid, veiplaca, veiEquipModelo, veiEquipClasse) "
                                 "values (?, 1, ?, 0, 0)"));
        for (int i = 0; i < 9000; ++i) {
            // The ids begin at 100000 to stay clear of the simulator's sixty vehicles, and
            // customer 1 makes the new ones appear in the lists.
            q.addBindValue(100000 + i);
            q.addBindValue(QStringLiteral("ZZ%1").arg(i));
            q.exec();
        }
        baseTeste::executar(QStringLiteral("commit"));
        // The rows went straight into the database, so the form knows nothing of them. Changing
        // the chosen alert and returning makes it read the vehicles again.
        f->lstEventos->setCurrentRow(1);
        f->lstEventos->setCurrentRow(0);
        QTRY_VERIFY(!f->carregandoVeiculos());
        QVERIFY(f->veiculosFora->rowCount() >= 9000);
        f->lstVeiculosFora->selectAll();
        f->btnFora2Dentro->click();
        const int agora = f->veiculosDentro->rowCount();
        m_sim->limparRecebidos();
        m_caixas->caixas.clear();
        f->btnAtualizar->click();
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->caixas.first().texto,
                 QStringLiteral("A requisição é grande demais para ser enviada ao servidor e foi cancelada."));
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QVERIFY(pedidos().isEmpty());
        // The refusal leaves the moved vehicles where the operator put them, so the list can be
        // made smaller and sent again without starting over.
        QCOMPARE(f->veiculosDentro->rowCount(), agora);
    }

    // Another alert chosen while the lists are read: nothing moves nor goes out meanwhile, and
    // both lists arrive together with the last choice's vehicles, as the store gives them.
    void veiculosEmLeitura()
    {
        frmCadEvento* f = aberto();
        QVERIFY(f);
        // The lambda reads the id from the list at the moment it is called, so it stays right for
        // whichever row is asked for.
        const auto alerta = [f](int linha) { return f->lstEventos->item(linha)->data(Qt::UserRole).toUInt(); };
        const auto textos = [](const QList<QStringList>& linhas) {
            QStringList r;
            // A vehicle line is column 2, a dash and column 1. The expected texts are built from
            // the store's rows in that form, so the order and the wording are compared together.
            for (const QStringList& l : linhas)
                r << l.value(2) + QStringLiteral(" - ") + l.value(1);
            return r;
        };
        const auto mostrados = [](const modeloListaVeiculos* m) {
            QStringList r;
            for (int i = 0; i < m->rowCount(); ++i)
                r << m->index(i).data().toString();
            return r;
        };
        const QStringList dentroDoSegundo = textos(m_conf->getEventoVeiculosDentro(alerta(1), 1));
        // The two alerts must have different vehicles, otherwise showing those of the wrong alert
        // would pass unnoticed.
        QVERIFY(dentroDoSegundo != textos(m_conf->getEventoVeiculosDentro(alerta(0), 1)));
        m_sim->limparRecebidos();
        f->lstEventos->setCurrentRow(0);
        f->lstEventos->setCurrentRow(1);
        QVERIFY(f->carregandoVeiculos());
        // Both lists are emptied at once when another alert is chosen, so vehicles of the former
        // one cannot be taken for those of the new one during the read.
        QCOMPARE(f->veiculosFora->rowCount() + f->veiculosDentro->rowCount(), 0);
        for (QPushButton* b : {f->btnAtualizar, f->btnFora2Dentro, f->btnDentro2Fora})
            QVERIFY(!b->isEnabled());
        // Calls the slot directly, past the disabled button. The form has to refuse by itself,
        // because sending now would give the alert an empty list and remove its links.
        QMetaObject::invokeMethod(f, "associarEvento_veiculos");
        QTRY_VERIFY(!f->carregandoVeiculos());
        QVERIFY(f->btnAtualizar->isEnabled() && f->btnFora2Dentro->isEnabled());
        QCOMPARE(mostrados(f->veiculosDentro), dentroDoSegundo);
        QCOMPARE(mostrados(f->veiculosFora), textos(m_conf->getEventoVeiculosFora(alerta(1), 1)));
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        // Checked after the client is idle, so that the call made during the read has had the time
        // to produce its request 20.
        QVERIFY(!pedidos().contains(20));
    }

private:
    static simConfig configSim()
    {
        simConfig cfg;
        cfg.veiculos = 60;
        cfg.mensagemLogin.clear();
        // The classic family has to be there for the alerts action to be enabled, which
        // semDireitoNadaEnviado() checks.
        cfg.familias = QStringList{QStringLiteral("MTC"), QStringLiteral("RVS GSM")};
        return cfg;
    }

    // The main window logged in to the simulator; the classic alert form.
    frmCadEvento* entrar()
    {
        // Each later step needs a logged-in window, so a failed login ends here with a null
        // pointer and the caller's QVERIFY reports it.
        if (!m_j->entrar())
            return nullptr;
        // The shortcuts are set once the login has worked. A test that needs the simulator or the
        // boxes before that has to go through m_j.
        m_janela = m_j->janela.get();
        m_sim = m_j->sim.get();
        m_conf = m_j->conf.get();
        m_caixas = m_j->caixas;
        // The alert list the grid asks for at the login's end is in.
        if (!QTest::qWaitFor([] { return classicos() == 3; }, kEspera)) {
            // QVERIFY cannot be used here, since it returns without a value and this function
            // returns a pointer. qFail() records the failure and the null pointer makes the caller
            // stop.
            QTest::qFail("the login's alert list never came", __FILE__, __LINE__);
            return nullptr;
        }
        return m_janela->findChild<frmCadEvento*>();
    }

    // Opens the form and waits until both the lists and the vehicles of the first alert are in,
    // then clears the recorded frames, so a test that begins here sees just the requests it causes
    // itself.
    frmCadEvento* aberto()
    {
        frmCadEvento* f = entrar();
        if (!f)
            return nullptr;
        f->show();
        if (!QTest::qWaitFor([f] { return !esperaAbertura::da(f)->aguardando() && !f->carregandoVeiculos(); },
                             kEspera)) {
            QTest::qFail("the alert form never loaded", __FILE__, __LINE__);
            return nullptr;
        }
        m_sim->limparRecebidos();
        // A form that refused to open is also not waiting, so the wait above would succeed for it;
        // the visibility tells the two apart.
        return f->isVisible() ? f : nullptr;
    }

    QList<int> pedidos() const { return m_j->pedidos(); }

    // Owns the simulator, the session and the window, and is made anew for each test. The plain
    // pointers below point into it: entrar() sets them, and they are stale once cleanup() has run,
    // so a test must not use them before its own login.
    std::unique_ptr<janelaSim> m_j;
    simServidor* m_sim = nullptr;
    cliConf* m_conf = nullptr;
    frmMain* m_janela = nullptr;
    apresentadorGravador* m_caixas = nullptr;
};

QTEST_MAIN(TestAlertas)
#include "test_alertas.moc"
