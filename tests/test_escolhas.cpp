// What a list window offers depends on the record chosen in its list: the buttons that act on
// it are off while none is chosen, and a reload of the list after a change keeps the record
// the operator worked on chosen. Each through the whole main window against the simulator.
#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "apresentadorgravador.h"
#include "carregamento.h"
#include "consultasteste.h"
#include "janelasim.h"
#include "ocioso.h"
#include "simservidor.h"
#include "testejanela.h"
#include "ui/main/frmmain.h"

namespace {

// The row's middle, clicked as the operator does.
void clicarLinha(QAbstractItemView* lista, int linha)
{
    const QRect r = lista->visualRect(lista->model()->index(linha, 0));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
}

QString idAtual(const QListWidget* l)
{
    return l->currentItem() ? l->currentItem()->data(Qt::UserRole).toString() : QString();
}

}  // namespace

class TestEscolhas : public testeJanela
{
    Q_OBJECT

private slots:
    // With no row chosen the buttons that act on one are off, and a click on them sends and
    // says nothing; a row clicked turns them on.
    void acoesSoComEscolha_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("nomeLista");
        QTest::addColumn<QStringList>("botoes");
        const QStringList salvarExcluir{"btnSalvar", "btnExcluir"};
        QTest::newRow("grupo de comandos") << "frmCadGrupoComando" << "lstwGrupoComando" << salvarExcluir;
        QTest::newRow("ação embarcada") << "frmCadAcaoEmbarcada" << "lstwAcaoEmbarcada" << salvarExcluir;
        QTest::newRow("layout AVL") << "frmCadLayoutAvl" << "lstLayouts" << salvarExcluir;
        QTest::newRow("layout TD40") << "frmCadLayoutTeclado" << "lstLayouts" << salvarExcluir;
        QTest::newRow("layout TMCD") << "frmCadLayoutMacro" << "lstwLayoutMacro" << salvarExcluir;
        QTest::newRow("tabelas de feriados") << "frmCadGrupoFeriado" << "twGrupos" << QStringList{"btnEditar", "btnExcluir"};
    }
    void acoesSoComEscolha()
    {
        QFETCH(QString, classe);
        QFETCH(QString, nomeLista);
        QFETCH(QStringList, botoes);
        QWidget* f = abrirCarregada(classe);
        QVERIFY2(f, qPrintable(classe));
        auto* lista = f->findChild<QAbstractItemView*>(nomeLista);
        QVERIFY(lista);
        QTRY_VERIFY(lista->model()->rowCount() > 0 && lista->isEnabled());
        QList<QPushButton*> acoes;
        for (const QString& b : botoes) {
            acoes << f->findChild<QPushButton*>(b);
            QVERIFY2(acoes.last(), qPrintable(b));
        }
        const auto ligados = [&] {
            QStringList r;
            for (QPushButton* b : acoes)
                if (b->isEnabled())
                    r << b->objectName();
            return r;
        };
        if (!lista->currentIndex().isValid())
            QVERIFY2(ligados().isEmpty(), qPrintable(ligados().join(", ")));  // as it opened
        lista->selectionModel()->clearCurrentIndex();
        QTRY_VERIFY(!escolhaCarregando(f));
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QVERIFY2(ligados().isEmpty(), qPrintable(ligados().join(", ")));
        m_j->sim->limparRecebidos();
        m_j->caixas->caixas.clear();
        for (QPushButton* b : acoes)
            QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QCOMPARE(m_j->pedidos(), QList<int>());
        QVERIFY(m_j->caixas->caixas.isEmpty());

        clicarLinha(lista, 0);
        QVERIFY(lista->currentIndex().isValid());
        QTRY_VERIFY(!escolhaCarregando(f));
        QTRY_COMPARE(ligados(), botoes);
    }

    // A delete refused: the list asked again keeps the record the operator chose (not its
    // first row).
    void recusaMantemEscolhido_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("nomeLista");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<int>("codigo");
        QTest::newRow("grupos de veículos") << "frmCadGrupoVeiculos" << "tabListaGrupos" << "btnExcluirGrupo" << 392;
        QTest::newRow("logins") << "frmCadLogin" << "lstwLogins" << "btnExcluir" << 61;
    }
    void recusaMantemEscolhido()
    {
        QFETCH(QString, classe);
        QFETCH(QString, nomeLista);
        QFETCH(QString, botao);
        QFETCH(int, codigo);
        QWidget* f = abrirCarregada(classe);
        QVERIFY2(f, qPrintable(classe));
        auto* lista = f->findChild<QListWidget*>(nomeLista);
        QVERIFY(lista);
        QTRY_VERIFY(lista->count() > 2 && lista->isEnabled());
        int linha = 1;
        while (linha < lista->count() && lista->item(linha)->text().startsWith(QLatin1Char('*')))
            ++linha;  // one the service lets go
        QVERIFY(linha < lista->count());
        clicarLinha(lista, linha);
        const QString id = idAtual(lista);
        QVERIFY(!id.isEmpty());
        QTRY_VERIFY(!escolhaCarregando(f));
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));

        m_j->sim->roteiroRecusar(uint16_t(codigo), QStringLiteral("Em uso"));
        m_j->caixas->caixas.clear();
        m_j->caixas->respostas << QMessageBox::Yes;
        auto* excluir = f->findChild<QPushButton*>(botao);
        QTRY_VERIFY(excluir->isEnabled());
        excluir->click();
        QVERIFY(m_j->sim->esperarQuadro([codigo](const simQuadro& q) { return q.tipo == 'C' && q.codigo == codigo; }));
        QTRY_VERIFY(textos(m_j->caixas->caixas).join('\n').contains(QStringLiteral("Em uso")));
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QTRY_VERIFY(!carregando(f) && !escolhaCarregando(f));
        QCOMPARE(idAtual(lista), id);
    }
};

QTEST_MAIN(TestEscolhas)
#include "test_escolhas.moc"
