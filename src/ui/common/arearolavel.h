#pragma once
// A scroll area that asks for its whole contents: the window opens as large as its form when
// the screen has room, and scrolls instead of growing past the screen when it has not.
#include <QScrollArea>

class areaRolavel : public QScrollArea
{
    Q_OBJECT
public:
    explicit areaRolavel(QWidget* pai = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // A page among others asks for its contents' height only while it is the page shown: the
    // window opens as tall as what it shows, and a taller page scrolls. Its width stays asked.
    void pedirAlturaSoMostrada(bool sim) { m_soMostrada = sim; updateGeometry(); }

    // Moves `pagina`'s layout, with every widget in it, into a scrolling area that becomes the
    // page's only child; the widgets keep their names and their places.
    static areaRolavel* envolver(QWidget* pagina);

private:
    bool m_soMostrada = false;
};
