// Reports: the lists and the filter of logins, vehicle groups or vehicles.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

#include "ambienteteste.h"
#include "registrosteste.h"
#include "sessaosim.h"
#include "sessaoteste.h"
#include "simcodec.h"
#include "simrelatorios.h"
#include "store/dadosveiculo.h"
#include "ui/drivers/frmrelgruposveiculos.h"

namespace {

QListWidget* lista(FrmRelGruposVeiculos& f) { return f.findChild<QListWidget*>(QStringLiteral("listWidget")); }
QComboBox* combo(FrmRelGruposVeiculos& f) { return f.findChild<QComboBox*>(QStringLiteral("comboBox")); }
QCheckBox* todos(FrmRelGruposVeiculos& f) { return f.findChild<QCheckBox*>(QStringLiteral("cbTodos")); }

QStringList textos(QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

void clicar(QListWidget* l, int linha)
{
    const QRect r = l->visualItemRect(l->item(linha));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
}

QList<QStringList> grupos()
{
    QList<QStringList> r;
    for (const auto& g : simRelatorios::gruposVeiculos())
        r << QStringList{QString::number(g.first), g.second};
    return r;
}

}  // namespace

class TestRelatorios : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ambienteTeste::preparar(); }

    // The filter starts on groups with "Todos": nothing chosen, code "TG". The groups answer
    // fills it in the answer's order; with "Todos" cleared at most five can be chosen, in the
    // order they were clicked, and ticking "Todos" again forgets them.
    void filtroDeGrupos()
    {
        sessaoTeste s;
        FrmRelGruposVeiculos f(nullptr, &s.conf, 5);
        f.show();
        QCOMPARE(combo(f)->currentText(), QStringLiteral("Grupos"));
        QVERIFY(todos(f)->isChecked());
        QVERIFY(!lista(f)->isEnabled());
        QCOMPARE(lista(f)->count(), 0);
        QVERIFY(!f.findChild<QLabel*>(QStringLiteral("labelMaxItensSell"))->isVisible());
        QCOMPARE(f.getTipoSelecao(), QStringLiteral("TG"));
        QCOMPARE(f.getIdsSelecionados(), QString());

        f.carregarGrupoVeiculosOk(9, grupos());
        QCOMPARE(textos(lista(f)).mid(0, 2), (QStringList{"Frota São Paulo", "Caminhões pesados"}));
        todos(f)->setChecked(false);
        QLabel* rotulo = f.findChild<QLabel*>(QStringLiteral("labelMaxItensSell"));
        QVERIFY(rotulo->isVisible());
        QCOMPARE(rotulo->text(), QStringLiteral("Seleção máxima de 5 itens"));
        for (int linha : {4, 0, 2, 5, 1, 3})
            clicar(lista(f), linha);
        QCOMPARE(lista(f)->selectedItems().size(), 5);
        QVERIFY(!lista(f)->item(3)->isSelected());
        QCOMPARE(f.getTipoSelecao(), QStringLiteral("GS"));
        QCOMPARE(f.getIdsSelecionados(), QStringLiteral("5,1,3,6,2"));

        todos(f)->setChecked(true);
        QCOMPARE(f.getIdsSelecionados(), QString());
        QCOMPARE(f.getTipoSelecao(), QStringLiteral("TG"));
        QVERIFY(lista(f)->selectedItems().isEmpty());
    }

    // Logins show as "login: name", never the header row nor an id of 0; a login-list answer
    // while they are shown reads them again and empties the choice. Vehicle 0 is never listed.
    void filtroDeLoginsEVeiculos()
    {
        sessaoTeste s;
        s.conf.insVeiculo(registrosTeste::veiculo(0, QStringLiteral("ZZZ0000")));
        s.conf.insVeiculo(registrosTeste::veiculo(7, QStringLiteral("ABC1234")));
        s.conf.insLogin(0, QStringLiteral("sistema"), QStringLiteral("Sistema"), QString(), QString(), 0, 0, 0);
        s.conf.insLogin(12, QStringLiteral("ana"), QStringLiteral("Ana Souza"), QString(), QStringLiteral("x"), 0, 0, 0);
        FrmRelGruposVeiculos f(nullptr, &s.conf, 5);
        f.show();
        combo(f)->setCurrentIndex(2);
        QCOMPARE(textos(lista(f)), QStringList{"ABC1234"});
        todos(f)->setChecked(false);
        clicar(lista(f), 0);
        QCOMPARE(f.getIdsSelecionados(), QStringLiteral("7"));
        QCOMPARE(f.getTipoSelecao(), QStringLiteral("VS"));

        combo(f)->setCurrentIndex(0);
        QCOMPARE(textos(lista(f)), QStringList{"ana: Ana Souza"});
        QCOMPARE(f.getIdsSelecionados(), QString());
        clicar(lista(f), 0);
        QCOMPARE(f.getIdsSelecionados(), QStringLiteral("12"));
        s.conf.insLogin(13, QStringLiteral("bia"), QStringLiteral("Bia"), QString(), QString(), 0, 0, 0);
        f.getLoginsOk(1);
        QCOMPARE(textos(lista(f)), (QStringList{"ana: Ana Souza", "bia: Bia"}));
        QCOMPARE(f.getTipoSelecao(), QStringLiteral("LS"));
        QCOMPARE(f.getIdsSelecionados(), QString());
    }

    // With a maximum of 0 every click is undone.
    void filtroSemEscolhas()
    {
        sessaoTeste s;
        FrmRelGruposVeiculos f(nullptr, &s.conf, 0);
        f.show();
        f.carregarGrupoVeiculosOk(1, grupos());
        todos(f)->setChecked(false);
        clicar(lista(f), 1);
        QVERIFY(lista(f)->selectedItems().isEmpty());
    }

    // The logins answer replaces the stored logins; the vehicle-group request carries the
    // customer id as eight bytes and the answer's UTF-8 names arrive intact.
    void listasPeloSimulador()
    {
        sessaoSim s;
        QVERIFY(s.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        s.cliente.conf.insLogin(99, QStringLiteral("antigo"), QString(), QString(), QString(), 0, 0, 0);
        QSignalSpy logins(s.cliente.cmds, &comandos::getLoginsOk);
        QSignalSpy grupos(s.cliente.cmds, &comandos::carregarGrupoVeiculosOk);
        QObject eu;
        s.cliente.principal->getLogins(&eu);
        s.cliente.principal->carregarGrupoVeiculos(&eu, 1);
        QTRY_COMPARE(grupos.size(), 1);
        QCOMPARE(logins.size(), 1);
        const QList<QStringList> tabela = s.cliente.conf.getLogins();
        QCOMPARE(tabela.size(), 1 + simConfig().logins.size() + 8);
        QCOMPARE(tabela.at(1).mid(1, 2), (QStringList{"admin", "admin"}));
        QCOMPARE(tabela.at(5).mid(1, 3), (QStringList{"bruno.lima", "Bruno Lima", "bruno.lima@frota.com.br"}));
        bool antigo = false;
        for (const QStringList& l : tabela)
            antigo |= l.at(0) == QStringLiteral("99");
        QVERIFY(!antigo);
        const auto linhas = grupos.at(0).at(1).value<QList<QStringList>>();
        QCOMPARE(linhas.first(), (QStringList{"1", "Frota São Paulo"}));
        QCOMPARE(linhas.size(), 6);
        QVERIFY(s.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 388; }));
        for (const simQuadro& q : s.sim.recebidos()) {
            if (q.codigo == 388)
                QCOMPARE(q.bytes.mid(5).toHex(' '), QByteArray("01 00 08 00 01 00 00 00 00 00 00 00"));
            if (q.codigo == 62)
                QCOMPARE(q.bytes.mid(5).toHex(' '), QByteArray("01 00 00 00"));
        }
    }
};

QTEST_MAIN(TestRelatorios)
#include "test_relatorios.moc"
