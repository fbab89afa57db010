/*
 * Keeps the list of routes that can be embarked: adds, deletes, opens the map for a route's path
 * and opens the embark window. Each change is followed by a reload, and getRotasEmbarcadasOk
 * rebuilds the table, whose hidden columns hold the data the other methods read back. A new route
 * takes two rounds: it is saved without a path, the reload finds it by name, and the user is asked
 * to draw the path, which saves it again. m_aguardandoInclusao and m_perguntarTrajeto carry that
 * sequence between answers, and the delete button's caption tells whether the window is adding.
 */
#include "ui/onboard/frmcadrotaembarcada.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QTextCodec>
#include <QVBoxLayout>
#include <cstring>

#include "core/cliconf.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/sucessounico.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "ui/onboard/auxiliaresembarcados.h"
#include "ui/onboard/enderecosroteamento.h"
#include "ui/onboard/frmcadrotaembarcadamapa.h"
#include "ui/onboard/frmembarquerota.h"
#include "ui/main/sobrassessao.h"

namespace {
// Serves as a character limit in the edit and a byte limit in CarregaDadosMapa; the two agree
// because Windows-1252 uses one byte per character.
constexpr int kMaxNome = 511;
// Both ends are allowed: 200 and 9999 pass, 199 does not.
constexpr int kToleranciaMin = 200, kToleranciaMax = 9999;

QPushButton* botao(const char* nome, const QString& texto, const char* icone)
{
    auto* b = new QPushButton(QIcon(QStringLiteral(":/main/imagens/") + QString::fromLatin1(icone)), texto);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QCheckBox* caixa(const char* nome, const QString& texto)
{
    auto* c = new QCheckBox(texto);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}
}  // namespace

// Names leave the window in this encoding. A character outside Windows-1252, such as a Greek
// letter, does not survive the conversion.
QByteArray frmCadRotaEmbarcada::paraCp1252(const QString& texto)
{
    return QTextCodec::codecForName("Windows-1252")->fromUnicode(texto);
}

// Reads up to the first zero byte, so the caller must hand over a terminated text.
QString frmCadRotaEmbarcada::deCp1252(const char* texto)
{
    return QTextCodec::codecForName("Windows-1252")->toUnicode(texto);
}

frmCadRotaEmbarcada::frmCadRotaEmbarcada(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    setObjectName(QStringLiteral("frmCadRotaEmbarcada"));
    setWindowTitle(tr("Cadastro de Rota Embarcável"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/layout_areas_avd.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    resize(580, 389);

    edtNome = new QLineEdit;
    edtNome->setObjectName(QStringLiteral("edtNome"));
    auto* lblFiltro = new QLabel(tr("Fil&tro:"));
    lblFiltro->setObjectName(QStringLiteral("lblFiltro"));
    lblFiltro->setBuddy(edtNome);
    auto* topo = new QHBoxLayout;
    topo->addWidget(lblFiltro);
    topo->addWidget(edtNome);

    lstwLayoutsCadRotaEmbarcada = new QTableWidget;
    lstwLayoutsCadRotaEmbarcada->setObjectName(QStringLiteral("lstwLayoutsCadRotaEmbarcada"));
    btnAdicionar = botao("btnAdicionar", tr("&Adicionar"), "adicionar.png");
    btnSalvar = botao("btnSalvar", tr("&Salvar"), "salvar.png");
    btnExcluir = botao("btnExcluir", tr("E&xcluir"), "excluir.png");
    btnAbrirMapa = botao("btnAbrirMapa", tr("Abrir &mapa"), "RotaEmbarcada/AbrirMapa.png");
    btnFechar = botao("btnFechar", tr("&Fechar"), "fechar.png");
    btnEmbarcar = botao("btnEmbarcar", tr("Embarcar/&Desembarcar"), "embarcar.png");
    const QString dica = tr("Por segurança, os parâmetros e o mapa da rota não poderão ser editados.\nSe for necessário "
                            "realizar modificações,\nefetue um novo cadastro adicionando as configurações desejadas.");
    auto* figura = new QLabel;
    figura->setPixmap(QPixmap(QStringLiteral(":/main/imagens/517i.png")));
    figura->setToolTip(dica);
    auto* edicao = new QLabel(tr("Edição de Rota"));
    edicao->setToolTip(dica);
    auto* botoes = new QVBoxLayout;
    for (QPushButton* b : {btnAdicionar, btnSalvar, btnExcluir, btnAbrirMapa, btnFechar, btnEmbarcar})
        botoes->addWidget(b);
    auto* info = new QHBoxLayout;
    info->addWidget(figura);
    info->addWidget(edicao);
    botoes->addLayout(info);
    botoes->addStretch();
    auto* meio = new QHBoxLayout;
    meio->addWidget(lstwLayoutsCadRotaEmbarcada, 1);
    meio->addLayout(botoes);

    edtCadNome = new QLineEdit;
    edtCadNome->setObjectName(QStringLiteral("edtCadNome"));
    edtCadNome->setMaxLength(kMaxNome);
    lineEditTolerancia = new QLineEdit;
    lineEditTolerancia->setObjectName(QStringLiteral("lineEditTolerancia"));
    // Stops a fifth digit or a letter while typing. Fewer digits count as unfinished input and
    // stay in the field, so "200" can be entered; the real range is checked in ConsisteObjetos.
    lineEditTolerancia->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{4,4}")), lineEditTolerancia));
    embarcados::validarNome(edtNome);
    embarcados::validarNome(edtCadNome);
    checkBoxBloqueio = caixa("checkBoxBloqueio", tr("Bloqueio"));
    checkBoxSirene = caixa("checkBoxSirene", tr("Sirene"));
    checkBoxBuzzer = caixa("checkBoxBuzzer", tr("Alerta audivel"));
    checkBoxAlerta = caixa("checkBoxAlerta", tr("Report de Violação"));
    checkBoxAlerta->setChecked(true);
    checkBoxAlerta->setEnabled(false);
    auto* baixo = new QGridLayout;
    auto* lNome = new QLabel(tr("&Nome da rota:"));
    lNome->setBuddy(edtCadNome);
    auto* lTol = new QLabel(tr("T&olerância (m):"));
    lTol->setBuddy(lineEditTolerancia);
    baixo->addWidget(lNome, 0, 0);
    baixo->addWidget(edtCadNome, 0, 1, 1, 4);
    baixo->addWidget(lTol, 1, 0);
    baixo->addWidget(lineEditTolerancia, 1, 1);
    baixo->addWidget(new QLabel(tr("Ação:")), 2, 0);
    int c = 1;
    for (QCheckBox* b : {checkBoxBloqueio, checkBoxSirene, checkBoxBuzzer, checkBoxAlerta})
        baixo->addWidget(b, 2, c++);

    auto* v = new QVBoxLayout(this);
    v->addLayout(topo);
    v->addLayout(meio, 1);
    v->addLayout(baixo);

    // The map is reached through a replaceable function. By default it runs the dialog modally and
    // returns whether a path was associated, which decides if ChamadaMapa saves.
    executarMapa = [this](const DadosMapa& dados, int ambiente) {
        // this->conf is the member: the constructor's parameter of the same name is not captured
        // and would be gone by the time this runs.
        frmCadRotaEmbarcadaMapa janela(this, dados, ambiente, this->conf);
        janela.exec();
        return janela.RetAssociaMapa();
    };
    executarEmbarque = [](QDialog* d) { d->exec(); };
    // Called once the layouts have made the widgets children of the dialog; before that, the
    // on_<name>_<signal> slots would find nothing to connect to.
    QMetaObject::connectSlotsByName(this);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    montaGridRotasEmbarcadas();
    desabilitaObjetos();
}

void frmCadRotaEmbarcada::informar(const QString& texto)
{
    if (!isVisible())
        return;  // closed before the answer came: what it asked ended with it
    conf->getApresentador().informacao(this, tr("Rota Embarcável"), texto);
}

// A missing cell, or row -1 when nothing is current, gives an empty text, which callers then turn
// into 0 with toUInt().
QString frmCadRotaEmbarcada::texto(int linha, coluna c) const
{
    const QTableWidgetItem* i = lstwLayoutsCadRotaEmbarcada->item(linha, c);
    return i ? i->text() : QString();
}

void frmCadRotaEmbarcada::montaGridRotasEmbarcadas()
{
    QTableWidget* t = lstwLayoutsCadRotaEmbarcada;
    // clear() removes the headers too, so columns, labels and hidden state are all set again
    // below. The labels must keep the order of the column enum.
    t->clear();
    t->setRowCount(0);
    t->setColumnCount(9);
    t->setHorizontalHeaderLabels({tr("id"), tr("MAPA"), tr("ROTA"), tr("Tolerancia"), tr("Reacao"), tr("Embarque"),
                                  tr("Valor(rtedisponivel) Orig."), tr("clioid"), tr("geroid")});
    // Seven of the nine columns are storage for the other methods; the user sees only the map mark
    // and the route name.
    for (int col : {colId, colTolerancia, colReacao, colEmbarque, colDisponivel, colClioid, colGeroid})
        t->setColumnHidden(col, true);
    t->setColumnWidth(colMapa, 50);
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::ExtendedSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setShowGrid(false);
    t->setStyleSheet(QStringLiteral("QTableView { selection-background-color:lightblue }"));
}

void frmCadRotaEmbarcada::exibir()
{
    if (!esperaAbertura::de(this, conf)->abrir())
        return;
    montaGridRotasEmbarcadas();
    exibirRotasEmbarcadas();
}

// The common way back to browsing: rows, filter and fields are emptied at once and the rows return
// with the answer. Anything needed from the current row must be read before calling this.
void frmCadRotaEmbarcada::exibirRotasEmbarcadas()
{
    montaGridRotasEmbarcadas();
    limpaObjetos(true);
    emit getRotasEmbarcadas(this, 0);
    desabilitaObjetos();
}

// The answer is the whole list: it replaces the rows (an earlier request's answer, still in
// flight at a new opening, lists nothing twice). A closed window only lets it go.
void frmCadRotaEmbarcada::getRotasEmbarcadasOk(QList<DadosRotas>* ltDados)
{
    if (!esperaAbertura::de(this, conf)->carregada())
        return;
    QTableWidget* t = lstwLayoutsCadRotaEmbarcada;
    t->setUpdatesEnabled(false);
    // With sorting on, a row could move as soon as its name is set, and the remaining cells would
    // be written into another route's row.
    t->setSortingEnabled(false);
    t->setRowCount(0);
    for (const DadosRotas& r : *ltDados) {
        const int linha = t->rowCount();
        t->insertRow(linha);
        auto item = [&](coluna c, const QString& v) { t->setItem(linha, c, new QTableWidgetItem(v)); };
        item(colId, QString::number(r.idRota));
        // The mark shows that the route has a path available; the same value goes into
        // colDisponivel, where mostrarLinha reads it to allow embarking.
        if (r.rtedisponivel != 0) {
            auto* figura = new QLabel;
            figura->setPixmap(QPixmap(QStringLiteral(":/main/imagens/ativado.png")));
            figura->setAlignment(Qt::AlignCenter);
            t->setCellWidget(linha, colMapa, figura);
        }
        t->setItem(linha, colMapa, new QTableWidgetItem);
        // The name is a fixed-size field that may fill its last byte. The copy forces a zero
        // there, so the conversion cannot run past the end.
        char nome[sizeof r.rtenome];
        std::memcpy(nome, r.rtenome, sizeof nome);
        nome[sizeof nome - 1] = '\0';
        item(colRota, deCp1252(nome));
        t->item(linha, colRota)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        item(colTolerancia, QString::number(r.rtetolerancia));
        item(colReacao, QString::number(r.rtereacao));
        item(colDisponivel, QString::number(r.rtedisponivel));
        item(colClioid, QString::number(r.clioid));
        item(colGeroid, QString::number(r.geroid));
    }
    t->sortItems(colRota, Qt::AscendingOrder);
    t->setUpdatesEnabled(true);
    // New rows start visible, so whatever was typed in the filter since the request is applied to
    // them here.
    on_edtNome_textChanged(edtNome->text());
    if (!m_perguntarTrajeto)
        return;
    // Cleared before the question is asked: another list answer handled while the question is open
    // must not ask it a second time.
    m_perguntarTrajeto = false;
    perguntarTrajeto();
}

// Asked once the answer's read is over: the question's loop would hold the connection.
void frmCadRotaEmbarcada::perguntarTrajeto()
{
    // While an answer is still being read, the same method is queued to run later and this call
    // ends.
    if (apresentadorAdiado::adiarSeLendo(this, [this] { perguntarTrajeto(); }))
        return;
    // After its late confirmation the route's saving is told already: only the question is left.
    const QString pergunta = m_inclusaoDita ? tr("Deseja cadastrar o trajeto?")
                                            : tr("Inclusão efetuada com sucesso! Deseja cadastrar o trajeto?");
    if (!conf->getApresentador().perguntar(this, windowTitle(), pergunta))
        return;
    QTableWidget* t = lstwLayoutsCadRotaEmbarcada;
    // The new route was sent with id 0 and its confirmation's value is not kept, so the row is
    // found by the name that was sent, ignoring case.
    for (int linha = 0; linha < t->rowCount(); ++linha)
        if (texto(linha, colRota).compare(m_nomeIncluido, Qt::CaseInsensitive) == 0) {
            t->clearSelection();
            // Does what a click would do: the selection satisfies umaLinha(), the current cell
            // gives currentRow() to the map and the save, and mostrarLinha fills the fields they
            // read.
            t->selectRow(linha);
            t->setCurrentCell(linha, colRota);
            mostrarLinha(linha);
            break;
        }
    on_btnAbrirMapa_clicked();
}

void frmCadRotaEmbarcada::delRotasEmbarcadasOk(uint32_t&)
{
    // No reload here: on_btnExcluir_clicked already asked for the list after sending the delete.
    if (!sucessoUnico::ditoPelaEspera())
        informar(tr("Exclusão efetuada com sucesso!"));
}

// The service took the window's new route: the list is reloaded and, once it is in, the
// user is asked for the path.
void frmCadRotaEmbarcada::setRotasEmbarcadasOk(uint32_t&)
{
    // Saving a path also ends here, but AtualizaBD(true) does not raise this flag, so the path
    // question is not asked again after it.
    if (!m_aguardandoInclusao)
        return;
    m_aguardandoInclusao = false;
    m_perguntarTrajeto = true;
    // Kept now because the question comes only after the reload; it chooses between the two
    // wordings in perguntarTrajeto.
    m_inclusaoDita = sucessoUnico::ditoPelaEspera();
    m_adicionando = false;
    btnExcluir->setText(tr("Excluir"));
    exibirRotasEmbarcadas();
}

// Success is said only to the embark window that still waits for it: one closed while it
// waited left the wait with it, and one whose wait ran out tells the late confirmation itself.
void frmCadRotaEmbarcada::embarcarRotaOk(uint32_t&)
{
    // Read before embarqueOK is emitted, since the embark window reacts to that signal and may end
    // its wait.
    const bool aguardava = m_embarque && m_embarque->aguardando();
    emit embarqueOK();
    if (aguardava)
        informar(tr("Comando para embarque de rota enviado com sucesso!"));
}

void frmCadRotaEmbarcada::desembarcarRotaOk(uint32_t&)
{
    const bool aguardava = m_embarque && m_embarque->aguardando();
    emit embarqueOK();
    if (aguardava)
        informar(tr("Comando para desembarque de rota enviado com sucesso!!"));
}

// A refused new route leaves the window adding, with what the user typed.
void frmCadRotaEmbarcada::comandoRecusado(uint16_t comando, uint16_t ticket, const QString&)
{
    // The ticket must be this window's own. Left raised, the flag would make the next
    // confirmation, such as that of a path, pass for the refused route's.
    if (comando == 462 && m_aguardandoInclusao && conf->getComando(ticket).solicitante == this)
        m_aguardandoInclusao = false;
}

// The state with no route chosen: filtering is possible, while editing, deleting and embarking
// wait for a row or for Adicionar.
void frmCadRotaEmbarcada::desabilitaObjetos()
{
    edtNome->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{btnSalvar, edtCadNome, lineEditTolerancia, checkBoxBloqueio,
                                                      checkBoxSirene, checkBoxBuzzer, btnExcluir, btnEmbarcar})
        w->setEnabled(false);
}

// The state while adding. The filter is locked, and embarking and the map are off because both
// need a route already stored.
void frmCadRotaEmbarcada::habilitaObjetos()
{
    for (QWidget* w : std::initializer_list<QWidget*>{btnExcluir, btnSalvar, edtCadNome, lineEditTolerancia,
                                                      checkBoxBloqueio, checkBoxSirene, checkBoxBuzzer, checkBoxAlerta})
        w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{edtNome, btnEmbarcar, btnAbrirMapa})
        w->setEnabled(false);
}

void frmCadRotaEmbarcada::limpaObjetos(bool comFiltro)
{
    if (comFiltro) {
        // Without the block, clearing the filter would run on_edtNome_textChanged, which filters
        // the rows and calls this method again.
        edtNome->blockSignals(true);
        edtNome->clear();
        edtNome->blockSignals(false);
    }
    edtCadNome->clear();
    lineEditTolerancia->clear();
    for (QCheckBox* c : {checkBoxBloqueio, checkBoxSirene, checkBoxBuzzer})
        c->setChecked(false);
}

// Packs the boxes into bits: alert 0x01, buzzer 0x02, siren 0x08, block 0x10. Alert with siren
// gives 0x09, and all four give 0x1B.
void frmCadRotaEmbarcada::TratarReacao(uint8_t& reacao) const
{
    reacao = (checkBoxAlerta->isChecked() ? 0x01 : 0) | (checkBoxBuzzer->isChecked() ? 0x02 : 0) |
             (checkBoxSirene->isChecked() ? 0x08 : 0) | (checkBoxBloqueio->isChecked() ? 0x10 : 0);
}

// The inverse of TratarReacao, with the same masks: 0x11 ticks alert and block and unticks the
// other two. A bit changed in one must change in the other.
void frmCadRotaEmbarcada::MontarReacao(uint8_t reacao)
{
    checkBoxAlerta->setChecked(reacao & 0x01);
    checkBoxBuzzer->setChecked(reacao & 0x02);
    checkBoxSirene->setChecked(reacao & 0x08);
    checkBoxBloqueio->setChecked(reacao & 0x10);
}

void frmCadRotaEmbarcada::mostrarLinha(int linha)
{
    btnExcluir->setEnabled(true);
    btnAbrirMapa->setEnabled(true);
    // The hidden column holds the number as text; "0" means no path is available, and such a route
    // cannot be embarked.
    btnEmbarcar->setEnabled(texto(linha, colDisponivel) != QLatin1String("0"));
    lineEditTolerancia->setText(texto(linha, colTolerancia));
    edtCadNome->setText(texto(linha, colRota));
    MontarReacao(uint8_t(texto(linha, colReacao).toUInt()));
    edtNome->setFocus();
    m_adicionando = false;
}

void frmCadRotaEmbarcada::on_lstwLayoutsCadRotaEmbarcada_clicked(const QModelIndex& index)
{
    // Comes before mostrarLinha, which turns delete, map and possibly embark back on; the other
    // order would switch them off again. Clicking a row also abandons an addition in progress.
    desabilitaObjetos();
    btnExcluir->setText(tr("Excluir"));
    mostrarLinha(index.row());
}

void frmCadRotaEmbarcada::on_edtNome_textChanged(const QString& filtro)
{
    QTableWidget* t = lstwLayoutsCadRotaEmbarcada;
    for (int linha = 0; linha < t->rowCount(); ++linha) {
        const QString nome = texto(linha, colRota);
        // A row stays visible if its name contains the filter in any case ("sul" keeps "Rota
        // Sul"), if it has no name, or while a route is being added.
        t->setRowHidden(linha, !(nome.isEmpty() || m_adicionando || nome.contains(filtro, Qt::CaseInsensitive)));
    }
    // The route shown below may just have been hidden, so its data goes; false leaves the filter
    // the user is typing.
    limpaObjetos(false);
}

void frmCadRotaEmbarcada::on_btnAdicionar_clicked()
{
    lstwLayoutsCadRotaEmbarcada->clearSelection();
    btnExcluir->setEnabled(true);
    btnSalvar->setEnabled(true);
    btnEmbarcar->setEnabled(false);
    btnAbrirMapa->setEnabled(false);
    edtNome->setEnabled(false);
    edtCadNome->setEnabled(true);
    btnExcluir->setText(tr("Cancelar"));
    limpaObjetos(true);
    habilitaObjetos();
    edtCadNome->setFocus();
    m_adicionando = true;
}

// The table allows several rows to be selected, but delete, map and embark work on one; none or
// many ends in the message.
bool frmCadRotaEmbarcada::umaLinha()
{
    QItemSelectionModel* s = lstwLayoutsCadRotaEmbarcada->selectionModel();
    if (s && s->selectedRows().size() == 1)
        return true;
    informar(tr("Selecione uma Rota!"));
    return false;
}

void frmCadRotaEmbarcada::on_btnExcluir_clicked()
{
    // The caption is the state: the same button cancels an addition or deletes a route. Changing
    // the text in one place without the others breaks this test.
    if (btnExcluir->text() == tr("Cancelar")) {
        btnExcluir->setText(tr("Excluir"));
        limpaObjetos(true);
        desabilitaObjetos();
        exibirRotasEmbarcadas();
        return;
    }
    if (!umaLinha())
        return;
    const int linha = lstwLayoutsCadRotaEmbarcada->currentRow();
    if (!conf->getApresentador().perguntar(this, windowTitle(),
                                          tr("Deseja realmente excluir a rota (%1) selecionada?").arg(texto(linha, colRota))))
        return;
    // The id is read from the table before the reload below empties it.
    emit delRotasEmbarcadas(this, texto(linha, colId).toUInt());
    exibirRotasEmbarcadas();
}

bool frmCadRotaEmbarcada::ConsisteObjetos()
{
    // Confirmation comes first, then the checks; each failed check tells the user, puts the focus
    // on the field concerned and stops the save.
    if (!conf->getApresentador().perguntar(this, windowTitle(), tr("Confirma os dados?")))
        return false;
    if (edtCadNome->text().trimmed().isEmpty()) {
        informar(tr("Informe o nome da Rota!"));
        edtCadNome->setFocus();
        return false;
    }
    if (lineEditTolerancia->text().isEmpty()) {
        informar(tr("Informe a Tolerância!"));
        lineEditTolerancia->setFocus();
        return false;
    }
    // The number is what counts, not the digits typed: "0150" is 150 and is refused.
    const int tolerancia = lineEditTolerancia->text().toInt();
    if (tolerancia < kToleranciaMin || tolerancia > kToleranciaMax) {
        informar(tr("Valores permitidos para Tolerância entre %1(mts) e %2(mts)!").arg(kToleranciaMin).arg(kToleranciaMax));
        lineEditTolerancia->setFocus();
        return false;
    }
    uint8_t reacao = 0;
    TratarReacao(reacao);
    if (reacao == 0) {
        informar(tr("Selecione uma das opções(Bloqueio/Sirene/Alerta audivel/Report de Violação !"));
        checkBoxBloqueio->setFocus();
        return false;
    }
    return true;
}

// Looks through all loaded rows, those hidden by the filter included. Routes stored since the last
// reload are not known here.
bool frmCadRotaEmbarcada::ValidaNomeRota(const QString& nome)
{
    for (int linha = 0; linha < lstwLayoutsCadRotaEmbarcada->rowCount(); ++linha)
        if (texto(linha, colRota) == nome) {
            conf->getApresentador().aviso(this, tr("Atenção"), tr("Nome %1 já utilizado!").arg(nome));
            return false;
        }
    return true;
}

void frmCadRotaEmbarcada::AtualizaBD(bool AssociaMapa)
{
    uint8_t reacao = 0;
    TratarReacao(reacao);
    const uint32_t tolerancia = lineEditTolerancia->text().toUInt();
    if (!AssociaMapa) {
        // Name and flag are set before the signal, so they are in place even if the answer is
        // handled during the emit. The confirmation does the reload.
        m_nomeIncluido = edtCadNome->text().simplified();
        m_aguardandoInclusao = true;
        // Id 0 asks for a new route, and the final 0 tells that no path comes with it; the other
        // branch sends the row's id and 1.
        emit setRotasEmbarcadas(this, 0, paraCp1252(m_nomeIncluido), tolerancia, reacao, 0);
        return;
    }
    const int linha = lstwLayoutsCadRotaEmbarcada->currentRow();
    QString nome = edtCadNome->text().simplified();
    // An emptied name field must not blank a stored route, so the name in the table is used
    // instead.
    if (nome.isEmpty())
        nome = texto(linha, colRota);
    emit setRotasEmbarcadas(this, texto(linha, colId).toUInt(), paraCp1252(nome), tolerancia, reacao, 1);
    exibirRotasEmbarcadas();
}

void frmCadRotaEmbarcada::on_btnSalvar_clicked()
{
    if (!ConsisteObjetos())
        return;
    btnExcluir->setText(tr("Excluir"));
    if (!ValidaNomeRota(edtCadNome->text()))
        return;
    // This button only inserts; a stored route is sent again only through the map, after a path
    // was associated.
    AtualizaBD(false);
}

void frmCadRotaEmbarcada::CarregaDadosMapa(DadosMapa& d) const
{
    const int linha = lstwLayoutsCadRotaEmbarcada->currentRow();
    d = DadosMapa();
    d.idRota = texto(linha, colId).toUInt();
    // Cut after the conversion, so the limit counts bytes, and with one byte per character no
    // character is split.
    const QByteArray nome = paraCp1252(texto(linha, colRota)).left(kMaxNome);
    std::memcpy(d.rtenome, nome.constData(), size_t(nome.size()));
    d.rtedisponivel = uint8_t(texto(linha, colDisponivel).toUInt());
    d.clioid = texto(linha, colClioid).toUInt();
    d.geroid = texto(linha, colGeroid).toUInt();
    d.rtetolerancia = lineEditTolerancia->text().toUInt();
}

void frmCadRotaEmbarcada::ChamadaMapa()
{
    DadosMapa dados;
    CarregaDadosMapa(dados);
    // When the map closes without an association nothing is sent, and the table and fields stay as
    // they were.
    if (executarMapa(dados, enderecosRoteamento::ambiente(conf->getServidor())))
        AtualizaBD(true);
}

void frmCadRotaEmbarcada::on_btnAbrirMapa_clicked()
{
    if (umaLinha())
        ChamadaMapa();
}

void frmCadRotaEmbarcada::on_btnEmbarcar_clicked()
{
    if (!umaLinha())
        return;
    const int linha = lstwLayoutsCadRotaEmbarcada->currentRow();
    auto* janela = new frmEmbarqueRota(this, conf, texto(linha, colId).toUInt(), texto(linha, colRota),
                                       lineEditTolerancia->text(), checkBoxBloqueio->isChecked(),
                                       checkBoxSirene->isChecked(), checkBoxBuzzer->isChecked(),
                                       checkBoxAlerta->isChecked());
    // Signals joined to signals: the embark window's requests leave through this window, and
    // embarqueOK takes the confirmation back to it.
    connect(janela, &frmEmbarqueRota::embarcar, this, &frmCadRotaEmbarcada::embarcarRota);
    connect(janela, &frmEmbarqueRota::desembarcar, this, &frmCadRotaEmbarcada::desembarcarRota);
    connect(this, &frmCadRotaEmbarcada::embarqueOK, janela, &frmEmbarqueRota::retornoEmbarque);
    // Set before the window runs, because the answers arrive during its loop and embarcarRotaOk
    // looks here to see whether it still waits.
    m_embarque = janela;
    executarEmbarque(janela);
    // Deleted from the event loop instead of at once, so events still queued for the window do not
    // meet a destroyed object.
    janela->deleteLater();
    exibirRotasEmbarcadas();
}

void frmCadRotaEmbarcada::reject()
{
    QDialog::reject();
    // Closing during an addition would otherwise leave "Cancelar" on the button, and the next
    // delete would be taken for a cancel.
    btnExcluir->setText(tr("Excluir"));
}

// Leaves no route, filter or field value from the ended session on screen; the next opening asks
// for the list again.
void frmCadRotaEmbarcada::esvaziarSessao()
{
    montaGridRotasEmbarcadas();
    limpaObjetos(true);
}
