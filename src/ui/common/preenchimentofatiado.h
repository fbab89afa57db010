#pragma once
// A window's list filled a few rows per turn of the event loop, as the grid fills: the first
// slice within iniciar(), the rest one slice per turn, each within the pass's budget
// (turnoLaco), so thousands of rows never hold the loop in one go. While it fills it counts as
// a load (cargaFatiada) and the controls that need the whole list stay off; once the last row
// is in they come back and `fim` runs. Hiding the window it fills drops the rest: no row comes
// after a close. A new iniciar() drops the fill under way.
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

class preenchimentoFatiado : public QObject
{
    Q_OBJECT
public:
    using passo = std::function<void(int)>;

    // `janela`: the window whose hiding ends the fill (unless `paraAoFechar` is false: work
    // that goes on once it is closed, such as emptying it); it also owns the helper.
    explicit preenchimentoFatiado(QWidget* janela, bool paraAoFechar = true);
    ~preenchimentoFatiado() override;

    // Runs fazer(0) ... fazer(total - 1) in that order; `dependentes` are off until the last.
    void iniciar(int total, passo fazer, std::function<void()> fim = {}, const QList<QWidget*>& dependentes = {});
    // Drops the rows not made yet: no `fim`, the controls back as they were.
    void cancelar();
    bool emCurso() const { return m_emCurso; }
    int feitos() const { return m_feito; }

    // Tests: `n` rows a slice, whatever the time budget (0: only the time budget decides).
    static void limitarPorFatia(int n);
    // Benchmarks' baseline: the whole fill within iniciar(), as a plain loop does it.
    static void deUmaVez(bool sim);

signals:
    void concluido();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void fatia();
    void soltar();

    QWidget* janela;
    passo m_fazer;
    std::function<void()> m_fim;
    int m_total = 0;
    int m_feito = 0;
    bool m_emCurso = false;
    quint64 m_geracao = 0;  // a slice already due counts only for the fill that set it
    QList<QPointer<QWidget>> desligados;
};
