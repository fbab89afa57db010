#pragma once
// A walk of the grid's function menu, found in the running program: a row of each terminal
// model the fleet has is right-clicked as the operator does (the right button pressed on the
// row, then the context-menu event), and the entries are read from the menu shown, submenus
// and all. An entry is chosen again from a menu opened anew, with the keyboard; its questions
// are answered "Sim", and a parameter dialog it opens is typed in and clicked through until it
// sends or closes. Every answer is held by the simulator: the test releases them.
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "simservidor.h"

class QMenu;
class QTimer;
class janelaSim;
class tabelaMonitor;

class passeioMenu
{
public:
    // What choosing an entry did: the requests on the main connection, the windows it opened
    // (a parameter dialog it sent from is not one), and the modal ones that opened and closed
    // meanwhile, by title, with where they were.
    struct efeito {
        QList<simQuadro> enviados;
        QList<QPointer<QWidget>> janelas;
        QStringList modais;
        QList<QRect> geometrias;
        QList<QSize> desejos;  // the size each one's contents asked for
        bool escolhida = false;  // the menu opened and the entry was found in it
    };

    explicit passeioMenu(janelaSim& j);
    ~passeioMenu();
    passeioMenu(const passeioMenu&) = delete;
    passeioMenu& operator=(const passeioMenu&) = delete;

    // Holds every answer from now on.
    void reter();
    // Windows of this class are the test's to look at and close: the walk leaves them up.
    void deixar(const char* classe) { m_deixadas << classe; }
    // The first vehicle of each terminal model on the grid, with its model.
    QList<QPair<uint32_t, int>> umPorModelo() const;
    // The entries of the vehicle's menu that are on, each as the texts of its submenus then its
    // own (mnemonics dropped).
    QList<QStringList> entradas(uint32_t veioid);
    // Chooses the entry in the vehicle's menu opened anew (answers held); `repetir` types what
    // the last choice typed, so that the same command is asked again.
    efeito escolher(uint32_t veioid, const QStringList& caminho, bool repetir = false);
    // Answers what is held, in order (the first refused with `recusa` when given), round after
    // round until nothing more is asked.
    void soltar(const QString& recusa = QString());
    // Closes what the walk opened since `antes` and lets what it waits on be answered.
    void fecharNovas(const QList<QPointer<QWidget>>& antes);
    // The windows on screen (not menus or boxes).
    static QList<QPointer<QWidget>> abertas();
    // What keeps a window from sitting sanely on the screen the program was given: off it, or
    // over the whole of it from its corner when its contents (`desejo`, its size hint) need far
    // less. Empty when it sits well.
    static QString malPosta(const QRect& geometria, const QSize& desejo);
    bool quieto();
    tabelaMonitor* grade() const;

    QStringList modais;         // the modal windows seen outside an entry's choice, by title
    QList<QRect> geometriasModais;
    QList<QSize> desejosModais;

private:
    // Right-clicks the vehicle's row and runs `f` on its menu, inside the menu's loop; false
    // when no menu opened.
    bool comMenu(uint32_t veioid, const std::function<void(QMenu*)>& f);
    void tratarModal();

    janelaSim& m_j;
    QTimer* m_modais;
    bool m_agindo = false;
    bool m_noDialogo = false;
    bool m_repetir = false;
    int m_nomes = 0;
    QList<const char*> m_deixadas;
};
