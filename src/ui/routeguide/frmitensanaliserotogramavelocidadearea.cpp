/*
 * Shows the arrows of one area as editable rows beside a web page of that area, and writes the
 * edits back into the list the caller lent. The list, page address and message catalogues must be
 * set before carregarSetas, which loads the page and has montarGrade build four grids: entry and
 * exit, each for dry road and rain. The row editors are kept in two maps, one per weather, under
 * the same (entry, number) keys. Copying between tabs, saving and previewing all find an arrow's
 * widgets through those maps, not by walking the grids.
 */
#include "ui/routeguide/frmitensanaliserotogramavelocidadearea.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "platform/paginaweb.h"
#include "platform/tocadorlista.h"
#include "ui/routeguide/previaaudio.h"
#include "ui_frmitensanaliserotogramavelocidadearea.h"

namespace {
// Highest speed a save accepts, inclusive. It is wider than the choosers, which offer 5 to 100.
constexpr int kVelocidadeMaxima = 200;
}  // namespace

frmItensAnaliseRotogramaVelocidadeArea::frmItensAnaliseRotogramaVelocidadeArea(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(new Ui::frmItensAnaliseRotogramaVelocidadeArea), conf(conf)
{
    // Must run before any use of a ui member, as it creates the widgets. It also connects the
    // on_<object>_<signal> slots by name, so renaming btnSalvar or a tab widget on one side only
    // would silently disconnect its slot.
    ui->setupUi(this);
    // A dialog still (without its type it is a bare widget that nothing sizes or places).
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    connect(ui->btnFechar, &QPushButton::clicked, this, &frmItensAnaliseRotogramaVelocidadeArea::reject);
}

frmItensAnaliseRotogramaVelocidadeArea::~frmItensAnaliseRotogramaVelocidadeArea() { delete ui; }

void frmItensAnaliseRotogramaVelocidadeArea::setArea(uint32_t id, int tipo)
{
    // Both values are read only when the page finishes loading, so they must be in place by then.
    idArea = id;
    tipoArea = tipo;
}

void frmItensAnaliseRotogramaVelocidadeArea::setMensagens(MapIntStr* entrada, MapIntStr* saida)
{
    // Only the pointers are kept: the catalogues must outlive the rows, since saving and
    // previewing search them again.
    mensagensEntrada = entrada;
    mensagensSaida = saida;
}

int32_t frmItensAnaliseRotogramaVelocidadeArea::numeroNoTexto(const QString& texto)
{
    static const QRegularExpression digitos(QStringLiteral("\\d+"));
    bool ok = false;
    // The pattern takes no sign, and toInt clears ok when the digits do not fit: "15 seg" gives
    // 15, "-5" gives 5, "3000000000" gives 0.
    const int32_t n = texto.isEmpty() ? 0 : digitos.match(texto).captured().toInt(&ok);
    return ok ? n : 0;
}

QStringList frmItensAnaliseRotogramaVelocidadeArea::chamadasPagina(uint32_t idArea, int tipoArea)
{
    static const char* const kFuncoes[] = {"add_area(%1);", "add_area_avd(%1);", "add_circular(%1);"};
    QStringList chamadas;
    // The kind indexes kFuncoes, so the range check guards the array. Area 42 of kind 1 gives
    // "add_area_avd(42);" then "initMap();"; a kind outside 0 to 2 gives "initMap();" alone.
    if (tipoArea >= 0 && tipoArea < 3)
        chamadas << QString::fromLatin1(kFuncoes[tipoArea]).arg(idArea);
    return chamadas << QStringLiteral("initMap();");
}

// ---- loading

void frmItensAnaliseRotogramaVelocidadeArea::carregarSetas()
{
    // The page view is made once and reused. loadFinished is connected before load is called, so
    // the end of the first load cannot be missed.
    if (!pagina) {
        pagina = paginaWeb::criar(ui->pnlPagina, conf ? &conf->getApresentador() : nullptr);
        pagina->widget()->setObjectName(QStringLiteral("wvAreasOnline"));
        ui->vlPagina->addWidget(pagina->widget());
        connect(pagina, &paginaWeb::loadFinished, this, &frmItensAnaliseRotogramaVelocidadeArea::loadFinished);
    }
    pagina->load(QUrl(enderecoPagina, QUrl::TolerantMode));
    // These point into the caller's list and are used only while the grids are built. An arrow
    // that is neither entry nor exit gets no row.
    QList<const areaSeta*> entrada, saida;
    for (const areaSeta& s : *setas) {
        if (s.entrada())
            entrada << &s;
        else if (s.saida())
            saida << &s;
    }
    montarGrade(ui->gridLayoutEntrarSeco, entrada, true, true);
    montarGrade(ui->gridLayoutEntrarChuva, entrada, true, false);
    montarGrade(ui->gridLayoutSairSeco, saida, false, true);
    montarGrade(ui->gridLayoutSairChuva, saida, false, false);
}

void frmItensAnaliseRotogramaVelocidadeArea::montarGrade(QGridLayout* grade, const QList<const areaSeta*>& lista,
                                                         bool entrada, bool seco)
{
    if (lista.isEmpty()) {
        grade->addWidget(new QLabel(tr("Nenhuma seta cadastrada")), 0, 0, Qt::AlignCenter);
        return;
    }
    const QStringList cabecalhos{tr("Seta"), tr("Ângulo"), tr("Espera"), tr("Velocidade"), tr("Audio"),
                                 tr("Descrição do audio")};
    for (int c = 0; c < cabecalhos.size(); ++c)
        grade->addWidget(new QLabel(cabecalhos[c]), 0, c);
    // Rows are filed by weather. The direction goes into the key because an entry arrow and an
    // exit arrow may carry the same number.
    QMap<chaveSeta, editores>& tabela = seco ? editoresSeco : editoresChuva;
    int linha = 1;
    for (const areaSeta* s : lista) {
        auto* numero = new QPushButton(QString::number(s->idSeta));
        numero->setEnabled(false);
        // The angle is shown without its fraction, so 45.9 reads "45º". NaN, infinity and huge
        // values show 0, because converting a double that qint64 cannot hold is undefined
        // behaviour.
        auto* angulo = new QLineEdit(QString::number(std::isfinite(s->angulo) && std::fabs(s->angulo) < 1e15 ? qint64(s->angulo) : 0) + QStringLiteral("º"));
        angulo->setEnabled(false);
        editores e;
        // The unit is part of the editable text; numeroNoTexto drops it again on saving.
        e.espera = new QLineEdit(tr("%1 seg").arg(s->tempoEspera));
        e.velocidade = new QComboBox;
        for (int v = 100; v >= 5; v -= 5)
            e.velocidade->addItem(QString::number(v), v);
        // findData compares with the integer stored in each item. A speed off the 5-step list,
        // such as 42, gives -1 and leaves the chooser blank.
        e.velocidade->setCurrentIndex(e.velocidade->findData(int(seco ? s->velocidadeSeco : s->velocidadeChuva)));
        auto* tocar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/211.png")), QString());
        // These three properties are how executaAudio, one slot shared by all the preview buttons,
        // finds the row that was pressed.
        tocar->setProperty("idSeta", s->idSeta);
        tocar->setProperty("isEntrada", entrada);
        tocar->setProperty("isSeco", seco);
        connect(tocar, &QPushButton::clicked, this, &frmItensAnaliseRotogramaVelocidadeArea::executaAudio);
        e.mensagem = novaListaMensagens(catalogo(entrada), s->idAudio);
        const QList<QWidget*> celulas{numero, angulo, e.espera, e.velocidade, tocar, e.mensagem};
        for (int c = 0; c < celulas.size(); ++c)
            grade->addWidget(celulas[c], linha, c);
        tabela.insert({entrada, s->idSeta}, e);
        ++linha;
    }
    // The message column takes the spare width. The row after the last arrow takes the spare
    // height, which keeps the rows together at the top: with 3 arrows in rows 1 to 3, linha ends
    // at 4.
    grade->setColumnStretch(5, 1);
    grade->setRowStretch(linha, 1);
}

// One entry per text (the lowest id), id 0 left out; a message the list lacks shows nothing.
QComboBox* frmItensAnaliseRotogramaVelocidadeArea::novaListaMensagens(const MapIntStr* catalogo, uint32_t idAudio) const
{
    auto* lista = new QComboBox;
    if (!catalogo)
        return lista;
    QList<QPair<QString, uint32_t>> itens;
    QStringList vistos;
    for (auto it = catalogo->cbegin(); it != catalogo->cend(); ++it)
        if (it.key() != 0 && !vistos.contains(it.value())) {
            vistos << it.value();
            itens << qMakePair(it.value(), it.key());
        }
    // The sort is stable, so texts the locale ranks as equal stay in id order.
    std::stable_sort(itens.begin(), itens.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    for (const auto& i : qAsConst(itens))
        lista->addItem(i.first, i.second);
    const bool conhecida = idAudio != 0 && catalogo->contains(idAudio);
    // The choice is made by text, because a repeated text is listed under its lowest id only: with
    // 3 and 7 both "Curva", an arrow using 7 shows the item that holds 3. The explicit -1 is
    // needed since a combo box selects its first item when it is filled.
    lista->setCurrentIndex(conhecida ? lista->findText(catalogo->value(idAudio), Qt::MatchExactly) : -1);
    return lista;
}

void frmItensAnaliseRotogramaVelocidadeArea::loadFinished(bool ok)
{
    if (!ok)
        SLOG(LOG_ERRO, " A página das setas não carregou; as chamadas seguem.");
    // The area call has to reach the page before "initMap();", so the order of the list is kept. A
    // failed load is logged and the calls are still made.
    for (const QString& chamada : chamadasPagina(idArea, tipoArea))
        pagina->runJavaScript(chamada);
}

// ---- weather tabs

bool frmItensAnaliseRotogramaVelocidadeArea::secoVisivel(bool entrada) const
{
    // tabWidget_3 holds the entry grids and tabWidget_2 the exit ones; in both, index 0 is the dry
    // tab.
    return (entrada ? ui->tabWidget_3 : ui->tabWidget_2)->currentIndex() == 0;
}

void frmItensAnaliseRotogramaVelocidadeArea::copiarClima(bool paraChuva)
{
    const QMap<chaveSeta, editores>& de = paraChuva ? editoresSeco : editoresChuva;
    QMap<chaveSeta, editores>& para = paraChuva ? editoresChuva : editoresSeco;
    for (auto it = de.cbegin(); it != de.cend(); ++it) {
        const auto alvo = para.find(it.key());
        if (alvo == para.end())
            continue;
        // The speed is left out on purpose: it is the one value stored separately for dry road and
        // rain.
        alvo->espera->setText(it->espera->text());
        // Copying the index works because both choosers of an arrow were filled from the same
        // catalogue, and so in the same order.
        alvo->mensagem->setCurrentIndex(it->mensagem->currentIndex());
    }
}

void frmItensAnaliseRotogramaVelocidadeArea::on_tabWidget_3_currentChanged(int index) { copiarClima(index == 1); }
void frmItensAnaliseRotogramaVelocidadeArea::on_tabWidget_2_currentChanged(int index) { copiarClima(index == 1); }

// ---- save

int64_t frmItensAnaliseRotogramaVelocidadeArea::idMensagem(const MapIntStr* catalogo, const QString& texto)
{
    // The 64-bit result keeps -1 apart from every 32-bit id.
    if (catalogo)
        for (auto it = catalogo->cbegin(); it != catalogo->cend(); ++it)
            if (it.value() == texto)
                return it.key();
    return -1;
}

// The wait and the message come from the weather tab shown for the arrow's direction.
void frmItensAnaliseRotogramaVelocidadeArea::on_btnSalvar_clicked()
{
    if (!setas)
        return;
    for (areaSeta& s : *setas) {
        const chaveSeta chave{s.entrada(), s.idSeta};
        // Arrows without a row in both maps are left as they are. The check also has to precede
        // the lookups below: operator[] on a non-const QMap would insert an entry with null
        // editors.
        if (!(s.entrada() || s.saida()) || !editoresSeco.contains(chave) || !editoresChuva.contains(chave))
            continue;
        const editores& seco = editoresSeco[chave];
        const editores& chuva = editoresChuva[chave];
        const int32_t velSeco = numeroNoTexto(seco.velocidade->currentText());
        const int32_t velChuva = numeroNoTexto(chuva.velocidade->currentText());
        if (velSeco < 0 || velSeco > kVelocidadeMaxima || velChuva < 0 || velChuva > kVelocidadeMaxima) {
            conf->getApresentador().critico(this, windowTitle(), tr("Erro velocidade"));
            return;
        }
        s.velocidadeSeco = uint32_t(velSeco);
        s.velocidadeChuva = uint32_t(velChuva);
        const editores& visivel = secoVisivel(s.entrada()) ? seco : chuva;
        const int32_t espera = numeroNoTexto(visivel.espera->text());
        if (espera < 0) {
            conf->getApresentador().critico(this, windowTitle(), tr("Erro tempo de espera"));
            return;
        }
        s.tempoEspera = uint32_t(espera);
        const MapIntStr* mensagens = catalogo(s.entrada());
        const QString texto = visivel.mensagem->currentText();
        // Keeps the arrow's own id when its text is still the one shown. With 3 and 7 both
        // "Curva", an untouched arrow using 7 stays at 7, where a search by text would turn it
        // into 3.
        const bool mesma = mensagens && mensagens->contains(s.idAudio) && mensagens->value(s.idAudio) == texto;
        // -1 means no change: nothing is chosen, the text is the same, or the catalogue lacks it.
        const int64_t id = visivel.mensagem->currentIndex() >= 0 && !mesma ? idMensagem(mensagens, texto) : -1;
        if (id >= 0)
            s.idAudio = uint32_t(id);
    }
    accept();
}

void frmItensAnaliseRotogramaVelocidadeArea::reject() { QDialog::reject(); }

// ---- preview

// Each press plays on a player of its own: earlier previews go on.
void frmItensAnaliseRotogramaVelocidadeArea::executaAudio()
{
    const QObject* botao = sender();
    // sender() is null when the slot is called directly and not through a signal.
    if (!botao)
        return;
    const bool entrada = botao->property("isEntrada").toBool();
    const chaveSeta chave{entrada, botao->property("idSeta").toUInt()};
    const QMap<chaveSeta, editores>& tabela = botao->property("isSeco").toBool() ? editoresSeco : editoresChuva;
    if (!tabela.contains(chave))
        return;
    // operator[] on a const QMap returns a copy; binding it to this reference keeps it alive to
    // the end of the method.
    const editores& e = tabela[chave];
    const int64_t id = idMensagem(catalogo(entrada), e.mensagem->currentText());
    // A message id above the limit is refused with a warning before any list of files is made.
    if (id > previaAudio::kLimiteFrase) {
        previaAudio::avisarFrase(conf->getApresentador(), this);
        return;
    }
    const QStringList lista = previaAudio::arquivos(id, uint32_t(std::max(0, numeroNoTexto(e.velocidade->currentText()))));
    if (lista.isEmpty())
        return;
    tocadorLista* tocador = tocadorLista::criar(this);
    // A player that cannot play is deleted at once, before the warning, so that repeated presses
    // do not pile up idle ones.
    if (!tocador->disponivel()) {
        delete tocador;
        previaAudio::avisarIndisponivel(conf->getApresentador(), this);
        return;
    }
    tocador->tocar(lista);
}
