// What the operator chose and is told, window by window, through the whole main window against
// the simulator, with the mouse and keys: a list keeps the operator's record across a save, a
// refusal and a late confirmation (the record saved only while the operator chose no other);
// the actions on the chosen record are off with none chosen; a change confirmed late is told
// once, by the late confirmation alone.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "apresentadorgravador.h"
#include "carregamento.h"
#include "consultasteste.h"
#include "janelasim.h"
#include "janelasteste.h"
#include "limitecurto.h"
#include "modal.h"
#include "ocioso.h"
#include "simservidor.h"
#include "testejanela.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperapedido.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/veucarregamento.h"
#include "ui/main/frmmain.h"

namespace {

// The row clicked with the mouse, as the operator picks a record.
void clicar(QListWidget* l, int linha)
{
    QListWidgetItem* item = l->item(linha);
    l->scrollToItem(item);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualItemRect(item).center());
}

void clicar(QTableWidget* t, int linha)
{
    QTableWidgetItem* item = t->item(linha, t->columnCount() - 1);
    t->scrollToItem(item);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->visualItemRect(item).center());
}

void clicar(QWidget* janela, const char* botao)
{
    auto* b = janela->findChild<QPushButton*>(QLatin1String(botao));
    if (!b)
        qFatal("no button %s", botao);
    if (!QTest::qWaitFor([b] { return b->isEnabled(); }, kEspera))
        qWarning("%s is off", botao);
    QTest::mouseClick(b, Qt::LeftButton);
}

// The next entry of a combo, by its key.
void proximo(QComboBox* c)
{
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Down);
}

QString atual(const QListWidget* l)
{
    return l->currentItem() ? l->currentItem()->text() : QStringLiteral("<nenhum>");
}

// The record chosen: by its id (a saved record's text may change with the save), by its text
// while it has none.
QString registroAtual(const QListWidget* l)
{
    const QListWidgetItem* i = l->currentItem();
    if (!i)
        return QStringLiteral("<nenhum>");
    const QString id = i->data(Qt::UserRole).toString();
    return id.isEmpty() || id == QLatin1String("0") ? i->text() : id;
}

bool naoConfirmado(const QString& texto)
{
    return texto == esperaResposta::textoNaoConfirmado(0) || texto == esperaResposta::textoNaoConfirmado(1);
}

// No wait of the window under way: its opening, a choice's load, its gate or a wait box.
bool livre(const QWidget* f)
{
    const esperaPedido* e = esperaPedido::da(f);
    if (carregando(f) || escolhaCarregando(f) || (e && e->ativa()))
        return false;
    for (const esperaResposta* r : f->findChildren<esperaResposta*>())
        if (r->ativa())
            return false;
    return true;
}

using acao = std::function<void(janelaSim&, QWidget*)>;

acao botao(const char* nome)
{
    return [nome](janelaSim&, QWidget* f) { clicar(f, nome); };
}

// Grupos de Veículos: "Adicionar" and the new group's name typed in its dialog.
const char kGrupoNovo[] = "GRUPO DO OPERADOR";
void adicionarGrupo(janelaSim& j, QWidget* f)
{
    j.caixas->textosDigitados << QLatin1String(kGrupoNovo);
    clicar(f, "btnAdicionarGrupo");
}

enum desfecho { recusado, confirmado, tarde };

// The list windows that change a record and read their list again after it, read from their
// reply slots (a save's or delete's answer that asks the list again, or a list held behind the
// change by the window's wait), and the change each makes on the record chosen.
const struct {
    const char* nome;
    const char* classe;
    const char* lista;
    int codigo;
    acao agir;
    QList<desfecho> desfechos;
    const char* novo;  // a record the change adds: chosen once confirmed
    int registro = 1;  // the row of the record worked on (one the change can act on)
} kListas[] = {
    {"grupos de veículos, um novo", "frmCadGrupoVeiculos", "tabListaGrupos", 387, adicionarGrupo,
     {recusado, confirmado, tarde}, kGrupoNovo},
    {"justificativas, exclusão", "FrmCadJustificativaTempoDirecao", "lstJornada", 427, botao("btnExcluir"), {recusado}, nullptr},
    {"frases, exclusão", "frmCadFrase", "lstTitFrases", 448, botao("btnExcluir"), {recusado}, nullptr},
    {"layouts TMS3", "frmCadTecladoTMS3", "ListaLayouts", 352, botao("Salvar"), {recusado, confirmado, tarde}, nullptr},
    {"layouts TMCD", "frmCadLayoutMacro", "lstwLayoutMacro", 97, botao("btnSalvar"), {recusado, confirmado, tarde}, nullptr},
    {"layouts AVL", "frmCadLayoutAvl", "lstLayouts", 115, botao("btnSalvar"), {confirmado, tarde}, nullptr},
    {"layouts TD40", "frmCadLayoutTeclado", "lstLayouts", 52, botao("btnSalvar"), {confirmado, tarde}, nullptr},
    {"layouts TD50", "frmCadLayoutMacroTd50", "lstwLayoutMacroTd50", 136, botao("btnSalvar"),
     {recusado, confirmado, tarde}, nullptr, 2},  // the second layout is locked
    {"grupos de comandos", "frmCadGrupoComando", "lstwGrupoComando", 127, botao("btnSalvar"),
     {recusado, confirmado, tarde}, nullptr},
    {"layouts de ações AVD", "frmCadLayoutAcaoEmbarcadaMTC600", "lstwLayouts", 173, botao("btnSalvar"),
     {recusado, confirmado, tarde}, nullptr},
    {"ações embarcadas", "frmCadAcaoEmbarcada", "lstwAcaoEmbarcada", 86, botao("btnSalvar"),
     {recusado, confirmado, tarde}, nullptr},
};

// The list windows whose actions act on the record chosen, with the request of their list.
const struct {
    const char* nome;
    const char* classe;
    const char* lista;
    int codigo;
    QList<const char*> acoes;
} kAcoes[] = {
    {"layouts de ações AVD", "frmCadLayoutAcaoEmbarcadaMTC600", "lstwLayouts", 175,
     {"btnSalvar", "btnAdicionarAcao", "btnRemoverAcao", "btnEmbarcar", "btnExcluir"}},
    {"layouts TD50", "frmCadLayoutMacroTd50", "lstwLayoutMacroTd50", 138, {"btnSalvar", "btnExcluir", "btnbloquearedicao"}},
    {"layouts TMCD", "frmCadLayoutMacro", "lstwLayoutMacro", 99, {"btnSalvar", "btnExcluir"}},
    {"layouts TMS3", "frmCadTecladoTMS3", "ListaLayouts", 353, {"Salvar", "Excluir"}},
    {"layouts AVL", "frmCadLayoutAvl", "lstLayouts", 117, {"btnSalvar", "btnExcluir"}},
    {"grupos de comandos", "frmCadGrupoComando", "lstwGrupoComando", 129, {"btnSalvar", "btnExcluir"}},
    {"ações embarcadas", "frmCadAcaoEmbarcada", "lstwAcaoEmbarcada", 88, {"btnSalvar", "btnExcluir"}},
};

// The windows that tell a change of their own done in a box of their own, read from their
// reply slots (src/ui: the success boxes of a change's answer), with the change made as the
// operator makes it. The vehicles' icons (a dialog with a loop of its own), the embark windows'
// pickers and the route's path question go through the same call and are left out here.
void excluirRotina(janelaSim&, QWidget* f)
{
    clicar(f->findChild<QTableWidget*>(QStringLiteral("twRotinas")), 0);
    clicar(f, "btnExcluir");
}

void excluirTabelaFeriados(janelaSim&, QWidget* f)
{
    clicar(f->findChild<QTableWidget*>(QStringLiteral("twGrupos")), 0);
    clicar(f, "btnExcluir");
}

void tipoDeMacro(janelaSim&, QWidget* f)
{
    clicar(f->findChild<QListWidget*>(QStringLiteral("lstwLista_2")), 0);
    proximo(f->findChild<QComboBox*>(QStringLiteral("comboBox")));
    clicar(f, "btnSalvar");
}

const struct {
    const char* nome;
    const char* classe;
    int codigo;
    acao agir;
} kSucessos[] = {
    {"agendamento mensal", "frmRotinasAgendadas", 366, excluirRotina},
    {"configuração de macro", "frmCadTipoMacroTd50", 364, tipoDeMacro},
    {"tabelas de feriados", "frmCadGrupoFeriado", 349, excluirTabelaFeriados},
};

}  // namespace

class TestEscolhaOperador : public testeJanela
{
    Q_OBJECT

    simQuadro ultimo(int codigo) const
    {
        const QList<simQuadro> r = m_j->sim->recebidos();
        for (int i = r.size() - 1; i >= 0; --i)
            if (r.at(i).tipo == 'C' && r.at(i).codigo == codigo)
                return r.at(i);
        return simQuadro();
    }

    bool enviado(int codigo)
    {
        return m_j->sim->esperarQuadro([codigo](const simQuadro& q) { return q.tipo == 'C' && q.codigo == codigo; });
    }

    bool parado(const QWidget* f)
    {
        return esperarOcioso(*m_j->sim, m_j->janela.get()) && QTest::qWaitFor([f] { return livre(f); }, kEspera)
               && esperarOcioso(*m_j->sim, m_j->janela.get());
    }

    // The wait that holds the window's change runs out: a wait box of its own when it has one,
    // otherwise the window's wait on its requests. True once it said it was not confirmed.
    bool esgotar(QWidget* f)
    {
        std::vector<std::unique_ptr<limiteCurto<esperaResposta>>> caixas;
        std::optional<limiteCurto<esperaPedido>> pedido;
        const bool viu = QTest::qWaitFor(
            [&] {
                for (esperaResposta* r : f->findChildren<esperaResposta*>())
                    if (r->ativa())
                        caixas.push_back(std::make_unique<limiteCurto<esperaResposta>>(r, 40, esperaResposta::kLimiteMs));
                esperaPedido* e = esperaPedido::da(f);
                if (caixas.empty() && e && e->ativa())
                    pedido.emplace(e, 40, esperaResposta::kLimiteMs);
                return !caixas.empty() || pedido.has_value();
            },
            kEspera);
        return viu && QTest::qWaitFor(
                          [this] {
                              for (const QString& t : textos(m_j->caixas->caixas))
                                  if (naoConfirmado(t))
                                      return true;
                              return false;
                          },
                          kEspera);
    }

    // The window of `classe` opened as its menu entry opens it and loaded, nothing of it left
    // in flight.
    QWidget* abrir(const QString& classe)
    {
        QWidget* f = abrirCarregada(classe);
        return f && parado(f) ? f : nullptr;
    }

    // The window of `classe` opened and loaded, its list of `lista` with `minimo` rows at least.
    QWidget* aberta(const QString& classe, const QString& lista, int minimo, QListWidget** l)
    {
        QWidget* f = abrir(classe);
        *l = f ? f->findChild<QListWidget*>(lista) : nullptr;
        if (!*l || !QTest::qWaitFor([&] { return (*l)->count() >= minimo; }, kEspera) || !parado(f))
            return nullptr;
        return f;
    }

private slots:
    // The record the operator worked on stays chosen once the list is read again after the
    // change: refused (the list as the service keeps it), confirmed (a new record chosen by
    // its name), or confirmed after its bound, when the record the operator chose after the
    // "not confirmed" box is the one chosen.
    void escolhaMantida_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("d");
        const char* nomes[] = {"recusado", "confirmado", "confirmado tarde"};
        for (int i = 0; i < int(std::size(kListas)); ++i)
            for (desfecho d : kListas[i].desfechos)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QString::fromUtf8(kListas[i].nome),
                                                                      QLatin1String(nomes[d]))))
                    << i << int(d);
    }
    void escolhaMantida()
    {
        QFETCH(int, linha);
        QFETCH(int, d);
        const auto& r = kListas[linha];
        QListWidget* l = nullptr;
        QWidget* f = aberta(QLatin1String(r.classe), QLatin1String(r.lista), r.registro + 1, &l);
        QVERIFY2(f, r.classe);
        // The operator works on a record other than the list's first.
        clicar(l, r.registro);
        QVERIFY(parado(f));
        const QString escolhido = registroAtual(l);
        QVERIFY(escolhido != QLatin1String("<nenhum>"));
        if (d == recusado)
            m_j->sim->roteiroRecusar(uint16_t(r.codigo), QStringLiteral("Recusado pelo teste"));
        else if (d == tarde)
            m_j->sim->roteiroSilenciar(uint16_t(r.codigo));
        m_j->sim->limparRecebidos();
        m_j->caixas->caixas.clear();
        r.agir(*m_j, f);
        QVERIFY(enviado(r.codigo));
        QString esperado = escolhido;
        if (d == confirmado && r.novo)
            esperado = QLatin1String(r.novo);
        if (d == tarde) {
            QVERIFY(esgotar(f));
            // The window is the operator's again: the first record chosen meanwhile.
            QTRY_VERIFY(livre(f));
            clicar(l, 0);
            QVERIFY(parado(f));
            esperado = registroAtual(l);
            QVERIFY(esperado != escolhido);
            m_j->sim->roteiroLimpar(uint16_t(r.codigo));
            m_j->sim->responderEmbutido(ultimo(r.codigo));
            QTRY_VERIFY(textos(m_j->caixas->caixas).contains(esperaResposta::textoConfirmadoTarde()));
        }
        QVERIFY(parado(f));
        if (d == recusado)
            QVERIFY(textos(m_j->caixas->caixas).join('\n').contains(QStringLiteral("Recusado pelo teste")));
        if (d == confirmado && r.novo)
            QTRY_COMPARE(atual(l), esperado);
        else
            QTRY_COMPARE(registroAtual(l), esperado);
    }

    // After a link (">>") both sides are read again in place: the lists keep their groups
    // under the link's one sign until the answers replace them, and no side's choice loads.
    void vinculoRecarregaNoLugar()
    {
        QWidget* f = abrir(QStringLiteral("frmRegrasXMotGrupo"));
        QVERIFY(f);
        auto* regras = filho<QComboBox>(f, QStringLiteral("cbRegras"));
        auto* destino = filho<QComboBox>(f, QStringLiteral("cbRegrasTo"));
        auto* esquerda = filho<QListWidget>(f, QStringLiteral("tbwGruposRegra1"));
        auto* direita = filho<QListWidget>(f, QStringLiteral("tbwGruposRegra2"));
        // Every rule's groups on the left ("Todos"), the first rule's on the right.
        QTRY_VERIFY(destino->count() >= 2);
        QCOMPARE(regras->currentIndex(), 0);
        proximo(destino);
        QVERIFY(parado(f));
        QTRY_VERIFY(esquerda->count() > 0);
        const QStringList antesEsquerda = itens(esquerda), antesDireita = itens(direita);
        clicar(esquerda, 0);
        auto* vincular = filho<QPushButton>(f, QStringLiteral("btnVincularAdicionando"));
        QTRY_VERIFY(vincular->isEnabled());
        m_j->sim->roteiroSilenciar(443);
        m_j->sim->roteiroSilenciar(444);
        m_j->sim->limparRecebidos();
        QTest::mouseClick(vincular, Qt::LeftButton);
        QVERIFY(enviado(445));
        QVERIFY(enviado(443));
        QVERIFY(enviado(444));
        const esperaAbertura* e = esperaAbertura::da(f);
        QCOMPARE(itens(esquerda), antesEsquerda);
        QCOMPARE(itens(direita), antesDireita);
        for (int i = 0; i < e->escolhas(); ++i)
            QVERIFY(!e->carregando(i));
        int sinais = 0;
        for (const veuCarregamento* v : f->findChildren<veuCarregamento*>())
            sinais += v->isVisible();
        QCOMPARE(sinais, 1);
        m_j->sim->roteiroLimpar(443);
        m_j->sim->roteiroLimpar(444);
        m_j->sim->responderEmbutido(ultimo(443));
        m_j->sim->responderEmbutido(ultimo(444));
        QVERIFY(parado(f));
        QVERIFY(esquerda->count() + direita->count() > 0);
    }

    // With no record to choose (the service keeps none), no action on the chosen record is on;
    // deleting the last one, as the operator does, leaves them off too.
    void acoesSemEscolha_data()
    {
        QTest::addColumn<int>("linha");
        for (int i = 0; i < int(std::size(kAcoes)); ++i)
            QTest::newRow(kAcoes[i].nome) << i;
    }
    void acoesSemEscolha()
    {
        QFETCH(int, linha);
        const auto& r = kAcoes[linha];
        QVERIFY(m_j->entrar());
        m_j->sim->roteiroResponder(uint16_t(r.codigo), [](const simQuadro&) { return simcodec::respostaArrays({}); });
        QListWidget* l = nullptr;
        QWidget* f = aberta(QLatin1String(r.classe), QLatin1String(r.lista), 0, &l);
        QVERIFY2(f, r.classe);
        QCOMPARE(l->count(), 0);
        const auto ligadas = [&] {
            QStringList on;
            for (const char* a : r.acoes)
                if (filho<QWidget>(f, QLatin1String(a))->isEnabled())
                    on << QLatin1String(a);
            return on.join(' ');
        };
        QCOMPARE(ligadas(), QString());
    }

    void acoesAposExcluirAUltima()
    {
        QListWidget* l = nullptr;
        QWidget* f = aberta(QStringLiteral("frmCadLayoutAcaoEmbarcadaMTC600"), QStringLiteral("lstwLayouts"), 1, &l);
        QVERIFY(f);
        for (int n = l->count(); n > 0; n = l->count()) {
            clicar(l, 0);
            QVERIFY(parado(f));
            clicar(f, "btnExcluir");
            QTRY_VERIFY2(l->count() < n, qPrintable(textos(m_j->caixas->caixas).join('\n')));
            QVERIFY(parado(f));
        }
        QCOMPARE(atual(l), QStringLiteral("<nenhum>"));
        for (const char* a : {"btnSalvar", "btnAdicionarAcao", "btnRemoverAcao", "btnEmbarcar", "btnExcluir"})
            QVERIFY2(!filho<QWidget>(f, QLatin1String(a))->isEnabled(), a);
    }

    // A TD50 layout whose keys could not be loaded (refused): "Adicionar" still starts a new
    // layout, which is chosen and can be saved.
    void td50AdicionarAposFalha()
    {
        QListWidget* l = nullptr;
        QWidget* f = aberta(QStringLiteral("frmCadLayoutMacroTd50"), QStringLiteral("lstwLayoutMacroTd50"), 2, &l);
        QVERIFY(f);
        m_j->sim->roteiroRecusar(139, QStringLiteral("Layout indisponível"));
        m_j->caixas->caixas.clear();
        clicar(l, 1);
        QVERIFY(parado(f));
        QTRY_VERIFY(textos(m_j->caixas->caixas).join('\n').contains(QStringLiteral("Layout indisponível")));
        auto* adicionar = filho<QPushButton>(f, QStringLiteral("btnAdicionar"));
        QVERIFY(adicionar->isEnabled());
        QTest::mouseClick(adicionar, Qt::LeftButton);
        QCOMPARE(atual(l), QStringLiteral("*novo"));
        QVERIFY(filho<QPushButton>(f, QStringLiteral("btnSalvar"))->isEnabled());
        QVERIFY(filho<QLineEdit>(f, QStringLiteral("ledtNome"))->isEnabled());
    }

    // Ctrl+0: a new group saved whose answer cannot be read may have been stored: the list is
    // read again and chooses it by its name, "*novo" no longer.
    void grupoComandosIlegivel()
    {
        QListWidget* l = nullptr;
        QWidget* f = aberta(QStringLiteral("frmCadGrupoComando"), QStringLiteral("lstwGrupoComando"), 1, &l);
        QVERIFY(f);
        clicar(f, "btnAdicionar");
        QCOMPARE(atual(l), QStringLiteral("*novo"));
        auto* nome = filho<QLineEdit>(f, QStringLiteral("edtNome"));
        nome->selectAll();
        QTest::keyClicks(nome, QStringLiteral("Lido de novo"));
        m_j->sim->roteiroAlargar(127, 9);
        m_j->sim->limparRecebidos();
        m_j->caixas->caixas.clear();
        clicar(f, "btnSalvar");
        QVERIFY(enviado(127));
        QVERIFY(enviado(129));
        QVERIFY(parado(f));
        QCOMPARE(m_j->caixas->caixas.size(), 1);
        QTRY_COMPARE(atual(l), QStringLiteral("Lido de novo"));
    }

    // A change of a window that says its own success: answered in time, its box once; past its
    // bound, the "not confirmed" box and the late confirmation only.
    void sucessoUmaVez_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<bool>("atrasada");
        for (int i = 0; i < int(std::size(kSucessos)); ++i) {
            QTest::newRow(qPrintable(QString::fromUtf8(kSucessos[i].nome) + QStringLiteral(", a tempo"))) << i << false;
            QTest::newRow(qPrintable(QString::fromUtf8(kSucessos[i].nome) + QStringLiteral(", tarde"))) << i << true;
        }
    }
    void sucessoUmaVez()
    {
        QFETCH(int, linha);
        QFETCH(bool, atrasada);
        const auto& r = kSucessos[linha];
        QWidget* f = abrir(QLatin1String(r.classe));
        QVERIFY2(f, r.classe);
        if (atrasada)
            m_j->sim->roteiroSilenciar(uint16_t(r.codigo));
        m_j->sim->limparRecebidos();
        m_j->caixas->caixas.clear();
        r.agir(*m_j, f);
        QVERIFY(enviado(r.codigo));
        if (atrasada) {
            QVERIFY(esgotar(f));
            m_j->sim->roteiroLimpar(uint16_t(r.codigo));
            m_j->sim->responderEmbutido(ultimo(r.codigo));
        }
        QVERIFY(parado(f));
        // What was told, the change's own question left out.
        QList<caixaGravada> ditas;
        for (const caixaGravada& c : qAsConst(m_j->caixas->caixas))
            if (c.icone != QMessageBox::Question)
                ditas << c;
        if (atrasada) {
            QCOMPARE(ditas.size(), 2);
            QVERIFY2(naoConfirmado(ditas.first().texto), qPrintable(ditas.first().texto));
            QCOMPARE(ditas.last().texto, esperaResposta::textoConfirmadoTarde());
        } else {
            QCOMPARE(ditas.size(), 1);
            QCOMPARE(ditas.first().icone, QMessageBox::Information);
        }
    }

    // Agendamento Mensal, Excluir, Sim, the service silent past the bound, with the real boxes:
    // the "not confirmed" box, then in its place the late confirmation, and nothing more.
    void sucessoUmaVezCaixaDeVerdade()
    {
        QWidget* f = abrir(QStringLiteral("frmRotinasAgendadas"));
        QVERIFY(f);
        m_j->sim->roteiroSilenciar(366);
        m_j->sim->limparRecebidos();
        excluirRotina(*m_j, f);
        QVERIFY(enviado(366));
        esperaPedido* e = esperaPedido::da(f);
        QTRY_VERIFY(e && e->comSinal());
        m_j->caixas->caixas.clear();
        m_j->caixas->deVerdade = true;
        const auto restaurar = qScopeGuard([this] { m_j->caixas->deVerdade = false; });
        QStringList naTelaDepois;
        bool fechou = false;
        const auto primeira = naCaixa(esperaResposta::textoNaoConfirmado(0), [&](QMessageBox*) {
            m_j->sim->roteiroLimpar(366);
            m_j->sim->responderEmbutido(ultimo(366));
        });
        const auto segunda = naCaixa(esperaResposta::textoConfirmadoTarde(), [&](QMessageBox* c) {
            naTelaDepois = caixasNaTela();
            fecharOutras(c);  // one left under it would hold the test in its loop
            fechou = clicarOk(c);
        });
        const limiteCurto<esperaPedido> curto(e, 40, esperaResposta::kLimiteMs);
        QTRY_VERIFY(fechou);
        QCOMPARE(naTelaDepois, QStringList{f->windowTitle() + QStringLiteral(": ") + esperaResposta::textoConfirmadoTarde()});
        QVERIFY(parado(f));
        QVERIFY2(caixasNaTela().isEmpty(), qPrintable(caixasNaTela().join('\n')));
        // Nothing else was told: no success box of the window's own, before or after.
        for (const QString& t : textos(m_j->caixas->caixas))
            QVERIFY2(t == esperaResposta::textoNaoConfirmado(0) || t == esperaResposta::textoConfirmadoTarde(), qPrintable(t));
    }
};

QTEST_MAIN(TestEscolhaOperador)
#include "test_escolhaoperador.moc"
