// The driver register: the record editor's fields, checks and save, and the register window
// against the simulator (list, edit, duplicate, delete, password).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ambienteteste.h"
#include "carregamento.h"
#include "baseteste.h"
#include "conexaosim.h"
#include "ocioso.h"
#include "base/sdebug.h"
#include "core/fusohorario.h"
#include "core/stmotorista.h"
#include "ligacaonome.h"
#include "limitecurto.h"
#include "modal.h"
#include "sessaoteste.h"
#include "simcodec.h"
#include "simmotoristas.h"
#include "platform/apresentadoradiado.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/pedidoregistro.h"
#include "ui/common/veucarregamento.h"
#include "ui/drivers/frmcadmotorista.h"
#include "ui/drivers/frmmotorista.h"


namespace {

// An editor's widgets by object name.
struct editor {
    frmMotorista* j;
    template <class T>
    T* w(const char* nome) const { return j->findChild<T*>(QLatin1String(nome)); }
    QLineEdit* e(const char* nome) const { return w<QLineEdit>(nome); }
    QComboBox* c(const char* nome) const { return w<QComboBox>(nome); }
    void escolher(const char* combo, const QString& texto) const { c(combo)->setCurrentText(texto); }
    void salvar() const { w<QPushButton>("btnSalvar")->click(); }
    // A Brazilian driver whose fields all pass, with a CPF.
    void preencher() const
    {
        e("ledNome")->setText(QStringLiteral("Jose da Silva"));
        escolher("cmbTpFunc", QStringLiteral("Agregado"));
        escolher("cmbPais", QStringLiteral("Brasil"));
        escolher("cmbTpDocBr", QStringLiteral("CPF"));
        e("ledNumDocBr")->setText(QStringLiteral("123.456.789-09"));
        escolher("cmbFilial", QStringLiteral("Matriz"));
        e("ledtLogin")->setText(QStringLiteral("4321"));
        e("ledtSenha")->setText(QStringLiteral("123"));
        e("ledtConfSenha")->setText(QStringLiteral("123"));
    }
};

// A store with one branch of client 1, for the editor's combos and checks.
void filial(cliConf& conf)
{
    conf.insFilial(11, QStringLiteral("Matriz"), 1);
    conf.insFilial(21, QStringLiteral("Outra"), 2);
    conf.insGrupoMotorista(101, QStringLiteral("Cliente - LEVES"), 1, 0);
}

void motoristaNoBanco(cliConf& conf, uint32_t id, const QString& nome, uint32_t login, const QString& doc,
                      uint32_t generico = 0)
{
    conf.insMotorista(id, nome, QString(), QString(), QString(), QString(), QString(), 1, login, generico, QString(),
                      QStringLiteral("F"), doc);
}

QString jpeg(const QTemporaryDir& dir, const QString& nome, int largura, int altura)
{
    const QString caminho = dir.filePath(nome);
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    img.save(caminho, "JPG");
    return caminho;
}

using mudanca = std::function<void(const editor&)>;

// Counts the driver editors that open while it lives, closing each unsaved: an editor that
// should not open cannot hold the test in its loop.
class editoresAbertos : public QObject
{
public:
    editoresAbertos()
    {
        auto* t = new QTimer(this);
        connect(t, &QTimer::timeout, this, [this] {
            if (auto* d = qobject_cast<frmMotorista*>(QApplication::activeModalWidget())) {
                ++abertos;
                d->reject();
            }
        });
        t->start(5);
    }
    int abertos = 0;
};

// The register open against the simulator, its list and the store's drivers in.
struct cadastroAberto {
    conexaoSim c;
    simMotoristas* reg = c.sim.modulo<simMotoristas>();
    frmCadMotorista cad{nullptr, &c.cliente.conf};
    QListWidget* lista = cad.findChild<QListWidget*>(QStringLiteral("lstwMotoristas"));

    bool abrir()
    {
        ligarJanela(&cad, c.cliente);
        c.cliente.conf.setPermVisualizacao(~0ull);
        c.cliente.conf.setGerenciadora(true);  // Duplicar is offered
        cad.show();
        return QTest::qWaitFor([&] { return carregada(&cad) && baseTeste::contar(QStringLiteral("motorista")) > 0; },
                               kEspera);
    }
    QPushButton* botao(const char* nome) const { return cad.findChild<QPushButton*>(QLatin1String(nome)); }
    void escolher(const QString& nome) const { lista->setCurrentItem(lista->findItems(nome, Qt::MatchExactly).value(0)); }
    // The driver's record asked with its answer held back; the request as the service got it.
    simQuadro pedirRetido(const QString& nome, const char* acao)
    {
        c.sim.roteiroSilenciar(315);
        escolher(nome);
        botao(acao)->click();
        return c.pedido(315);
    }
    // The held answer goes out now, and its read and what waited for it are over.
    bool soltar(const simQuadro& q)
    {
        QSignalSpy detalhe(c.cliente.cmds, &comandos::getDetalheMotoristaOk);
        c.sim.roteiroLimpar(315);
        c.sim.responderEmbutido(q);
        return QTest::qWaitFor([&] { return detalhe.count() == 1 && apresentadorAdiado::esperando() == 0; }, kEspera);
    }
    // Nothing more went out: waited for until both sides are still, not for a time window.
    bool nadaNovo()
    {
        const int antes = c.sim.recebidos().size();
        return esperarOcioso(c.sim, c.cliente.raiz.get()) && c.sim.recebidos().size() == antes;
    }
    bool sobOSinal() const
    {
        const auto* veu = cad.findChild<veuCarregamento*>(QStringLiteral("veuEspera"));
        return veu && veu->isVisible() && !lista->isEnabled() && botao("btnFechar")->isEnabled();
    }
};

}  // namespace

Q_DECLARE_METATYPE(mudanca)

class TestCadastroMotoristas : public QObject
{
    Q_OBJECT

    std::unique_ptr<sessaoTeste> s;
    stMotorista r;
    std::unique_ptr<frmMotorista> j;

    editor abrir(bool gerenciadora = false)
    {
        s->conf.setGerenciadora(gerenciadora);
        j = std::make_unique<frmMotorista>(nullptr, &s->conf, &r, false);
        return editor{j.get()};
    }
    QString caixa(int i = 0) const
    {
        const caixaGravada& c = s->caixas->caixas.value(i);
        return c.titulo + QStringLiteral(" / ") + c.texto;
    }

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        SDebug::instancia().iniciaDebug(0, QString());
    }
    void init()
    {
        s = std::make_unique<sessaoTeste>();
        r = stMotorista();
        filial(s->conf);
    }
    void cleanup()
    {
        j.reset();
        s.reset();
    }

    void cpf_data()
    {
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<bool>("valido");
        QTest::newRow("one repeated digit") << "11111111111" << true;
        QTest::newRow("123.456.789-09") << "12345678909" << true;
        QTest::newRow("123.456.789-00") << "12345678900" << false;
        QTest::newRow("ten digits") << "1234567890" << false;
    }
    void cpf()
    {
        QFETCH(QString, digitos);
        QFETCH(bool, valido);
        QCOMPARE(frmMotorista::validarCpf(digitos), valido);
    }

    // A new driver: both document groups hidden, the mandatory combos marked, inactivation off,
    // dates today; a managing company sees the generic box.
    void editorNovo()
    {
        editor e = abrir(true);
        QVERIFY(e.w<QGroupBox>("framDocBr")->isHidden());
        QVERIFY(e.w<QGroupBox>("framDocAr")->isHidden());
        for (const char* c : {"cmbTpFunc", "cmbPais", "cmbFilial", "cmbTpDocBr"})
            QCOMPARE(e.c(c)->currentIndex(), 0);
        for (const char* c : {"cmbTpFunc", "cmbPais", "cmbFilial", "ledNome", "ledtLogin"})
            QVERIFY2(e.j->findChild<QWidget*>(QLatin1String(c))->styleSheet().contains(QStringLiteral("border-color: red")), c);
        QVERIFY(!e.w<QCheckBox>("checkInativacao")->isEnabled());
        QCOMPARE(e.w<QDateEdit>("dedtDtContratacao")->date(), camposAgoraNoServico().date());
        QVERIFY(!e.w<QCheckBox>("chbMotoristaGenerico")->isHidden());
        QVERIFY(!e.w<QPushButton>("btnSenhaMotorista")->isEnabled());

        // Country and document type drive the document fields.
        e.escolher("cmbPais", QStringLiteral("Argentina"));
        e.e("ledNumDocAr")->setText(QStringLiteral("AR123"));
        e.escolher("cmbPais", QStringLiteral("Brasil"));
        QVERIFY(e.w<QGroupBox>("framDocAr")->isHidden());
        e.escolher("cmbPais", QStringLiteral("Argentina"));
        QVERIFY(e.e("ledNumDocAr")->text().isEmpty());
        e.escolher("cmbPais", QStringLiteral("Brasil"));
        e.escolher("cmbTpDocBr", QStringLiteral("CPF"));
        QCOMPARE(e.e("ledNumDocBr")->inputMask(), QStringLiteral("000.000.000-00"));
        e.escolher("cmbTpDocBr", QStringLiteral("RG"));
        QVERIFY(e.e("ledNumDocBr")->inputMask().isEmpty());
        QTest::keyClicks(e.e("ledNumDocBr"), QStringLiteral("12a345678901234567890123"));
        QCOMPARE(e.e("ledNumDocBr")->text(), QStringLiteral("12345678901234567890"));
    }

    // The generic driver: name and equal (even empty) passwords are enough; the record goes
    // as type 'A', Brasil, document 'R' "00", login 999999.
    void editorGenerico()
    {
        editor e = abrir(true);
        e.w<QCheckBox>("chbMotoristaGenerico")->click();
        QCOMPARE(e.e("ledtLogin")->text(), QStringLiteral("999999"));
        QVERIFY(e.e("ledtLogin")->isReadOnly());
        QVERIFY(!e.c("cmbFilial")->isEnabled());
        e.e("ledNome")->setText(QStringLiteral("MOTORISTA GENERICO"));
        e.salvar();
        QCOMPARE(e.j->result(), int(QDialog::Accepted));
        QCOMPARE(r.mototp_mot, uint8_t(65));
        QCOMPARE(r.motopaisid, 1u);
        QCOMPARE(r.mototp_chave, uint8_t(82));
        QCOMPARE(r.motochave, QStringLiteral("00"));
        QCOMPARE(r.motologin, 999999u);
        QCOMPARE(r.motoGenerico, uint8_t(1));
        QCOMPARE(r.motofilioid, 0u);

        // With a generic driver stored, the box cannot be ticked again.
        motoristaNoBanco(s->conf, 7, QStringLiteral("MOTORISTA GENERICO"), 999999, QStringLiteral("00"), 1);
        editor outro = abrir(true);
        QVERIFY(!outro.w<QCheckBox>("chbMotoristaGenerico")->isEnabled());
        QCOMPARE(outro.w<QCheckBox>("chbMotoristaGenerico")->toolTip(),
                 QStringLiteral("Já existe um motorista genérico cadastrado - MOTORISTA GENERICO"));
    }

    // The checks stop at the first failing field, with its box and the focus there.
    void editorRecusa_data()
    {
        QTest::addColumn<mudanca>("mudar");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("foco");
        using f = mudanca;
        QTest::newRow("no name") << f([](const editor& e) { e.e("ledNome")->clear(); })
                                 << "Campo não pode ser nulo / Nome do motorista deve ser informado!" << "ledNome";
        QTest::newRow("no branch") << f([](const editor& e) { e.c("cmbFilial")->setCurrentIndex(0); })
                                   << "Campo deve ser informado / Filial deve ser informada!" << "cmbFilial";
        QTest::newRow("login 0") << f([](const editor& e) { e.e("ledtLogin")->setText(QStringLiteral("0")); })
                                 << "Login deve ser informado / Campo não pode ser nulo ou 0!" << "ledtLogin";
        QTest::newRow("confirmation differs")
            << f([](const editor& e) { e.e("ledtConfSenha")->setText(QStringLiteral("124")); })
            << "Senha inválida / Senha de confirmação está diferente de senha informada!" << "ledtConfSenha";
        QTest::newRow("password over 65535") << f([](const editor& e) {
            e.e("ledtSenha")->setText(QStringLiteral("70000"));
            e.e("ledtConfSenha")->setText(QStringLiteral("70000"));
        }) << "Valor inválido / Valor máximo para senha: 65.535" << "ledtSenha";
        QTest::newRow("no type") << f([](const editor& e) { e.c("cmbTpFunc")->setCurrentIndex(0); })
                                 << "Campo deve ser informado / O Tipo de Funcionário deve ser informado!" << "cmbTpFunc";
        QTest::newRow("short CPF") << f([](const editor& e) { e.e("ledNumDocBr")->setText(QStringLiteral("123.45")); })
                                   << "Documento inválido / Número do documento deve ser informado corretamente!"
                                   << "ledNumDocBr";
        QTest::newRow("CNH without category") << f([](const editor& e) {
            e.escolher("cmbTpDocBr", QStringLiteral("CNH"));
            e.e("ledNumDocBr")->setText(QStringLiteral("998877"));
        }) << "Campo deve ser selecionado / Categoria da CNH deve ser informada!" << "cmbCatCnhBr";
        QTest::newRow("Argentine phone of 7") << f([](const editor& e) {
            e.escolher("cmbPais", QStringLiteral("Argentina"));
            e.e("ledNumDocAr")->setText(QStringLiteral("AR1"));
            e.e("ledCategoriaAr")->setText(QStringLiteral("B1"));
            e.e("ledtTelefoneAr")->setText(QStringLiteral("1234567"));
        }) << "Número inválido / Número de telefone deve ter pelo menos 8 digitos!" << "ledtTelefoneAr";
        QTest::newRow("wrong CPF digits") << f([](const editor& e) {
            e.e("ledNumDocBr")->setText(QStringLiteral("123.456.789-00"));
        }) << "Falha ao validar motorista / CPF Inválido" << "";
    }
    void editorRecusa()
    {
        QFETCH(mudanca, mudar);
        QFETCH(QString, caixa);
        QFETCH(QString, foco);
        editor e = abrir();
        e.j->show();
        e.preencher();
        mudar(e);
        s->caixas->caixas.clear();
        e.salvar();
        QCOMPARE(this->caixa(s->caixas->caixas.size() - 1), caixa);
        QCOMPARE(e.j->result(), int(QDialog::Rejected));
        QVERIFY(e.j->isVisible());
        if (!foco.isEmpty())
            QCOMPARE(e.j->focusWidget() ? e.j->focusWidget()->objectName() : QString(), foco);
    }

    // A passing form fills the record; another driver of the client with the login or the
    // document stops it; a store that fails stops it too, after its box.
    void editorSalva()
    {
        editor e = abrir();
        e.preencher();
        e.e("ledtChaveiro")->setText(QStringLiteral("abc123"));
        e.salvar();
        QCOMPARE(e.j->result(), int(QDialog::Accepted));
        QCOMPARE(r.motochave, QStringLiteral("12345678909"));
        QCOMPARE(r.mototp_chave, uint8_t('F'));
        QCOMPARE(r.mototp_mot, uint8_t('A'));
        QCOMPARE(r.motofilioid, 11u);
        QCOMPARE(r.motologin, 4321u);
        QCOMPARE(r.motosenha, 123u);
        QCOMPARE(r.motochaveirooid, 0xabc123ull);
        QCOMPARE(r.motofone, QStringLiteral("() -"));
        QCOMPARE(r.invalidacao, 0u);

        motoristaNoBanco(s->conf, 5, QStringLiteral("Ana"), 4321, QStringLiteral("12345678909"));
        editor d = abrir();
        d.preencher();
        d.salvar();
        QCOMPARE(caixa(), QStringLiteral("Falha ao validar motorista / O LOGIN e o DOCUMENTO já estão em uso pelo motorista Ana"));
        d.e("ledtLogin")->setText(QStringLiteral("4322"));
        d.salvar();
        QCOMPARE(caixa(1), QStringLiteral("Falha ao validar motorista / O DOCUMENTO já está em uso pelo motorista Ana"));
        QCOMPARE(d.j->result(), int(QDialog::Rejected));

        QVERIFY(baseTeste::executar(QStringLiteral("drop table motorista")));
        s->caixas->caixas.clear();
        d.salvar();
        QCOMPARE(s->titulos(), QStringList{"Erro"});
        QCOMPARE(d.j->result(), int(QDialog::Rejected));
    }

    // A stored driver opens with its data; clearing the inactivation of an inactive driver
    // reactivates it; the password box shows its value on typing.
    void editorExistente()
    {
        r.motooid = 9;
        r.motonome = QStringLiteral("Carla Souza");
        r.mototp_mot = 'T';
        r.motodt_contratacao = QStringLiteral("2021-02-03");
        r.mototp_chave = 'C';
        r.motochave = QStringLiteral("5544");
        r.mototp_cnh = QStringLiteral(" D ");
        r.motodt_cnhvenc = QStringLiteral("2027-01-01");
        r.motofilioid = 11;
        r.motomogroid = 101;
        r.motologin = 77;
        r.motosenha = 4242;
        r.data_invalidacao = QStringLiteral("2023-05-10");
        s->conf.insMotorista(9, r.motonome, QString(), QString(), QString(), QString(), QString(), 1, 77, 0,
                             r.data_invalidacao, QStringLiteral("C"), r.motochave);
        editor e = abrir();
        QCOMPARE(e.e("ledNome")->text(), r.motonome);
        QCOMPARE(e.c("cmbTpFunc")->currentText(), QStringLiteral("Terceiro"));
        QCOMPARE(e.c("cmbTpDocBr")->currentText(), QStringLiteral("CNH"));
        QCOMPARE(e.e("ledNumDocBr")->text(), QStringLiteral("5544"));
        QCOMPARE(e.c("cmbCatCnhBr")->currentText(), QStringLiteral("D"));
        QCOMPARE(e.c("cmbFilial")->currentText(), QStringLiteral("Matriz"));
        QCOMPARE(e.c("cmbGrupo")->currentText(), QStringLiteral("Cliente - LEVES"));
        QCOMPARE(e.e("ledtSenha")->text(), QStringLiteral("4242"));
        QVERIFY(e.w<QCheckBox>("checkInativacao")->isChecked());
        QVERIFY(e.w<QPushButton>("btnSenhaMotorista")->isEnabled());
        e.w<QCheckBox>("checkInativacao")->click();
        e.salvar();
        QCOMPARE(e.j->result(), int(QDialog::Accepted));
        QCOMPARE(r.invalidacao, 2u);

        editor f = abrir();
        s->caixas->caixas.clear();
        QTest::keyClicks(f.e("ledtSenha"), QStringLiteral("9"));  // "42429"
        QCOMPARE(s->caixas->caixas.size(), 0);
        f.e("ledtSenha")->setText(QStringLiteral("4242"));
        QTest::keyClicks(f.e("ledtSenha"), QStringLiteral("99"));  // the sixth digit is refused
        QCOMPARE(f.e("ledtSenha")->text(), QStringLiteral("42429"));
        f.e("ledtSenha")->setText(QStringLiteral("6553"));
        QTest::keyClicks(f.e("ledtSenha"), QStringLiteral("6"));
        QCOMPARE(caixa(), QStringLiteral("Valor inválido / Valor máximo para senha: 65.535"));
    }

    void editorFoto()
    {
        QTemporaryDir dir;
        r.fotoRecebida = QByteArrayLiteral("the service's photo");  // replaced by the one loaded
        editor e = abrir();
        auto* carregar = e.w<QPushButton>("btnLoadImagem");
        s->caixas->arquivos << jpeg(dir, QStringLiteral("grande.jpg"), 321, 200)
                            << dir.filePath(QStringLiteral("nada.jpg")) << jpeg(dir, QStringLiteral("boa.jpg"), 320, 200);
        QFile texto(dir.filePath(QStringLiteral("nada.jpg")));
        texto.open(QIODevice::WriteOnly);
        texto.write("not a picture");
        texto.close();
        carregar->click();
        QCOMPARE(caixa(), QStringLiteral("Tamanho da foto / O tamanho máximo para foto é 320 X 200"));
        carregar->click();
        QCOMPARE(caixa(1), QStringLiteral("Erro ao carregar foto / Formato não identificado"));
        carregar->click();
        QCOMPARE(s->caixas->caixas.size(), 2);
        QCOMPARE(e.w<QLabel>("lblImagem")->pixmap(Qt::ReturnByValue).size(), QSize(320, 200));
        e.preencher();
        e.salvar();
        QByteArray bytes;
        r.fotoJpg(bytes);
        QCOMPARE(QImage::fromData(bytes, "JPG").size(), QSize(320, 200));
    }

    // ---- the register window against the simulator

    void cadastroSemDireito()
    {
        conexaoSim c;
        frmCadMotorista cad(nullptr, &c.cliente.conf);
        ligarJanela(&cad, c.cliente);
        c.cliente.conf.setPermVisualizacao(~(1ull << 21));
        cad.show();
        QCOMPARE(c.caixas->caixas.size(), 1);
        QCOMPARE(c.caixas->caixas[0].titulo + c.caixas->caixas[0].texto, QStringLiteral("Restrição de acessoPermissão negada!"));
        QVERIFY(c.silencio());
        QVERIFY(!cad.isVisible());
    }

    // Opening asks for branches, groups and the list; the window shows with the list, active
    // drivers only, the filter keeping names that start or end with the text.
    void cadastroLista()
    {
        conexaoSim c;
        simMotoristas* reg = c.sim.modulo<simMotoristas>();
        reg->motoristas[0].generico = 1;
        reg->motoristas[1].nome = QStringLiteral("  Pedro   Alves ");
        frmCadMotorista cad(nullptr, &c.cliente.conf);
        ligarJanela(&cad, c.cliente);
        c.cliente.conf.setPermVisualizacao(~0ull);
        cad.show();
        QVERIFY(carregando(&cad));
        auto* lista = cad.findChild<QListWidget*>(QStringLiteral("lstwMotoristas"));
        QVERIFY(QTest::qWaitFor([&] { return carregada(&cad); }, kEspera));
        QList<uint16_t> codigos;
        for (const simQuadro& q : c.sim.recebidos())
            codigos << q.codigo;
        QCOMPARE(codigos.mid(0, 3), (QList<uint16_t>{206, 207, 316}));
        QCOMPARE(lista->count(), reg->motoristas.size() - 1);  // one inactive
        QCOMPARE(lista->item(0)->text(), QStringLiteral("*") + reg->motoristas[0].nome);
        QCOMPARE(lista->item(0)->toolTip(), QStringLiteral("Motorista Genérico"));
        QVERIFY(QTest::qWaitFor([&] { return baseTeste::contar(QStringLiteral("motorista")) > 0; }, kEspera));

        auto* filtro = cad.findChild<QLineEdit*>(QStringLiteral("ledFiltroNome"));
        filtro->setText(QStringLiteral("pedro"));
        QStringList visiveis;
        for (int i = 0; i < lista->count(); ++i)
            if (!lista->item(i)->isHidden())
                visiveis << lista->item(i)->text();
        QCOMPARE(visiveis, QStringList{"Pedro Alves"});
        filtro->setText(QStringLiteral("dro"));  // only in the middle
        QVERIFY(lista->findItems(QStringLiteral("Pedro Alves"), Qt::MatchExactly).first()->isHidden());
        filtro->setText(QStringLiteral("*"));
        QVERIFY(!lista->item(0)->isHidden());

        cad.findChild<QRadioButton*>(QStringLiteral("rbInativo"))->click();
        QVERIFY(QTest::qWaitFor([&] { return lista->count() == 1; }, kEspera));
        QCOMPARE(lista->item(0)->text(), reg->motoristas[4].nome);
    }

    // Editing and duplicating run the editor on the service's record and send what it saved;
    // deleting removes the local copy at once; the password is shown once the service allows.
    void cadastroEdita()
    {
        conexaoSim c;
        simMotoristas* reg = c.sim.modulo<simMotoristas>();
        frmCadMotorista cad(nullptr, &c.cliente.conf);
        ligarJanela(&cad, c.cliente);
        connect(c.cliente.cmds, &comandos::comandoAceito, &cad, [&](uint16_t codigo, uint16_t ticket) {
            if (codigo == 216)  // as the main window routes it
                cad.mostrarSenhaMotorista(ticket);
        });
        c.cliente.conf.setPermVisualizacao(~0ull);
        cad.show();
        auto* lista = cad.findChild<QListWidget*>(QStringLiteral("lstwMotoristas"));
        QVERIFY(QTest::qWaitFor([&] { return carregada(&cad) && baseTeste::contar(QStringLiteral("motorista")) > 0; }, kEspera));
        const simMotoristas::motorista original = reg->motoristas[0];
        const auto escolher = [&](const QString& nome) {
            lista->setCurrentItem(lista->findItems(nome, Qt::MatchExactly).value(0));
        };

        // Nothing chosen: its box.
        cad.findChild<QPushButton*>(QStringLiteral("btnEditar"))->click();
        QCOMPARE(c.caixas->caixas.last().titulo + c.caixas->caixas.last().texto,
                 QStringLiteral("Motorista não selecionadoMotorista deve ser informado para edição!"));

        // Edit: the editor shows the service's record; the name changes and is sent.
        escolher(original.nome);
        // The editor opens once the service's record is read.
        const auto noEditor = [&](std::function<void(editor)> faca) {
            noModal<frmMotorista>([faca](frmMotorista* ed) { faca(editor{ed}); });
        };
        QString nomeNoEditor;
        noEditor([&](editor e) {
            nomeNoEditor = e.e("ledNome")->text();
            e.e("ledNome")->setText(QStringLiteral("Nome Trocado"));
            e.salvar();
        });
        cad.findChild<QPushButton*>(QStringLiteral("btnEditar"))->click();
        const simQuadro salvo = c.pedido(314);
        QCOMPARE(nomeNoEditor, original.nome);
        QCOMPARE(simcodec::numero(salvo.elementos[0]), quint64(original.id));
        QCOMPARE(simcodec::latin1(salvo.elementos[1]), QStringLiteral("Nome Trocado"));
        QCOMPARE(simcodec::numero(salvo.elementos[15]), quint64(salvo.elementos[16].size()));
        QCOMPARE(salvo.elementos[16], original.foto);  // the unchanged photo went back as it came
        QVERIFY(QTest::qWaitFor([&] { return !lista->findItems(QStringLiteral("Nome Trocado"), Qt::MatchExactly).isEmpty(); }, kEspera));

        // Duplicate: no id and no branch; a branch of another client is chosen and it is new.
        escolher(QStringLiteral("Nome Trocado"));
        const int antes = reg->motoristas.size();
        noEditor([&](editor e) {
            QCOMPARE(e.c("cmbFilial")->currentIndex(), 0);
            QVERIFY(!e.w<QPushButton>("btnSenhaMotorista")->isEnabled());
            e.c("cmbFilial")->setCurrentIndex(e.c("cmbFilial")->findText(QStringLiteral("Filial Campinas")));
            e.e("ledNome")->setText(QStringLiteral("Copia"));
            e.e("ledtLogin")->setText(QStringLiteral("55501"));
            e.escolher("cmbTpDocBr", QStringLiteral("RG"));
            e.e("ledNumDocBr")->setText(QStringLiteral("778899"));
            e.salvar();
        });
        cad.findChild<QPushButton*>(QStringLiteral("btnDuplicar"))->click();
        QVERIFY(QTest::qWaitFor([&] { return reg->motoristas.size() == antes + 1; }, kEspera));
        QCOMPARE(reg->motoristas.last().nome, QStringLiteral("Copia"));
        QCOMPARE(reg->motoristas.last().documento, QStringLiteral("778899"));
        // The save reloads the list under the veil: its actions come back with it.
        QVERIFY(!cad.findChild<QPushButton*>(QStringLiteral("btnEditar"))->isEnabled());
        QVERIFY(QTest::qWaitFor([&] { return carregada(&cad); }, kEspera));

        // The password: the editor closes unsaved, the service accepts, the box shows it.
        escolher(QStringLiteral("Nome Trocado"));
        noEditor([&](editor e) { e.w<QPushButton>("btnSenhaMotorista")->click(); });
        c.caixas->caixas.clear();
        cad.findChild<QPushButton*>(QStringLiteral("btnEditar"))->click();
        QCOMPARE(simcodec::numero(c.pedido(216).elementos[0]), quint64(original.id));
        QVERIFY(QTest::qWaitFor([&] { return !c.caixas->caixas.isEmpty(); }, kEspera));
        QCOMPARE(c.caixas->caixas.last().titulo + QStringLiteral(" / ") + c.caixas->caixas.last().texto,
                 QStringLiteral("Mostrar Senha do motorista / O motorista Nome Trocado possui a senha %1").arg(original.senha));

        // Delete: the local copy goes at once, the request follows.
        QVERIFY(QTest::qWaitFor([&] { return carregada(&cad) && !lista->findItems(QStringLiteral("Nome Trocado"), Qt::MatchExactly).isEmpty(); }, kEspera));
        escolher(QStringLiteral("Nome Trocado"));
        c.caixas->respostas << QMessageBox::Yes;
        cad.findChild<QPushButton*>(QStringLiteral("btnExcluir"))->click();
        QCOMPARE(baseTeste::valor(QStringLiteral("select count(*) from motorista where motoid = %1").arg(original.id)).toInt(), 0);
        QCOMPARE(simcodec::numero(c.pedido(205).elementos[0]), quint64(original.id));
    }

    // Editar on one driver, then Duplicar on another while the answer is out: the list is under
    // its sign and the second click sends nothing; the answer opens one editor, on the driver
    // and mode of the click. Duplicar then opens the other as a copy, whose real save goes out
    // as a new driver, the original unchanged on the service.
    void editarEDuplicarOutro()
    {
        cadastroAberto k;
        QVERIFY(k.abrir());
        const simMotoristas::motorista a = k.reg->motoristas[0];
        const simMotoristas::motorista b = k.reg->motoristas[1];
        const simQuadro pedido = k.pedirRetido(a.nome, "btnEditar");
        QCOMPARE(simcodec::numero(pedido.elementos[0]), quint64(a.id));
        QVERIFY(k.sobOSinal());
        for (const char* acao : {"btnEditar", "btnDuplicar", "btnExcluir", "btnAdicionar"})
            QVERIFY2(!k.botao(acao)->isEnabled(), acao);
        k.escolher(b.nome);
        QVERIFY(QMetaObject::invokeMethod(&k.cad, "on_btnDuplicar_clicked"));
        QVERIFY(k.nadaNovo());
        QCOMPARE(k.c.pedidos(315).size(), 1);

        QString nome;
        bool edicao = false;
        int editores = 0;
        noModal<frmMotorista>([&](frmMotorista* ed) {
            ++editores;
            nome = editor{ed}.e("ledNome")->text();
            edicao = editor{ed}.w<QPushButton>("btnSenhaMotorista")->isEnabled();  // off for a copy
            ed->reject();
        });
        QVERIFY(k.soltar(pedido));
        QTRY_COMPARE(editores, 1);
        QCOMPARE(nome, a.nome);
        QVERIFY(edicao);
        QVERIFY(!k.sobOSinal() && k.lista->isEnabled() && k.botao("btnDuplicar")->isEnabled());
        {
            editoresAbertos outros;  // a second answer would open a second editor
            QVERIFY(k.nadaNovo());
            QCOMPARE(outros.abertos, 0);
        }

        const int antes = k.reg->motoristas.size();
        noModal<frmMotorista>([&](frmMotorista* ed) {
            const editor e{ed};
            nome = e.e("ledNome")->text();
            e.c("cmbFilial")->setCurrentIndex(e.c("cmbFilial")->findText(QStringLiteral("Filial Campinas")));
            e.e("ledNome")->setText(QStringLiteral("Copia de B"));
            e.e("ledtLogin")->setText(QStringLiteral("55502"));
            e.escolher("cmbTpDocBr", QStringLiteral("RG"));
            e.e("ledNumDocBr")->setText(QStringLiteral("778800"));
            e.salvar();
        });
        k.escolher(b.nome);
        k.botao("btnDuplicar")->click();
        const simQuadro salvo = k.c.pedido(314);
        QCOMPARE(nome, b.nome);
        QCOMPARE(simcodec::numero(salvo.elementos[0]), quint64(0));  // new, never an edit of b
        QCOMPARE(simcodec::latin1(salvo.elementos[1]), QStringLiteral("Copia de B"));
        QTRY_COMPARE(k.reg->motoristas.size(), antes + 1);
        const auto doServico = [&](uint32_t id) {
            for (const simMotoristas::motorista& m : qAsConst(k.reg->motoristas))
                if (m.id == id)
                    return m;
            return simMotoristas::motorista();
        };
        const simMotoristas::motorista lido = doServico(b.id);
        const simMotoristas::motorista* original = &lido;
        QCOMPARE(original->nome, b.nome);
        QCOMPARE(original->login, b.login);
        QCOMPARE(original->documento, b.documento);
        QCOMPARE(original->filial, b.filial);
        QCOMPARE(doServico(a.id).nome, a.nome);
        QCOMPARE(k.reg->motoristas.last().nome, QStringLiteral("Copia de B"));
    }

    // The window closed while its record is asked: the wait ends in silence, and the answer
    // opens no editor, says nothing and does not bring the window back.
    void editorNaoAbreComAJanelaFechada()
    {
        cadastroAberto k;
        QVERIFY(k.abrir());
        const simQuadro pedido = k.pedirRetido(k.reg->motoristas[0].nome, "btnDuplicar");
        QVERIFY(k.sobOSinal());
        k.cad.close();
        QVERIFY(!pedidoRegistro::de(&k.cad, &k.c.cliente.conf)->aguardando());
        editoresAbertos editores;
        QVERIFY(k.soltar(pedido));
        QCOMPARE(editores.abertos, 0);
        QVERIFY(!k.cad.isVisible());
        QVERIFY(k.c.caixas->caixas.isEmpty());
    }

    // A driver saved or deleted asks the list again: its rows stay as the operator saw them
    // while that answer is held, and the answer replaces them.
    void recargaMantemALista_data()
    {
        QTest::addColumn<bool>("excluir");
        QTest::newRow("Editar") << false;
        QTest::newRow("Excluir") << true;
    }
    void recargaMantemALista()
    {
        QFETCH(bool, excluir);
        cadastroAberto k;
        QVERIFY(k.abrir());
        const auto linhas = [&k] {
            QStringList r;
            const QAbstractItemModel* m = k.lista->model();
            for (int i = 0; i < m->rowCount(); ++i)
                r << m->index(i, 0).data().toString();
            return r;
        };
        const QStringList antes = linhas();
        const QString nome = k.reg->motoristas[0].nome;
        k.c.sim.roteiroSilenciar(316);
        k.c.sim.limparRecebidos();
        k.escolher(nome);
        if (excluir) {
            k.c.caixas->respostas << QMessageBox::Yes;
            k.botao("btnExcluir")->click();
        } else {
            noModal<frmMotorista>([](frmMotorista* ed) {
                editor e{ed};
                e.e("ledNome")->setText(QStringLiteral("Nome Trocado"));
                e.salvar();
            });
            k.botao("btnEditar")->click();
        }
        QVERIFY(k.c.esperarPedidos(excluir ? 205 : 314, 1));
        QVERIFY(k.c.esperarPedidos(316, 1));
        QVERIFY(esperarOcioso(k.c.sim, k.c.cliente.raiz.get()));  // the change answered, the list not
        QCOMPARE(linhas(), antes);
        k.c.sim.roteiroLimpar(316);
        for (const simQuadro& q : k.c.pedidos(316))
            k.c.sim.responderEmbutido(q);
        QVERIFY(QTest::qWaitFor([&] { return carregada(&k.cad) && !linhas().contains(nome); }, kEspera));
        QCOMPARE(linhas().contains(QStringLiteral("Nome Trocado")), !excluir);
    }

    // The service silent past the bound: one real box, closed by its OK, says to try again; the
    // list is free again, and the answer that comes after opens nothing.
    void detalheEsgotadoCaixaDeVerdade()
    {
        cadastroAberto k;
        QVERIFY(k.abrir());
        const simQuadro pedido = k.pedirRetido(k.reg->motoristas[0].nome, "btnEditar");
        esperaResposta* espera = pedidoRegistro::de(&k.cad, &k.c.cliente.conf)->espera();
        QVERIFY(espera->ativa());
        k.c.caixas->deVerdade = true;
        bool fechou = false;
        noModal<QMessageBox>([&](QMessageBox* caixa) { fechou = clicarOk(caixa); });
        const limiteCurto<esperaResposta> curto(espera, 40, esperaResposta::kLimiteMs);
        QTRY_VERIFY(fechou);
        k.c.caixas->deVerdade = false;
        QCOMPARE(k.c.caixas->caixas.size(), 1);
        QCOMPARE(k.c.caixas->caixas[0].titulo, k.cad.windowTitle());
        QCOMPARE(k.c.caixas->caixas[0].texto, esperaResposta::textoEsgotado(1));
        QVERIFY(!k.sobOSinal() && k.botao("btnEditar")->isEnabled());
        editoresAbertos editores;
        QVERIFY(k.soltar(pedido));
        QCOMPARE(editores.abertos, 0);
        QCOMPARE(k.c.caixas->caixas.size(), 1);
    }
};

QTEST_MAIN(TestCadastroMotoristas)
#include "test_cadastro_motoristas.moc"
