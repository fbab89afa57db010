#pragma once
// What the central lists of a map window share (areas, reference points, routes): a list on
// the left with its label, filter field and filter, a column of buttons on the right, "select
// all" including hidden items, a filter emptied when the window closes, the rights check of
// show() and the check that an answer is this window's own. Built in code; each list adds its
// buttons and requests. The list is read from the store in slices and its items made off the
// event loop, then put in place in one step: tens of thousands of rows never hold the loop.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "store/listacentral.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class QListWidgetItem;
class cliConf;
class carregadorLista;

class dialogoListaCentral : public QDialog
{
    Q_OBJECT
public:
    // Window-rights bits of the three lists.
    static constexpr uint64_t kDireitoPontos = 0x40, kDireitoAreas = 0x80, kDireitoRotas = 0x100;

    dialogoListaCentral(QWidget* parent, cliConf* conf, const QString& rotuloLista, bool selecaoMultipla,
                        Qt::WindowFlags flags = Qt::WindowFlags());

    QListWidget* lista() const { return m_lista; }
    QLineEdit* filtro() const { return m_filtro; }
    bool carregando() const;  // a read or its items still under way

signals:
    void carregada();  // the list's items are in place

public slots:
    void limpar();  // also drops a read under way (logoff)
    void edtFiltro_textChanged(const QString& texto);
    void janela_finished(int);
    void btnSelTodos_clicked();

protected:
    // A button appended to the right column, connected to `slot` of this window.
    QPushButton* novoBotao(const QString& texto, const char* icone, const char* slot);
    void fecharColunaBotoes();  // the stretch under the buttons
    // show(): false (and "Permissão negada!") without the right, or while an opening waits;
    // otherwise shown, loading until the list is in place.
    bool abrirComDireito(uint64_t direito);
    // Whether the answer of this ticket is this window's list to show (not one of an earlier
    // opening, nor of a closed window), logged as the lists log it.
    bool respostaPropria(uint16_t ticket, const char* slot);
    QList<uint32_t> idsSelecionados() const;  // in the order of selection
    // One item of a row of the store's list; runs on a worker for long lists, so it uses
    // only the row and what it holds.
    using fazerItem = std::function<QListWidgetItem*(const QStringList&)>;
    void lerDoArmazem(listaCentral lista, fazerItem fazer);
    // Reads the list again; a read under way starts over. The items shown stay until the new
    // ones replace them.
    void recarregar();

    cliConf* conf;

private:
    QListWidget* m_lista;
    QLineEdit* m_filtro;
    QVBoxLayout* m_botoes;
    carregadorLista* m_carregador = nullptr;
};
