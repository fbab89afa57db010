/*
 * Builds the tab pages of a rule editor from tables, one set for the rule's items and one for its
 * actions. montar lists the pages with their blocks and fields; montarPagina turns one page into a
 * tab, preencher places a block's fields and labels on a grid, and criar makes the single widget.
 * modoSeguro produces the field list that both sets need in nearly the same form. The tables are
 * local to the build, the widgets end up owned by their Qt parents, and object names are what
 * remains to find a field by.
 */
#include "ui/actions/abasregraavd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

#include "ui/common/arearolavel.h"

namespace {

// Selects the widget criar makes. A new kind needs a case there, since the widget pointer starts
// null and is used right after the switch.
enum class tipoCampo { combo, spin, decimal, hora, check, radio, texto, busca };

// Filled by position in the tables, so the member order is part of their format and a new member
// belongs at the end with a default. For example, rbtnItemManobra ends in "{}, 0, false, 2": no
// items, no maximum, disabled, two columns wide.
struct campo {
    tipoCampo tipo;
    // Owns its bytes because modoSeguro assembles names at run time; a plain pointer to them would
    // dangle. The texts can stay pointers, being string literals.
    QByteArray nome;
    int linha, coluna;
    QByteArray rotuloNome;  // the label left of the field; null: none
    const char* texto;       // the label's text, or the field's own for check and radio boxes
    std::vector<const char*> itens = {};  // combo items; empty: the editor fills it
    // Upper bound of spin and decimal fields, whose lower bound is 0; other kinds ignore it. Left
    // at 0, it would let such a field hold nothing but 0.
    int maximo = 0;
    bool ativo = true;
    // Grid columns the field itself spans; its label takes one more, to the left.
    int colunas = 1;
};

// A group box (or, without a name, the panel itself) and its fields.
struct bloco {
    // Null puts the fields straight on the panel's grid; the title and the position below are then
    // ignored.
    const char* nome;
    const char* titulo;
    // Cell and width of the group box on the panel's grid. Fields of an unnamed block use the same
    // grid, so the two must not claim the same cells.
    int linha, coluna, colunas;
    std::vector<campo> campos;
};

// One tab: aba and painel are object names, titulo is the tab's text, and ativo enables or
// disables the whole panel.
struct pagina {
    const char* aba;
    const char* titulo;
    const char* painel;
    bool ativo;
    std::vector<bloco> blocos;
};

// Makes the widget with pai as its Qt parent, which deletes it. Texts are stored untranslated in
// the tables and go through tr here, so they appear in the language installed when the pages are
// built.
QWidget* criar(const campo& c, QWidget* pai)
{
    QWidget* w = nullptr;
    switch (c.tipo) {
    case tipoCampo::combo: {
        auto* cmb = new QComboBox(pai);
        // Adding the first item to an empty combo also selects it, so a list that begins with
        // "Selecione..." opens on that entry. Without items the combo has no current entry (index
        // -1).
        for (const char* i : c.itens)
            cmb->addItem(abasRegraAvd::tr(i));
        w = cmb;
        break;
    }
    case tipoCampo::spin: {
        auto* spn = new QSpinBox(pai);
        spn->setRange(0, c.maximo);
        w = spn;
        break;
    }
    case tipoCampo::decimal: {
        auto* d = new QDoubleSpinBox(pai);
        d->setDecimals(1);
        // With one decimal and a maximum of 1000, the field accepts 0.0 to 1000.0.
        d->setRange(0.0, c.maximo);
        w = d;
        break;
    }
    case tipoCampo::hora: {
        auto* t = new QTimeEdit(pai);
        // 24-hour clock without seconds.
        t->setDisplayFormat(QStringLiteral("HH:mm"));
        w = t;
        break;
    }
    case tipoCampo::check:
        w = new QCheckBox(abasRegraAvd::tr(c.texto), pai);
        break;
    case tipoCampo::radio:
        w = new QRadioButton(abasRegraAvd::tr(c.texto), pai);
        break;
    case tipoCampo::texto: {
        auto* l = new QLineEdit(pai);
        // Read-only stops typing alone; code can still set the text.
        l->setReadOnly(true);
        w = l;
        break;
    }
    case tipoCampo::busca: {
        auto* b = new QToolButton(pai);
        b->setText(QStringLiteral("..."));
        w = b;
        break;
    }
    }
    // The pointer is not handed back to montar's caller, so this name is the way to reach the
    // field later; renaming it in a table breaks any lookup by the old name.
    w->setObjectName(QString::fromLatin1(c.nome));
    // Separate from the panel's state: a field disabled here stays disabled when its panel is
    // enabled.
    w->setEnabled(c.ativo);
    return w;
}

// pai must be the widget that grade lays out, as it becomes the parent of the labels and fields.
// Radio buttons exclude one another among siblings, so those of one block form a single choice.
void preencher(QGridLayout* grade, QWidget* pai, const std::vector<campo>& campos)
{
    for (const campo& c : campos) {
        // Null, not empty, is the mark for no label. The text then belongs to the check or radio
        // box itself, or is null for kinds that show none.
        if (!c.rotuloNome.isNull()) {
            auto* rotulo = new QLabel(abasRegraAvd::tr(c.texto), pai);
            rotulo->setObjectName(QString::fromLatin1(c.rotuloNome));
            // The label takes the cell to the left, so a labelled field needs column 1 or higher:
            // lblItemLayout sits in column 0 for cmbItemLayout in column 1.
            grade->addWidget(rotulo, c.linha, c.coluna - 1);
        }
        grade->addWidget(criar(c, pai), c.linha, c.coluna, 1, c.colunas);
    }
}

// Nests the page as tab widget, panel, grid, then fields or group boxes. Blocks may come in any
// order, because each carries its own grid position.
void montarPagina(QTabWidget* abas, const pagina& p)
{
    // Created without a parent; it gets one when it goes into the tab widget.
    auto* aba = new QWidget;
    aba->setObjectName(QLatin1String(p.aba));
    auto* caixa = new QVBoxLayout(aba);
    auto* painel = new QFrame(aba);
    painel->setObjectName(QLatin1String(p.painel));
    painel->setFrameShape(QFrame::StyledPanel);
    painel->setFrameShadow(QFrame::Raised);
    // Qt disables children along with their parent, so a false here blocks every field of the
    // page, even those marked active.
    painel->setEnabled(p.ativo);
    caixa->addWidget(painel);
    auto* grade = new QGridLayout(painel);
    // Highest panel row in use, gathered from loose fields and group boxes alike; it decides where
    // the spacer goes.
    int ultima = 0;
    for (const bloco& b : p.blocos) {
        if (!b.nome) {
            preencher(grade, painel, b.campos);
            for (const campo& c : b.campos)
                ultima = std::max(ultima, c.linha);
            continue;
        }
        auto* grupo = new QGroupBox(abasRegraAvd::tr(b.titulo), painel);
        grupo->setObjectName(QLatin1String(b.nome));
        // A group has a grid of its own, so its fields count rows and columns from 0 inside the
        // box and do not affect ultima.
        preencher(new QGridLayout(grupo), grupo, b.campos);
        grade->addWidget(grupo, b.linha, b.coluna, 1, b.colunas);
        ultima = std::max(ultima, b.linha);
    }
    // The expanding spacer takes the spare height below the last row and keeps the fields together
    // at the top. On tabOperacao the group is in row 0 and the loose fields end in row 4, so it
    // goes to row 5.
    grade->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), ultima + 1, 0);
    // The groups scroll on a screen narrower than both pages; the editor opens as tall as the
    // pages it shows, not as its tallest.
    areaRolavel::envolver(aba)->pedirAlturaSoMostrada(true);
    abas->addTab(aba, abasRegraAvd::tr(p.titulo));
}

using T = tipoCampo;

// Lists the fifteen labelled combos of a safe-mode page. prefixo goes into each object name:
// "Item" with "Desengate" gives cmbItemDesengate and lblItemDesengate. analise is true for the
// items page and switches the names and texts that differ, the separate list for the side-door
// lock, and the disabled Bloqueio. The texts name their translation context explicitly, since this
// is a free function outside the class.
std::vector<campo> modoSeguro(const char* prefixo, const std::vector<const char*>& itens,
                              const std::vector<const char*>& itensTravaBauLateral, bool analise)
{
    struct linha {
        const char* campo;
        const char* rotulo;
        const char* texto;
        int l, c;
    };
    // Both sides share the arrangement; the two sensor labels differ between them.
    const std::vector<linha> linhas = {
        {"Desengate", "Desengate", QT_TRANSLATE_NOOP("abasRegraAvd", "Desengate:"), 0, 1},
        {"SensorPortaMotorista", analise ? "SensorPortaMotorista" : "SensorPorta", QT_TRANSLATE_NOOP("abasRegraAvd", "Sensor porta motorista:"), 0, 3},
        {"Sirene", "Sirene", QT_TRANSLATE_NOOP("abasRegraAvd", "Sirene:"), 0, 5},
        {"SensorPortas", "SensorPortas", QT_TRANSLATE_NOOP("abasRegraAvd", "Sensor portas:"), 1, 1},
        {"SensorPortaCarona", "SensorPortaCarona", QT_TRANSLATE_NOOP("abasRegraAvd", "Sensor porta carona:"), 1, 3},
        {"Buzzer", "Buzzer", QT_TRANSLATE_NOOP("abasRegraAvd", "Buzzer:"), 1, 5},
        {"SensorBau", "SensorBau", analise ? QT_TRANSLATE_NOOP("abasRegraAvd", "Sensor baú;") : QT_TRANSLATE_NOOP("abasRegraAvd", "Sensor baú:"), 2, 1},
        {"SensorBauTraseiro", "SensorBauTraseiro", QT_TRANSLATE_NOOP("abasRegraAvd", "Sensor baú traseiro:"), 2, 3},
        {"Pisca", "Pisca", QT_TRANSLATE_NOOP("abasRegraAvd", "Pisca:"), 2, 5},
        {"Trava5Roda", "Trava5Roda", QT_TRANSLATE_NOOP("abasRegraAvd", "Trava 5 roda:"), 3, 1},
        {"SensorBauLateral", "SensorBauLateral", QT_TRANSLATE_NOOP("abasRegraAvd", "Sensor baú lateral:"), 3, 3},
        {"TravaBau", "TravaBau", QT_TRANSLATE_NOOP("abasRegraAvd", "Trava baú:"), 4, 1},
        {analise ? "TravaBauLateral" : "BauLateral", "TravaBauLateral", QT_TRANSLATE_NOOP("abasRegraAvd", "Trava baú lateral:"), 4, 3},
        {"TravaBauTraseiro", "TravaBauTraseiro", QT_TRANSLATE_NOOP("abasRegraAvd", "Trava baú traseiro:"), 5, 1},
        {"Bloqueio", "Bloqueio", QT_TRANSLATE_NOOP("abasRegraAvd", "Bloqueio:"), 5, 3},
    };
    std::vector<campo> r;
    for (const linha& l : linhas) {
        // This name exists in the table only when analise is true; otherwise the row is called
        // BauLateral and takes the common list. itensTravaBauLateral therefore has no effect on
        // the actions page.
        const bool travaLateral = analise && qstrcmp(l.campo, "TravaBauLateral") == 0;
        const bool bloqueio = analise && qstrcmp(l.campo, "Bloqueio") == 0;
        // The 0 fills the unused maximum so that the enabled flag can follow it; Bloqueio is the
        // row that may get false.
        r.push_back({T::combo, QByteArray("cmb") + prefixo + l.campo, l.l, l.c, QByteArray("lbl") + prefixo + l.rotulo,
                     l.texto, travaLateral ? itensTravaBauLateral : itens, 0, !bloqueio});
    }
    return r;
}

}  // namespace

// Appends the pages after any tabs already present, so a second call on the same widgets would add
// a second set with the same object names.
void abasRegraAvd::montar(QTabWidget* tbwItens, QTabWidget* tbwAcoes)
{
    // Here index 1 is "Ligado" and 2 is "Desligado"; cmbItemLimpador has its own list with the two
    // swapped, so an index cannot be read alike for both.
    const std::vector<const char*> estadoLigado = {QT_TR_NOOP("Selecione..."), QT_TR_NOOP("Ligado"),
                                                   QT_TR_NOOP("Desligado"), QT_TR_NOOP("Inversão de estado")};
    const std::vector<const char*> seguro = {QT_TR_NOOP("Selecione..."), QT_TR_NOOP("Em modo seguro"),
                                             QT_TR_NOOP("Fora de modo seguro"), QT_TR_NOOP("Mudança de modo")};
    const std::vector<const char*> seguroForo = {QT_TR_NOOP("Selecione..."), QT_TR_NOOP("Em modo seguro"),
                                                 QT_TR_NOOP("Foro de modo seguro"), QT_TR_NOOP("Mudança de modo")};
    // Index 1 switches off and 2 switches on, the reverse of the order in estadoLigado.
    const std::vector<const char*> ativar = {QT_TR_NOOP("Selecione..."), QT_TR_NOOP("Desativar"), QT_TR_NOOP("Ativar")};

    // Tabs appear in table order. Most labelled fields sit in columns 1 and 3, leaving 0 and 2 for
    // labels, which is why the driver group spans 4 columns. Combos without items here start
    // empty. The telemetry page is built with its panel disabled.
    const std::vector<pagina> itens = {
        {"tabOperacao", QT_TR_NOOP("Operação"), "fraItemOperacao", true,
         {{"grpItemMotorista", QT_TR_NOOP("Motorista"), 0, 0, 4,
           {{T::radio, "rbtnItemNenhum", 0, 0, nullptr, QT_TR_NOOP("Nenhum")},
            {T::radio, "rbtnItemLogin", 1, 0, nullptr, QT_TR_NOOP("Login")},
            {T::radio, "rbtnItemLogado", 1, 1, nullptr, QT_TR_NOOP("Logado")},
            {T::radio, "rbtnItemGestor", 1, 2, nullptr, QT_TR_NOOP("Gestor"), {}, 0, false},
            {T::radio, "rbtnItemRelogin", 1, 3, nullptr, QT_TR_NOOP("Relogin"), {}, 0, false},
            {T::radio, "rbtnItemLogoff", 2, 0, nullptr, QT_TR_NOOP("Logoff")},
            {T::radio, "rbtnItemDeslogado", 2, 1, nullptr, QT_TR_NOOP("Deslogado")},
            {T::radio, "rbtnItemCoacao", 2, 2, nullptr, QT_TR_NOOP("Coação"), {}, 0, false},
            {T::radio, "rbtnItemManobra", 2, 3, nullptr, QT_TR_NOOP("Manobra"), {}, 0, false, 2}}},
          {nullptr, nullptr, 0, 0, 0,
           {{T::combo, "cmbItemLayout", 1, 1, "lblItemLayout", QT_TR_NOOP("Layout:")},
            {T::combo, "cmbItemMacro", 1, 3, "lblItemMacro", QT_TR_NOOP("Macro:")},
            {T::combo, "cmbItemOperacao", 2, 1, "lblItemOperacao", QT_TR_NOOP("Operação:"),
             {QT_TR_NOOP("Selecione..."), QT_TR_NOOP("Entrar em operação"), QT_TR_NOOP("Sair operação"),
              QT_TR_NOOP("Estar em operação")}, 0, false},
            {T::spin, "spnItemHorimetro", 2, 3, "lblItemHorimetro", QT_TR_NOOP("Horímetro:"), {}, 99, false},
            {T::combo, "cmbItemIdentificacao", 3, 1, "lblItemIdenficacao", QT_TR_NOOP("Identificação motorista:"),
             {}, 0, false},
            {T::decimal, "dspntemOdometro", 3, 3, "lblItemOdometro", QT_TR_NOOP("Odômetro:"), {}, 1000, false},
            {T::hora, "tedtItemHorarioInicial", 4, 1, "lblItemHorarioInicial", QT_TR_NOOP("Horário inicial:"), {}, 0, false},
            {T::hora, "tedtItemHorarioFinal", 4, 3, "lblItemHorarioFinal", QT_TR_NOOP("Horário final:"), {}, 0, false}}}}},
        {"tabModoSeguro", QT_TR_NOOP("Modo seguro"), "fraItemModoSeguro", true,
         {{nullptr, nullptr, 0, 0, 0, modoSeguro("Item", seguro, seguroForo, true)}}},
        {"tabAreaPonto", QT_TR_NOOP("Área/Ponto/Cerca"), "fraItemAreaPonto", true,
         {{nullptr, nullptr, 0, 0, 0,
           {{T::combo, "cmbItemArea", 0, 1, "lblItemArea", QT_TR_NOOP("Área:")},
            {T::texto, "ledtItemArea", 0, 2, nullptr, nullptr},
            {T::busca, "tbtnItemArea", 0, 3, nullptr, nullptr},
            {T::combo, "cmbItemPontos", 1, 1, "lblItemPontos", QT_TR_NOOP("Pontos:")},
            {T::texto, "ledtItemPontos", 1, 2, nullptr, nullptr},
            {T::busca, "tbtnItemPontos", 1, 3, nullptr, nullptr},
            {T::combo, "cmbItemGrupoPontos", 2, 1, "lblItemGrupoPontos", QT_TR_NOOP("Grupo de pontos:")},
            {T::texto, "ledtItemGrupoPontos", 2, 2, nullptr, nullptr},
            {T::busca, "tbtnItemGrupoPontos", 2, 3, nullptr, nullptr},
            {T::combo, "cmbItemCercaRota", 3, 1, "lblItemCercaRota", QT_TR_NOOP("Cerca de rota:"),
             {QT_TR_NOOP("Selecione..."), QT_TR_NOOP("Rota inversa"), QT_TR_NOOP("Rota de fuga"), QT_TR_NOOP("Ambas")},
             0, false},
            {T::texto, "ledtItemCercaRota", 3, 2, nullptr, nullptr, {}, 0, false},
            {T::busca, "tbtnItemCercaRota", 3, 3, nullptr, nullptr, {}, 0, false}}}}},
        {"tabTelemetria", QT_TR_NOOP("Telemetria"), "fraItemTelemetria", false,
         {{nullptr, nullptr, 0, 0, 0,
           {{T::check, "chkItemFalhaPressaoOleo", 0, 0, nullptr, QT_TR_NOOP("Falha pressão do óleo")},
            {T::check, "chkItemIgnicaoSemGiro", 0, 1, nullptr, QT_TR_NOOP("Ignição sem giro")},
            {T::check, "chkItemExcessoRotacao", 0, 2, nullptr, QT_TR_NOOP("Excesso rotação")},
            {T::check, "chkItemEmbreagem", 1, 0, nullptr, QT_TR_NOOP("Embreagem")},
            {T::check, "chkItemExcessoMarchaLenta", 1, 1, nullptr, QT_TR_NOOP("Excesso marcha lenta")},
            {T::check, "chkItemFalhaTempArref", 1, 2, nullptr, QT_TR_NOOP("Falha temperatura liq. arref.")},
            {T::check, "chkItemBanguela", 2, 0, nullptr, QT_TR_NOOP("Banguela")},
            {T::check, "chkItemExcessoVelocidade", 2, 1, nullptr, QT_TR_NOOP("Excesso velocidade")},
            {T::check, "chkItemTensaoAltenador", 2, 2, nullptr, QT_TR_NOOP("Tensão do altenador")},
            {T::combo, "cmbItemLimpador", 3, 1, "lblItemLimpador", QT_TR_NOOP("Limpador:"),
             {QT_TR_NOOP("Selecione..."), QT_TR_NOOP("Desligado"), QT_TR_NOOP("Ligado"), QT_TR_NOOP("Inversão de estado")}},
            {T::combo, "cmbItemFreioMotor", 3, 3, "lblItemFreioMotor", QT_TR_NOOP("Freio motor:"), estadoLigado},
            {T::combo, "cmbItemCaixaMarcha", 4, 1, "lblItemCaixaMarcha", QT_TR_NOOP("Caixa marcha:"), estadoLigado},
            {T::combo, "cmbItemSaida", 4, 3, "label_4", QT_TR_NOOP("Saída:"), estadoLigado},
            {T::combo, "cmbItemMotorFuncionando", 5, 1, "label_19", QT_TR_NOOP("Motor funcionando:"), estadoLigado}}}}},
    };
    // On the first page the loose fields use rows 0, 2 and 3 and leave row 1 to the two group
    // boxes, side by side in columns 0-1 and 2-3. On the cameras page cmbAcaoControleImagem spans
    // columns 1 and 2, so the unlabelled cmbAcaoCameras beside it starts in column 3.
    const std::vector<pagina> acoes = {
        {"tabConfiguracoes", QT_TR_NOOP("Alterar configurações"), "fraConfiguracoes", true,
         {{nullptr, nullptr, 0, 0, 0,
           {{T::check, "chkAcaoZerarContadoresAcoes", 0, 0, nullptr, QT_TR_NOOP("Zerar contadores ações"), {}, 0, false, 2},
            {T::check, "chkAcaoExecAcoesFinal", 0, 2, nullptr, QT_TR_NOOP("Executar ações no final"), {}, 0, false, 2},
            {T::combo, "cmbAcaoDeltaTelemetria", 2, 1, "lblAcaoDeltaTelemetria", QT_TR_NOOP("Delta da telemetria:"),
             {QT_TR_NOOP("Selecione..."), QT_TR_NOOP("Iniciar"), QT_TR_NOOP("Fechar"), QT_TR_NOOP("Iniciar e fechar")},
             0, false},
            {T::combo, "cmbAcaoUrbanoRodoviario", 2, 3, "lblAcaoUrbanoRodoviario", QT_TR_NOOP("Urbano/Rodoviário:"),
             {QT_TR_NOOP("Selecione..."), QT_TR_NOOP("Rodoviário"), QT_TR_NOOP("Urbano")}},
            {T::combo, "cmbAcaoPosicao", 3, 1, "lblAcaoPosicao", QT_TR_NOOP("Posição:")}}},
          {"grpAcaoVelocidade", QT_TR_NOOP("Velocidade"), 1, 0, 2,
           {{T::spin, "spnAcaoMaximaUrbana", 0, 1, "lblAcaoMaximaUrbana", QT_TR_NOOP("Máxima urbana (km/h):"), {}, 255},
            {T::spin, "spnAcaoMaximaUrbanaChuva", 0, 3, "lblAcaoMaximaUrbanaChuva",
             QT_TR_NOOP("Máxima urbana chuva (km/h):"), {}, 255},
            {T::spin, "spnAcaoMaximaRodoviaria", 1, 1, "label_14", QT_TR_NOOP("Máxima rodoviária (km/h):"), {}, 255},
            {T::spin, "spnAcaoMaximaRodoviariaChuva", 1, 3, "lblAcaoMaximaRodoviariaChuva",
             QT_TR_NOOP("Máxima rodoviária chuva (km/h):"), {}, 255}}},
          {"grpAlterarTempoPosicionamento", QT_TR_NOOP("Alterar tempo posicionamento"), 1, 2, 2,
           {{T::spin, "spnAcaoIgnicaoLigadaGprs", 0, 1, "lblAcaoIgnicaoLigadaGprs", QT_TR_NOOP("Ignição ligada GPRS (s):"),
             {}, 65535},
            {T::spin, "spnAcaoIgnicaoDesligadaGprs", 0, 3, "lblAcaoIgnicaoDesligadaGprs",
             QT_TR_NOOP("Ignição desligada GPRS (s):"), {}, 65535},
            {T::spin, "spnAcaoIgnicaoLigadaSatelital", 1, 1, "label_56", QT_TR_NOOP("Ignição ligada satelital (s):"),
             {}, 65535},
            {T::spin, "spnAcaoIgnicaoDesligadaSatelital", 1, 3, "label_58",
             QT_TR_NOOP("Ignição desligada satelital (s):"), {}, 65535}}}}},
        {"tabAcaoModoSeguro", QT_TR_NOOP("Modo seguro"), "frame_2", true,
         {{nullptr, nullptr, 0, 0, 0, modoSeguro("Acao", ativar, ativar, false)}}},
        {"tabCondutor", QT_TR_NOOP("Comunicação com condutor"), "fraCondutor", true,
         {{nullptr, nullptr, 0, 0, 0,
           {{T::check, "chkAcaoLogoff", 0, 0, nullptr, QT_TR_NOOP("Logoff")},
            {T::combo, "cmbAcaoLayout", 1, 1, "lblAcaoLayout", QT_TR_NOOP("Layout:")},
            {T::combo, "cmbAcaoMacro", 1, 3, "lblAcaoMacro", QT_TR_NOOP("Macro:"), {QT_TR_NOOP("Selecione...")}},
            {T::combo, "cmbAcaoDispararAudio", 2, 1, "lblAcaoDispararAudio", QT_TR_NOOP("Disparar audio:")}}}}},
        {"tabCameras", QT_TR_NOOP("Controle de cameras"), "fraCameras", true,
         {{nullptr, nullptr, 0, 0, 0,
           {{T::combo, "cmbAcaoControleImagem", 0, 1, "lblAcaoControleImagem", QT_TR_NOOP("Controle de imagem:"),
             {QT_TR_NOOP("Selecione..."), QT_TR_NOOP("Requisitar imagem e gravar"),
              QT_TR_NOOP("Requisitar imagem, gravar e enviar GPRS")}, 0, true, 2},
            {T::combo, "cmbAcaoCameras", 0, 3, nullptr, nullptr,
             {QT_TR_NOOP("Selecione..."), QT_TR_NOOP("Camera 1"), QT_TR_NOOP("Camera 2"), QT_TR_NOOP("Camera 3"),
              QT_TR_NOOP("Camera 4"), QT_TR_NOOP("Todas as cameras")}},
            {T::spin, "spnAcaoIntervaloImagens", 1, 1, "lblAcaIntervaloImagens", QT_TR_NOOP("Intervalo imagens (s):"), {}, 99},
            {T::spin, "spnAcaoQuantidadeImagens", 2, 1, "lblAcaoQuantidadeImagens", QT_TR_NOOP("Quantidade de imagens:"),
             {}, 99}}}}},
    };
    // The widgets take what they need from the tables during these loops, so the tables can go
    // when the method returns.
    for (const pagina& p : itens)
        montarPagina(tbwItens, p);
    for (const pagina& p : acoes)
        montarPagina(tbwAcoes, p);
}
