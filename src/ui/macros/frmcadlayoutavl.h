#pragma once
// AVL text layouts: a name and 64 lines of up to 80 characters, trimmed both when saved and
// when loaded, kept on the service, embarked on a satellite AVL vehicle and removed from it.
#include <QList>
#include <QStringList>
#include <cstdint>

#include "ui/macros/janelalayoutterminal.h"

class QLineEdit;
class QListWidgetItem;

class frmCadLayoutAvl : public janelaLayoutTerminal
{
    Q_OBJECT
public:
    static constexpr int kLinhas = 64;
    static constexpr int kTamLinha = 80;

    frmCadLayoutAvl(QWidget* parent, cliConf* conf);
    ~frmCadLayoutAvl() override;

public slots:
    void show();
    void limpar();
    void insLayoutAvlOk(uint16_t ticketAtual, uint32_t oid);
    void getLayoutAvlOk(uint16_t ticketAtual, const QList<uint32_t>& oids, const QStringList& nomes,
                        const QStringList& logins);
    void getDetalheLayoutAvlOk(uint16_t ticketAtual, const QString& nome, const QStringList& lsttodas);

signals:
    void getLayoutAvl(QObject* solicitante);
    void getDetalheLayoutAvl(QObject* solicitante, uint32_t layavloid);
    void insLayoutAvl(QObject* solicitante, uint32_t layavloid, const QString& layavlnome,
                      const QStringList& lstlayavlmacros);
    void delLayoutAvl(QObject* solicitante, uint32_t layavloid);
    void embarcarLayoutAvl(QObject* solicitante, uint32_t veioid, uint32_t layavloid);
    void desembarcarLayoutAvl(QObject* solicitante, uint32_t veioid);

private slots:
    void adicionar();
    void salvar();
    void excluir();
    void itemSelecionado(QListWidgetItem* current, QListWidgetItem* previous);
    void embarcar();
    void desembarcar();

private:
    QWidget* montarLinhas(QWidget* pai);

    QList<QLineEdit*> linhas;
};
