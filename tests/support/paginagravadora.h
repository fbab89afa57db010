#pragma once
// A web page for tests without a display: records the addresses loaded and the scripts run;
// the test ends a load when it likes (concluir). Installed with usar(), removed with parar().
#include <QList>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include "platform/paginaweb.h"

class paginaGravadora : public paginaWeb
{
public:
    explicit paginaGravadora(QWidget* pai) : paginaWeb(pai), m_widget(new QWidget(pai)) { criadas() << this; }
    ~paginaGravadora() override { criadas().removeAll(this); }

    QWidget* widget() override { return m_widget; }
    void load(const QUrl& endereco) override { carregados << endereco; }
    void runJavaScript(const QString& script) override { scripts << script; }
    void concluir(bool ok) { emit loadFinished(ok); }

    QList<QUrl> carregados;
    QStringList scripts;

    static void usar()
    {
        paginaWeb::usarFabrica([](QWidget* pai) { return new paginaGravadora(pai); });
    }
    static void parar() { paginaWeb::usarFabrica(nullptr); }
    // The recorders alive, newest last.
    static QList<paginaGravadora*>& criadas()
    {
        static QList<paginaGravadora*> lista;
        return lista;
    }

private:
    QWidget* m_widget;
};
