// TD50 macro sequences: the MCX checks, the upload dialog's file rules, the request that
// carries the file, and the sequence window against the simulator (list, filter, details,
// upload, delete, embark and removal through the vehicle picker).
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <sys/stat.h>
#include <functional>

#include "ocioso.h"
#include "carregamento.h"
#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "conexaosim.h"
#include "core/cliconf.h"
#include "core/leitorfrota.h"
#include "registrosteste.h"
#include "dispatch/comandos.h"
#include "janelasim.h"
#include "net/tcpclient.h"
#include "simcodec.h"
#include "simjornada.h"
#include "simparametros.h"
#include "simservidor.h"
#include "store/dadosveiculo.h"
#include "ui/drivers/frmselecionarveiculos.h"
#include "ui/macros/frmcadsequenciamacrotd50.h"
#include "ui/macros/frmuploadsequenciamacrotd50.h"
#include "ui/macros/leitormcx.h"
#include "ui/main/frmmain.h"

namespace {

// Looks a widget up by object name and by type, so asking for a base class such as QAbstractButton
// also finds its subclasses. A missing name ends the whole program through qFatal, which is why
// callers use the pointer without checking it.
template <class T>
T* filho(QObject* janela, const char* nome)
{
    T* w = janela->findChild<T*>(QLatin1String(nome));
    if (!w)
        qFatal("no widget %s", nome);
    return w;
}

// Texts in row order. With soVisiveis the hidden rows are skipped, which is how the filter is
// checked: it hides items and leaves them in the list, so the plain count does not change.
QStringList itens(const QListWidget* l, bool soVisiveis = false)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        if (!soVisiveis || !l->item(i)->isHidden())
            r << l->item(i)->text();
    return r;
}

// Reduces the recorded boxes to their texts so that a test can compare the complete list; a box
// too many then fails as surely as one missing.
QStringList textos(const QList<caixaGravada>& caixas)
{
    QStringList r;
    for (const caixaGravada& c : caixas)
        r << c.texto;
    return r;
}

// One macro that passes the checks. The rows below cut it by exact text, so its spacing, key order
// and values matter: "x":3 occurs only in dimensions and "x":0 only in position, and of the two
// equal violacoes entries only the last is followed by "]".
const char* const kMacro =
    R"({"atalho":null,"automacao":[],"confirmacao":"s","dimensions":{"height":1,"width":2,"x":3,"y":4.5},)"
    R"("fluxoMacros":[{"idMacro":1,"nome":"a","posicao":0}],"formulario":"f","idMacro":7,"informacao":"",)"
    R"("nome":"Entrega","num":1,"position":{"x":0,"y":0},"sigla":"E","validacoes":[],)"
    R"("violacoes":[{"id":1,"reacao":2,"tempo":3},{"id":1,"reacao":2,"tempo":3}]})";

// An MCX document with a header of `versao` and the macros given (JSON texts), announcing
// `anunciadas` macros (the JSON text; by default the count given).
QByteArray mcx(const QString& versao, const QStringList& macros, const QString& nome = QStringLiteral("Rota leste"),
               const QString& anunciadas = QString())
{
    // The version goes in as raw JSON text, so a caller can pass 2100 for a number or "2100" with
    // its quotes for a string. The arg call with several arguments fills all places in one pass,
    // so a percent sign inside a macro would not be taken for a place.
    return QStringLiteral(R"({"header":{"version":%1,"name":"%2","description":"Entregas da zona leste",)"
                          R"("creationDate":"2026-12-01","nMacros":%3},"macros":[%4]})")
        .arg(versao, nome, anunciadas.isNull() ? QString::number(macros.size()) : anunciadas,
             macros.join(QLatin1Char(',')))
        .toUtf8();
}

// Removes a top-level key only. The macro is parsed and written again, and QJsonObject keeps its
// keys sorted, so the text no longer has the order of kMacro; it is still compact, so exact text
// replacements keep working on it.
QString semChave(const char* chave)
{
    QJsonObject o = QJsonDocument::fromJson(kMacro).object();
    o.remove(QLatin1String(chave));
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Replaces every occurrence, not just the first. A pattern that matches nothing gives back the
// valid macro, and a row that expects a failure then shows it.
QString trocado(const QString& de, const QString& para) { return QString::fromUtf8(kMacro).replace(de, para); }

}  // namespace

// Qt Test runs the private slots in the order they are declared and calls init and cleanup around
// each one, and around each data row too. Every test therefore starts with a simulator and a
// window of its own, and no state passes from one to the next.
class TestSequenciasMacro : public QObject
{
    Q_OBJECT

private slots:
    // A settings folder of this program's own: parallel test programs must not share the server port.
    void initTestCase() { ambienteTeste::preparar(); }
    // ---- the MCX checks: the first failing key, in the order of the rules

    void leitorMcx_data()
    {
        // An empty falha means the document must be accepted; otherwise it is the exact error
        // text.
        const QString m = QString::fromUtf8(kMacro);
        QTest::addColumn<QByteArray>("arquivo");
        QTest::addColumn<QString>("falha");
        QTest::newRow("não é json") << QByteArray("versao=1") << "Invalid Json content";
        // QJsonDocument::object() gives an empty object both for text that does not parse and for
        // an array, so these first three rows reach the reader as the same empty object and must
        // get the same answer.
        QTest::newRow("lista no topo") << QByteArray("[1,2]") << "Invalid Json content";
        QTest::newRow("objeto vazio") << QByteArray("{}") << "Invalid Json content";
        QTest::newRow("sem header") << QByteArray(R"({"macros":[]})") << "header";
        QTest::newRow("sem version") << QByteArray(R"({"header":{"name":"a"},"macros":[]})") << "version";
        // The key is there but holds a number, and the error names it as "creation date", not by
        // its JSON spelling. This document has no macros either; the header is checked first.
        QTest::newRow("data numérica")
            << QByteArray(R"({"header":{"version":1,"name":"a","description":"b","creationDate":3,"nMacros":0}})")
            << "creation date";
        QTest::newRow("sem macros") << QByteArray(R"({"header":{"version":1,"name":"a","description":"b","creationDate":"c","nMacros":0}})")
                                    << "macros";
        QTest::newRow("macros vazias") << mcx("2100", {}) << "";
        // The announced count must be what the file holds; a count that is no number is only
        // required to be there.
        QTest::newRow("nMacros a mais") << mcx("2100", {m, m}, QStringLiteral("R"), QStringLiteral("5")) << "nMacros";
        QTest::newRow("nMacros a menos") << mcx("2100", {m, m}, QStringLiteral("R"), QStringLiteral("1")) << "nMacros";
        QTest::newRow("nMacros sem macros") << mcx("2100", {}, QStringLiteral("R"), QStringLiteral("1")) << "nMacros";
        QTest::newRow("nMacros igual") << mcx("2100", {m, m}) << "";
        QTest::newRow("nMacros em texto") << mcx("2100", {m}, QStringLiteral("R"), QStringLiteral("\"9\"")) << "";
        // One macro against an announced 5 would also fail the count; "num" shows that the macros
        // are checked before it.
        QTest::newRow("macro inválida antes da contagem")
            << mcx("2100", {semChave("num")}, QStringLiteral("R"), QStringLiteral("5")) << "num";
        // The macro is the bare number 5, which fails under version 2100 two rows below. Under
        // 2099.9 it is accepted, because the contents of the macros are only checked from 2100 on.
        QTest::newRow("versão antiga não confere") << mcx("2099.9", {QStringLiteral("5")}) << "";
        // A quoted version is no number and reads as 0, which is below 2100, so the macros go
        // unchecked here as well.
        QTest::newRow("versão em texto conta 0") << mcx("\"2100\"", {QStringLiteral("5")}) << "";
        // A number has no keys at all, so the first key in the order of the rules is the one
        // reported.
        QTest::newRow("macro que é número") << mcx("2100", {QStringLiteral("5")}) << "atalho";
        // Null does not count as a text for nome, although kMacro itself has a null atalho and
        // passes.
        QTest::newRow("nome nulo") << mcx("2100", {trocado(R"("nome":"Entrega")", R"("nome":null)")}) << "nome";
        // Keys inside dimensions are reported by their bare name, while those of position,
        // fluxoMacros and violacoes carry the name of their parent before an arrow.
        QTest::newRow("sem width") << mcx("2100", {trocado(R"("width":2,)", "")}) << "width";
        // The pattern includes the closing "]", so only the second entry loses its tempo. The row
        // fails if the reader stops after the first entry of a list.
        QTest::newRow("tempo do segundo") << mcx("2100", {trocado(R"(,"tempo":3}])", "}]")}) << "violacoes -> tempo";
        QTest::newRow("fluxo sem nome") << mcx("2100", {trocado(R"("nome":"a",)", "")}) << "fluxoMacros -> nome";
        QTest::newRow("posição sem y") << mcx("2100", {trocado(R"(,"y":0})", "}")}) << "position -> y";
        QTest::newRow("número em texto") << mcx("2100", {trocado(R"("x":3,)", R"("x":"3",)")}) << "x";
        // The pattern matches both violacoes entries and leaves "idMacro":1 alone, since it starts
        // at the exact key "id".
        QTest::newRow("true não é número") << mcx("2100", {trocado(R"("id":1,"reacao")", R"("id":true,"reacao")")})
                                           << "violacoes -> id";
        // Both sigla and confirmacao are gone, and the one that comes first in the rules must be
        // named. The second replacement relies on the compact text that semChave returns.
        QTest::newRow("a primeira chave em falta") << mcx("2100", {semChave("sigla").replace("\"confirmacao\":\"s\",", "")})
                                                   << "confirmacao";
        // The second macro lacks atalho, which comes before num in the rules. Getting "num" shows
        // that the first macro is checked in full before the second is looked at.
        QTest::newRow("só a primeira macro") << mcx("2100", {semChave("num"), semChave("atalho")}) << "num";
    }
    void leitorMcx()
    {
        QFETCH(QByteArray, arquivo);
        QFETCH(QString, falha);
        QString erro;
        // The leading :: is needed: inside this class the plain name leitorMcx means the test
        // slot, not the reader.
        const bool ok = ::leitorMcx().lerArquivo(QJsonDocument::fromJson(arquivo).object(), erro);
        QCOMPARE(ok ? QString() : erro, falha);
    }

    // ---- the upload dialog's file rules

    // The file held for each choice: an MCX with a zero byte, a binary as it is; a refused
    // MCX keeps the file before, a refused size loses it; the size is the file's on disk.
    void escolhaDoArquivo()
    {
        QTemporaryDir pasta;
        // The file is closed when f goes out of scope, so its bytes are on disk by the time the
        // path is used.
        const auto gravar = [&pasta](const QString& nome, const QByteArray& bytes) {
            QFile f(pasta.filePath(nome));
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
            return f.fileName();
        };
        QByteArray valido = mcx("2100", {QString::fromUtf8(kMacro)});
        // Pads with spaces to exactly kTamanhoMaximo. White space after the closing brace is legal
        // JSON, so the file is still a valid MCX and sits right on the limit.
        valido += QByteArray(frmUploadSequenciaMacroTd50::kTamanhoMaximo - valido.size(), ' ');
        const QString x = gravar(QStringLiteral("x.mcx"), valido);
        const QString grande = gravar(QStringLiteral("g.bin"), QByteArray(frmUploadSequenciaMacroTd50::kTamanhoMaximo + 1, 'S'));
        const QString naoJson = gravar(QStringLiteral("n.mcx"), "nada disso");
        const QString velho = gravar(QStringLiteral("v.mcx"), mcx("2099", {QString::fromUtf8(kMacro)}));
        // "{}" would be refused as an MCX. It serves to show that the upper-case extension is not
        // taken for one.
        const QString maiusculo = gravar(QStringLiteral("SEQ.MCX"), "{}");
        const QString vazio = gravar(QStringLiteral("e.bin"), QByteArray());
        const QString vazioMcx = gravar(QStringLiteral("e.mcx"), QByteArray());

        auto a = std::make_unique<apresentadorGravador>();
        // Ownership of the recorder moves to conf below, so this plain pointer is kept to script
        // it and read it. It stays valid as long as conf does, and conf is declared before the
        // dialog so that it is destroyed after it.
        apresentadorGravador* caixas = a.get();
        cliConf conf;
        conf.setApresentador(std::move(a));
        frmUploadSequenciaMacroTd50 d(nullptr, &conf);
        auto* caminho = filho<QLineEdit>(&d, "ledtArquivo");
        // One choice from start to end: forget the earlier boxes, queue the path that the file
        // dialog will return, click, and give back the messages joined by "|". An empty result
        // means the file was taken without a word.
        const auto escolher = [&](const QString& arquivo) {
            caixas->caixas.clear();
            caixas->arquivos << arquivo;
            filho<QAbstractButton>(&d, "tbtnArquivo")->click();
            return textos(caixas->caixas).join(QLatin1Char('|'));
        };

        QCOMPARE(escolher(x), QString());
        // The limit applies to the 524288 bytes on disk; the zero byte added for an MCX brings the
        // held copy to 524289, and that is not refused.
        QCOMPARE(d.arquivo().size(), frmUploadSequenciaMacroTd50::kTamanhoMaximo + 1);
        QCOMPARE(d.arquivo().back(), '\0');
        QCOMPARE(caminho->text(), x);
        QCOMPARE(caixas->dialogosArquivo.last().value(2), QStringLiteral("Arquivos de seq. de macros (*.mcx)"));

        QCOMPARE(escolher(naoJson), QStringLiteral("O arquivo contém erros [ Invalid Json content ]"));
        // An empty .mcx fails as bad JSON, while the empty .bin further down gets the message for
        // an empty file.
        QCOMPARE(escolher(vazioMcx), QStringLiteral("O arquivo contém erros [ Invalid Json content ]"));
        QCOMPARE(escolher(velho), QStringLiteral("Versão inválida do arquivo MCX, utilize o arquivo .bin"));
        // After three refusals in a row both the path and the bytes are still those of the last
        // good choice.
        QCOMPARE(caminho->text(), x);
        QCOMPARE(d.arquivo().size(), frmUploadSequenciaMacroTd50::kTamanhoMaximo + 1);

        QCOMPARE(escolher(maiusculo), QString());
        // Two bytes and no zero at the end: the file was held as a binary, without the MCX checks.
        QCOMPARE(d.arquivo(), QByteArray("{}"));
        QCOMPARE(escolher(grande), QStringLiteral("O arquivo selecionado excede o tamanho máximo de \"524288\" bytes!"));
        // Unlike a refused MCX, a file over the limit clears the earlier choice, path and bytes
        // alike.
        QVERIFY(d.arquivo().isEmpty() && caminho->text().isEmpty());
        QCOMPARE(escolher(vazio), QStringLiteral("O arquivo selecionado é vazio!"));
        QCOMPARE(escolher(pasta.filePath(QStringLiteral("sumiu.bin"))),
                 QStringLiteral("Erro ao ler o arquivos [ ") + pasta.filePath(QStringLiteral("sumiu.bin")) + "]");

        // Regular files only: a FIFO would hang the open, a link to a device read without end.
        const QString fifo = pasta.filePath(QStringLiteral("f.mcx"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString zero = pasta.filePath(QStringLiteral("z.mcx"));
        // The link ends in .mcx, so its name alone would not set it apart from a regular file.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
        for (const QString& especial : {fifo, zero})
            QCOMPARE(escolher(especial), QStringLiteral("O arquivo \"%1\" não é um arquivo comum (uma pasta, um FIFO "
                                                        "ou um dispositivo) e não pode ser aberto.")
                                             .arg(especial));

        // Nothing chosen: told, nothing sent; "&Não" keeps the file and sends nothing.
        QSignalSpy enviado(&d, &frmUploadSequenciaMacroTd50::uploadSequenciaMacroTd50);
        // The OK button is clicked directly, not through escolher, so the old boxes must be
        // cleared here for the exact comparison below.
        caixas->caixas.clear();
        filho<QPushButton>(&d, "btnOk")->click();
        QCOMPARE(textos(caixas->caixas), QStringList{"Você deve selecionar um arquivo para enviar a sequência de macro TD50!"});
        escolher(x);
        // Queues the answer to the confirmation. The later click has none queued, and that one
        // does send.
        caixas->respostas << QMessageBox::No;
        filho<QPushButton>(&d, "btnOk")->click();
        QCOMPARE(enviado.size(), 0);
        QCOMPARE(caminho->text(), x);
        filho<QPushButton>(&d, "btnOk")->click();
        QCOMPARE(enviado.size(), 1);
        // The dialog leaves the vehicle list empty; the upload only stores the sequence, and
        // embarking is a separate request.
        QVERIFY(enviado.first().at(0).value<QList<uint32_t>>().isEmpty());
        QCOMPARE(enviado.first().at(1).toByteArray().size(), frmUploadSequenciaMacroTd50::kTamanhoMaximo + 1);
    }

    // ---- the requests and answers on a bare connection

    // The upload's frame: the size, an empty vehicle array, then the file raw; the detail
    // answer's vehicle ids come from a block of decimal texts after the list.
    void pedidosERespostas()
    {
        conexaoSim c;
        QObject dono;
        QByteArray arquivo = mcx("2100", {}) + QByteArray(1, '\0');
        // The padding goes in front this time, so that the zero byte stays last. The total of
        // 524289 is the largest MCX the dialog can hold: 524288 bytes and the zero.
        arquivo = QByteArray(524289 - arquivo.size(), ' ') + arquivo;
        QSignalSpy enviado(c.cliente.cmds, &comandos::uploadSequenciaMacroTd50Ok);
        c.cliente.principal->uploadSequenciaMacroTd50(&dono, {}, arquivo);
        QVERIFY(enviado.wait(kEspera));
        const simQuadro q = c.pedido(220);
        QCOMPARE(simcodec::numero(simParametros::valor(q, 0)), 524289ull);
        QCOMPARE(simParametros::valor(q, 1), QByteArray::fromHex("010002000000"));
        QCOMPARE(q.bruto, arquivo);
        // The simulator takes the name from the header of the file, so a match also shows that the
        // content arrived readable behind its padding.
        QCOMPARE(c.sim.modulo<simJornada>()->sequencias.last().nome, QStringLiteral("Rota leste"));

        QSignalSpy detalhe(c.cliente.cmds, &comandos::getDetalheSequenciaMacroTd50Ok);
        c.sim.roteiroResponder(262, [](const simQuadro&) {
            // The literal is split because "\0" followed by "40" would be read as the single octal
            // escape \040. The length 8 is given since the block has zeros inside: 3 bytes for
            // "12", 2 for "x" and 3 for "40", each with its zero.
            const QByteArray bloco("12\0x\0" "40\0", 8);
            // The "7" lies beyond the announced 8 bytes and must not turn into a fourth id.
            return simcodec::construtor().u32(9).texto(QStringLiteral("Desc")).u32(bloco.size()).bytes() + bloco + "7";
        });
        c.cliente.principal->getDetalheSequenciaMacroTd50(&dono, 9);
        QVERIFY(detalhe.wait(kEspera));
        QCOMPARE(detalhe.first().at(1).toUInt(), 9u);
        QCOMPARE(detalhe.first().at(2).toString(), QStringLiteral("Desc"));
        // The text "x" is no number and comes out as 0; it is not dropped. The outer parentheses
        // keep the commas in the braces from being read as separate arguments of the macro, here
        // and in the other comparisons written this way.
        QCOMPARE(detalhe.first().at(3).value<QList<uint32_t>>(), (QList<uint32_t>{12, 0, 40}));

        c.cliente.principal->desembarcarSequenciaMacroTd50(&dono, {3, 4});
        const simQuadro r = c.pedido(265);
        QCOMPARE(q.tags.size(), 2);
        // The removal has the vehicle ids as its only parameter, with no sequence id; the upload
        // above had two.
        QCOMPARE(r.tags, QList<uint8_t>{0});
        QCOMPARE(simParametros::ids(r, 0), (QList<uint32_t>{3, 4}));
    }

    // ---- the window, in the main window against the simulator

    void init() { m_j = std::make_unique<janelaSim>(configSim()); }

    // Also runs after a failed test. The recorded boxes have to be printed before the reset, which
    // destroys the window and the simulator with them.
    void cleanup()
    {
        if (QTest::currentTestFailed())
            m_j->mostrarCaixas();
        m_j.reset();
    }

    // Rights: without the window's bit nothing opens; without the add and delete bits those
    // buttons stay disabled. Opening shows the first sequence by name with its description
    // and the plates that carry it; the filter ignores case.
    void listaDetalheFiltro()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadSequenciaMacroTd50*>();
        QVERIFY(f);
        const uint64_t todos = m_j->conf->perm_visualizacao;
        // The same window is shown twice in this test with other rights in between, so the rights
        // must be read at each show and not when the window is built.
        m_j->conf->perm_visualizacao = todos & ~uint64_t(0x4000000);
        f->show();
        QCOMPARE(textos(m_j->caixas->caixas), QStringList{"Permissão negada!"});
        QVERIFY(!f->isVisible());

        // Two bits, 0x10000000 and 0x08000000, for adding and deleting; the window's own bit is
        // back.
        m_j->conf->perm_visualizacao = todos & ~uint64_t(0x18000000);
        m_j->sim->modulo<simJornada>()->sequencias << simJornada::sequencia{8, QStringLiteral("xaby")}
                                                   << simJornada::sequencia{9, QStringLiteral("a-b")};
        f->show();
        QTRY_VERIFY(carregada(f));
        auto* lista = filho<QListWidget>(f, "lstwSequenciaMacroTd50");
        // The order is by name with upper case before lower case, so "a-b" comes after "Entrega
        // padrão". The simulator holds them in another order: "Entrega padrão" is its first entry
        // and "Coleta" its second.
        QCOMPARE(itens(lista), (QStringList{"Coleta", "Entrega padrão", "a-b", "xaby"}));
        QVERIFY(!filho<QPushButton>(f, "btnAdicionar")->isEnabled());
        QVERIFY(!filho<QPushButton>(f, "btnExcluir")->isEnabled());
        QVERIFY(filho<QPushButton>(f, "btnSelecionarVeiculos")->isVisibleTo(f));
        QCOMPARE(lista->currentRow(), 0);
        QTRY_COMPARE(filho<QTextEdit>(f, "tedtDescricao")->toPlainText(), QStringLiteral("(Sem Descrição)"));

        lista->setCurrentRow(1);
        QTRY_COMPARE(filho<QTextEdit>(f, "tedtDescricao")->toPlainText(), QStringLiteral("Entregas com comprovante e assinatura"));
        QStringList placas;
        // Index 0 in the simulator is "Entrega padrão", which is row 1 of the list.
        for (uint32_t id : m_j->sim->modulo<simJornada>()->sequencias.at(0).veiculos)
            placas << m_j->conf->getVeiculo(id).getVeiplaca();
        QTRY_COMPARE(itens(filho<QListWidget>(f, "lstwVeiculos")).size(), 3);
        for (const QString& p : placas)
            QVERIFY(itens(filho<QListWidget>(f, "lstwVeiculos")).contains(p));

        filho<QLineEdit>(f, "edtFiltro")->setText(QStringLiteral("AB"));
        // "AB" is found inside "xaby" whatever the case, but not in "a-b", where the hyphen
        // separates the letters.
        QCOMPARE(itens(lista, true), QStringList{"xaby"});
        f->reject();
        QVERIFY(filho<QLineEdit>(f, "edtFiltro")->text().isEmpty());
        // Closing the window empties the filter and brings the hidden rows back.
        QCOMPARE(itens(lista, true).size(), 4);
    }

    // On a fleet of several slices the window opens before the fleet is read; a sequence's
    // plates come once it is, TD50 by plate then TavMDT by plate, as the store lists them.
    void veiculosDaSequenciaEmFatias()
    {
        QVERIFY(m_j->entrar());
        const uint8_t modelos[] = {1, 15, 8, 18, 13, 22, 0};
        QList<uint32_t> daSequencia;
        // One transaction around all the inserts; otherwise SQLite would commit each of the 2100
        // rows by itself, which is far slower.
        m_j->conf->openSqliteTransaction();
        for (uint32_t id = 1; id <= 2100; ++id) {
            // 7919 and 2100 share no factor, so each plate is used once and they are inserted out
            // of order: id 1 gives 7919 - 3 * 2100 = 1619, "T1619", and id 2 gives "T1138". Four
            // padded digits make the text order equal to the number order.
            m_j->conf->insVeiculo(registrosTeste::veiculo(
                200000 + id, QStringLiteral("T%1").arg((id * 7919) % 2100, 4, 10, QLatin1Char('0')), modelos[id % 7]));
            // Takes 21 vehicles, from 200097 to 202037. As 97 leaves 6 when divided by 7, these
            // ids go through all seven entries of modelos, three vehicles for each.
            if (id % 97 == 0)
                daSequencia << 200000 + id;
        }
        m_j->conf->commitSqliteTransaction();
        m_j->sim->modulo<simJornada>()->sequencias[0].veiculos = daSequencia;
        QStringList esperadas;
        // The expected order comes from the store's own two lists, not from a sort done here, so
        // the window is held to the same order as the store.
        for (const QList<dadosVeiculo>& grupo : {m_j->conf->getVeiculosTd50(), m_j->conf->getVeiculosTavmdt()})
            for (const dadosVeiculo& v : grupo)
                if (daSequencia.contains(v.getVeioid()))
                    esperadas << v.getVeiplaca();
        auto* f = m_j->janela->findChild<frmCadSequenciaMacroTd50*>();
        f->show();
        // Confirms the premise: were the fleet already read at this point, the rest would not test
        // plates that arrive late.
        QVERIFY(f->findChild<leitorFrota*>()->lendo());
        auto* lista = filho<QListWidget>(f, "lstwSequenciaMacroTd50");
        // Row 1 can only be made current once the list has arrived.
        QTRY_VERIFY(lista->count() > 1);
        lista->setCurrentRow(1);
        QTRY_COMPARE(itens(filho<QListWidget>(f, "lstwVeiculos")), esperadas);
        f->reject();
    }

    // Picks faster than the service answers (Coleta, Entrega padrão, Coleta again, the answers
    // held): the answers to the earlier picks are dropped, the list and the last pick stay,
    // nothing more is asked, and the last pick's answer lists its plates once.
    void escolhasAntesDasRespostas()
    {
        QVERIFY(m_j->entrar());
        // Silenced before the window is shown, so that even the request for the sequence selected
        // on opening stays without an answer.
        m_j->sim->roteiroSilenciar(262);
        auto* f = m_j->janela->findChild<frmCadSequenciaMacroTd50*>();
        f->show();
        QTRY_VERIFY(carregada(f));
        auto* lista = filho<QListWidget>(f, "lstwSequenciaMacroTd50");
        auto* veiculos = filho<QListWidget>(f, "lstwVeiculos");
        // Tickets of the requests with this code, in order of arrival. The test uses them to play
        // the service and answer each request by hand.
        const auto pedidos = [&](uint16_t codigo) {
            QList<uint16_t> tickets;
            for (const simQuadro& q : m_j->sim->recebidos())
                if (q.codigo == codigo)
                    tickets << q.ticket;
            return tickets;
        };
        QTRY_COMPARE(pedidos(262).size(), 1);
        lista->setCurrentRow(1);
        lista->setCurrentRow(0);
        QTRY_COMPARE(pedidos(262).size(), 3);
        const QList<uint16_t> t = pedidos(262);
        const QList<uint32_t> ids = m_j->sim->modulo<simJornada>()->sequencias.at(0).veiculos;
        QStringList placas;
        for (uint32_t id : ids)
            placas << m_j->conf->getVeiculo(id).getVeiplaca();
        placas.sort();

        // The first answer carries id 2, "Coleta", which is the current sequence again. The id
        // alone would let it through; only the ticket shows that it belongs to an earlier pick.
        f->getDetalheSequenciaMacroTd50Ok(t[0], 2, QStringLiteral("antiga"), ids);
        f->getDetalheSequenciaMacroTd50Ok(t[1], 1, QStringLiteral("outra"), ids);
        QCOMPARE(itens(lista), (QStringList{"Coleta", "Entrega padrão"}));
        QCOMPARE(lista->currentRow(), 0);
        QCOMPARE(veiculos->count(), 0);
        QVERIFY(filho<QTextEdit>(f, "tedtDescricao")->toPlainText().isEmpty());

        f->getDetalheSequenciaMacroTd50Ok(t[2], 2, QStringLiteral("atual"), ids);
        QCOMPARE(filho<QTextEdit>(f, "tedtDescricao")->toPlainText(), QStringLiteral("atual"));
        // The description is there at once, but the plates may take some turns of the event loop,
        // hence the wait.
        QTRY_COMPARE(veiculos->count(), placas.size());
        QStringList vistas = itens(veiculos);
        vistas.sort();
        QCOMPARE(vistas, placas);
        // Waits until nothing is pending, so that a repeated list request or a second filling of
        // the plates would show in the two checks below.
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QCOMPARE(pedidos(261).size(), 1);
        QCOMPARE(veiculos->count(), placas.size());
        f->reject();
    }

    // An upload through the dialog: the file after the request, then the list again with
    // the new sequence and the success message; a delete takes the item off once the service
    // accepts it.
    void uploadEExclusao()
    {
        QVERIFY(m_j->entrar());
        QTemporaryDir pasta;
        const QByteArray conteudo = mcx("2100", {QString::fromUtf8(kMacro)});
        QFile arquivo(pasta.filePath(QStringLiteral("leste.mcx")));
        arquivo.open(QIODevice::WriteOnly);
        arquivo.write(conteudo);
        arquivo.close();
        auto* f = m_j->janela->findChild<frmCadSequenciaMacroTd50*>();
        f->show();
        auto* lista = filho<QListWidget>(f, "lstwSequenciaMacroTd50");
        QTRY_COMPARE(lista->count(), 2);

        m_j->caixas->arquivos << arquivo.fileName();
        // Set before the click on Adicionar because that click does not return while the modal
        // dialog is open. The timer fires inside the dialog's own event loop, chooses the file and
        // confirms.
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<frmUploadSequenciaMacroTd50*>(QApplication::activeModalWidget());
            if (!d)
                qFatal("no upload dialog");
            filho<QAbstractButton>(d, "tbtnArquivo")->click();
            filho<QPushButton>(d, "btnOk")->click();
        });
        m_j->sim->limparRecebidos();
        filho<QPushButton>(f, "btnAdicionar")->click();
        QTRY_COMPARE(itens(lista), (QStringList{"Coleta", "Entrega padrão", "Rota leste"}));
        QTRY_VERIFY(textos(m_j->caixas->caixas).contains(QStringLiteral("Sequência de macro enviada com sucesso!")));
        QCOMPARE(m_j->sim->modulo<simJornada>()->sequencias.last().arquivo, conteudo + QByteArray(1, '\0'));

        // A binary the service does not take: its refusal reaches the messages, the list stays.
        m_j->sim->roteiroRecusar(220, QStringLiteral("Arquivo de sequência inválido"));
        // Emits the window's signal directly, without the dialog, so that these three bytes reach
        // the service with no file check before them.
        emit f->uploadSequenciaMacroTd50(f, {}, QByteArray("XYZ"));
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 220 && q.bruto == "XYZ"; }));
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QCOMPARE(lista->count(), 3);

        lista->setCurrentRow(2);
        QTRY_VERIFY(!escolhaCarregando(f));  // nothing of a sequence is deleted while it loads
        // Holding the answer makes the moment between request and acceptance visible: the item
        // must still be listed then.
        m_j->sim->roteiroSilenciar(263);
        m_j->sim->limparRecebidos();
        filho<QPushButton>(f, "btnExcluir")->click();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 263; }));
        QCOMPARE(lista->count(), 3);
        // The silence is lifted first, then the request held back is answered with the simulator's
        // usual reply.
        m_j->sim->roteiroLimpar(263);
        for (const simQuadro& q : m_j->sim->recebidos())
            if (q.tipo == 'C' && q.codigo == 263)
                m_j->sim->responderEmbutido(q);
        QTRY_COMPARE(itens(lista), (QStringList{"Coleta", "Entrega padrão"}));
        // The row before the deleted one becomes current, which starts loading its details; that
        // is what the next wait is for.
        QCOMPARE(lista->currentRow(), 1);

        // Once the sequence made current has loaded, Excluir with none chosen says so.
        QTRY_VERIFY(!escolhaCarregando(f));
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        // click() on a disabled button does nothing, so without this wait the message below might
        // never come.
        QTRY_VERIFY(filho<QPushButton>(f, "btnExcluir")->isEnabled());
        m_j->caixas->caixas.clear();
        lista->setCurrentItem(nullptr);
        filho<QPushButton>(f, "btnExcluir")->click();
        QCOMPARE(textos(m_j->caixas->caixas), QStringList{"Selecione uma sequência de macro."});
    }

    // Embarking sends the sequence and the chosen vehicles; removal the vehicles only; a
    // refused embark gives the picker its buttons back.
    void embarqueERemocao()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadSequenciaMacroTd50*>();
        f->show();
        auto* lista = filho<QListWidget>(f, "lstwSequenciaMacroTd50");
        QTRY_COMPARE(lista->count(), 2);
        auto* seletor = f->findChild<frmSelecionarVeiculos*>();
        QVERIFY(seletor);
        QVERIFY(seletor->windowTitle().endsWith(QStringLiteral("sequência de macro")));

        // The picker's own flow: choose every offered vehicle, confirm.
        const auto escolherTodos = [seletor] {
            auto* oferecidos = filho<QListWidget>(seletor, "lstwVeiculos");
            for (int i = 0; i < oferecidos->count(); ++i)
                oferecidos->item(i)->setSelected(true);
            filho<QPushButton>(seletor, "btnSelecionar")->click();
        };
        // Usable once the chosen sequence's details are in.
        QTRY_VERIFY(filho<QPushButton>(f, "btnSelecionarVeiculos")->isEnabled());
        filho<QPushButton>(f, "btnSelecionarVeiculos")->click();
        QVERIFY(seletor->isVisible());
        escolherTodos();
        const QList<uint32_t> escolhidos = seletor->getVeiculosSelecionados();
        QVERIFY(!escolhidos.isEmpty());
        m_j->sim->roteiroRecusar(264, QStringLiteral("Sem permissão"));
        filho<QPushButton>(seletor, "btnEmbarcar")->click();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 264; }));
        QTRY_VERIFY(filho<QPushButton>(seletor, "btnEmbarcar")->isEnabled());

        m_j->sim->roteiroLimpar(264);
        m_j->caixas->caixas.clear();
        filho<QPushButton>(seletor, "btnEmbarcar")->click();
        QTRY_VERIFY(textos(m_j->caixas->caixas).contains(QStringLiteral("Sequência de macro embarcada com sucesso!")));
        // The window opened on row 0, "Coleta", which the simulator keeps at index 1.
        QCOMPARE(m_j->sim->modulo<simJornada>()->sequencias.at(1).veiculos, escolhidos);  // "Coleta", id 2

        // While the window waits on the removal, the picker's embark sends nothing and keeps
        // its buttons.
        m_j->sim->roteiroSilenciar(265);
        // Clears the two embark requests sent above; the loop below fails on any 264 it finds.
        m_j->sim->limparRecebidos();
        filho<QPushButton>(seletor, "btnDesembarcar")->click();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 265; }));
        filho<QPushButton>(seletor, "btnEmbarcar")->click();
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QVERIFY(filho<QPushButton>(seletor, "btnEmbarcar")->isEnabled());
        m_j->sim->roteiroLimpar(265);
        // Does two jobs: it checks that the second click on Embarcar sent no request, and it
        // answers the removal held back so far.
        for (const simQuadro& q : m_j->sim->recebidos()) {
            QVERIFY(q.codigo != 264);
            if (q.tipo == 'C' && q.codigo == 265)
                m_j->sim->responderEmbutido(q);
        }
        QTRY_VERIFY(textos(m_j->caixas->caixas).contains(QStringLiteral("Sequência de macro desembarcada com sucesso!")));
        QVERIFY(m_j->sim->modulo<simJornada>()->sequencias.at(1).veiculos.isEmpty());
        seletor->reject();
    }

private:
    static simConfig configSim()
    {
        simConfig cfg;
        cfg.veiculos = 120;
        // Tests such as listaDetalheFiltro compare the complete list of recorded boxes right after
        // login, so one more box there would make them fail.
        cfg.mensagemLogin.clear();
        return cfg;
    }

    // Made anew by init and destroyed by cleanup, so pointers to the window's children are good
    // only within one test.
    std::unique_ptr<janelaSim> m_j;
};

// Supplies main with the application object that widgets need. The moc file is included after it
// because a Q_OBJECT class defined in a source file has its generated code compiled along with
// that file.
QTEST_MAIN(TestSequenciasMacro)
#include "test_sequenciasmacro.moc"
