#pragma once
// The main window's persisted settings: every group and key with its default, bound to the
// session hub, the settings dialog's copies and the main window's widgets. readSettings and
// writeSettings of the main window are one call each into this table.
#include <memory>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

#include "core/tabelaconfiguracoes.h"

class QAction;
class QMainWindow;
class QWidget;
class cliConf;
class frmConfig;
class frmLogin;
class sCheckColuna;
class sMapa;
class tabelaMonitor;
class tamanhosDocas;

// What the settings restore and save besides the session hub.
struct alvosConfiguracoes {
    cliConf* conf = nullptr;
    QMainWindow* janela = nullptr;  // dock and tool-bar state
    tamanhosDocas* docas = nullptr;  // the docks' sizes, hidden ones too
    frmLogin* janLogin = nullptr;
    frmConfig* janConfig = nullptr;
    tabelaMonitor* monitor = nullptr;
    const QList<sCheckColuna*>* checkColunas = nullptr;
    QAction* actBarraFiltro = nullptr;
    QAction* actBarraFiltroColunas = nullptr;
    QWidget* filtroColunas = nullptr;  // the column-filter row
    std::function<void()> processarFiltros;
    sMapa* mapa = nullptr;
    // The last report file names the dispatcher keeps ("fileNamePdf", "fileNameCsv", "fileNameKml").
    struct arquivo {
        QString chave;
        std::function<QString()> obter;
        std::function<void(const QString&)> definir;
    };
    QList<arquivo> arquivosRelatorio;
    QHash<QString, QWidget*> janelas;  // remembered windows by settings group
    // Where a stored value the range table refused is told (the message log); empty: the
    // debug log alone.
    std::function<void(const QString&)> avisar;
};

class configuracoesPrincipal
{
public:
    explicit configuracoesPrincipal(const alvosConfiguracoes& alvos);

    // Restores the settings; completa adds the login, client and proxy groups (start-up only).
    // Nothing is restored when the last session asked for "resetar".
    void ler(bool completa) const;
    // Saves every group; false (said once to the user, with the file) when it cannot.
    bool gravar() const;

    // The saved time zone into the hub, only while the hub has none.
    static void lerRegiaoIdioma(cliConf& conf);
    // Switches the time-zone feature on.
    static void lerFeatureToggles(cliConf& conf);

    const tabelaConfiguracoes& tabela() const { return m_tabela; }

    // The window's layout once a logoff's own changes have settled (the summary counts back to
    // zero narrow their tool bar, and the bars after it move): the next login's read leaves it
    // as it is when the saved layout is still the one written just before them.
    void layoutAssentado() const;

    // Remembered windows in the order they are restored, with their default sizes.
    struct janelaLembrada { const char* grupo; int largura; int altura; };
    static const QList<janelaLembrada>& janelasLembradas();

private:
    void montarLayout(const alvosConfiguracoes& a);
    void montarLogin(const alvosConfiguracoes& a);
    void montarCliente(const alvosConfiguracoes& a);
    void montarProxy(const alvosConfiguracoes& a);
    void montarJanelas(const alvosConfiguracoes& a);
    void montarArquivosRelatorio(const alvosConfiguracoes& a);
    void montarRegiaoIdioma(const alvosConfiguracoes& a);

    struct estadoLayout {
        QMainWindow* janela = nullptr;
        QByteArray gravado;    // the layout last written
        QByteArray assentado;  // the window's own once the changes after that write settled
    };

    tabelaConfiguracoes m_tabela;
    cliConf* m_conf = nullptr;
    std::shared_ptr<std::function<void(const QString&)>> m_avisar;
    std::shared_ptr<estadoLayout> m_layout = std::make_shared<estadoLayout>();
    mutable bool m_avisoGravacao = false;
};
