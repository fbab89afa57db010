/*
 * Builds a report's parameter window from the texts of its definition, runs it, and turns what was
 * entered into a list of texts with one letter for each. The calls go in order: montar, executar
 * if that succeeded, then ler, which destroys the widgets and the dialog. m_parametrosMontados
 * links these steps by pairing an item's kind with its widget, so that the kind's own functions
 * can build, fill and read it.
 */
#include "ui/reports/janelaparametros.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "store/dadosveiculo.h"
#include "ui/common/esperaabertura.h"
#include "ui/drivers/comboveiculos.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/reports/filtrocomandos.h"
#include "ui/reports/opcoesjornada.h"
#include "ui/reports/tiposparametro.h"

namespace {

constexpr int kMaiorTipo = 12;
constexpr uint32_t kRelatorioComandos = 15;

// Output formats a definition's bits allow, in this order.
struct formatoSaida {
    uint8_t bit;
    const char* texto;
    const char* icone;
};
// The marked texts use the tabelaMonitor context because adicionarFormatos translates them through
// tabelaMonitor::tr; under another context their translations would not be found.
const formatoSaida kFormatos[] = {
    {1, "html", "rel_html.png"},
    {2, "pdf", "rel_pdf.png"},
    {4, "csv", "rel_csv.png"},
    {8, QT_TRANSLATE_NOOP("tabelaMonitor", "Google Earth"), "earth.png"},
    {16, QT_TRANSLATE_NOOP("tabelaMonitor", "Posições"), "criar_rota_pontos_atuais.png"},
};

QIcon icone(const char* nome) { return QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(nome)); }

}  // namespace

// An item "01xx0203Placa|5" gives kind 1, row 2, column 3, t1 "Placa" and t2 "5"; the third and
// fourth characters are skipped. Numbers that do not parse become 0 and missing texts stay empty.
QList<itemParametro> lerItensParametros(const QString& parametros)
{
    QList<itemParametro> itens;
    for (const QString& texto : parametros.split(QLatin1Char(','))) {
        if (texto.isEmpty())
            continue;
        itemParametro i;
        i.tipo = texto.mid(0, 2).toInt();
        i.linha = texto.mid(4, 2).toInt();
        i.coluna = texto.mid(6, 2).toInt();
        const QStringList textos = texto.mid(8).split(QLatin1Char('|'));
        i.t1 = textos.value(0);
        i.t2 = textos.value(1);
        if (textos.size() == 3)
            i.t3 = textos.at(2);
        itens << i;
    }
    return itens;
}

// value() gives an empty text past the end of the list, so a short definition leaves empty fields;
// format bits that do not parse become 0, which offers no format.
janelaParametros::janelaParametros(tabelaMonitor* grade, cliConf* conf, uint32_t reloid, uint32_t veioid,
                                   const QStringList& definicao)
    : m_gradeMonitor(grade), m_conf(conf), m_reloid(reloid), m_veioid(veioid), m_titulo(definicao.value(1)),
      m_parametros(definicao.value(2)), m_icone(definicao.value(3)),
      m_bitsFormato(static_cast<uint8_t>(definicao.value(4).toUInt()))
{
}

janelaParametros::~janelaParametros() = default;

estadoRelatorios& janelaParametros::estado() const
{
    return m_gradeMonitor->getEstadoRelatorios();
}

// A kind's builder that returns null ends the build at once, before the formats and buttons exist,
// so the window must not be run after false.
bool janelaParametros::montar()
{
    m_dialogo.reset(new QDialog(m_gradeMonitor));
    m_dialogo->setWindowTitle(m_titulo);
    m_dialogo->setWindowIcon(QIcon(QStringLiteral(":/main/imagens/") + m_icone));
    m_grade = new QGridLayout(m_dialogo.get());
    // In these two reports the widgets of kinds 1 and 2 are built but hidden; they stay in
    // m_parametrosMontados, so ler still reads them.
    const bool ocultarRotulos = m_reloid == 14 || m_reloid == 16;
    for (const itemParametro& item : lerItensParametros(m_parametros)) {
        // The row of the last item read, not the highest one: with 4 here, the formats and the
        // command go to row 5 and, when no options add rows, the buttons to row 6.
        m_ultimaLinha = item.linha;
        const tipoParametro* tipo = item.tipo <= kMaiorTipo ? procurarTipoParametro(item.tipo) : nullptr;
        if (!tipo) {
            SLOG(LOG_ES, "Objeto desconhecido!");
            // The null widget makes esperarListas and ler pass over this item, so it adds no value
            // and no letter.
            m_parametrosMontados << parametro{item.tipo, nullptr};
            continue;
        }
        QWidget* w = tipo->criar(*this, item);
        if (!w)
            return false;
        m_parametrosMontados << parametro{item.tipo, w};
        m_grade->addWidget(w, item.linha, item.coluna, 1, tipo->ocupaLinha ? -1 : 1);
        if (ocultarRotulos && (item.tipo == 1 || item.tipo == 2))
            w->setVisible(false);
    }
    adicionarFormatos();
    if (m_reloid == kRelatorioComandos) {
        const dadosVeiculo v = m_conf->getVeiculo(m_veioid);
        m_comandos = new QComboBox(m_dialogo.get());
        for (const auto& c : comandosDoRelatorio(v.getVeiEquipModelo(), v.getVeiEquipClasse(), v.getVeisatelital()))
            m_comandos->addItem(c.first, c.second);
        m_comandos->setCurrentIndex(m_comandos->findData(0));
        m_grade->addWidget(new QLabel(tabelaMonitor::tr("Comando"), m_dialogo.get()), m_ultimaLinha + 1, 2);
        m_grade->addWidget(m_comandos, m_ultimaLinha + 1, 3);
    }
    m_opcoes = opcoesJornada::criar(m_reloid, m_conf->isGerenciadora());
    if (m_opcoes) {
        // The options' montar returns how many rows to move down, so the buttons, added after it,
        // land lower by that many.
        m_ultimaLinha += m_opcoes->montar(m_dialogo.get(), m_grade, m_ultimaLinha, m_conf);
        if (QTableWidget* jornada = m_opcoes->tabelaJornada()) {
            estado().tbJornada = jornada;
            QObject::connect(jornada, &QTableWidget::itemChanged, m_gradeMonitor, &tabelaMonitor::on_tbJornada_itemChanged);
        }
    }
    adicionarBotoes();
    // The fields' columns take the room the window has beside their labels: a long entry of a
    // chooser shows whole where the window has room for it.
    for (int c = 1; c < m_grade->columnCount(); c += 2)
        m_grade->setColumnStretch(c, 1);
    esperarListas();
    return true;
}

// The lists the service sends for the widgets: the window shows at once under its loading sign
// with "Ok" off until every one is in; refused or past the bound it says so once, naming the
// report, and only "Cancelar" is left.
void janelaParametros::esperarListas()
{
    // Gathered first so that a window with nothing to request opens no loading sign. A widget that
    // is not null proves that montar found its kind, so the lookup needs no null check here or in
    // ler.
    QList<parametro> pedem;
    for (const parametro& p : qAsConst(m_parametrosMontados))
        if (p.widget && procurarTipoParametro(p.tipo)->pedir)
            pedem << p;
    if (pedem.isEmpty())
        return;
    esperaAbertura* espera = esperaAbertura::de(m_dialogo.get(), m_conf);
    m_dialogo->setWindowModality(Qt::ApplicationModal);  // as exec() shows it
    espera->abrir();
    int partes = 0;
    for (const parametro& p : qAsConst(pedem))
        partes += procurarTipoParametro(p.tipo)->pedir(*this, p.widget);
    if (partes > 0)
        espera->esperarPartes(partes);
    else
        espera->carregada();  // nothing went out: nothing to wait for
}

void janelaParametros::adicionarFormatos()
{
    m_grade->addWidget(new QLabel(tabelaMonitor::tr("Formato"), m_dialogo.get()), m_ultimaLinha + 1, 0);
    m_formatos = new QComboBox(m_dialogo.get());
    // Bits 5, which is 1 + 4, list html and csv. The bit is also the entry's data, which ler
    // returns as the format.
    for (const formatoSaida& f : kFormatos)
        if (m_bitsFormato & f.bit)
            m_formatos->addItem(icone(f.icone), tabelaMonitor::tr(f.texto), f.bit);
    m_grade->addWidget(m_formatos, m_ultimaLinha + 1, 1);
}

void janelaParametros::adicionarBotoes()
{
    auto* ok = new QPushButton(icone("ok.png"), tabelaMonitor::tr("&Ok"), m_dialogo.get());
    auto* cancelar = new QPushButton(icone("cancelar.png"), tabelaMonitor::tr("&Cancelar"), m_dialogo.get());
    ok->setObjectName(QStringLiteral("btnOk"));
    // A widget may have called ocupado while it was being built, before this button existed, so
    // the starting state comes from the set.
    ok->setEnabled(m_ocupados.isEmpty());
    m_ok = ok;
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    // Not one of the window's exits: off with the rest while its lists load.
    QObject::connect(ok, &QPushButton::clicked, m_dialogo.get(), [d = m_dialogo.get()] { d->accept(); });
    QObject::connect(cancelar, &QPushButton::clicked, m_dialogo.get(), &QDialog::reject);
    m_grade->addWidget(ok, m_ultimaLinha + 2, 2);
    m_grade->addWidget(cancelar, m_ultimaLinha + 2, 3);
}

// A set rather than a count: a widget that reports itself busy twice is still released by one
// call. The pointer serves only as a key and is not dereferenced.
void janelaParametros::ocupado(const QObject* quem, bool sim)
{
    if (sim)
        m_ocupados.insert(quem);
    else
        m_ocupados.remove(quem);
    if (m_ok)
        m_ok->setEnabled(m_ocupados.isEmpty());
}

bool janelaParametros::executar()
{
    return m_dialogo->exec() == QDialog::Accepted;
}

// Call it once: it frees the widgets and the dialog that its own reads depend on.
void janelaParametros::ler()
{
    m_valores.clear();
    for (const parametro& p : qAsConst(m_parametrosMontados)) {
        if (!p.widget)
            continue;
        const int antes = m_valores.size();
        procurarTipoParametro(p.tipo)->ler(*this, p.widget, m_valores);
        // A kind may append several values, so the letters follow the growth of the list: three
        // new values add "sss", which keeps both equally long.
        m_letras += QString(m_valores.size() - antes, QLatin1Char('s'));
        if (auto* c = qobject_cast<QComboBox*>(p.widget))
            comboVeiculos::esvaziar(c);  // a fleet's entries are not freed on the event loop
        delete p.widget;
    }
    m_parametrosMontados.clear();
    const int antes = m_valores.size();
    if (m_comandos)
        m_valores << m_comandos->currentData().toString();
    if (m_opcoes)
        m_opcoes->anexar(m_valores);
    m_letras += QString(m_valores.size() - antes, QLatin1Char('s'));
    m_formato = m_formatos && m_formatos->count() > 0 ? static_cast<uint8_t>(m_formatos->currentData().toUInt()) : 0;
    m_opcoes.reset();
    // Cleared before the dialog destroys the button, so that a later call to ocupado finds no
    // button to touch.
    m_ok = nullptr;
    m_ocupados.clear();
    m_dialogo.reset();
}
