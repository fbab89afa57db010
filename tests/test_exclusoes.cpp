// A list window's delete changes its list only on the service's word: refused, the row stays;
// accepted, it leaves without the window reopened. One row per list window whose delete used
// to take the row out at the click, each against the simulator through the whole main window;
// every other window with a delete request says why it needs no row.
#include <QListWidget>
#include <QDirIterator>
#include <QPushButton>
#include <QRegularExpression>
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

// The row made current and the only one selected.
void escolher(QListWidget* l, int linha)
{
    l->setCurrentRow(linha);
    l->clearSelection();
    l->item(linha)->setSelected(true);
}

QStringList ids(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->data(Qt::UserRole).toString();
    return r;
}

const struct {
    const char* nome;
    const char* classe;
    const char* lista;  // its object name; empty: the window's one list
    int codigo;
} kLinhas[] = {
    {"rotas", "frmCadRota", "", 25},
    {"áreas", "frmCadArea", "", 34},
    {"pontos de referência", "frmCadPontoReferencia", "", 40},
    {"áreas AVD", "frmCadAreaAvd", "lstwAreaAvd", 192},
    {"grupos de pontos", "frmCadGrupo", "lstGrupos", 45},
    {"grupos de áreas AVD", "frmCadGrupoAreasAVD", "lstwGrupoAreasAvd", 196},
    {"layouts AVL", "frmCadLayoutAvl", "lstLayouts", 116},
    {"layouts TD40", "frmCadLayoutTeclado", "lstLayouts", 53},
    {"layouts TMCD", "frmCadLayoutMacro", "lstwLayoutMacro", 98},
    {"layouts TD50", "frmCadLayoutMacroTd50", "lstwLayoutMacroTd50", 137},
    {"layouts TMS3", "frmCadTecladoTMS3", "ListaLayouts", 355},
    {"ações MTC600", "frmCadAcaoEmbarcadaMTC600", "lstwAcoes", 167},
    {"layouts de ações MTC600", "frmCadLayoutAcaoEmbarcadaMTC600", "lstwLayouts", 174},
    {"grupos de comandos", "frmCadGrupoComando", "lstwGrupoComando", 128},
    {"layouts de rotograma", "frmRotogramaFalado", "lstwLayouts", 398},
    {"alertas", "frmCadEvento", "lstEventos", 18},
    {"sequências de macro TD50", "frmCadSequenciaMacroTd50", "lstwSequenciaMacroTd50", 263},
    {"ações embarcadas", "frmCadAcaoEmbarcada", "lstwAcaoEmbarcada", 87},
};

// The other windows with a delete request, and why none of them takes a row out itself: the
// check below finds every delete request under src/ui and asks for a row here or above.
const struct {
    const char* classe;
    const char* porque;
} kOutras[] = {
    {"frmCadLogin", "its list is read again from the store once the answer drops the login"},
    {"FrmCadAreaOnline", "asks its list again in the same turn, after the deletes"},
    {"frmCadGrupoVeiculos", "asks its groups again in the same turn, after the delete"},
    {"frmCadMotorista", "asks its list again in the same turn, after the delete"},
    {"frmCadRotaEmbarcada", "asks its routes again in the same turn, after the delete"},
    {"frmLayoutAreasAvd", "asks its layouts again in the same turn, after the delete (layoutGrupos)"},
    {"frmLayoutPonto", "asks its layouts again in the same turn, after the delete (layoutGrupos)"},
    {"frmCadMacroTd50", "the row leaves on the answer (delMacroOk)"},
    {"frmCadGrupoEdit", "an editor, not a list: the group list reloads on its answer"},
    {"frmUpdatesPonto", "an editor, not a list: it closes as it sends"},
    {"frmCadEventoMirabeckLight", "the alert forms share frmCadEvento's delete (frmCadEventoBase)"},
    {"frmCadEventoMotos", "the alert forms share frmCadEvento's delete (frmCadEventoBase)"},
    {"frmCadEventoMTC600", "the alert forms share frmCadEvento's delete (frmCadEventoBase)"},
    {"frmCadEventoRondavelia", "the alert forms share frmCadEvento's delete (frmCadEventoBase)"},
    {"frmCadEventoRvs", "the alert forms share frmCadEvento's delete (frmCadEventoBase)"},
    {"frmCadEventoTavrinCaminhoneiro", "the alert forms share frmCadEvento's delete (frmCadEventoBase)"},
};

}  // namespace

class TestExclusoes : public testeJanela
{
    Q_OBJECT

private slots:
    // Every window with a delete request (a signal "excluir…", "del…", "remover…" or "apagar…"
    // sent to the service) is a row of the table or says why it needs none.
    void todaExclusaoTemLinha()
    {
        static const QRegularExpression classe(QStringLiteral("^class (\\w+)"), QRegularExpression::MultilineOption);
        static const QRegularExpression exclusao(
            QStringLiteral("void (?:excluir|del|remover|apagar)\\w*\\(QObject\\* solicitante"));
        QSet<QString> conhecidas;
        for (const auto& l : kLinhas)
            conhecidas << QLatin1String(l.classe);
        for (const auto& o : kOutras)
            conhecidas << QLatin1String(o.classe);
        QStringList sem;
        int achadas = 0;
        QDirIterator it(QStringLiteral(NELVI_SOURCE_DIR "src/ui"), {QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
            const QString fonte = QString::fromUtf8(f.readAll());
            for (auto m = exclusao.globalMatch(fonte); m.hasNext();) {
                const int em = m.next().capturedStart();
                QString dona;
                for (auto c = classe.globalMatch(fonte); c.hasNext();) {
                    const QRegularExpressionMatch r = c.next();
                    if (r.capturedStart() < em)
                        dona = r.captured(1);
                }
                ++achadas;
                if (!conhecidas.contains(dona))
                    sem << QStringLiteral("%1 (%2)").arg(dona, f.fileName());
            }
        }
        QVERIFY2(achadas > 20, qPrintable(QString::number(achadas)));
        sem.removeDuplicates();
        QVERIFY2(sem.isEmpty(), qPrintable(sem.join(QLatin1Char('\n'))));
    }

    void linhaSoSaiComAceite_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("nomeLista");  // its object name; empty: the window's one list
        QTest::addColumn<int>("codigo");
        for (const auto& l : kLinhas)
            QTest::newRow(l.nome) << QString::fromLatin1(l.classe) << QString::fromLatin1(l.lista) << l.codigo;
    }
    void linhaSoSaiComAceite()
    {
        QFETCH(QString, classe);
        QFETCH(QString, nomeLista);
        QFETCH(int, codigo);
        QWidget* f = abrirCarregada(classe);
        QVERIFY2(f, qPrintable(classe));
        QListWidget* lista = nomeLista.isEmpty() ? listaComIds(f) : f->findChild<QListWidget*>(nomeLista);
        QVERIFY2(lista, "no list");
        QTRY_VERIFY(!ids(lista).isEmpty());
        const QStringList antes = ids(lista);
        int linha = 0;
        while (linha < lista->count() && lista->item(linha)->data(Qt::UserRole).toUInt() == 0)
            ++linha;
        QVERIFY2(linha < lista->count(), "no stored item listed");
        const QString id = lista->item(linha)->data(Qt::UserRole).toString();
        escolher(lista, linha);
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
        escolher(lista, i);
        QTRY_VERIFY(!escolhaCarregando(f));
        QTRY_VERIFY(excluir->isEnabled());
        excluir->click();
        QVERIFY(m_j->sim->esperarQuadro([codigo](const simQuadro& q) { return q.tipo == 'C' && q.codigo == codigo; }));
        QTRY_VERIFY(!ids(lista).contains(id));
    }
};

QTEST_MAIN(TestExclusoes)
#include "test_exclusoes.moc"
