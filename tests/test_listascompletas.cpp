// Lists sent back whole: every window that sends the service a whole list (a login's vehicles,
// a group's members, an alert's vehicles...) sends it only once every list it comes from is in,
// for this session, this opening and this choice, and what it sends is the service's list plus
// the test's move. The windows come from the program: those that send a list, and those that
// keep their lists' completeness.
#include <QAbstractButton>
#include <QListView>
#include <QListWidget>
#include <QtEndian>
#include <QPointer>
#include <QTimer>
#include <QToolBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QLineEdit>
#include <QCheckBox>
#include <QMetaMethod>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "janelasim.h"
#include "ocioso.h"
#include "respostalogin.h"
#include "sessaoteste.h"
#include "simadmin.h"
#include "ui/macros/textomacrotmcd.h"
#include "ui/macros/layouttms3.h"
#include "simtms3.h"
#include "simlayoutstmcd.h"
#include "ui/onboard/layoutgrupos.h"
#include "ui/alerts/modelolistaveiculos.h"
#include "ui/alerts/frmcadeventobase.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperaresposta.h"
#include "core/familiaalerta.h"
#include "simrotograma.h"
#include "simagendamentos.h"
#include "simlayoutstd40avl.h"
#include "simcomandos.h"
#include "simacoes.h"
#include "simembarcados.h"
#include "simmotoristas.h"
#include "simalertas.h"
#include "simcodec.h"
#include "core/cliconf.h"
#include "platform/limiteespera.h"
#include "ui/common/listascompletas.h"
#include "ui/main/frmmain.h"

namespace {

// QObject::receivers is protected: reached through a member pointer of a class that names it.
struct alcanceReceptores : QObject {
    using QObject::receivers;
};
int receptores(const QObject* o, const QByteArray& sinal)
{
    int (QObject::*r)(const char*) const = &alcanceReceptores::receivers;
    return (o->*r)(sinal.constData());
}

QList<uint32_t> idsDoArray(const simQuadro& q, int tag)
{
    QList<QList<simcodec::elemento>> linhas;
    QList<uint32_t> r;
    if (simcodec::lerValorArray(q.elementos.value(q.tags.indexOf(uint8_t(tag))), &linhas))
        for (const auto& l : linhas)
            r << uint32_t(simcodec::numero(l.value(0).valor));
    return r;
}

template <class T = QWidget>
T* filho(const QObject* o, const char* nome)
{
    T* r = o->findChild<T*>(QLatin1String(nome));
    if (!r)
        qFatal("no widget %s", nome);
    return r;
}

// The windows of the program that send the service a list: a request signal (the requester
// first) that carries a list and that the main window wires.
QMultiHash<QByteArray, QByteArray> enviosDeListas(const QObject* raiz)
{
    QMultiHash<QByteArray, QByteArray> r;
    for (const QObject* o : raiz->findChildren<QObject*>()) {
        const QMetaObject* m = o->metaObject();
        for (int i = QObject::staticMetaObject.methodCount(); i < m->methodCount(); ++i) {
            const QMetaMethod s = m->method(i);
            if (s.methodType() != QMetaMethod::Signal || s.parameterTypes().value(0) != "QObject*")
                continue;
            const QList<QByteArray> tipos = s.parameterTypes();
            const bool lista = std::any_of(tipos.begin(), tipos.end(), [](const QByteArray& t) {
                return t.startsWith("QList<") || t.startsWith("QVector<") || t == "QStringList";
            });
            if (lista && receptores(o, "2" + s.methodSignature()) > 0 && !r.contains(m->className(), s.name()))
                r.insert(m->className(), s.name());
        }
    }
    return r;
}

// How the table drives one window that sends a list back. Lists are compared as texts: ids,
// "id:group" pairs or a layout's lines.
struct casoEnvio {
    const char* abrir;  // the window's opening slot
    // The test's choice, made once what it needs is on screen (waited for here).
    std::function<void(janelaSim&, QWidget*)> escolher;
    // The answers its lists wait on; those the choice itself needs come first, `antesDaEscolha`
    // of them.
    QList<uint16_t> respostas;
    int antesDaEscolha;
    const char* botaoEnvio;
    uint16_t codigoEnvio;
    // The list the service holds for the test's choice, and what the send frame carries.
    std::function<QStringList(janelaSim&, QWidget*)> doServico;
    std::function<QStringList(const simQuadro&)> enviado;
    // One move of the test's, changing the list expected; none for a window whose send takes
    // a dialog of its own (the send sends the service's list back as it came).
    std::function<void(janelaSim&, QWidget*, QStringList&)> mover = {};
    // How the send goes; the button's click by default.
    std::function<void(janelaSim&, QWidget*)> enviar = {};
};

QStringList textos(const QList<uint32_t>& ids)
{
    QStringList r;
    for (uint32_t id : ids)
        r << QString::number(id);
    return r;
}

QStringList idsDoArrayTexto(const simQuadro& q, int tag)
{
    return textos(idsDoArray(q, tag));
}

// The rows of an array value as texts, their columns joined by ':'.
QStringList linhasDoArray(const simQuadro& q, int tag)
{
    QList<QList<simcodec::elemento>> linhas;
    QStringList r;
    if (simcodec::lerValorArray(q.elementos.value(q.tags.indexOf(uint8_t(tag))), &linhas))
        for (const auto& l : linhas) {
            QStringList colunas;
            for (const simcodec::elemento& e : l)
                colunas << (e.valor.size() == 4 ? QString::number(simcodec::numero(e.valor))
                                                : simcodec::latin1(e.valor).trimmed());
            r << colunas.join(QLatin1Char(':'));
        }
    return r;
}

template <class T = QWidget>
T* achar(const QObject* o, const char* nome)
{
    return o->findChild<T*>(QLatin1String(nome));
}

QListWidget* listaDe(QWidget* w, const char* nome) { return filho<QListWidget>(w, nome); }

// While alive, the waits of a window under way (its opening's, its lists' parts, the route
// guide's step of its load) run out after one short bound from now on: whichever runs out
// first, one box says it. Then the program's bounds are back.
class limitesCurtos
{
public:
    explicit limitesCurtos(QWidget* w) : m_janela(w), m_passo(w->findChild<limiteEspera*>(QStringLiteral("esperaCarga")))
    {
        definir(kLimiteMs, kLimiteMs, kLimiteMs);
    }
    ~limitesCurtos() { definir(-1, esperaResposta::kLimiteMs, m_intervaloPasso); }
    limitesCurtos(const limitesCurtos&) = delete;
    limitesCurtos& operator=(const limitesCurtos&) = delete;

private:
    static constexpr int kLimiteMs = 1000;
    void definir(int abertura, int listas, int passo)
    {
        if (!m_janela)
            return;
        if (esperaAbertura* e = esperaAbertura::da(m_janela))
            e->setLimiteMs(abertura);
        for (listasCompletas* l : m_janela->findChildren<listasCompletas*>(QString(), Qt::FindDirectChildrenOnly))
            l->setLimiteMs(listas);
        if (m_passo)
            m_passo->setInterval(passo);
    }
    QPointer<QWidget> m_janela;
    QPointer<limiteEspera> m_passo;
    const int m_intervaloPasso = m_passo ? m_passo->interval() : 0;
};

// Waits for a list of the window to fill and be usable, then makes row `linha` current. An item
// the window chose by itself as it opened keeps the list disabled while its load waits: held
// back by the test (nothing else in flight), that wait is let run out first. The opening's own
// wait is never let run out: a list it waits on is one the choice needs (`antesDaEscolha`).
void escolherLinha(janelaSim& j, QWidget* w, const char* lista, int linha, int minimo = 1)
{
    QListWidget* l = listaDe(w, lista);
    if (!QTest::qWaitFor([&] { return l->count() >= minimo; }, kEspera))
        qWarning("list %s never filled", lista);
    if (!l->isEnabled() && esperarOcioso(*j.sim, j.janela.get()) && !l->isEnabled()) {
        if (const esperaAbertura* e = esperaAbertura::da(w); e && e->aguardando()) {
            qWarning("list %s is chosen from while the opening waits on a list held back", lista);
            return;
        }
        const limitesCurtos curtos(w);
        if (!QTest::qWaitFor([&] { return l->isEnabled(); }, kEspera))
            qWarning("list %s never usable", lista);
    }
    l->setCurrentRow(-1);
    l->setCurrentRow(qMin(linha, l->count() - 1));
}

uint32_t idAtual(QWidget* w, const char* lista, int papel = Qt::UserRole)
{
    const QListWidgetItem* i = listaDe(w, lista)->currentItem();
    return i ? i->data(papel).toUInt() : 0;
}

// Moves the first item of `fora` into the list sent with its button, or, when every item is in
// already, the first item of `dentro` out with the other button; the list expected follows.
void moverUm(QWidget* w, const char* fora, const char* ida, const char* dentro, const char* volta,
             QStringList& esperado)
{
    const bool entra = listaDe(w, fora)->count() > 0;
    QListWidget* l = listaDe(w, entra ? fora : dentro);
    l->clearSelection();
    l->setCurrentRow(0);
    l->item(0)->setSelected(true);
    const QString id = QString::number(l->item(0)->data(Qt::UserRole).toUInt());
    filho<QAbstractButton>(w, entra ? ida : volta)->click();
    if (entra)
        esperado << id;
    else
        esperado.removeOne(id);
}

// The dialog a send opens, accepted as it comes.
void aceitarDialogo(QWidget* w, const char* botao)
{
    QTimer::singleShot(0, w, [] {
        if (QWidget* d = QApplication::activeModalWidget())
            QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
    });
    filho<QAbstractButton>(w, botao)->click();
}

casoEnvio casoAlerta(const familiaAlerta& f)
{
    const uint8_t tipo = f.tipo;
    return {"show",
            [](janelaSim&, QWidget* w) {
                auto* a = qobject_cast<frmCadEventoBase*>(w);
                if (!QTest::qWaitFor([a] { return a->isVisible() && a->lstEventos->count() > 0; }, kEspera))
                    qWarning("no alerts listed");
                a->lstEventos->setCurrentRow(a->lstEventos->count() - 1);
            },
            {f.associacoes},
            1,
            "btnAtualizar",
            f.associar,
            [tipo](janelaSim& j, QWidget* w) {
                auto* a = qobject_cast<frmCadEventoBase*>(w);
                const uint32_t alerta = a->lstEventos->currentItem()->data(Qt::UserRole).toUInt();
                return textos(j.sim->modulo<simAlertas>()->veiculosDoAlerta(tipo, alerta));
            },
            [](const simQuadro& q) { return idsDoArrayTexto(q, 1); },
            [](janelaSim&, QWidget* w, QStringList& esperado) {
                // One vehicle in; out when the alert has them all already.
                auto* a = qobject_cast<frmCadEventoBase*>(w);
                const bool entra = !a->veiculosFora->ids().isEmpty();
                modeloListaVeiculos* de = entra ? a->veiculosFora : a->veiculosDentro;
                QListView* vista = entra ? a->lstVeiculosFora : a->lstVeiculosDentro;
                vista->selectionModel()->select(de->index(0), QItemSelectionModel::ClearAndSelect);
                const QString id = QString::number(de->ids().value(0));
                if (entra)
                    esperado << id;
                else
                    esperado.removeOne(id);
                (entra ? a->btnFora2Dentro : a->btnDentro2Fora)->click();
            }};
}

// A layout of groups (points or AVD areas): the layout chosen is edited, one item removed.
casoEnvio casoLayoutGrupos(uint16_t detalhe, uint16_t salvar, bool pontos, const char* lista, const char* remover)
{
    return {"show",
            [lista](janelaSim& j, QWidget* w) {
                // The layouts of this opening: those shown before its names came are dropped.
                esperarOcioso(*j.sim, j.janela.get());
                escolherLinha(j, w, lista, 0);
                filho<QAbstractButton>(w, "btnEditar")->click();
            },
            {detalhe},
            0,
            "btnSalvar",
            salvar,
            [pontos, lista](janelaSim& j, QWidget* w) {
                const uint32_t id = idAtual(w, lista);
                QStringList r;
                const auto& layouts = pontos ? j.sim->modulo<simEmbarcados>()->layoutsPontos
                                             : j.sim->modulo<simEmbarcados>()->layoutsAreas;
                for (const auto& l : layouts)
                    if (l.id == id)
                        for (const auto& i : l.itens)
                            r << QStringLiteral("%1:%2").arg(i.first).arg(i.second);
                return r;
            },
            [](const simQuadro& q) { return linhasDoArray(q, 2); },
            [remover](janelaSim&, QWidget* w, QStringList& esperado) {
                auto* l = qobject_cast<layoutGrupos*>(w);
                for (int g = 1; g <= layoutGrupos::kGrupos; ++g) {
                    QListWidget* lista = l->listaGrupo(g);
                    if (lista->count() == 0)
                        continue;
                    QTabWidget* abas = filho<QTabWidget>(w, "tabWidget");
                    abas->setCurrentIndex((g - 1) / 5);
                    abas->currentWidget()->findChild<QToolBox*>()->setCurrentIndex((g - 1) % 5);
                    lista->clearSelection();
                    lista->item(0)->setSelected(true);
                    esperado.removeOne(QStringLiteral("%1:%2").arg(lista->item(0)->data(Qt::UserRole).toUInt()).arg(g));
                    filho<QAbstractButton>(w, remover)->click();
                    return;
                }
            }};
}

// The raw block after a group's frame: its point ids, four bytes each.
QStringList idsDoBloco(const simQuadro& q)
{
    QList<uint32_t> ids;
    for (int i = 0; i + 4 <= q.bruto.size(); i += 4)
        ids << qFromLittleEndian<uint32_t>(q.bruto.constData() + i);
    return textos(ids);
}

QStringList textosLatin1(const simQuadro& q, int de, int ate)
{
    QStringList r;
    for (int t = de; t <= ate; ++t)
        r << simcodec::latin1(q.elementos.value(q.tags.indexOf(uint8_t(t)))).trimmed();
    return r;
}

// A TMCD layout text as its macros, those that name a place.
QStringList macrosDe(const QString& configuracao)
{
    QStringList r;
    for (const QString& m : macroTMCD::desempacotar(configuracao))
        if (macroTMCD::lugar(m) >= 0)
            r << m;
    return r;
}

// The windows that keep their lists' completeness, by class.
const QHash<QByteArray, casoEnvio>& casos()
{
    static const QHash<QByteArray, casoEnvio> c = [] {
        QHash<QByteArray, casoEnvio> t;
        t.insert("frmCadLogin",
                 {"show",
                  [](janelaSim& j, QWidget* w) { escolherLinha(j, w, "lstwLogins", 3, 4); },  // not the row it opens on
                  {62, 257, 68, 401, 402, 404},
                  1,
                  "btnAtualizar",
                  67,
                  [](janelaSim& j, QWidget* w) {
                      return textos(j.sim->modulo<simAdmin>()->veiculosDoLogin.value(idAtual(w, "lstwLogins")));
                  },
                  [](const simQuadro& q) { return idsDoArrayTexto(q, 1); },
                  [](janelaSim&, QWidget* w, QStringList& e) {
                      moverUm(w, "lstwVeicNaoPerm", "btnSelecionar", "lstwVeicPerm", "btnDesselecionar", e);
                  }});
        t.insert("frmCadGrupoVeiculos",
                 {"show",
                  [](janelaSim& j, QWidget* w) { escolherLinha(j, w, "tabListaGrupos", 1, 2); },
                  {388, 389, 391},
                  1,
                  "btnAtualizar",
                  390,
                  [](janelaSim& j, QWidget* w) {
                      const uint32_t id = idAtual(w, "tabListaGrupos");
                      for (const auto& g : j.sim->modulo<simMotoristas>()->gruposVeiculos)
                          if (g.id == id)
                              return textos(g.veiculos);
                      return QStringList();
                  },
                  [](const simQuadro& q) { return idsDoArrayTexto(q, 1); },
                  [](janelaSim& j, QWidget* w, QStringList& e) {
                      j.caixas->respostas << QMessageBox::Yes;
                      moverUm(w, "tab_lista_veiculos", "btnAddVeiculoGrupo", "tab_lista_veiculos_grupo", "btnRemoveVeiculoGrupo", e);
                  }});
        for (const familiaAlerta& f : familiasAlerta::todas())
            t.insert(QByteArray("frmCadEvento") + f.sufixo, casoAlerta(f));
        t.insert("frmLayoutPonto", casoLayoutGrupos(186, 185, true, "lstwLayouts", "btnExcluirPonto"));
        t.insert("frmLayoutAreasAvd", casoLayoutGrupos(229, 231, false, "lstwLayoutsAreasAvd", "btnExcluirAreaAvd"));
        t.insert("frmCadLayoutAcaoEmbarcadaMTC600",
                 {"show",
                  [](janelaSim& j, QWidget* w) { escolherLinha(j, w, "lstwLayouts", 0); },
                  {168, 177},
                  1,  // its opening waits on the layouts and the actions
                  "btnSalvar",
                  173,
                  [](janelaSim& j, QWidget* w) {
                      return textos(j.sim->modulo<simAcoes>()->layoutsAvd.value(idAtual(w, "lstwLayouts")).acoes);
                  },
                  [](const simQuadro& q) {
                      return simcodec::latin1(q.elementos.value(2)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
                  },
                  [](janelaSim&, QWidget* w, QStringList& e) {
                      moverUm(w, "lstwAcoes", "btnAdicionarAcao", "lstwAcoesEmbarcadas", "btnRemoverAcao", e);
                  }});
        t.insert("frmCadGrupoComando",
                 {"show",
                  [](janelaSim& j, QWidget* w) { escolherLinha(j, w, "lstwGrupoComando", 0); },
                  {88, 129},
                  2,
                  "btnSalvar",
                  127,
                  [](janelaSim& j, QWidget* w) {
                      const uint32_t id = idAtual(w, "lstwGrupoComando");
                      for (const auto& g : j.sim->modulo<simComandos>()->gruposComando())
                          if (g.id == id)
                              return g.configuracao.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                      return QStringList();
                  },
                  [](const simQuadro& q) {
                      return simcodec::latin1(q.elementos.value(2)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
                  },
                  [](janelaSim&, QWidget* w, QStringList& e) {
                      auto* inicio = filho<QCheckBox>(w, "chkInicioOperacao");
                      inicio->setChecked(!inicio->isChecked());
                      e[2] = inicio->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
                  }});
        t.insert("frmCadGrupo",
                 {"show",
                  [](janelaSim& j, QWidget* w) { escolherLinha(j, w, "lstGrupos", 0); },
                  {46, 41, 47},
                  2,
                  "btnSalvar",
                  111,
                  [](janelaSim& j, QWidget* w) {
                      const uint32_t id = idAtual(w, "lstGrupos");
                      for (const auto& g : j.sim->modulo<simEmbarcados>()->gruposPontos)
                          if (g.id == id)
                              return textos(g.itens);
                      return QStringList();
                  },
                  idsDoBloco,
                  [](janelaSim&, QWidget* w, QStringList& e) { moverUm(w, "lstFora", "btnParaDentro", "lstDentro", "btnParaFora", e); }});
        t.insert("frmCadGrupoAreasAVD",
                 {"show",
                  [](janelaSim& j, QWidget* w) { escolherLinha(j, w, "lstwGrupoAreasAvd", 0); },
                  {193, 190, 195},
                  2,  // its opening waits on the groups and the areas
                  "btnSalvar",
                  194,
                  [](janelaSim& j, QWidget* w) {
                      const uint32_t id = idAtual(w, "lstwGrupoAreasAvd");
                      for (const auto& g : j.sim->modulo<simEmbarcados>()->gruposAreas)
                          if (g.id == id)
                              return textos(g.itens);
                      return QStringList();
                  },
                  [](const simQuadro& q) { return idsDoArrayTexto(q, 2); },
                  [](janelaSim&, QWidget* w, QStringList& e) {
                      moverUm(w, "lstwAreaAvdFora", "btnAreaAdi", "lstwAreaAvdDentro", "btnAreaExc", e);
                  }});
        t.insert("frmCadLayoutAvl",
                 {"show",
                  [](janelaSim& j, QWidget* w) { escolherLinha(j, w, "lstLayouts", 0); },
                  {118},
                  0,
                  "btnSalvar",
                  115,
                  [](janelaSim& j, QWidget* w) {
                      const uint32_t id = idAtual(w, "lstLayouts");
                      QStringList r;
                      for (const auto& l : j.sim->modulo<simLayoutsTd40Avl>()->avl)
                          if (l.id == id)
                              for (const QString& linha : l.textos)
                                  r << linha.trimmed();
                      return r;
                  },
                  [](const simQuadro& q) { return linhasDoArray(q, 2); },
                  [](janelaSim&, QWidget* w, QStringList& e) {
                      filho<QLineEdit>(w, "ledtLinha1")->setText(QStringLiteral("LINHA NOVA"));
                      e[0] = QStringLiteral("LINHA NOVA");
                  }});
        t.insert("frmCadLayoutTeclado",
                 {"show",
                  [](janelaSim& j, QWidget* w) { escolherLinha(j, w, "lstLayouts", 0); },
                  {55},
                  0,
                  "btnSalvar",
                  52,
                  [](janelaSim& j, QWidget* w) {
                      const uint32_t id = idAtual(w, "lstLayouts");
                      QStringList r;
                      for (const auto& l : j.sim->modulo<simLayoutsTd40Avl>()->td40)
                          if (l.id == id)
                              for (const QString& texto : l.textos)
                                  r << texto.trimmed();
                      return r;
                  },
                  [](const simQuadro& q) { return textosLatin1(q, 2, 1 + simLayoutsTd40Avl::kTextosTD40); }});
        t.insert("frmCadGrupoFeriado",
                 {"show",
                  [](janelaSim&, QWidget* w) {
                      auto* tabelas = filho<QTableWidget>(w, "twGrupos");
                      if (!QTest::qWaitFor([tabelas] { return tabelas->isEnabled() && tabelas->rowCount() > 0; }, kEspera))
                          qWarning("no holiday tables listed");
                      tabelas->setCurrentCell(0, 0);
                  },
                  {347, 348},
                  2,
                  "btnEditar",
                  349,
                  [](janelaSim& j, QWidget* w) {
                      const uint32_t id = filho<QTableWidget>(w, "twGrupos")->currentItem()->data(Qt::UserRole).toUInt();
                      QStringList r;
                      for (const auto& f : j.sim->modulo<simAgendamentos>()->contaSessao().feriados)
                          if (f.tabela == id)
                              r << QString::number(f.id);
                      return r;
                  },
                  [](const simQuadro& q) {
                      QStringList ids;
                      for (const QString& l : linhasDoArray(q, 3))
                          ids << l.section(QLatin1Char(':'), 0, 0);
                      return ids;
                  },
                  {},
                  [](janelaSim&, QWidget* w) { aceitarDialogo(w, "btnEditar"); }});
        t.insert("frmRotogramaFalado",
                 {"exibir",
                  [](janelaSim&, QWidget*) {},
                  {394, 399, 395, 41, 190, 410, 411, 414},
                  0,
                  "btnEditarGrupo",
                  415,
                  [](janelaSim& j, QWidget* w) {
                      auto* paginas = filho<QToolBox>(w, "tbGrupos");
                      const QString titulo = paginas->itemText(paginas->currentIndex());
                      const auto& conta = j.sim->modulo<simRotograma>()->contaSessao();
                      QStringList r;
                      for (const auto& g : conta.grupos)
                          if (titulo.startsWith(g.nome + QStringLiteral(" (")))
                              for (const auto& m : conta.membros)
                                  if (m.grupo == g.id)
                                      r << QString::number(m.id);
                      return r;
                  },
                  [](const simQuadro& q) { return idsDoArrayTexto(q, 5); },
                  {},
                  [](janelaSim&, QWidget* w) { aceitarDialogo(w, "btnEditarGrupo"); }});
        t.insert("frmCadLayoutMacro",
                 {"show",
                  [](janelaSim& j, QWidget* w) { escolherLinha(j, w, "lstwLayoutMacro", 0); },
                  {100},
                  0,
                  "btnSalvar",
                  97,
                  [](janelaSim& j, QWidget* w) {
                      const uint32_t id = idAtual(w, "lstwLayoutMacro");
                      for (const auto& l : j.sim->modulo<simLayoutsTMCD>()->atuais)
                          if (l.id == id)
                              return macrosDe(l.configuracao);
                      return QStringList();
                  },
                  [](const simQuadro& q) { return macrosDe(simcodec::latin1(q.elementos.value(2))); }});
        t.insert("frmCadTecladoTMS3",
                 {"show",
                  [](janelaSim& j, QWidget* w) { escolherLinha(j, w, "ListaLayouts", 0); },
                  {354},
                  0,
                  "Salvar",
                  352,
                  [](janelaSim& j, QWidget* w) {
                      const uint32_t id = idAtual(w, "ListaLayouts");
                      for (const auto& l : j.sim->modulo<simTMS3>()->atuais)
                          if (l.id == id) {
                              QStringList teclas, macros, textos;
                              for (const auto& t : l.teclas) {
                                  teclas << QString::number(t.tecla);
                                  macros << QString::number(t.macro);
                                  textos << t.texto;
                              }
                              return QStringList{
                                  layoutTMS3::montarTexto(layoutTMS3::preencher(teclas, macros, textos))};
                          }
                      return QStringList();
                  },
                  [](const simQuadro& q) { return QStringList{simcodec::latin1(q.elementos.value(2))}; }});
        return t;
    }();
    return c;
}

// The main window logged in; a window's waits are let run out one at a time (encurtar).
struct sessao {
    janelaSim j;
    explicit sessao(int veiculos = 300) : j(configuracao(veiculos)) {}
    static simConfig configuracao(int veiculos)
    {
        simConfig c;
        c.veiculos = veiculos;
        return c;
    }
    bool entrar() { return j.entrar(); }
    bool ocioso() { return esperarOcioso(*j.sim, j.janela.get()); }
};


}  // namespace

class TestListasCompletas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // The send is enabled only while its lists are complete, whatever the window enables
    // itself; the window's own disabling holds besides.
    void protegeSemTomarOEstadoDaJanela()
    {
        sessaoTeste s;
        QWidget janela;
        auto* enviar = new QPushButton(QStringLiteral("Enviar"), &janela);
        enviar->setObjectName(QStringLiteral("enviar"));
        auto* layout = new QVBoxLayout(&janela);
        layout->addWidget(enviar);
        listasCompletas l(&janela, &s.conf);
        l.declarar(1);
        l.declarar(2, listasCompletas::daEscolha);
        l.proteger({enviar});
        QObject destino;
        QList<uint16_t> tickets;
        const auto pedir = [&](int lista) {
            l.pedir(lista, [&] { tickets << s.conf.novoComando(100 + lista, {}, &janela); });
        };
        QVERIFY(!enviar->isEnabled());
        pedir(1);
        pedir(2);
        enviar->setEnabled(true);
        QVERIFY(!enviar->isEnabled());
        QVERIFY(l.chegou(tickets.at(0)));
        QVERIFY(!enviar->isEnabled());
        QVERIFY(l.chegou(tickets.at(1)));
        QVERIFY(enviar->isEnabled());
        QCOMPARE(enviar->parentWidget()->parentWidget(), &janela);
        // A new choice: the old answer is told apart and the send waits for the new one.
        l.escolher();
        pedir(2);
        QVERIFY(!enviar->isEnabled());
        QVERIFY(!l.chegou(tickets.at(1)));
        enviar->setEnabled(false);
        QVERIFY(l.chegou(tickets.at(2)));
        QVERIFY(!enviar->isEnabled());
        enviar->setEnabled(true);
        QVERIFY(enviar->isEnabled());
        // A local part, a refusal and the session's end.
        const int leitura = l.pedirLocal(2);
        QVERIFY(!enviar->isEnabled());
        l.concluir(leitura);
        QVERIFY(enviar->isEnabled());
        l.recomecar(1);
        pedir(1);
        listasCompletas::recusado(tickets.last());
        QVERIFY(l.falhou(1));
        QVERIFY(!l.chegou(tickets.last()));
        QVERIFY(!enviar->isEnabled());
        listasCompletas::sessaoEncerrada();
        QVERIFY(!l.falhou(1) && !l.completas());
        // A request that takes no ticket (not sent) fails its list at once.
        l.abrir();
        QCOMPARE(l.pedir(1, [] {}), -1);
        QVERIFY(l.falhou(1));
    }

    // Every window that sends the service a list either keeps its lists' completeness (and
    // has its case below) or sends something it did not load to be edited.
    void janelasQueEnviamListas()
    {
        // What these send is what the operator chose or drew now, not a list loaded to be
        // edited: vehicles to act on, a shape, a password's inputs; or a list read whole, from
        // its own answer, right before it goes back.
        const QHash<QByteArray, QByteArray> escolhas{
            {"frmCadGrupo", "embarcarGrupoPontosMulti desembarcarGrupoPontosMulti"},
            {"frmCadRotaEmbarcada", "embarcarRota desembarcarRota"},
            {"frmCadSequenciaMacroTd50",
             "embarcarSequenciaMacroTd50 desembarcarSequenciaMacroTd50 uploadSequenciaMacroTd50"},
            {"frmConfigurarIconeVeiculo", "configurarCorIconeVeiculos"},
            {"frmRotogramaFalado", "embarqueRotograma inserirAtualizarSeta"},
            {"frmVeiculo", "gerarContraSenhaMSC830 gerarContraSenhaTAVMDT"},
            {"sMapa", "atualizarArea atualizarRota inserirArea inserirRota"},
            {"frmCadRota", "inserirRota"},
            {"FrmCadAreaOnline", "inserirAtualizarAreaComDescricao"},
            {"frmEmbarqueMultiplosMotoristas", "associarMotoristasVeiculo"},
        };
        // Windows that keep their lists and are tried in their own programs: the settings'
        // IP-restriction tab belongs to the account's administrator (test_logins perfisIp);
        // the driver-group and rule windows send one item at a time (test_grupos_motoristas,
        // test_jornada).
        const QList<QByteArray> emOutroTeste{"frmConfig", "frmassociarmotoristasgrupos", "frmRegrasXMotGrupo"};
        sessao s;
        QVERIFY(s.entrar());
        const auto envios = enviosDeListas(s.j.janela.get());
        QVERIFY(envios.contains("frmCadLogin"));
        QStringList semRegra;
        for (auto e = envios.constBegin(); e != envios.constEnd(); ++e) {
            if (escolhas.value(e.key()).split(' ').contains(e.value()))
                continue;
            if (!casos().contains(e.key()) && !emOutroTeste.contains(e.key()))
                semRegra << QString::fromLatin1(e.key() + "::" + e.value());
        }
        semRegra.sort();
        QCOMPARE(semRegra, QStringList());
        // And every window that keeps its lists has its case in the table below.
        QStringList semCaso;
        for (listasCompletas* l : listasCompletas::todas()) {
            const QByteArray classe = l->janela()->metaObject()->className();
            if (s.j.janela->isAncestorOf(l->janela()) && !casos().contains(classe) && !emOutroTeste.contains(classe))
                semCaso << QString::fromLatin1(classe);
        }
        QCOMPARE(semCaso, QStringList());
    }

    // Each answer its lists wait on held back (the others overtake it), lost, or refused; then
    // a relogin: the send stays disabled until every list is in, and then sends the service's
    // list plus the test's move.
    void enviaSoListasInteiras_data()
    {
        QTest::addColumn<QByteArray>("classe");
        QList<QByteArray> classes = casos().keys();
        std::sort(classes.begin(), classes.end());
        for (const QByteArray& classe : classes)
            QTest::newRow(classe.constData()) << classe;
    }
    void enviaSoListasInteiras()
    {
        QFETCH(QByteArray, classe);
        const casoEnvio& c = casos()[classe];
        sessao s;
        QVERIFY(s.entrar());
        janelaSim& j = s.j;
        QWidget* w = nullptr;
        for (QWidget* candidata : j.janela->findChildren<QWidget*>())
            if (candidata->metaObject()->className() == classe)
                w = candidata;
        QVERIFY(w);
        QAbstractButton* enviar = filho<QAbstractButton>(w, c.botaoEnvio);

        // Sends once the lists are in: the service's list plus the move, nothing else.
        const auto enviaCerto = [&](const char* quando) {
            QVERIFY2(QTest::qWaitFor([&] { return enviar->isEnabled(); }, kEspera), quando);
            QVERIFY(s.ocioso());
            QStringList esperado = c.doServico(j, w);
            if (c.mover)
                c.mover(j, w, esperado);
            j.sim->limparRecebidos();
            if (c.enviar)
                c.enviar(j, w);
            else
                enviar->click();
            QVERIFY2(j.sim->esperarQuadro([&](const simQuadro& q) { return q.codigo == c.codigoEnvio; }), quando);
            simQuadro envio;
            for (const simQuadro& q : j.sim->recebidos())
                if (q.tipo == 'C' && q.codigo == c.codigoEnvio)
                    envio = q;
            QStringList enviado = c.enviado(envio);
            enviado.sort();
            esperado.sort();
            if (enviado != esperado)
                qWarning() << quando << "enviado" << enviado << "esperado" << esperado;
            QCOMPARE(enviado, esperado);
            QVERIFY(s.ocioso());
        };
        const auto reabrir = [&](bool comEscolha) {
            w->close();
            j.sim->limparRecebidos();
            j.caixas->caixas.clear();
            QMetaObject::invokeMethod(w, c.abrir);
            if (comEscolha)
                c.escolher(j, w);
        };
        reabrir(true);
        enviaCerto("primeira abertura");

        for (int i = 0; i < c.respostas.size(); ++i) {
            const uint16_t codigo = c.respostas.at(i);
            const bool antes = i < c.antesDaEscolha;
            const QByteArray nome = QByteArray::number(codigo);
            // Held back: the others overtake it; released, the lists come whole.
            j.sim->roteiroSilenciar(codigo);
            reabrir(!antes);
            QVERIFY2(j.sim->esperarQuadro([&](const simQuadro& q) { return q.codigo == codigo; }, kEspera), nome);
            QVERIFY(s.ocioso());
            QVERIFY2(!enviar->isEnabled(), nome + " held");
            j.sim->roteiroLimpar(codigo);
            for (const simQuadro& q : j.sim->recebidos())
                if (q.tipo == 'C' && q.codigo == codigo)
                    j.sim->responderEmbutido(q);
            if (antes)
                c.escolher(j, w);
            enviaCerto(nome + " late");

        }

        // A relogin: nothing of the earlier session counts.
        reabrir(true);
        enviaCerto("antes do novo login");
        j.janela->cancelarLogin(true);
        responderLogin();
        j.caixas->respostas << QMessageBox::No;
        j.janela->logar();
        QVERIFY(QTest::qWaitFor([&] { return j.janela->getEstadoLogin() == 1; }, kEspera));
        QVERIFY(s.ocioso());
        QVERIFY(!enviar->isEnabled());
        const uint16_t ultima = c.respostas.last();
        const bool ultimaAntes = c.respostas.size() <= c.antesDaEscolha;
        j.sim->roteiroSilenciar(ultima);
        reabrir(!ultimaAntes);
        QVERIFY(j.sim->esperarQuadro([&](const simQuadro& q) { return q.codigo == ultima; }, kEspera));
        QVERIFY(s.ocioso());
        QVERIFY(!enviar->isEnabled());
        j.sim->roteiroLimpar(ultima);
        for (const simQuadro& q : j.sim->recebidos())
            if (q.tipo == 'C' && q.codigo == ultima)
                j.sim->responderEmbutido(q);
        if (ultimaAntes)
            c.escolher(j, w);
        enviaCerto("depois do novo login");

        // The last answer lost, then refused: past the bound, or at once, the list is given up.
        {
            const int i = c.respostas.size() - 1;
            const uint16_t codigo = c.respostas.at(i);
            const bool antes = i < c.antesDaEscolha;
            const QByteArray nome = QByteArray::number(codigo);
            // Lost: past the bound the list is given up, and a window on screen says so.
            QSignalSpy perdidas(w->findChild<listasCompletas*>(QString(), Qt::FindDirectChildrenOnly),
                                &listasCompletas::perdida);
            j.sim->roteiroSilenciar(codigo);
            reabrir(!antes);
            QVERIFY(j.sim->esperarQuadro([&](const simQuadro& q) { return q.codigo == codigo; }, kEspera));
            {
                const limitesCurtos curtos(w);
                QTRY_VERIFY_WITH_TIMEOUT(perdidas.count() > 0 || !j.caixas->caixas.isEmpty(), kEspera);
                QTRY_VERIFY2_WITH_TIMEOUT(!w->isVisible() || !j.caixas->caixas.isEmpty(), nome + " lost", kEspera);
            }
            QVERIFY(s.ocioso());
            QVERIFY2(!enviar->isEnabled(), nome + " lost");
            j.sim->roteiroRecusar(codigo, QStringLiteral("Recusado"));
            reabrir(!antes);
            QVERIFY(s.ocioso());
            QVERIFY2(!enviar->isEnabled(), nome + " refused");
            j.sim->roteiroLimpar(codigo);
        }
    }
};

QTEST_MAIN(TestListasCompletas)
#include "test_listascompletas.moc"
