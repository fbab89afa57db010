/*
 * Fills a three-column table of absences, opens the editor on the selected one, and checks a
 * driver and period before a search goes on. preencher puts the row number in a cell's user data
 * and uses that number as the key of the caller's map; editarSelecionada follows it back to the
 * absence, so it needs the map of the last fill. Nothing is kept here between calls: the table and
 * the map belong to the caller. Messages go through the apresentador of the cliConf.
 */
#include "ui/drivingtime/tabelaausencias.h"

#include <QCoreApplication>
#include <QDate>
#include <QHeaderView>
#include <QTableWidget>

#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "ui/drivingtime/frmcadausencia.h"

namespace {
// The user data travels apart from the shown text, so a lookup never has to parse what the user
// reads. The cell is made read-only because changes go through the editor dialog.
QTableWidgetItem* celula(const QString& texto, const QVariant& dado)
{
    auto* item = new QTableWidgetItem(texto);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    item->setData(Qt::UserRole, dado);
    return item;
}
}  // namespace

QString tabelaAusencias::estiloCabecalho()
{
    return QStringLiteral("QHeaderView::section\n{\nbackground-color:rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);\n}");
}

void tabelaAusencias::preparar(QTableWidget* tabela)
{
    tabela->setColumnCount(3);
    tabela->setHorizontalHeaderLabels({QCoreApplication::translate("tabelaAusencias", "Ausência"), QCoreApplication::translate("tabelaAusencias", "Data Inicial"), QCoreApplication::translate("tabelaAusencias", "Data Final")});
    tabela->horizontalHeader()->setStyleSheet(estiloCabecalho());
    tabela->horizontalHeader()->setMinimumSectionSize(150);
    tabela->horizontalHeader()->setDefaultSectionSize(150);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With sorting on, a row could move while its cells are being set, and the stored row numbers
    // would stop matching the rows.
    tabela->setSortingEnabled(false);
}

void tabelaAusencias::preencher(QTableWidget* tabela, const QList<stAusencia>& ausencias,
                                QMap<int32_t, stAusencia>* linhas)
{
    tabela->clearContents();
    tabela->setRowCount(0);
    const QString formato = QStringLiteral("dd/MM/yyyy");
    for (int r = 0; r < ausencias.size(); ++r) {
        const stAusencia& a = ausencias.at(r);
        tabela->insertRow(r);
        tabela->setItem(r, 0, celula(a.justificativa, r));
        tabela->setItem(r, 1, celula(a.dtInicial.toString(formato), r));
        tabela->setItem(r, 2, celula(a.dtFinal.toString(formato), a.id));
        linhas->insert(r, a);
    }
}

int tabelaAusencias::editarSelecionada(QWidget* pai, cliConf* conf, QTableWidget* tabela,
                                       const QMap<int32_t, stAusencia>& linhas, int16_t modo, int32_t idMotorista)
{
    const QList<QTableWidgetItem*> selecionados = tabela->selectedItems();
    if (selecionados.isEmpty()) {
        conf->getApresentador().informacao(pai, modo == 2 ? QCoreApplication::translate("tabelaAusencias", "Editar Ausência") : QCoreApplication::translate("tabelaAusencias", "Excluir Ausencia"),
                                           QCoreApplication::translate("tabelaAusencias", "Favor selecione uma ausência"));
        return -1;
    }
    // The first selected cell supplies the row number that preencher stored, and a key missing
    // from the map gives a default stAusencia.
    const stAusencia a = linhas.value(selecionados.first()->data(Qt::UserRole).toInt());
    frmCadAusencia editor(pai, conf, a.id, a.justificativa, modo, idMotorista, a.dtInicial, a.dtFinal);
    return editor.exec();
}

bool periodoBusca::valido(cliConf* conf, bool temMotorista, QWidget* campoMotorista, const QDate& inicio,
                          const QDate& fim, bool inicioDepoisDoFim, QWidget* campoInicio)
{
    apresentador& caixas = conf->getApresentador();
    if (!temMotorista) {
        caixas.critico(nullptr, QCoreApplication::translate("tabelaAusencias", "Campo deve ser informado"), QCoreApplication::translate("tabelaAusencias", "Motorista deve ser informado!"));
        campoMotorista->setFocus();
        return false;
    }
    QString erro;
    // The length is measured once the order is known to be right. From 1 March to 1 April daysTo
    // gives 31 and passes; to 2 April it gives 32 and is refused.
    if (inicioDepoisDoFim)
        erro = QCoreApplication::translate("tabelaAusencias", "Data inicial maior que final!");
    else if (inicio.daysTo(fim) > 31)
        erro = QCoreApplication::translate("tabelaAusencias", "Intervalo deve ter no máximo 31 dias!");
    if (erro.isEmpty())
        return true;
    caixas.critico(nullptr, QCoreApplication::translate("tabelaAusencias", "Campo inválido"), erro);
    campoInicio->setFocus();
    return false;
}
