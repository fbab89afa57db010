/*
 * Ties each remembered setting to the object that holds it, through a table of groups and keys
 * with a default, a function that applies the value read and one that gives the value to save. The
 * constructor fills m_tabela once; ler and gravar then run the table against the settings file.
 * The functions hold plain pointers to windows, actions and cliConf, so these must still exist
 * whenever ler or gravar is called. m_layout and m_avisar are shared with those functions.
 * lerRegiaoIdioma and lerFeatureToggles open the file themselves and act on the cliConf they are
 * given.
 */
#include "ui/main/configuracoesprincipal.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QLayout>
#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <QTime>
#include <QTimeZone>
#include <memory>

#include "core/cliconf.h"
#include "core/faixasconfiguracao.h"
#include "base/sdebug.h"
#include "base/stidioma.h"
#include "platform/apresentador.h"
#include "platform/areatela.h"
#include "platform/configuracoes.h"
#include "platform/geometriatela.h"
#include "platform/protecaosenha.h"
#include "ui/admin/frmconfig.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/common/ajustadorjanelas.h"
#include "ui/main/frmlogin.h"
#include "ui/main/scheckcoluna.h"
#include "ui/main/tamanhosdocas.h"
#include "ui/map/smapa.h"

namespace {

const QSize kTamanhoPadrao(300, 200);

QSize tamanhoInicial(const QWidget* w, const QSize& padrao)
{
    // The screen has the last word: a default of 300x200 with a size hint of 420x180 gives
    // 420x200, cut further only where the free area is smaller.
    return padrao.expandedTo(w->sizeHint()).boundedTo(areaTela::disponivel(w).size());
}

// "size" restored and saved, "pos" only saved, as every remembered window keeps them. The
// default size is smaller than most forms: until the user sizes a window, it opens at least at
// the size its layout asks for instead of cramped.
void tamanhoEPosicao(grupoConfiguracao& g, QWidget* w, const QSize& padrao)
{
    // The functions capture the window and the default by value, because they run long after this
    // call has returned.
    g.chave(QStringLiteral("size"), padrao,
            [w, padrao](const QVariant& v) {
                // Clamped to the screen; an unusable value counts as missing.
                const QSize lido = tamanhoNaTela(v);
                const QSize t = lido.isValid() ? lido : padrao;
                // The default may itself be invalid, as for the settings dialog; with no stored
                // size either, the window is left as it is.
                if (!t.isValid())
                    return;
                // A stored size equal to the default counts as never chosen, because saving an
                // untouched window can write just that; it gets the layout's size instead.
                w->resize(t == padrao ? tamanhoInicial(w, t) : t);
                // Only a size that differs from the default is marked as the user's, which keeps
                // ajustadorJanelas from growing it to the layout's wish.
                if (t != padrao)
                    ajustadorJanelas::marcarTamanhoSalvo(w);
            },
            [w] { return QVariant(w->size()); });
    g.chave(QStringLiteral("pos"), QVariant(), {}, [w] { return QVariant(w->pos()); });
}

// A remembered size kept in the hub, restored through the same screen check.
template <typename G, typename A>
chaveConfiguracao tamanhoNoHub(const QSize& padrao, cliConf* c, G (cliConf::*get)() const, void (cliConf::*set)(A))
{
    // No window is resized here: the size goes into cliConf through the setter. An invalid default
    // is passed on as it is, so the hub then holds an invalid size.
    return {QStringLiteral("size"), padrao,
            [c, set, padrao](const QVariant& v) {
                const QSize t = tamanhoNaTela(v);
                (c->*set)(t.isValid() ? t : padrao);
            },
            [c, get] { return QVariant((c->*get)()); }};
}

// A number the range table bounds: a refused value gives the default and one line in the
// message log (and the debug log).
using avisador = std::function<void(const QString&)>;

std::function<void(const QVariant&)> limitado(const faixaConfiguracao& f, std::shared_ptr<avisador> avisar,
                                              std::function<void(qint64)> aplicar)
{
    // The range, the warner and the target are all captured by value, since the returned function
    // outlives this call.
    return [f, avisar = std::move(avisar), aplicar = std::move(aplicar)](const QVariant& v) {
        QString aviso;
        const qint64 n = faixasConfiguracao::valor(f, v, &aviso);
        // The warner inside the shared pointer may be empty, and calling an empty std::function
        // throws.
        if (!aviso.isEmpty() && *avisar)
            (*avisar)(aviso);
        // Runs for a refused value too, with the default that valor put in its place, so the
        // target does not keep a stale number.
        aplicar(n);
    };
}

std::function<void(const QVariant&)> limitado(const char* grupo, const char* chave, std::shared_ptr<avisador> avisar,
                                              std::function<void(qint64)> aplicar)
{
    // The range is looked up once, while the table is built, not at each read.
    return limitado(faixasConfiguracao::de(grupo, chave), std::move(avisar), std::move(aplicar));
}

// A checkable action's state.
chaveConfiguracao marcado(const QString& nome, bool padrao, QAction* acao)
{
    // setChecked emits toggled only when the state changes, so reading the same value again does
    // not set off the slots behind the action.
    return {nome, padrao, [acao](const QVariant& v) { acao->setChecked(v.toBool()); },
            [acao] { return QVariant(acao->isChecked()); }};
}

} // namespace

configuracoesPrincipal::configuracoesPrincipal(const alvosConfiguracoes& a)
    : m_conf(a.conf)
{
    // The file is read at start and again at each login: a value refused once is said once,
    // in the log and in the messages.
    m_avisar = std::make_shared<avisador>([avisar = a.avisar, ditos = std::make_shared<QSet<QString>>()](const QString& t) {
        // Repeats are recognised by the whole text, and the set lives as long as the function, so
        // through all the logins of one run.
        if (ditos->contains(t))
            return;
        ditos->insert(t);
        SLOG(LOG_ERRO, " %s", qPrintable(t));
        if (avisar)
            avisar(t);
    });
    // This key has no function to apply it: ler looks at it directly before anything else, and
    // here it is only saved from the dialog.
    m_tabela.grupo(QStringLiteral("config"))
        .chave(QStringLiteral("resetar"), false, {},
               [c = a.janConfig] { return QVariant(c->getResetarConfiguracoes()); });
    // m_avisar has to exist before these calls, because the bounded keys they add each take a copy
    // of the pointer.
    montarLayout(a);
    montarLogin(a);
    montarCliente(a);
    montarProxy(a);
    montarJanelas(a);
    // A group without keys, used only for the step that runs after reading.
    m_tabela.grupo(QStringLiteral("featureToggles")).depoisDeLer = [conf = a.conf] {
        lerFeatureToggles(*conf);
    };
    montarRegiaoIdioma(a);
}

void configuracoesPrincipal::ler(bool completa) const
{
    auto s = abrirConfiguracoes();
    s->beginGroup(QStringLiteral("config"));
    // The reset flag is read ahead of the table. While it is set no stored value is applied, so
    // windows and hub keep what they have; the file itself is not changed here.
    const bool resetar = s->value(QStringLiteral("resetar"), false).toBool();
    s->endGroup();
    if (resetar)
        return;
    m_tabela.ler(*s, completa);
}

bool configuracoesPrincipal::gravar() const
{
    auto s = abrirConfiguracoes();
    m_tabela.gravar(*s);
    // QSettings may hold its writes back; sync forces them out, so that status tells whether this
    // save reached the file.
    s->sync();
    if (s->status() == QSettings::NoError)
        return true;
    const QString arquivo = QDir::toNativeSeparators(s->fileName());
    SLOG(LOG_ERRO, " configurações não gravadas em %s (%d)", SL1(arquivo), static_cast<int>(s->status()));
    // Said once: the window saves again at every close of a dialog and at the end.
    if (!m_avisoGravacao && m_conf) {
        // Set only when the box is really shown: without a cliConf the failure goes to the log
        // alone and the flag stays clear.
        m_avisoGravacao = true;
        m_conf->getApresentador().aviso(
            nullptr, QCoreApplication::translate("frmMain", "Configurações"),
            QCoreApplication::translate("frmMain", "Não foi possível salvar as configurações em %1.").arg(arquivo));
    }
    return false;
}

void configuracoesPrincipal::montarLayout(const alvosConfiguracoes& a)
{
    QMainWindow* janela = a.janela;
    // m_layout is shared by the state functions below and by layoutAssentado. It holds the state
    // last saved and the one the window settled into afterwards.
    m_layout->janela = janela;
    grupoConfiguracao& principal = m_tabela.grupo(QStringLiteral("janMain"));
    principal.chave(QStringLiteral("state"), QByteArray(),
               [janela, layout = m_layout](const QVariant& v) {
                   // Restoring re-floats every dock and loads its title icons again (a third of
                   // the login's first turn): the layout already in place is left as it is. So
                   // is the one a logoff left, its bars' places follow their widths anyway.
                   const QByteArray estado = v.toByteArray();
                   // The version number 0 must be the same in saveState and restoreState: Qt
                   // refuses a state saved under another version.
                   const QByteArray atual = janela->saveState(0);
                   // Holds when layoutAssentado ran after the last save, the file still has that
                   // save and the window has not changed since. Example: A is saved, the logoff
                   // leaves the window in B and B is recorded; the next read finds A in the file
                   // and B on screen, and leaves B.
                   const bool doLogoff = !layout->assentado.isEmpty() && estado == layout->gravado
                                         && atual == layout->assentado;
                   if (estado.isEmpty() || estado == atual || doLogoff)
                       return;
                   // Once another state is restored the recorded one no longer describes the
                   // window, and a later comparison with it would mislead.
                   layout->assentado.clear();
                   janela->restoreState(estado, 0);
               },
               [janela, layout = m_layout] {
                   // A new save makes the earlier settled state obsolete; until layoutAssentado
                   // runs again, only the direct comparison with the current state can skip a
                   // restore.
                   layout->gravado = janela->saveState(0);
                   layout->assentado.clear();
                   return QVariant(layout->gravado);
               });
    // The dock sizes are optional: with no docas object the key is not added to the table.
    if (tamanhosDocas* docas = a.docas)
        // The state keeps a hidden dock at the size the others left it: its own goes beside.
        principal.chave(QStringLiteral("tamanhosDocas"), QVariant(), [docas](const QVariant& v) { docas->ler(v); },
                   [docas] { return docas->gravar(); });

    grupoConfiguracao& colunas = m_tabela.grupo(QStringLiteral("dockColunas"));
    tabelaMonitor* monitor = a.monitor;
    // A pointer to the list, not a copy: the check boxes are looked up at each read and save, so
    // the list may be filled after this constructor.
    const QList<sCheckColuna*>* checks = a.checkColunas;
    // The number of columns is taken now; columns added to the monitor later have no keys.
    for (int i = 0; i < monitor->columnCount(); ++i) {
        colunas.chave(QStringLiteral("col%1").arg(i), true,
                      [checks, i](const QVariant& v) {
                          // The list may be shorter than the table. A column without a check box
                          // ignores its stored value and is saved as visible.
                          if (i < checks->size())
                              checks->at(i)->setChecked(v.toBool());
                      },
                      [checks, i] { return QVariant(i < checks->size() ? checks->at(i)->isChecked() : true); });
        // A copy of the general range, narrowed for this column: with 12 columns, colpos3 accepts
        // at most 11 and falls back on 3, the column's own place.
        faixaConfiguracao lugar = faixasConfiguracao::de("dockColunas", "colpos");
        lugar.maximo = monitor->columnCount() - 1;
        lugar.padrao = i;
        colunas.chave(QStringLiteral("colpos%1").arg(i), i,
                      limitado(lugar, m_avisar, [monitor, i](qint64 v) { monitor->moverColuna(i, int(v)); }),
                      [monitor, i] { return QVariant(monitor->posicaoColuna(i)); });
    }
    QWidget* filtro = a.filtroColunas;
    colunas.chaves << marcado(QStringLiteral("menuFiltro"), true, a.actBarraFiltro)
                   << marcado(QStringLiteral("menuFiltroColunas"), false, a.actBarraFiltroColunas);
    // Saved through isHidden and not isVisible: isVisible is also false while the parent window is
    // not shown, and a save at that moment would store the bar as switched off.
    colunas.chave(QStringLiteral("filtroColunas"), true,
                  [filtro](const QVariant& v) { filtro->setVisible(v.toBool()); },
                  [filtro] { return QVariant(!filtro->isHidden()); });
    // Runs after the group's keys, so the filters are worked out once over all the columns instead
    // of once for each.
    colunas.depoisDeLer = a.processarFiltros;

    grupoConfiguracao& mapa = m_tabela.grupo(QStringLiteral("dockMapa"));
    mapa.chaves << marcado(QStringLiteral("direcoes"), false, a.mapa->actVisBotDirecao)
                << marcado(QStringLiteral("statusBar"), false, a.mapa->actVisStatusBar);
}

void configuracoesPrincipal::layoutAssentado() const
{
    QMainWindow* janela = m_layout->janela;
    // Without a save in this run there is nothing to pair the settled state with, and the state
    // function would not use it.
    if (!janela || m_layout->gravado.isEmpty())
        return;
    // Applies a pending layout at once; otherwise the state recorded below could hold sizes that
    // the next turn of the event loop changes.
    if (QLayout* l = janela->layout())
        l->activate();
    m_layout->assentado = janela->saveState(0);
}

void configuracoesPrincipal::montarLogin(const alvosConfiguracoes& a)
{
    grupoConfiguracao& g = m_tabela.grupo(QStringLiteral("janLogin"), true);
    frmLogin* login = a.janLogin;
    cliConf* conf = a.conf;
    // The size and position keys come first in the group; the login and user names follow.
    tamanhoEPosicao(g, login, kTamanhoPadrao);
    // Read into both the dialog and the hub, but saved from the dialog, so the file keeps what its
    // field shows. With no stored value the translated word itself fills the field. The user name
    // below works alike.
    g.chave(QStringLiteral("login"), QCoreApplication::translate("frmMain", "login"),
            [login, conf](const QVariant& v) {
                login->setLogin(v.toString());
                conf->setLogin(v.toString());
            },
            [login] { return QVariant(login->login()); });
    g.chave(QStringLiteral("usuario"), QCoreApplication::translate("frmMain", "usuario"),
            [login, conf](const QVariant& v) {
                login->setUsuario(v.toString());
                conf->setUsuario(v.toString());
            },
            [login] { return QVariant(login->usuario()); });
}

void configuracoesPrincipal::montarCliente(const alvosConfiguracoes& a)
{
    grupoConfiguracao& g = m_tabela.grupo(QStringLiteral("janConfig"), true);
    cliConf* c = a.conf;
    frmConfig* d = a.janConfig;
    tabelaMonitor* monitor = a.monitor;
    // Holds the port as the file gave it, shared by the port's read and save functions. It stays
    // invalid until the first read.
    auto salva = std::make_shared<QVariant>();
    // The invalid default means there is no size to impose: until one is stored, the dialog keeps
    // its own.
    tamanhoEPosicao(g, d, QSize());
    // Captures a copy of m_avisar and not this, so the functions made here do not depend on this
    // object's address. The numbers arrive as qint64 within the range table's limits; the
    // narrowing casts below rely on those limits fitting the target types.
    const auto faixa = [avisar = m_avisar](const char* chave, std::function<void(qint64)> aplicar) {
        return limitado("janConfig", chave, avisar, std::move(aplicar));
    };
    // A bounded number of this group: key, default, where it goes, where it is saved from.
    const auto numero = [faixa](const char* chave, const QVariant& padrao, std::function<void(qint64)> aplicar,
                                std::function<QVariant()> gravar) {
        // The same text names the key in the file and the entry in the range table, so the two
        // must be renamed together.
        return chaveConfiguracao{QLatin1String(chave), padrao, faixa(chave, std::move(aplicar)), std::move(gravar)};
    };
    g.chaves
        << chaveObjeto(QStringLiteral("servidor"), QStringLiteral("localhost"), c, &cliConf::getServidor, &cliConf::setServidor)
        // A port given on the command line is used for this run and not saved over the user's.
        << chaveConfiguracao{QStringLiteral("porta"), QStringLiteral("8515"),
                             faixa("porta",
                                   [c, salva](qint64 v) {
                                       *salva = QVariant(int(v));
                                       // Example: the file holds 8515 and the command line gives
                                       // 9000. The read keeps 8515 in salva and leaves the hub at
                                       // 9000; the save writes 8515 back.
                                       if (!c->portaFixada())
                                           c->setPorta(uint16_t(v));
                                   }),
                             [c, salva] {
                                 // With a fixed port but no earlier read, salva is still invalid
                                 // and the hub's port is saved instead.
                                 return c->portaFixada() && salva->isValid()
                                     ? QVariant(salva->toString().toUShort())
                                     : QVariant(static_cast<int>(c->getPorta()));
                             }}
        << numero("vlrPortaPadraoGoogle", QStringLiteral("0"), [c](qint64 v) { c->setVlrPortaPadraoGoogle(uint16_t(v)); },
                  leitura(c, &cliConf::getVlrPortaPadraoGoogle))
        << chaveDupla(QStringLiteral("estiloString"), QStringLiteral("WindowsXP"), c, &cliConf::setEstiloString,
                      d, &frmConfig::setEstilo, leitura(c, &cliConf::getEstiloString))
        << numero("corOcorrencia", QStringLiteral("16777152"), [c, d](qint64 v) {
                      // The hub and the dialog each keep a copy of the colour and both are set
                      // here; the dialog's is the one saved.
                      c->setCorOcorrencia(uint32_t(v));
                      d->setCorOcorrencia(uint32_t(v));
                  },
                  leitura(d, &frmConfig::getCorOcorrencia))
        // One default for the hub and the dialog's copy, so the first save keeps the colour
        // the grid shows rather than the dialog's own starting value.
        << numero("corSemSinal", QStringLiteral("11184895"), [c, d](qint64 v) {
                      c->setCorSemSinal(uint32_t(v));
                      d->setCorSemSinal(uint32_t(v));
                  },
                  leitura(d, &frmConfig::getCorSemSinal))
        << numero("tempoAnaliseSemSinal", QStringLiteral("30"), [c, d](qint64 v) {
                      // Unlike the colours above, this number is saved from the hub: a change made
                      // in the dialog reaches the file only once it has been passed on to cliConf.
                      c->setTempoAnaliseSemSinal(int32_t(v));
                      d->setTempoAnaliseSemSinal(int(v));
                  },
                  leitura(c, &cliConf::getTempoAnaliseSemSinal))
        << chaveObjeto(QStringLiteral("somAlerta"), QString(), c, &cliConf::getSomAlerta, &cliConf::setSomAlerta)
        << chaveObjeto(QStringLiteral("somAlertaHabilitado"), false, c, &cliConf::getSomAlertaHabilitado, &cliConf::setSomAlertaHabilitado)
        << chaveObjeto(QStringLiteral("somPanico"), QString(), c, &cliConf::getSomPanico, &cliConf::setSomPanico)
        << chaveObjeto(QStringLiteral("somPanicoHabilitado"), false, c, &cliConf::getSomPanicoHabilitado, &cliConf::setSomPanicoHabilitado)
        << chaveObjeto(QStringLiteral("somTextoLivre"), QString(), c, &cliConf::getSomTextoLivre, &cliConf::setSomTextoLivre)
        << chaveObjeto(QStringLiteral("somTextoLivreHabilitado"), false, c, &cliConf::getSomTextoLivreHabilitado, &cliConf::setSomTextoLivreHabilitado)
        << chaveObjeto(QStringLiteral("somMacro"), QString(), c, &cliConf::getSomMacro, &cliConf::setSomMacro)
        << chaveObjeto(QStringLiteral("somMacroHabilitado"), false, c, &cliConf::getSomMacroHabilitado, &cliConf::setSomMacroHabilitado)
        << chaveObjeto(QStringLiteral("ajustarColunas"), false, d, &frmConfig::getAjustarColunas, &frmConfig::setAjustarColunas)
        << chaveObjeto(QStringLiteral("ajustarLinhas"), false, d, &frmConfig::getAjustarLinhas, &frmConfig::setAjustarLinhas)
        << numero("tempoUpdateGoogle", QTime(), [d](qint64 v) { d->setTempoUpdateGoogle(QTime(0, 0).addSecs(int(v))); },
                  leitura(d, &frmConfig::getTempoUpdateGoogle))
        // Never restored: every start turns keep-alive on; the dialog's choice lasts one run.
        << chaveConfiguracao{QStringLiteral("keepAlive"), true, {}, [] { return QVariant(true); }}
        << chaveDupla(QStringLiteral("enviarLogConexao"), false, d, &frmConfig::setEnviarLogConexao,
                      c, &cliConf::setEnviarLogConexao, leitura(d, &frmConfig::getEnviarLogConexao))
        // An IPv4 address: the settings dialog edits it through an address mask.
        << chaveObjeto(QStringLiteral("mapaMapServerEnd"), QStringLiteral("127.0.0.1"), c, &cliConf::getMapaMapServerEnd, &cliConf::setMapaMapServerEnd)
        << chaveObjeto(QStringLiteral("mapaGeoportalEnd"), QStringLiteral("localhost"), c, &cliConf::getMapaGeoportalEnd, &cliConf::setMapaGeoportalEnd)
        << numero("tipoServidorMapa", QStringLiteral("0"), [c](qint64 v) { c->setTipoServidorMapa(int32_t(v)); },
                  leitura(c, &cliConf::getTipoServidorMapa))
        << numero("tipoPortaGoogle", QStringLiteral("0"), [c](qint64 v) { c->setTipoPortaGoogle(int32_t(v)); },
                  leitura(c, &cliConf::getTipoPortaGoogle))
        << numero("numOcorrencias", QStringLiteral("10"), [c, d](qint64 v) {
                      // Both copies are set, so the dialog opens with the number the hub works
                      // with; the hub's copy is the one saved.
                      c->setNumOcorrencias(int32_t(v));
                      d->setNumOcorrencias(int(v));
                  },
                  leitura(c, &cliConf::getNumOcorrencias))
        << numero("horasOcorrencias", QStringLiteral("6"), [c, d](qint64 v) {
                      c->setHorasOcorrencias(int32_t(v));
                      d->setHorasOcorrencias(int(v));
                  },
                  leitura(c, &cliConf::getHorasOcorrencias))
        << numero("ordemBuscaOcorrencia", 0, [c, d](qint64 v) {
                      // The hub holds this order as an unsigned number and the dialog as an int,
                      // hence the two casts of one bounded value.
                      c->setOrdemFiltro(uint32_t(v));
                      d->setOrdemBuscaOcorrencia(int(v));
                  },
                  [c] { return QVariant(c->getOrdemFiltro()); })
        << numero("lookAndFeel", 1, [c](qint64 v) { c->setLookAndFeel(uint16_t(v)); },
                  leitura(c, &cliConf::getLookAndFeel))
        << chaveObjeto(QStringLiteral("notificaLf"), true, c, &cliConf::getNotificaLf, &cliConf::setNotificaLf);
    // Runs after the group's keys, for what needs several of them at once or has no read function
    // of its own. The keepAlive key is such a case, and is turned on here in both the dialog and
    // the hub.
    g.depoisDeLer = [c, d, monitor] {
        d->setKeepAlive(true);
        c->setKeepAlive(true);
        // The two flags were read into the dialog only; the monitor takes them over here, at each
        // read.
        monitor->ajustarTamColunas(d->getAjustarColunas());
        monitor->ajustarTamLinhas(d->getAjustarLinhas());
        // The lookAndFeel key sets the hub alone. The dialog gets the value from there, so it
        // shows the number as already limited by the range table.
        d->setLookAndFeel(c->getLookAndFeel());
        d->configurarLookAndFeel(c->getLookAndFeel());
    };
}

void configuracoesPrincipal::montarProxy(const alvosConfiguracoes& a)
{
    // The proxy settings live only in the hub. abridorVideo::abrir copies them at each fetch, so a
    // value read again counts from the next video click.
    cliConf* c = a.conf;
    m_tabela.grupo(QStringLiteral("janProxy"), true).chaves
        << chaveObjeto(QStringLiteral("habilitado"), false, c, &cliConf::getProxyHabilitado, &cliConf::setProxyHabilitado)
        << chaveObjeto(QStringLiteral("host"), QString(), c, &cliConf::getProxyHost, &cliConf::setProxyHost)
        << chaveConfiguracao{QStringLiteral("porta"), QStringLiteral("0"),
                             limitado("janProxy", "porta", m_avisar, [c](qint64 v) { c->setProxyPorta(uint16_t(v)); }),
                             leitura(c, &cliConf::getProxyPorta)}
        << chaveObjeto(QStringLiteral("usuario"), QString(), c, &cliConf::getProxyUsuario, &cliConf::setProxyUsuario)
        // The password is kept only in its protected form.
        << chaveConfiguracao{QStringLiteral("senhaEnc"), QString(),
                             [c](const QVariant& v) { c->setProxySenha(descriptografarSenhaProxy(v.toString())); },
                             [c] { return QVariant(criptografarSenhaProxy(c->getProxySenha())); }};
}

// The names are both the groups in the settings file and the keys montarJanelas looks up in
// a.janelas; renaming one loses the size users have stored under it. The list is built at the
// first call and shared afterwards. QSize counts -1 as invalid and 0 as valid, so {-1, -1} means
// no default size, while the 0, 0 of execComando is not used at all.
const QList<configuracoesPrincipal::janelaLembrada>& configuracoesPrincipal::janelasLembradas()
{
    static const QList<janelaLembrada> lista = {
        {"janCadEvento", 300, 200}, {"janCadEventoMTC600", 300, 200}, {"janCadEventoRvs", 300, 200},
        {"janCadRota", 300, 200}, {"janCadArea", 300, 200}, {"janCadPontoReferencia", 300, 200},
        {"janRelatorioPosicoes", 640, 480}, {"janRelatorio", 640, 480},
        {"janCadLayoutTeclado", 300, 200}, {"janCadGrupo", 300, 200}, {"janSenha", 300, 200},
        {"janAssociarMotGrupos", 300, 200}, {"janCadLogin", 300, 200},
        {"janCadAcaoEmbarcada", 300, 200}, {"janCadLayoutMacro", 300, 200},
        {"janCancelarComando", 300, 200}, {"janCadLayoutAvl", 300, 200}, {"execComando", 0, 0},
        // Invalid by default: until the user sizes them, the report boxes open at their own size.
        {"janRelUltimosComandos", -1, -1}, {"janRelLoginOnline", -1, -1},
        {"janCadGrupoComando", 300, 200}, {"janCadMacroTd50", 300, 200},
        {"janCadTipoMacroTd50", 300, 200}, {"janCadGrupoFeriado", 640, 480},
        {"janRotinasAgendadas", 640, 480}, {"janRelatoriosTDgerados", 897, 352},
        {"janCadLayoutMacroTd50", 300, 200}, {"janCadAcaoEmbarcadaMTC600", 300, 200},
        {"janCadLayoutAcaoEmbarcadaMTC600", 300, 200}, {"janVeiculo", 300, 200},
        {"janCadGrupoAreasAvd", 300, 200}, {"janCadMotorista", 300, 200},
        {"janCadSequenciaMacroTd50", 300, 200}, {"janCadSequenciaPontos", 300, 200},
        {"janConfigurarIconeVeiculo", 300, 200},
    };
    return lista;
}

void configuracoesPrincipal::montarJanelas(const alvosConfiguracoes& a)
{
    cliConf* c = a.conf;
    // Four names are treated apart: three keep their size in cliConf instead of in a widget, and
    // execComando holds file names and no size. Each special name must also stand in the list, or
    // its branch is not reached.
    for (const janelaLembrada& j : janelasLembradas()) {
        const QString nome = QString::fromLatin1(j.grupo);
        const QSize padrao(j.largura, j.altura);
        if (nome == QLatin1String("janRelatorio")) {
            // This group has a maximised flag beside the size, both kept in cliConf.
            m_tabela.grupo(nome).chaves
                << tamanhoNoHub(padrao, c, &cliConf::getJanRelatorioSize, &cliConf::setJanRelatorioSize)
                << chaveObjeto(QStringLiteral("maximizado"), false, c, &cliConf::getJanRelatorioMaximizado, &cliConf::setJanRelatorioMaximizado);
        } else if (nome == QLatin1String("janRelUltimosComandos")) {
            m_tabela.grupo(nome).chaves
                << tamanhoNoHub(padrao, c, &cliConf::getTamJanRelUltimosComandos, &cliConf::setTamJanRelUltimosComandos);
        } else if (nome == QLatin1String("janRelLoginOnline")) {
            m_tabela.grupo(nome).chaves
                << tamanhoNoHub(padrao, c, &cliConf::getTamJanRelLoginOnline, &cliConf::setTamJanRelLoginOnline);
        } else if (nome == QLatin1String("execComando")) {
            montarArquivosRelatorio(a);
        } else if (QWidget* w = a.janelas.value(nome)) {
            // A listed name that has no window in a.janelas adds no keys, so it is neither read
            // nor saved through this table.
            tamanhoEPosicao(m_tabela.grupo(nome), w, padrao);
        }
    }
}

void configuracoesPrincipal::montarArquivosRelatorio(const alvosConfiguracoes& a)
{
    // The same group name as in the remembered windows, reached from there; its keys come from the
    // caller's list.
    grupoConfiguracao& g = m_tabela.grupo(QStringLiteral("execComando"));
    for (const alvosConfiguracoes::arquivo& arq : a.arquivosRelatorio) {
        // Both functions are copied out of arq, since the reference is gone after this turn of the
        // loop while the table keeps calling them.
        g.chave(arq.chave, QString(),
                [definir = arq.definir](const QVariant& v) { definir(v.toString()); },
                [obter = arq.obter] { return QVariant(obter()); });
    }
}

void configuracoesPrincipal::montarRegiaoIdioma(const alvosConfiguracoes& a)
{
    cliConf* c = a.conf;
    m_tabela.grupo(QStringLiteral("regiaoIdioma"))
        .chave(QStringLiteral("timeZone"), QTimeZone::systemTimeZoneId(),
               [c](const QVariant& v) {
                   // A zone already in the hub wins over the file. An id that QTimeZone does not
                   // know gives a zone with an empty id, so the next read tries again. The save
                   // takes the zone from configUsuario and not from the hub, so a zone the hub got
                   // elsewhere does not replace the user's.
                   if (c->getTimeZone().id().isEmpty())
                       c->setTimeZone(QTimeZone(v.toByteArray()));
               },
               [] { return QVariant(configUsuario::instancia().getTimeZone().toLatin1()); })
        .chave(QStringLiteral("idioma"), QString(),
               [c](const QVariant& v) { c->setIdioma(v.toString()); },
               [c] {
                   // The user's language as configured, also when a login read an older file's
                   // into the hub meanwhile.
                   const stIdioma i = configUsuario::instancia().getIdioma();
                   // The reverse of lerRegiaoIdioma: id 1 is saved as an empty text, which reads
                   // back as id 1. Otherwise the locale is saved, "en_US" for example, and the
                   // hub's language only when the locale is empty.
                   return QVariant(i.getId() == 1 ? QString() : !i.getLocale().isEmpty() ? i.getLocale() : c->getIdioma());
               });
}

// The file's language and zone are also this client's own configuration: what a login sets
// against the service's. A language kept from an earlier window of the run keeps its id.
void configuracoesPrincipal::lerRegiaoIdioma(cliConf& conf)
{
    auto s = abrirConfiguracoes();
    s->beginGroup(QStringLiteral("regiaoIdioma"));
    // The same rule as the table's timeZone key: only an empty zone is filled, so after this call
    // the table finds a zone in place and leaves it.
    if (conf.getTimeZone().id().isEmpty())
        conf.setTimeZone(QTimeZone(s->value(QStringLiteral("timeZone"), QTimeZone::systemTimeZoneId()).toByteArray()));
    configUsuario& propria = configUsuario::instancia();
    // Read without a default, unlike the hub's zone above: a missing key leaves an empty name
    // here, not the system's zone.
    propria.setTimeZone(QString::fromLatin1(s->value(QStringLiteral("timeZone")).toByteArray()));
    const QString idioma = s->value(QStringLiteral("idioma")).toString();
    // An empty language becomes id 1. A locale different from the current one is set with id 0,
    // and an equal one is left alone, because setting it again would lose its id.
    if (idioma.isEmpty())
        propria.setIdioma(stIdioma(1, QString(), QString()));
    else if (propria.getIdioma().getLocale() != idioma)
        propria.setIdioma(stIdioma(0, idioma, QString()));
    propria.setManterIdiomaServico(false);
    s->endGroup();
}

void configuracoesPrincipal::lerFeatureToggles(cliConf& conf)
{
    auto s = abrirConfiguracoes();
    s->beginGroup(QStringLiteral("featureToggles"));
    conf.fusoHorarioSistema.ativo = true;
    s->endGroup();
}
