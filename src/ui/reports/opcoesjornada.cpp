/*
 * Builds the option groups of a journey report inside its parameter window and later turns them
 * into text values. criar() decides whether a report has groups, montar() creates the widgets its
 * number and m_gerenciadora call for, and anexar() reads them back in a fixed order, so montar()
 * has to run first. Check boxes that were not created stay null and are read as "false". The
 * weekly table follows a separate path: normalizarCelula() rewrites an edited day and adds up the
 * week, and textoJornada() reads whatever the cells then hold.
 */
#include "ui/reports/opcoesjornada.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayoutItem>
#include <QPushButton>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

#include "core/cliconf.h"
#include "platform/areatela.h"
#include "ui/common/ajustadorjanelas.h"
#include "ui/grid/tabelamonitor.h"

namespace {

constexpr int kDias = 7;
constexpr int kColunaTotal = 7;
// Daily lengths of the default week in seconds, Monday first; negative is a rest day.
constexpr int kJornadaPadrao[kDias] = {31680, 31680, 31680, 31680, 31680, 0, -1};

// The order here is the order of m_colunas, whose indexes anexar() uses: 0 to 5 come from the
// first row and 6 to 12 from the second. Moving a text therefore changes which value it is sent
// as. The nullptr only pads the shorter row and gets no box.
const char* const kColunasOpcionais[2][7] = {
    {QT_TRANSLATE_NOOP("tabelaMonitor", "Espera Total"), QT_TRANSLATE_NOOP("tabelaMonitor", "Hora Noturna"),
     QT_TRANSLATE_NOOP("tabelaMonitor", "Horas trabalhadas na semana"),
     QT_TRANSLATE_NOOP("tabelaMonitor", "Hora Noturna Reduzida"),
     QT_TRANSLATE_NOOP("tabelaMonitor", "Horas Dirigidas Semanal"), QT_TRANSLATE_NOOP("tabelaMonitor", "Troca de Turno"),
     nullptr},
    {QT_TRANSLATE_NOOP("tabelaMonitor", "Descanso Semanal"), QT_TRANSLATE_NOOP("tabelaMonitor", "Total Descanso"),
     QT_TRANSLATE_NOOP("tabelaMonitor", "Descanso Dia Anterior"),
     QT_TRANSLATE_NOOP("tabelaMonitor", "Feriados e DSR Noturno"),
     QT_TRANSLATE_NOOP("tabelaMonitor", "Refeição Não Apontada"), QT_TRANSLATE_NOOP("tabelaMonitor", "Extra Diurna"),
     QT_TRANSLATE_NOOP("tabelaMonitor", "Extra Noturna")},
};

// Hours are not wrapped at 24 as QTime would do, so 158400 seconds gives "44:00".
QString textoTotal(int segundos) { return QString::asprintf("%d:%.2d", segundos / 3600, (segundos % 3600) / 60); }

// Compares the whole text, so " dsr" with a space is not a rest day here and normalizarCelula()
// turns it into "00:00".
bool ehDsr(const QString& texto) { return texto.compare(QLatin1String("DSR"), Qt::CaseInsensitive) == 0; }

// Callers wrap the text in QT_TRANSLATE_NOOP so that the translation tools find it, since tr()
// here only sees a variable.
QCheckBox* caixa(const char* texto, QWidget* pai) { return new QCheckBox(tabelaMonitor::tr(texto), pai); }

}  // namespace

std::unique_ptr<opcoesJornada> opcoesJornada::criar(uint32_t reloid, bool gerenciadora)
{
    static const uint32_t comOpcoes[] = {43, 45, 47, 48, 50};
    if (std::find(std::begin(comOpcoes), std::end(comOpcoes), reloid) == std::end(comOpcoes))
        return nullptr;
    return std::unique_ptr<opcoesJornada>(new opcoesJornada(reloid, gerenciadora));
}

int opcoesJornada::montar(QWidget* pai, QGridLayout* grade, int r, cliConf* conf)
{
    // anexar() tests the same two conditions before it sends this box, so a change to one needs
    // the other changed too.
    if (m_reloid != 45 && !m_gerenciadora) {
        m_ajustes = caixa(QT_TRANSLATE_NOOP("tabelaMonitor", "Gerar com ajustes"), pai);
        grade->addWidget(m_ajustes, r + 1, 3);
    }
    if (m_reloid != 50)
        grade->addWidget(grupoInformacoes(pai, m_reloid == 47 || m_reloid == 48), r + 2, 0, 1, 4);
    if (m_reloid == 47 || m_reloid == 48 || m_reloid == 50)
        grade->addWidget(grupoParametrizacao(pai, conf), r + 4, 0, 6, 4);
    if (m_reloid == 48) {
        // As wide as the screen lets the window be: the boxes wrap only where it has no room
        // (a window that low has little height to give).
        int esquerda = 0, direita = 0;
        grade->getContentsMargins(&esquerda, nullptr, &direita, nullptr);
        const QMargins moldura = ajustadorJanelas::moldura(pai->window());
        const int largura = areaTela::disponivel(pai).width() - moldura.left() - moldura.right() - esquerda - direita;
        grade->addWidget(grupoColunas(pai, largura), 20, 0, 2, 4);
        return 20;
    }
    // Report 48 has already returned, which leaves 1 for the reports without the weekly table (43
    // and 45) and 8 for those with it (47 and 50).
    return m_reloid == 43 || m_reloid == 45 ? 1 : 8;
}

QWidget* opcoesJornada::grupoInformacoes(QWidget* pai, bool assinatura)
{
    auto* grupo = new QGroupBox(tabelaMonitor::tr("Informações Opcionais"), pai);
    auto* linha = new QHBoxLayout(grupo);
    if (assinatura) {
        m_assinatura = caixa(QT_TRANSLATE_NOOP("tabelaMonitor", "Assinatura Obrigatória"), grupo);
        m_assinatura->setChecked(true);
        m_assinatura->setToolTip(tabelaMonitor::tr("Ao manter essa opção marcada, será disponibilizado um campo de "
                                                   "assinatura para os motoristas nos relatórios de jornada."));
        linha->addWidget(m_assinatura);
    }
    m_razaoSocial = caixa(QT_TRANSLATE_NOOP("tabelaMonitor", "Razão Social"), grupo);
    m_cpf = caixa(QT_TRANSLATE_NOOP("tabelaMonitor", "CPF Motorista"), grupo);
    linha->addWidget(m_razaoSocial);
    linha->addWidget(m_cpf);
    linha->addStretch();
    return grupo;
}

QWidget* opcoesJornada::grupoParametrizacao(QWidget* pai, cliConf* conf)
{
    auto* grupo = new QGroupBox(tabelaMonitor::tr("Parametrização"), pai);
    auto* coluna = new QVBoxLayout(grupo);
    coluna->addWidget(new QLabel(tabelaMonitor::tr("Tabela de Feriados"), grupo));
    m_feriados = new QComboBox(grupo);
    // The item's data is what gets sent, so this entry goes as "0" and the others as their group's
    // key.
    m_feriados->addItem(tabelaMonitor::tr("Não considerar feriados"), 0);
    const QMap<int, QString> grupos = conf->getGruposFeriado();
    for (auto g = grupos.cbegin(); g != grupos.cend(); ++g)
        m_feriados->addItem(g.value(), uint(g.key()));
    coluna->addWidget(m_feriados);
    coluna->addWidget(new QLabel(tabelaMonitor::tr("Jornada de Trabalho Semanal"), grupo));

    m_jornada = new QTableWidget(1, kDias + 1, grupo);
    m_jornada->setObjectName(QStringLiteral("tbJornada"));
    m_jornada->setFixedSize(804, 96);
    m_jornada->verticalHeader()->hide();
    m_jornada->setHorizontalHeaderLabels({tabelaMonitor::tr("Segunda"), tabelaMonitor::tr("Terça"),
                                          tabelaMonitor::tr("Quarta"), tabelaMonitor::tr("Quinta"),
                                          tabelaMonitor::tr("Sexta"), tabelaMonitor::tr("Sábado"),
                                          tabelaMonitor::tr("Domingo"), tabelaMonitor::tr("Total de Horas")});
    for (int d = 0; d < kDias; ++d) {
        // 31680 seconds is shown as "08:48" and 0 as "00:00", a day of no hours that is still
        // distinct from the negative value's "DSR".
        const int s = kJornadaPadrao[d];
        m_jornada->setItem(0, d, new QTableWidgetItem(s < 0 ? QStringLiteral("DSR")
                                                            : QTime(0, 0).addSecs(s).toString(QStringLiteral("hh:mm"))));
    }
    // Written outright, it has to equal the sum of kJornadaPadrao: 5 x 31680 = 158400 seconds, or
    // 44 hours. Changing the default week means changing this too.
    auto* total = new QTableWidgetItem(textoTotal(44 * 3600));
    total->setFlags(total->flags() & ~Qt::ItemIsEditable);
    m_jornada->setItem(0, kColunaTotal, total);
    coluna->addWidget(m_jornada);
    coluna->addStretch();
    if (m_reloid == 48)
        coluna->addSpacing(50);
    return grupo;
}

QWidget* opcoesJornada::grupoColunas(QWidget* pai, int largura)
{
    auto* grupo = new QGroupBox(tabelaMonitor::tr("Colunas opcionais do relatório"), pai);
    auto* linhas = new QVBoxLayout(grupo);
    // Each row of boxes goes on as many lines as the window's width asks (long texts, a small
    // screen): one grid for both rows, so their columns line up, and a stretch after them.
    auto* caixas = new QGridLayout;
    linhas->addLayout(caixas);
    QList<QList<QCheckBox*>> fileiras;
    int porLinha = 1;
    for (const auto& textos : kColunasOpcionais) {
        QList<QCheckBox*> fileira;
        for (const char* texto : textos) {
            if (!texto)
                continue;
            fileira << caixa(texto, grupo);
            m_colunas << fileira.last();
        }
        // The longest row sets the first attempt, here 7 boxes to a line.
        porLinha = std::max(porLinha, int(fileira.size()));
        fileiras << fileira;
    }
    // Lays the same boxes out again with n to a line. Deleting a layout item leaves its widget
    // alive, so the boxes can be added again.
    const auto dispor = [&](int n) {
        while (QLayoutItem* i = caixas->takeAt(0))
            delete i;
        // A grid keeps its columns when it is emptied, so the stretch of the previous attempt
        // would otherwise remain on a column that now holds boxes.
        for (int c = 0; c < caixas->columnCount(); ++c)
            caixas->setColumnStretch(c, 0);
        int linha = 0;
        for (const QList<QCheckBox*>& fileira : qAsConst(fileiras)) {
            for (int i = 0; i < fileira.size(); ++i)
                caixas->addWidget(fileira.at(i), linha + i / n, i % n);
            linha += (int(fileira.size()) + n - 1) / n;
        }
        caixas->setColumnStretch(n, 1);
        // Drops the cached size so that the sizeHint() in the loop below measures this arrangement
        // and not the one before.
        linhas->invalidate();
    };
    // Takes one box off the line at a time until the group fits, and stops at one to a line even
    // if that is still too wide.
    for (dispor(porLinha); porLinha > 1 && grupo->sizeHint().width() > largura;)
        dispor(--porLinha);

    auto* botoes = new QHBoxLayout;
    // The buttons are clicked long after this function has returned, so their handlers hold copies
    // of this list and of acao, not references to locals.
    const QList<QCheckBox*> colunas = m_colunas;
    const auto botao = [&](const char* texto, auto acao) {
        auto* b = new QPushButton(tabelaMonitor::tr(texto), grupo);
        QObject::connect(b, &QPushButton::clicked, grupo, [colunas, acao] {
            for (QCheckBox* c : colunas)
                c->setChecked(acao(c->isChecked()));
        });
        botoes->addWidget(b);
    };
    botao(QT_TRANSLATE_NOOP("tabelaMonitor", "Marcar Todos"), [](bool) { return true; });
    botao(QT_TRANSLATE_NOOP("tabelaMonitor", "Desmarcar Todos"), [](bool) { return false; });
    botao(QT_TRANSLATE_NOOP("tabelaMonitor", "Inverter Selecao"), [](bool b) { return !b; });
    botoes->addStretch();
    linhas->addLayout(botoes);
    return grupo;
}

// A null box counts as unchecked, which lets callers pass boxes their report may not have.
QString opcoesJornada::marcado(const QCheckBox* c)
{
    return c && c->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
}

// Values are told apart by position alone, so each branch has to add the same number in the same
// order every time. Reports 47, 48 and 50 use m_feriados without a null test and 48 reads thirteen
// entries of m_colunas, which is why montar() must have run.
void opcoesJornada::anexar(QStringList& v) const
{
    // Turns a, b, c, d into a, b, d, c. The size test is needed because both positions must exist
    // for the swap.
    if ((m_reloid == 47 || m_reloid == 48) && v.size() > 3)
        v.swapItemsAt(2, 3);
    switch (m_reloid) {
    case 43:
        if (!m_gerenciadora)
            v << marcado(m_ajustes);
        v << marcado(m_razaoSocial) << marcado(m_cpf);
        return;
    case 45:
        v << marcado(m_razaoSocial) << marcado(m_cpf);
        return;
    default:
        break;
    }
    // For 47, 48 and 50 nothing is added in this case, but the swap above has already been made.
    if (m_gerenciadora)
        return;
    v << marcado(m_ajustes) << m_feriados->currentData().toString() << textoJornada(m_jornada);
    if (m_reloid == 47) {
        v << marcado(m_assinatura) << marcado(m_razaoSocial) << marcado(m_cpf);
    } else if (m_reloid == 48) {
        // The optional columns are not sent in one run: 0 to 5, a constant "false", 6 to 8, the
        // signature box, then 9 to 12. Both the constant and the signature hold a position, so
        // leaving either out would shift all that follows.
        for (int i = 0; i < 6; ++i)
            v << marcado(m_colunas.at(i));
        v << QStringLiteral("false");
        for (int i = 6; i < 9; ++i)
            v << marcado(m_colunas.at(i));
        v << marcado(m_assinatura);
        for (int i = 9; i < 13; ++i)
            v << marcado(m_colunas.at(i));
        v << marcado(m_razaoSocial) << marcado(m_cpf);
    }
}

// The default week gives {08:48,08:48,08:48,08:48,08:48,00:00,null}. A missing table or cell gives
// an empty entry, so there are always seven entries.
QString opcoesJornada::textoJornada(const QTableWidget* tabela)
{
    QStringList dias;
    for (int d = 0; d < kDias; ++d) {
        const QTableWidgetItem* item = tabela ? tabela->item(0, d) : nullptr;
        const QString texto = item ? item->text() : QString();
        dias << (texto.toUpper().contains(QLatin1String("DSR")) ? QStringLiteral("null") : texto);
    }
    return QLatin1Char('{') + dias.join(QLatin1Char(',')) + QLatin1Char('}');
}

void opcoesJornada::normalizarCelula(QTableWidget* tabela, QTableWidgetItem* item)
{
    // Writing the total at the end changes a cell of this same table. Leaving here for that column
    // stops the change from starting another count.
    if (!tabela || !item || item->column() == kColunaTotal)
        return;
    const QString texto = item->text();
    QString novo;
    if (texto.isEmpty() || ehDsr(texto)) {
        novo = QStringLiteral("DSR");
    } else {
        // Takes "8" as 08:00 and "8:5" as 08:05. Whatever is not a time of day, such as "25:00",
        // becomes "00:00".
        const QTime hora = QTime::fromString(texto, texto.contains(QLatin1Char(':')) ? QStringLiteral("h:m")
                                                                                      : QStringLiteral("h"));
        novo = hora.isValid() ? hora.toString(QStringLiteral("hh:mm")) : QStringLiteral("00:00");
    }
    // Without this test, writing the text would call the handler again without end.
    if (novo != texto)
        item->setText(novo);  // comes back here once with the text already normalised
    int total = 0;
    for (int d = 0; d < kDias; ++d) {
        const QTableWidgetItem* dia = tabela->item(0, d);
        // "DSR" does not parse as a time and adds nothing. Editing Monday from 08:48 to "8" in the
        // default week brings the total from 44:00 to 43:12.
        const QTime hora = dia ? QTime::fromString(dia->text(), QStringLiteral("h:m")) : QTime();
        if (hora.isValid())
            total += QTime(0, 0).secsTo(hora);
    }
    if (QTableWidgetItem* celulaTotal = tabela->item(0, kColunaTotal))
        celulaTotal->setText(textoTotal(total));
}
