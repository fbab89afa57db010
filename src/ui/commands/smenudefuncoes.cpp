/*
 * Builds the context menu of one vehicle, shaped by its equipment model and class, and runs the
 * grid's slots from its entries. The constructor creates the actions from the command and device
 * tables, at the same index as their table row, and wires them; most are not yet in a menu. The
 * `addComando...` methods then place the entries the vehicle has, and `removerMenuAtuacaoVazio`
 * drops an unused submenu. An entry whose slot the grid lacks, or whose slot is still waiting, is
 * disabled and remembered in `semSlot`, so a later administrator rule cannot enable it again.
 */
#include "ui/commands/smenudefuncoes.h"

#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QMetaObject>
#include <QPointer>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "store/dadosveiculo.h"
#include "store/equipamentoveiculo.h"
#include "ui/common/acaooperador.h"
#include "ui/commands/entradasaguardando.h"
#include "ui/commands/modelosequipamento.h"

using modelosEquipamento::em;

namespace {

// The context must be the same text as in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing
// and the source text is shown.
QString textoMenu(const char* texto)
{
    return QCoreApplication::translate("sMenuDeFuncoes", texto);
}

// The same few dozen images serve every menu: each is loaded once.
QIcon icone(const QString& nome)
{
    static QHash<QString, QIcon> carregados;
    auto it = carregados.find(nome);
    if (it == carregados.end())
        it = carregados.insert(nome, QIcon(QStringLiteral(":/main/imagens/") + nome));
    return *it;
}

// The icon of a device pair: the code for switching on or inhibiting, its negative otherwise.
QString iconeDispositivo(const comandoDispositivo& c)
{
    // Id 5 gives "5.png" when `estado` is set and "-5.png" when it is not.
    const int numero = c.estado ? int(c.id) : -int(c.id);
    return QString::number(numero) + QStringLiteral(".png");
}

}  // namespace

// ---- kinds of menu

sMenuDeFuncoes::tipoMenu sMenuDeFuncoes::tipoDoMenu(uint8_t M, uint8_t C)
{
    // The order of the tests matters: model 0 with class 41 is already complete here and never
    // reaches the next test. Model 6 shows all the kinds: class 34 is complete, 41 has actuation
    // and inhibition, 177 only blocking, and 180 is reduced, since 180 counts only for models 19,
    // 23 and 25.
    if (em({1, 8, 10, 13, 15, 18, 22}, M) || (M == 0 && C != 24)
        || (em({6, 12, 14}, M) && C == 34))
        return tipoMenu::completo;
    if ((C == 41 || C == 47) && em({3, 6, 12, 14}, M))
        return tipoMenu::atuacaoInibicao;
    if ((em({6, 14}, M) && (C == 177 || C == 179))
        || (em({19, 23, 25}, M) && em({177, 179, 180}, C)))
        return tipoMenu::soBloqueio;
    return tipoMenu::reduzido;
}

bool sMenuDeFuncoes::temBloqueio(const dadosVeiculo& v)
{
    return v.getPorta_bloqueio() == 1 || v.getMpba() == 1;
}

bool sMenuDeFuncoes::temAtuacao(const dadosVeiculo& v)
{
    // One actuator id other than 0 is enough; with none, the blocking port or the `mpba` flag
    // still counts as actuation.
    for (uint8_t a : equipamentoVeiculo::atuadores(v))
        if (a != 0)
            return true;
    return temBloqueio(v);
}

// ---- construction

sMenuDeFuncoes::sMenuDeFuncoes(const QString& placa, QWidget* grade, cliConf* conf,
                               uint8_t veiEquipModelo, uint8_t veiEquipClasse, uint32_t veioid)
    : QMenu(placa, grade),
      conf(conf),
      nomeClasse(QStringLiteral("sMenuDeFuncoes")),
      veiEquipModelo(veiEquipModelo),
      veiEquipClasse(veiEquipClasse),
      veioid(veioid)
{
    acaoPlaca = new QAction(icone(QStringLiteral("veiculo_mapa.png")), placa, this);
    addAction(acaoPlaca);
    addSeparator();

    menuComandos = addMenu(textoMenu(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Comandos")));
    if (administrador())
        menuComandos->setEnabled(false);
    acaoPanicoTeste = new QAction(icone(QStringLiteral("panico_teste.png")),
                                  textoMenu(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Teste Pânico")),
                                  menuComandos);
    // For model 24 the action is created and wired all the same, but stays out of the menu.
    if (veiEquipModelo != 24)
        menuComandos->addAction(acaoPanicoTeste);

    const tipoMenu tipo = tipoDoMenu(veiEquipModelo, veiEquipClasse);
    temMenuAtuacao = tipo != tipoMenu::reduzido;
    if (temMenuAtuacao)
        menuAtuacao = menuComandos->addMenu(textoMenu(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Atuação")));
    if (tipo == tipoMenu::completo || tipo == tipoMenu::atuacaoInibicao)
        menuInibicao = menuComandos->addMenu(textoMenu(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Inibição")));

    menuRelatorios = addMenu(textoMenu(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Relatórios")));
    menuInformacoes = addMenu(textoMenu(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Informações")));

    // The lists get their full length first because the creating methods write by table index. A
    // device row this kind of menu does not create stays null, and `colocar` and `conectar` pass
    // over it.
    acoesComandos.fill(nullptr, int(tabelasComandos::acoes().size()));
    acoesDispositivos.fill(nullptr, int(tabelasComandos::dispositivos().size()));
    criarAcoesComandos();
    criarAcoesAtuadores();

    // This has to follow `criarAcoesComandos`, whose actions it places; the pause entries are put
    // in here for every vehicle, without an `addComandoOutros` call.
    menuPausaAutomatica = menuComandos->addMenu(textoMenu(QT_TRANSLATE_NOOP("sMenuDeFuncoes", "Pausa automática")));
    for (int i = 0; i < acoesComandos.size(); ++i)
        if (tabelasComandos::acoes()[size_t(i)].lugar == lugarMenu::pausa)
            menuPausaAutomatica->addAction(acoesComandos[i]);

    if (tipo == tipoMenu::completo || tipo == tipoMenu::atuacaoInibicao)
        criarAcoesInibicao();
    if (tipo == tipoMenu::completo)
        criarAcoesModoSeguro();

    if (administrador())
        criarAcoesRelatoriosModoConfiguracao();
    else
        criarAcoesRelatorios();
    // Wiring comes last, as it goes through the command, device and report lists and can only
    // reach actions that already exist.
    conectarAcoes();
}

sMenuDeFuncoes::~sMenuDeFuncoes()
{
    // The actions go while the menus still exist; a deleted QObject leaves its parent's child
    // list, so the base destructor does not delete it a second time.
    apagarAcoes();
    apagarAcoesRelatorio();
}

bool sMenuDeFuncoes::administrador() const
{
    return conf && conf->getLoginAdministrador();
}

void sMenuDeFuncoes::apagarAcoes()
{
    qDeleteAll(acoesComandos);
    acoesComandos.clear();
    qDeleteAll(acoesDispositivos);
    acoesDispositivos.clear();
    delete acaoPanicoTeste;
    acaoPanicoTeste = nullptr;
    delete acaoPlaca;
    acaoPlaca = nullptr;
}

void sMenuDeFuncoes::apagarAcoesRelatorio()
{
    qDeleteAll(acoesRelatorio);
    acoesRelatorio.clear();
}

void sMenuDeFuncoes::criarAcoesComandos()
{
    const auto acoes = tabelasComandos::acoes();
    for (size_t i = 0; i < acoes.size(); ++i) {
        const acaoComando& a = acoes[i];
        auto* acao = new QAction(textoMenu(a.texto), this);
        if (a.icone)
            acao->setIcon(icone(QString::fromLatin1(a.icone)));
        acoesComandos[int(i)] = acao;
    }
}

void sMenuDeFuncoes::criarAcoesDispositivos(familiaDispositivo familia)
{
    const auto linhas = tabelasComandos::dispositivos();
    for (size_t i = 0; i < linhas.size(); ++i) {
        const comandoDispositivo& c = linhas[i];
        if (c.familia != familia || !c.texto)
            continue;  // the all-sensors pair is a command action
        auto* acao = new QAction(textoMenu(c.texto), this);
        // Entries with id 1 get no icon.
        if (c.id > 1)
            acao->setIcon(icone(iconeDispositivo(c)));
        acoesDispositivos[int(i)] = acao;
    }
}

void sMenuDeFuncoes::criarAcoesAtuadores()
{
    criarAcoesDispositivos(familiaDispositivo::atuador);
}

void sMenuDeFuncoes::criarAcoesInibicao()
{
    criarAcoesDispositivos(familiaDispositivo::inibicao);
}

void sMenuDeFuncoes::criarAcoesModoSeguro()
{
    criarAcoesDispositivos(familiaDispositivo::modoSeguroSaida);
    criarAcoesDispositivos(familiaDispositivo::modoSeguroEntrada);
}

// ---- wiring

void sMenuDeFuncoes::conectarAcoes()
{
    const auto acoes = tabelasComandos::acoes();
    // Action and slot name are matched by index alone, so the lists must keep the order and length
    // of their tables.
    for (int i = 0; i < acoesComandos.size(); ++i)
        conectar(acoesComandos[i], acoes[size_t(i)].slot);
    const auto dispositivos = tabelasComandos::dispositivos();
    for (int i = 0; i < acoesDispositivos.size(); ++i)
        conectar(acoesDispositivos[i], dispositivos[size_t(i)].slot);  // those this kind made
    conectar(acaoPanicoTeste, "cmdPanicoTeste");
    // Report entries are handed to the grid's builder after the menu returns.
    const bool construtor =
        parentWidget()
        && parentWidget()->metaObject()->indexOfSlot("montarJanRelatorio(QAction*,uint32_t)") >= 0;
    // The report entries are not connected here; a grid without the builder slot just leaves them
    // greyed out.
    for (QAction* a : acoesRelatorio)
        a->setEnabled(construtor);
}

void sMenuDeFuncoes::conectar(QAction* acao, const char* slot)
{
    if (!acao)
        return;
    QObject* grade = parentWidget();
    // Qt looks slots up by full signature, so "cmdPanicoTeste" is searched as "cmdPanicoTeste()";
    // a slot that takes arguments would not be found.
    const QByteArray assinatura = QByteArray(slot) + "()";
    if (!grade || grade->metaObject()->indexOfSlot(assinatura.constData()) < 0
        || entradasAguardando::slotAguarda(slot, parentWidget())) {
        acao->setEnabled(false);
        semSlot.insert(acao);
        return;
    }
    // What the slot sends is for this entry and this vehicle: the boxes of the command name
    // both, and a request whose body names no vehicle is this one's.
    connect(acao, &QAction::triggered, grade, [grade, acao, metodo = QByteArray(slot), menu = QPointer<sMenuDeFuncoes>(this), v = veioid] {
        // The scope object must live until `invokeMethod` returns, because grid and menu share a
        // thread and the slot runs inside that call. The menu is held by a QPointer, which turns
        // null if it is destroyed, and the name is then empty.
        const acaoOperador::escopo escopo(grade, {v, menu ? menu->nomeDaEntrada(acao) : QString()});
        QMetaObject::invokeMethod(grade, metodo.constData());
    });
}

// The entry as the operator read it; a safe-mode entry (its texts are the outputs' and the
// sensors' own) with its menu's.
QString sMenuDeFuncoes::nomeDaEntrada(const QAction* acao) const
{
    const QString nome = acao->text().remove(QLatin1Char('&'));
    // The menu is found by where the action sits now, so a safe-mode entry not yet placed gets
    // only its own text. Entry "A" in a menu titled "&B" reads "B: A".
    for (QMenu* m : {menuModoSeguroAtuadores, menuModoSeguroSensores})
        if (m && m->actions().contains(const_cast<QAction*>(acao)))
            return m->title().remove(QLatin1Char('&')) + QStringLiteral(": ") + nome;
    return nome;
}

// ---- placing entries

void sMenuDeFuncoes::colocar(QAction* acao, lugarMenu lugar)
{
    QMenu* destino = nullptr;
    switch (lugar) {
    case lugarMenu::topo: destino = this; break;
    case lugarMenu::comandos: destino = menuComandos; break;
    case lugarMenu::relatorios: destino = menuRelatorios; break;
    case lugarMenu::informacoes: destino = menuInformacoes; break;
    case lugarMenu::atuacao: destino = menuAtuacao; break;
    case lugarMenu::inibicao: destino = menuInibicao; break;
    case lugarMenu::imagens: destino = menuImagens; break;
    case lugarMenu::pausa: destino = menuPausaAutomatica; break;
    case lugarMenu::modoSeguroAtuadores: destino = menuModoSeguroAtuadores; break;
    case lugarMenu::modoSeguroSensores: destino = menuModoSeguroSensores; break;
    case lugarMenu::nenhum: break;
    }
    // A submenu this kind of menu lacks is null, and the entry is then silently left out; callers
    // need not check the kind first.
    if (acao && destino)
        destino->addAction(acao);  // an action already there moves to the end
}

void sMenuDeFuncoes::aplicarRegra(QAction* acao, regraAdministrador regra)
{
    const bool admin = administrador();
    // Both enabling rules combine the login with this flag; setting the state from the login alone
    // would switch on an entry that has no slot to run.
    const bool ligada = !semSlot.contains(acao);
    switch (regra) {
    case regraAdministrador::nenhuma:
        break;
    case regraAdministrador::desabilitar:
        acao->setEnabled(!admin && ligada);
        break;
    case regraAdministrador::ocultar:
        acao->setVisible(!admin);
        break;
    case regraAdministrador::desabilitarEOcultar:
        acao->setEnabled(!admin && ligada);
        acao->setVisible(!admin);
        break;
    // This rule acts on the whole images submenu, not on the action it came with.
    case regraAdministrador::desabilitarImagens:
        if (menuImagens)
            menuImagens->setEnabled(!admin);
        break;
    }
}

void sMenuDeFuncoes::addComandoOutros(uint8_t tipo, uint8_t mpba)
{
    const auto acoes = tabelasComandos::acoes();
    bool achou = false;
    for (size_t i = 0; i < acoes.size(); ++i) {
        const acaoComando& a = acoes[i];
        // The loop goes on after a match because several rows may share a code. Code 0 matches
        // nothing and ends in the log line.
        if (a.codigo != tipo || tipo == 0)
            continue;
        // With `mpba` 1 the `seco` rows are skipped and the `progressivo` ones kept; any other
        // value does the reverse. Rows with another variant pass in both cases.
        if ((a.variante == varianteBloqueio::seco && mpba == 1)
            || (a.variante == varianteBloqueio::progressivo && mpba != 1))
            continue;
        achou = true;
        colocar(acoesComandos[int(i)], a.lugar);
        aplicarRegra(acoesComandos[int(i)], a.administrador);
    }
    if (!achou)
        SLOG(LOG_ES, "Comando não definido no menu de comandos. tipo = %d", tipo);
}

void sMenuDeFuncoes::addComandoAtuador(uint8_t atgoid)
{
    if (atgoid == 0)
        return;
    const auto linhas = tabelasComandos::dispositivos();
    for (size_t i = 0; i < linhas.size(); ++i) {
        const comandoDispositivo& c = linhas[i];
        // One call places both the actuation and the inhibition entries of the id; where the
        // inhibition actions were not created, their null places are ignored.
        if (c.id == atgoid
            && (c.familia == familiaDispositivo::atuador || c.familia == familiaDispositivo::inibicao))
            colocar(acoesDispositivos[int(i)], c.lugar);
    }
}

void sMenuDeFuncoes::addComandoModoSeguro(uint8_t atgoid)
{
    SLOG(LOG_ES, "addComandoModoSeguro(uint8_t atgoid)");
    const auto linhas = tabelasComandos::dispositivos();
    auto colocarPar = [&](familiaDispositivo familia, uint8_t id) {
        for (size_t i = 0; i < linhas.size(); ++i)
            if (linhas[i].familia == familia && linhas[i].id == id)
                colocar(acoesDispositivos[int(i)], linhas[i].lugar);
    };
    // The id 1 entries go in once, ahead of the first device's own. Without the flags each further
    // call would move them to the end of their menu, as `addAction` does with an action already
    // there.
    if (!todasSaidasAdicionadas) {
        colocarPar(familiaDispositivo::modoSeguroSaida, 1);
        todasSaidasAdicionadas = true;
    }
    if (!todasEntradasAdicionadas && !em({107, 108, 116, 117}, veiEquipClasse)) {
        colocarPar(familiaDispositivo::modoSeguroEntrada, 1);
        todasEntradasAdicionadas = true;
    }
    // Ids 0 and 1 have no entries of their own to add beyond the id 1 pairs handled above.
    if (atgoid <= 1)
        return;
    colocarPar(familiaDispositivo::modoSeguroSaida, atgoid);
    colocarPar(familiaDispositivo::modoSeguroEntrada, atgoid);
}

void sMenuDeFuncoes::removerMenuAtuacaoVazio(bool temAtuacao)
{
    if (!temMenuAtuacao || temAtuacao || !menuAtuacao)
        return;
    // Its actions belong to this menu and stay; only the submenu goes.
    delete menuAtuacao;
    // With the pointer null, `colocar` ignores later actuation entries and a second call returns
    // at once.
    menuAtuacao = nullptr;
}
