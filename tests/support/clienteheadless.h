#pragma once
// The client core without windows: the session hub with its store, the dispatcher and the
// main and events connections, wired for a login the way the main window wires them. Header
// only, so the benchmarks use it as well.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <memory>

#include "core/cliconf.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"
#include "ui/common/retiradaconfirmada.h"
#include "esperas.h"

// Answers every box with its default button and keeps its text.
class apresentadorMudo : public apresentador
{
public:
    QMessageBox::StandardButton mensagem(QMessageBox::Icon, QWidget*, const QString& titulo,
                                         const QString& texto, QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton padrao) override
    {
        textos << titulo + QStringLiteral(": ") + texto;
        return padrao;
    }
    QString abrirArquivo(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
    QString salvarArquivo(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
    QString escolherPasta(QWidget*, const QString&, const QString&) override { return QString(); }
    bool escolher(QWidget*, const QString& titulo, const QString& texto, const QString&, const QString&) override
    {
        textos << titulo + QStringLiteral(": ") + texto;
        return true;
    }
    QColor escolherCor(QWidget*, const QColor&, const QString&) override { return QColor(); }
    QString pedirTexto(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
    QStringList textos;
};

class clienteHeadless
{
public:
    cliConf conf;
    apresentadorMudo* caixas;
    std::unique_ptr<QObject> raiz{new QObject};  // goes before the hub
    comandos* cmds;
    QTimer* keepAlive;
    tcpClient* principal;
    tcpClient* eventos;
    bool finalizado = false;
    bool falhou = false;
    QString recusa;

    explicit clienteHeadless(quint16 porta)
    {
        auto a = std::make_unique<apresentadorMudo>();
        caixas = a.get();
        conf.setApresentador(std::move(a));
        conf.iniciarBd();
        conf.setServidor(QStringLiteral("127.0.0.1"));
        conf.setPorta(porta);
        cmds = new comandos(raiz.get(), &conf);
        keepAlive = new QTimer(raiz.get());
        principal = new tcpClient(raiz.get(), &conf, cmds, tcpClient::principal, keepAlive);
        eventos = new tcpClient(raiz.get(), &conf, cmds, tcpClient::eventos, nullptr);
        QObject::connect(cmds, &comandos::iniciarSegundaConexao, raiz.get(), [this] {
            eventos->setServPorta(conf.getServidor(), conf.getPorta());
            if (eventos->conectar())
                eventos->login(conf.getUsuario(), conf.getLoginSessao(), conf.getSenha(), conf.getTimeZone());
            else
                falhou = finalizado = true;
        });
        QObject::connect(cmds, &comandos::getNotificacaoTavrinNaoConcluidas, principal,
                         &tcpClient::getNotificacaoTavrinNaoConcluidas);
        QObject::connect(&conf, &cliConf::sigGetTokenVideoOcorrencia, principal,
                         &tcpClient::getTokenVideoOcorrencia);
        // A delete's row leaves its list on the acceptance, as the main window hands it on.
        QObject::connect(cmds, &comandos::comandoAceito, raiz.get(), [this](uint16_t comando, uint16_t ticket) {
            retiradaConfirmada::aceito(&conf, comando, ticket);
        });
        QObject::connect(cmds, &comandos::comandoRecusado, raiz.get(),
                         [this](uint16_t comando, uint16_t ticket, const QString&) {
                             retiradaConfirmada::recusado(&conf, comando, ticket);
                         });
        QObject::connect(cmds, &comandos::getMensagensTD40Ok, &conf, &cliConf::getMensagensTD40Ok);
        QObject::connect(cmds, &comandos::getMensagensTMCDOk, &conf, &cliConf::getMensagensTMCDOk);
        QObject::connect(cmds, &comandos::getMotoristasOk, &conf, &cliConf::getMotoristasOk);
        QObject::connect(cmds, &comandos::loginFinalizado, raiz.get(), [this](bool erro) {
            finalizado = true;
            falhou = erro;
        });
        QObject::connect(cmds, &comandos::loginRecusado, raiz.get(), [this](const QString& m) {
            recusa = m;
            falhou = finalizado = true;
        });
    }

    // Connects, sends the login and runs the event loop until the events connection's login
    // answer finishes it (true) or it fails or times out (false).
    bool logar(const QString& usuario, const QString& senha, int ms = kEspera)
    {
        conf.setUsuario(usuario);
        conf.setLogin(usuario);
        conf.setSenha(senha);
        finalizado = falhou = false;
        principal->setServPorta(conf.getServidor(), conf.getPorta());
        if (!principal->conectar())
            return false;
        principal->login(usuario, usuario, senha, conf.getTimeZone());
        return esperar([this] { return finalizado; }, ms) && !falhou;
    }

    // Runs the event loop until `pronto()` holds or `ms` pass.
    template <class F>
    static bool esperar(F pronto, int ms = kEspera)
    {
        QElapsedTimer t;
        t.start();
        while (!pronto()) {
            if (t.elapsed() > ms)
                return false;
            QEventLoop laco;
            QTimer::singleShot(5, &laco, &QEventLoop::quit);
            laco.exec();
        }
        return true;
    }
};
