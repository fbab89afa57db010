#pragma once
// The path of one embeddable route drawn on the outside routing service's page: a token for
// the route, the drawing page in an embedded browser, and, when the window closes, whether a
// path is now associated with the route.
#include <QDialog>
#include <QString>
#include <QUrl>

#include "store/dadosrotas.h"

class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QVBoxLayout;
class paginaWeb;

class frmCadRotaEmbarcadaMapa : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kEsperaMs = 15000;
    // Tests without a display leave the page out; everything else happens the same.
    static bool usarNavegador;

    frmCadRotaEmbarcadaMapa(QWidget* parent, const DadosMapa& dados, int ambiente, class cliConf* conf);
    ~frmCadRotaEmbarcadaMapa() override;

    bool RetAssociaMapa() const { return m_associado; }
    QString language() const;
    QString token() const { return m_token; }
    QUrl enderecoPagina() const { return m_pagina; }
    // Not shown when the token could not be had.
    int exec() override;

public slots:
    void loadFinished(bool ok);
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Waits for the reply in a local loop, at most kEsperaMs; false on a time-out (aborted).
    bool esperar(QNetworkReply* reply);
    void pedirToken();
    void verificarRota();

    cliConf* conf;
    DadosMapa m_dados;
    int m_ambiente;
    QString m_token;
    QUrl m_pagina;
    bool m_associado = false;
    bool m_semToken = false;
    bool m_verificada = false;
    QNetworkAccessManager* m_rede;
    QLineEdit* lineEdit;
    QVBoxLayout* m_layout;
    paginaWeb* wvAreaMapa = nullptr;
};
