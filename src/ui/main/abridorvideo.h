#pragma once
// Opens occurrence videos for one window: the video service's viewer page for a video id,
// fetched with the session's bearer token, saved in the temporary folder
// ("nelvi_video_<uuid>.html", mode 0600) and shown by a browser as an application window with
// a throw-away profile ("<prefix><uuid>", mode 0700, removed with this object). The grid uses
// the prefix "tm_browser_", the vehicle window's occurrence panel "sfe_browser_".
//
// Token: while the session's token is missing or expired a click asks the service for one
// (cliConf::sigGetTokenVideoOcorrencia, this object as requester) and is replayed when it
// arrives (cliConf::sigVideoTokenAtualizado); clicks meanwhile only replace the pending video.
// The wait ends with a warning when the token that comes is still unusable, when the service
// refuses the request (cliConf::sigTokenVideoRecusado) or after esperaTokenMs (30 s).
//
// The page is fetched on a thread of its own (one GET per click) and handled back here, so the
// event loop goes on while the video service answers; `concluido` tells how it ended. The
// desktop's default browser is asked once a run, off the event loop, while the first page
// comes; the browsers are started without waiting on them, and one that ends with an error
// (as the desktop's handler that finds no browser) has not shown the page: that is said.
//
// Every failure is one warning box "Erro ao obter ultimo video de ocorrencia.\nDetalhes: ..."
// over the window. The outside world is reached through WinHttpHelper::get (setGet replaces
// it) and cliConf::getAreaTrabalho() for the browser and the desktop's handler. The token is
// never logged: the log gets the address, the header names and the token's length.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/winhttphelper.h"

class limiteEspera;
class QWidget;
class cliConf;

class abridorVideo : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kPerfilGrade = "tm_browser_";
    static constexpr const char* kPerfilPainel = "sfe_browser_";

    // `janela` parents the boxes and this object; `prefixoPerfil` names the profile folders.
    abridorVideo(QWidget* janela, cliConf* conf, const QString& prefixoPerfil);
    ~abridorVideo() override;  // removes the profile folders of the browsers it started

    using funcaoGet = std::function<bool(const QString&, const WinHttpHelper::Cabecalhos&,
                                         QByteArray*, QString*, int*,
                                         const WinHttpHelper::ProxyConfig*)>;
    void setGet(funcaoGet get) { m_get = std::move(get); }
    void setEsperaTokenMs(int ms);

    bool aguardandoToken() const { return m_aguardando; }
    QString referenciaPendente() const { return m_pendente; }
    QStringList perfis() const { return m_perfis; }  // in launch order
    int buscasEmCurso() const { return m_buscas; }

    // The browser switches after the profile folder, for the page's local-file address.
    static QStringList argumentosNavegador(const QString& pagina);
    // Browser programs to try for the desktop's default browser entry, in order.
    static QStringList candidatosNavegador(const QString& navegadorPadrao);

public slots:
    // A reference is "videoevento://<id>" (any letter case) or the bare id. True when the
    // page's fetch has started; `concluido` follows.
    bool abrir(const QString& referencia);
    void limpar();  // the session ended: forgets the pending video and the wait

signals:
    // A fetch ended: true when the page was saved and a browser started with it, or it was
    // handed to the desktop's handler; a later failure of either is still warned of.
    void concluido(bool aberto);

private slots:
    void tokenAtualizado();
    void tokenRecusado(const QString& texto);
    void esperaEsgotada();

private:
    QStringList problemasToken() const;
    void buscar(const QString& url, const WinHttpHelper::Cabecalhos& cabecalhos,
                const WinHttpHelper::ProxyConfig& proxy);
    bool paginaRecebida(bool ok, const QByteArray& corpo, QString erro);
    void tentarNavegador(const QString& arquivo, QStringList programas);
    void naoAbriu(const QString& arquivo, const QString& detalhe);
    QString salvarPagina(const QByteArray& corpo, QString* erro) const;
    void encerrarEspera();
    void avisar(const QString& detalhe);

    QWidget* m_janela;
    cliConf* m_conf;
    QString m_prefixo;
    funcaoGet m_get;
    limiteEspera* m_esperaToken;
    QString m_pendente;
    bool m_aguardando = false;
    QStringList m_perfis;
    int m_buscas = 0;
};
