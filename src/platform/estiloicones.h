#pragma once
// The application's style with its standard icons kept: Qt's common style loads a dock's
// title-bar icons from their image files at every call (each paint of a dock title, each
// re-float), several milliseconds a time. Each installed style has its own store, so a style
// chosen later never gets the icons of the one before.
#include <QIcon>
#include <QList>
#include <QPalette>
#include <QProxyStyle>

class estiloIcones : public QProxyStyle
{
    Q_OBJECT
public:
    explicit estiloIcones(QStyle* base);  // takes base

    // Sets `base` (by its factory name) as the application's style, wrapped. False when no
    // such style exists (the style in use stays).
    static bool aplicar(const QString& nome);

    QIcon standardIcon(StandardPixmap icone, const QStyleOption* opcao = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    struct guardado {
        StandardPixmap icone;
        Qt::LayoutDirection direcao;
        QPalette paleta;
        QIcon figura;
    };
    mutable QList<guardado> m_icones;
};
