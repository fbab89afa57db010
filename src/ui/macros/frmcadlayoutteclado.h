/*
 * Declares the window that edits these layouts, built on janelaLayoutTerminal. Requests leave as
 * signals that carry the requesting object, and the Ok slots take the answers, each with its
 * ticket. A layout's texts travel as three separate lists, in the order messages, faults, preset
 * keys, both when details arrive and when a save is sent.
 */
#pragma once
// TD40 keyboard layouts: a name and 35 texts of up to 32 characters (15 messages, 15 faults
// and 5 preset keys, the last read-only), kept on the service and embarked on one vehicle at
// a time. The family has no unembark.
#include <QList>
#include <QStringList>
#include <cstdint>

#include "ui/macros/janelalayoutterminal.h"

class QLineEdit;
class QListWidgetItem;

class frmCadLayoutTeclado : public janelaLayoutTerminal
{
    Q_OBJECT
public:
    static constexpr int kMensagens = 15;
    static constexpr int kDefeitos = 15;
    static constexpr int kPreConfiguradas = 5;
    static constexpr int kTamTexto = 32;

    frmCadLayoutTeclado(QWidget* parent, cliConf* conf);
    ~frmCadLayoutTeclado() override;

public slots:
    // QWidget::show is not virtual, so a call through a QWidget pointer does not reach this one.
    void show();
    void limpar();
    void getLayoutTecladoOk(uint16_t ticket, const QList<uint32_t>& lateoids, const QStringList& latenomes);
    void getDetalhesLayoutTecladoOk(uint16_t ticket, const QString& latenome, const QStringList& lstlatemens,
                                    const QStringList& lstlatedef, const QStringList& lstlatepreconf);
    void atualizarLayoutTecladoOk(uint16_t ticket, uint32_t lateoid);

signals:
    void getLayoutTeclado(QObject* solicitante);
    void getDetalhesLayoutTeclado(QObject* solicitante, uint32_t lateoid);
    void atualizarLayoutTeclado(QObject* solicitante, uint32_t lateoid, const QString& latenome,
                                const QStringList& lstlatemens, const QStringList& lstlatedef,
                                const QStringList& lstlatepreconf);
    void excluirLayoutTeclado(QObject* solicitante, uint32_t lateoid);
    void embarcarLayoutTeclado(QObject* solicitante, uint32_t veioid, uint32_t lateoid);

private slots:
    void adicionar();
    void salvar();
    void excluir();
    // Qt passes a null current when the list is left with no current item.
    void layoutSelecionado(QListWidgetItem* current, QListWidgetItem* previous);
    void embarcar();

private:
    QWidget* montarEditor();
    static QStringList textos(const QList<QLineEdit*>& campos);
    static void preencher(const QList<QLineEdit*>& campos, const QStringList& textos);

    // These lists hold plain pointers: emptying or destroying them deletes no edit.
    QList<QLineEdit*> mensagens;
    QList<QLineEdit*> defeitos;
    QList<QLineEdit*> preConfiguradas;
};
