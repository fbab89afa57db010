// A list window's delete changes its list only on the service's word: refused, the row stays;
// accepted, it leaves without the window reopened. One row per list window whose delete used
// to take the row out at the click, each against the simulator through the whole main window.
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "carregamento.h"
#include "consultasteste.h"
#include "janelasim.h"
#include "janelasteste.h"
#include "ocioso.h"
#include "simservidor.h"
#include "ui/main/frmmain.h"

namespace {

// The window's list of stored items: the first one with an item that has an id.
QListWidget* listaComIds(QWidget* janela)
{
    for (QListWidget* l : janela->findChildren<QListWidget*>())
        for (int i = 0; i < l->count(); ++i)
            if (l->isVisibleTo(janela) && l->item(i)->data(Qt::UserRole).toUInt() != 0)
                return l;
    return nullptr;
}

QPushButton* botaoExcluir(QWidget* janela)
{
    for (QPushButton* b : janela->findChildren<QPushButton*>())
        if (b->isVisibleTo(janela) && b->text().remove(QLatin1Char('&')) == QLatin1String("Excluir"))
            return b;
    return nullptr;
}

QStringList ids(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->data(Qt::UserRole).toString();
    return r;
}

}  // namespace

class TestExclusoes : public QObject
{
    Q_OBJECT

    std::unique_ptr<janelaSim> m_j;

private slots:
    void initTestCase() { ambienteTeste::preparar(); }
    void init() { m_j = std::make_unique<janelaSim>(simConfig()); }
    void cleanup()
    {
        if (QTest::currentTestFailed())
            m_j->mostrarCaixas();
        m_j.reset();
    }

    void linhaSoSaiComAceite_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("nomeLista");  // its object name; empty: the window's one list
        QTest::addColumn<int>("codigo");
        QTest::newRow("rotas") << "frmCadRota" << "" << 25;
        QTest::newRow("áreas") << "frmCadArea" << "" << 34;
        QTest::newRow("pontos de referência") << "frmCadPontoReferencia" << "" << 40;
        QTest::newRow("áreas AVD") << "frmCadAreaAvd" << "lstwAreaAvd" << 192;
        QTest::newRow("grupos de pontos") << "frmCadGrupo" << "lstGrupos" << 45;
        QTest::newRow("grupos de áreas AVD") << "frmCadGrupoAreasAVD" << "lstwGrupoAreasAvd" << 196;
        QTest::newRow("layouts AVL") << "frmCadLayoutAvl" << "lstLayouts" << 116;
        QTest::newRow("layouts TD40") << "frmCadLayoutTeclado" << "lstLayouts" << 53;
        QTest::newRow("layouts TMCD") << "frmCadLayoutMacro" << "lstwLayoutMacro" << 98;
        QTest::newRow("layouts TD50") << "frmCadLayoutMacroTd50" << "lstwLayoutMacroTd50" << 137;
        QTest::newRow("layouts TMS3") << "frmCadTecladoTMS3" << "ListaLayouts" << 355;
        QTest::newRow("ações MTC600") << "frmCadAcaoEmbarcadaMTC600" << "lstwAcoes" << 167;
        QTest::newRow("layouts de ações MTC600") << "frmCadLayoutAcaoEmbarcadaMTC600" << "lstwLayouts" << 174;
        QTest::newRow("grupos de comandos") << "frmCadGrupoComando" << "lstwGrupoComando" << 128;
        QTest::newRow("layouts de rotograma") << "frmRotogramaFalado" << "lstwLayouts" << 398;
        QTest::newRow("alertas") << "frmCadEvento" << "lstEventos" << 18;
        QTest::newRow("sequências de macro TD50") << "frmCadSequenciaMacroTd50" << "lstwSequenciaMacroTd50" << 263;
        QTest::newRow("ações embarcadas") << "frmCadAcaoEmbarcada" << "lstwAcaoEmbarcada" << 87;
    }
    void linhaSoSaiComAceite()
    {
        QFETCH(QString, classe);
        QFETCH(QString, nomeLista);
        QFETCH(int, codigo);
        QVERIFY(m_j->entrar());
        QWidget* f = nullptr;
        for (QWidget* w : m_j->janela->findChildren<QWidget*>())
            if (QLatin1String(w->metaObject()->className()) == classe)
                f = w;
        QVERIFY2(f, qPrintable(classe));
        janelasTeste::abrir(f);
        QTRY_VERIFY(f->isVisible() && !carregando(f));
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QListWidget* lista = nomeLista.isEmpty() ? listaComIds(f) : f->findChild<QListWidget*>(nomeLista);
        QVERIFY2(lista, "no list");
        QTRY_VERIFY(!ids(lista).isEmpty());
        const QStringList antes = ids(lista);
        int linha = 0;
        while (linha < lista->count() && lista->item(linha)->data(Qt::UserRole).toUInt() == 0)
            ++linha;
        QVERIFY2(linha < lista->count(), "no stored item listed");
        const QString id = lista->item(linha)->data(Qt::UserRole).toString();
        lista->setCurrentRow(linha);
        lista->clearSelection();
        lista->item(linha)->setSelected(true);
        QTRY_VERIFY(!escolhaCarregando(f));
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QPushButton* excluir = botaoExcluir(f);
        QVERIFY(excluir);

        // Refused: the refusal's box, and the list as it was.
        m_j->sim->roteiroRecusar(uint16_t(codigo), QStringLiteral("Em uso"));
        m_j->sim->limparRecebidos();
        m_j->caixas->caixas.clear();
        QTRY_VERIFY(excluir->isEnabled());
        excluir->click();
        QVERIFY(m_j->sim->esperarQuadro([codigo](const simQuadro& q) { return q.tipo == 'C' && q.codigo == codigo; }));
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QTRY_VERIFY(textos(m_j->caixas->caixas).join('\n').contains(QStringLiteral("Em uso")));
        QCOMPARE(ids(lista), antes);

        // Accepted: the row leaves, without the window opened again.
        m_j->sim->roteiroLimpar(uint16_t(codigo));
        m_j->sim->limparRecebidos();
        int i = ids(lista).indexOf(id);
        QVERIFY(i >= 0);
        lista->setCurrentRow(i);
        lista->clearSelection();
        lista->item(i)->setSelected(true);
        QTRY_VERIFY(!escolhaCarregando(f));
        QTRY_VERIFY(excluir->isEnabled());
        excluir->click();
        QVERIFY(m_j->sim->esperarQuadro([codigo](const simQuadro& q) { return q.tipo == 'C' && q.codigo == codigo; }));
        QTRY_VERIFY(!ids(lista).contains(id));
    }
};

QTEST_MAIN(TestExclusoes)
#include "test_exclusoes.moc"
