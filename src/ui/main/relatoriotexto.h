#pragma once
// The small text reports the main window shows for the grid: a vehicle's notes, its messages,
// its operations, the logins online and the vehicles in panic test, each an HTML table in a
// modal window. Texts from the service are escaped before they enter the table.
#include <QCoreApplication>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class relatorioTexto
{
    Q_DECLARE_TR_FUNCTIONS(relatorioTexto)
public:
    // The number of rows is the size of the first list; a shorter list gives empty cells.
    static QString notas(const QStringList& notas, const QStringList& datas, const QStringList& logins);
    static QString mensagens(const QStringList& datas, const QStringList& mensagens, const QStringList& origens);
    static QString operacao(const QStringList& placas, const QStringList& loginIni, const QStringList& dataIni,
                            const QStringList& loginFim, const QStringList& dataFim, const QStringList& rotas);
    static QString loginOnline(const QStringList& logins, const QStringList& ipsLogin,
                               const QStringList& ipsConexao, const QStringList& datas);
    // Rows of eight texts: customer, plate, time, speed, ignition, state, town, street.
    static QString panicoTeste(const QList<QStringList>& linhas);

    static QString tituloLoginOnline();
    static QString tituloPanicoTeste();
};

// The modal window of one report: a read-only text and one button that closes it. The plain
// form has no parent and a "&Sair" button; the other a title, the window buttons and "&Fechar".
// A long report (thousands of rows) is laid out on a worker once the window has its width, and
// shown as it came: the viewer does not lay it out again on the window's thread.
class frmRelatorioTexto : public QDialog
{
    Q_OBJECT
public:
    frmRelatorioTexto(const QString& html);  // plain
    frmRelatorioTexto(QWidget* parent, const QString& titulo, const QString& html);
    ~frmRelatorioTexto() override;
    QString html() const;
    bool textoPronto() const { return m_pronto; }
    // The titled form: as wide as its table's columns want and as tall as its rows, the button
    // below; the window fitting keeps it within the screen. A long report asks for a screen's.
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void colocarTexto(const QString& html);
    void pedirDocumento();
    void chegou(class QTextDocument* documento);

    class visorDocumento* m_texto = nullptr;
    QString m_html;  // a long text, kept to lay it out again on a new width or font
    QString m_curto;  // a short one, kept to measure
    bool m_titulada = false;
    mutable QSize m_medida;  // the short text's own size, once measured
    bool m_pronto = true;  // its document is in
    bool m_aCaminho = false;  // a layout on the worker
};
