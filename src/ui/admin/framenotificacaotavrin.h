#pragma once
// One tab of the notifications dialog: the pending notifications (mode 0), grouped by type
// under a row that counts them, with the buttons that conclude them; or the history (mode 1),
// searched by period and plate. Concluding only asks: a row leaves when the service's removal
// event comes.
#include <QFrame>
#include <QList>
#include <QString>
#include <cstdint>

#include "store/notificacaotavrin.h"

class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class cliConf;

class FrameNotificacaoTavrin : public QFrame
{
    Q_OBJECT
public:
    enum { kPendentes = 0, kHistorico = 1 };
    // Item data of a notification row, beside its id under Qt::UserRole.
    static constexpr int kPapelTipo = Qt::UserRole + 1;
    static constexpr int kPapelTitulo = Qt::UserRole + 2;

    // Fills the tab page `pagina`, which it follows in size.
    FrameNotificacaoTavrin(QWidget* pagina, cliConf* conf, int modo);

    QTreeWidget* arvore() const { return treeNotificacao; }
    int modo() const { return m_modo; }

    // The widgets of the mode; nullptr for the other mode's.
    QPushButton* btnConcluirTodos = nullptr;
    QPushButton* btnConcluir = nullptr;
    QDateTimeEdit* dtInicio = nullptr;
    QDateTimeEdit* dtFim = nullptr;
    QLineEdit* ledtPlaca = nullptr;
    QPushButton* btnPesquisar = nullptr;

    // The catalogue text of a type or title the service sends; others as received.
    static QString traduzir(const QString& recebido);

public slots:
    void insereNotificacaoTavrin(notificacaoTavrin notificacao);
    void insereNotificacoesTavrin(QList<notificacaoTavrin> notificacoes);
    // The row whose id is the record's negated id; false when there is none.
    bool removeNotificacaoTavrin(notificacaoTavrin notificacao);
    void clearNotificacoes();
    // History: the last 24 hours of the user's zone. It does not show the frame.
    void show();
    void concluirTodasNotificacoes();
    void concluirNotificao();
    void treeNotificacao_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void getNotificacaoTavrin();

signals:
    void getNotificacaoTavrin(QObject* solicitante, QString dtIni, QString dtFim, QString placa);
    void concluirNotificacoes(QObject* solicitante, uint32_t id);

private:
    void montarPendentes();
    void montarHistorico();
    void inserir(const notificacaoTavrin& n);
    QTreeWidgetItem* grupoDoTipo(int32_t tipo) const;
    void escreverTotal(QTreeWidgetItem* grupo) const;
    void ajustarColunas();
    // Each row of the group from the last to the first.
    void concluirGrupo(QTreeWidgetItem* grupo);
    QString textoServidor(const QDateTimeEdit* campo) const;

    cliConf* conf;
    int m_modo;
    QTreeWidget* treeNotificacao;
};
