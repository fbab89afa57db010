// The camera-image report's answer (an XML list of positions) and the detail of one position
// with its reference point.
#include <QDateTime>
#include <QDomDocument>

#include "base/relogioparede.h"
#include "core/cliconf.h"
#include "core/coordenadas.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "store/dadosatuador.h"
#include "store/dadospontoreferencia.h"
#include "ui/reports/frmrelatorioimagens.h"
#include "ui/reports/sinformacoesimagens.h"
#include "ui_frmrelatorioimagens.h"

namespace {

// The first element of that name under `pai`, its attribute read as text (empty when absent).
QString atributo(const QDomElement& pai, const QString& elemento, const QString& nome = QStringLiteral("val"))
{
    return pai.firstChildElement(elemento).attribute(nome);
}

QStringList valoresFilhos(const QDomElement& pai, const QString& elemento)
{
    // Takes the val of each child element, whatever its tag, in document order: children with 3
    // and 0 give "3", "0". A missing element gives an empty list.
    QStringList r;
    for (QDomElement e = pai.firstChildElement(elemento).firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        r << e.attribute(QStringLiteral("val"));
    return r;
}

}  // namespace

QString frmRelatorioImagens::traduz(int codigo) const
{
    return conf->getAtuador(uint16_t(codigo)).getAtudescricao();
}

void frmRelatorioImagens::adicionarLinha(const SInformacoesImagens* r)
{
    QTableWidget* t = ui->tblwArquivos;
    // The row goes at the end, so calling this in list order keeps row n equal to the list's item
    // n.
    const int linha = t->rowCount();
    t->insertRow(linha);
    t->setItem(linha, 0, new QTableWidgetItem(r->getData()));
    t->setItem(linha, 1, new QTableWidgetItem(QIcon(r->getImagemok() ? QStringLiteral(":/main/imagens/imgok.png")
                                                                       : QStringLiteral(":/main/imagens/imgnok.png")),
                                              QString()));
    // Codes that are zero or not numbers are left out: "12", "0", "7" give the descriptions of 12
    // and 7, each followed by "; ".
    QString sensores;
    for (const QString& e : r->getEntradas())
        if (e.toInt() > 0)
            sensores += traduz(e.toInt()) + QStringLiteral("; ");
    t->setItem(linha, 2, new QTableWidgetItem(sensores));
}

void frmRelatorioImagens::preencherTabela()
{
    // Draws listaFiltrada only; the caller sets it first and makes listaAtual equal to it before a
    // row is selected.
    ui->tblwArquivos->setRowCount(0);
    for (const SInformacoesImagens* r : listaFiltrada)
        adicionarLinha(r);
}

void frmRelatorioImagens::parser(const QString& texto)
{
    // Whatever comes before the first "<" is skipped. An answer without one returns here and
    // leaves the lists as they are.
    const int inicio = texto.indexOf(QLatin1Char('<'));
    if (inicio < 0) {
        SLOG(LOG_ES, "retorno vazio!");
        return;
    }
    QDomDocument doc;
    if (!doc.setContent(texto.mid(inicio), false)) {
        SLOG(LOG_ES, "Erro de parser no xml");
        // An empty document has no count, which reads as 0 below, so XML that cannot be parsed
        // ends in the notice of no records.
        doc = QDomDocument();
    }
    ui->tblwArquivos->setRowCount(0);
    const QDomElement raiz = doc.documentElement();
    // The count is in the root's first child element, whatever its name. It only decides whether
    // there is anything to read: the rows come from the "linha" elements.
    qtdeRegistros = raiz.firstChildElement().attribute(QStringLiteral("val")).toInt();
    if (qtdeRegistros == 0) {
        conf->getApresentador().informacao(this, tr("Resposta da busca"),
                                           tr("Não há registros no período pesquisado.\nTente novamente!"));
        // The search emptied listaAtual, so this drops the previous answer too, and
        // liberarSoltos() can then free its records.
        listaCompleta = listaAtual;
        return;
    }
    QDomElement l = raiz.firstChildElement(QStringLiteral("linha"));
    if (l.isNull()) {
        SLOG(LOG_ES, "Erro no comando XML");
        return;
    }
    for (; !l.isNull(); l = l.nextSiblingElement(QStringLiteral("linha"))) {
        const QDomElement ponto = l.firstChildElement(QStringLiteral("ponto_ref"));
        // From the service's order to the screen's; this text is also the key by which a picture
        // finds its record.
        const QString data = relogioParede::ler(atributo(l, QStringLiteral("data")), QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                                 .toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        // The order is a contract, as readers go by index: montarHtml() takes 0 to 4 (date,
        // ignition, speed, state, city), and textoReferencia() takes 6 and 7 (distance, angle). A
        // new value belongs at the end.
        const QStringList informacoes{data,
                                      atributo(l, QStringLiteral("ignicao")),
                                      atributo(l, QStringLiteral("velocidade")),
                                      atributo(l, QStringLiteral("uf")),
                                      atributo(l, QStringLiteral("cidade")),
                                      ponto.attribute(QStringLiteral("id")),
                                      ponto.attribute(QStringLiteral("distancia")),
                                      ponto.attribute(QStringLiteral("angulo"))};
        // The dialog is passed as the first argument because liberarSoltos() looks for the records
        // among its children. For imagemok only the value 1 counts as held.
        auto* r = new SInformacoesImagens(this, data, atributo(l, QStringLiteral("imagemref")).toUInt(),
                                          atributo(l, QStringLiteral("imagemok")).toInt() == 1,
                                          uint8_t(atributo(l, QStringLiteral("resolucao")).toUInt()),
                                          uint8_t(atributo(l, QStringLiteral("cameras")).toUInt()),
                                          valoresFilhos(l, QStringLiteral("entradas")),
                                          valoresFilhos(l, QStringLiteral("saidas")), informacoes);
        // List and table grow together, so that the row number finds the record in
        // tblwArquivos_clicked().
        listaAtual << r;
        adicionarLinha(r);
    }
    if (qtdeRegistros > 0) {
        // Only now, with listaAtual filled, can the first row be looked up. The button is enabled
        // after it, since the search had turned it off.
        selecionarPrimeira();
        ui->btnSalvarRecuperar->setEnabled(true);
        habilitarFiltros(true);
    }
    // A copy of the pointers, not of the records: a filter may later replace listaAtual while this
    // keeps the whole answer.
    listaCompleta = listaAtual;
}

// ---- detail

QString frmRelatorioImagens::textoReferencia(const SInformacoesImagens* r, const QString& nome) const
{
    const QStringList info = r->getInformacoes();
    // The angle is brought into 0 to 359 before the conversion to unsigned: -90 % 360 is -90, plus
    // 360 is 270, and 270 stays. A distance of 1530 is written as "1.53 km". Missing values count
    // as 0.
    const int graus = info.value(7).toInt();
    return QString::number(info.value(6).toInt() / 1000.0, 'f', 2) + QStringLiteral(" km ")
           + direcaoCardeal(uint32_t((graus % 360 + 360) % 360)) + QStringLiteral(" de ") + nome;
}

// The name always goes to the hub and the store; the detail is built only for the row still
// waiting for that very point.
void frmRelatorioImagens::getPontoReferenciaOk(uint16_t nrTicket, const QString& porenome)
{
    SLOG(LOG_ES, "getPontoReferenciaOk()");
    const stComando c = conf->getComando(nrTicket);
    if (c.solicitante != this)
        return;
    // The answer brings only the name; the point's id is read from the data of the request kept
    // under the ticket.
    const uint32_t id = c.dados.toUInt();
    // Once answered, the point may be asked for again should its name be missing later.
    pontosPedidos.remove(id);
    conf->insPontoReferencia(dadosPontoReferencia(id, 0, porenome, QString(), 0, 0, 0, 0, QString(), 0, QString(), 0));
    // A name already in the hub's map is kept.
    if (!conf->nomesPontosReferencia.contains(id))
        conf->nomesPontosReferencia.insert(id, porenome);
    // The list may have been emptied or replaced since the row was noted, so both the index and
    // the record's point are checked before the detail is written.
    if (linhaPendente >= listaAtual.size())
        return;
    const SInformacoesImagens* r = listaAtual.at(linhaPendente);
    if (r->getPontoReferencia() != id)
        return;
    montarHtml(r->getEntradas(), r->getSaidas(), r->getInformacoes(), textoReferencia(r, porenome));
}

// Each non-zero code (its low 8 bits) with its description and ";", after a blank.
QString frmRelatorioImagens::blocoDispositivos(const QStringList& codigos) const
{
    // No codes give no markup at all. Otherwise "3", "0" give a blank, the description of 3 and
    // ";", then a second blank for the zero; "259" counts as 3, since 259 - 256 = 3.
    if (codigos.isEmpty())
        return QString();
    QString r = QStringLiteral("<b>");
    for (const QString& c : codigos) {
        r += QLatin1Char(' ');
        const auto codigo = uint8_t(c.toUInt());
        if (codigo != 0)
            r += traduz(codigo) + QLatin1Char(';');
    }
    return r + QStringLiteral("</b>");
}

void frmRelatorioImagens::montarHtml(const QStringList& entradas, const QStringList& saidas,
                                     const QStringList& informacoes, const QString& textoReferencia)
{
    // Read again for each detail, so the equipment shown is what the hub holds now and not what it
    // held when the window was opened.
    veiculo = conf->getVeiculo(veioid);
    const dadosVeiculo& v = veiculo;
    // Joins the descriptions of the codes in use: 5, 0, 9 give those of 5 and 9, each followed by
    // " / ", the last one included.
    auto lista = [this](std::initializer_list<uint8_t> codigos) {
        QString r;
        for (uint8_t c : codigos)
            if (c != 0)
                r += traduz(c) + QStringLiteral(" / ");
        return r;
    };
    // Two coded accessories come first; the satellite unit and the cameras have no code to
    // translate, so a non-zero value adds a fixed word.
    QString acessorios = lista({v.getVeiserial0(), v.getVeiserial1()});
    if (v.getVeisatelital() != 0)
        acessorios += tr("Satelital") + QStringLiteral(" / ");
    if (v.getVeicameras() != 0)
        acessorios += tr("Cameras") + QStringLiteral(" / ");
    const QString sensores = lista({v.getVeisensor1(), v.getVeisensor2(), v.getVeisensor3(), v.getVeisensor4(),
                                    v.getVeisensor5(), v.getVeisensor6(), v.getVeisensor7(), v.getVeisensor8(),
                                    v.getVeisensor9(), v.getVeisensor10(), v.getVeisensor11(), v.getVeisensor12()});
    const QString atuadores = lista({v.getVeiatuador1(), v.getVeiatuador2(), v.getVeiatuador3(), v.getVeiatuador4(),
                                     v.getVeiatuador5(), v.getVeiatuador6()});
    const QString tabela = QStringLiteral("<table>  <tr> <td><b>") + tr("ACESSÓRIOS:") + QStringLiteral(" </b></td><td>")
                           + acessorios + QStringLiteral("</td></tr> <tr><td><b>") + tr("SENSORES:")
                           + QStringLiteral(" </b></td><td>") + sensores + QStringLiteral("</td></tr> <tr><td><b>")
                           + tr("ATUADORES") + QStringLiteral("</b></td><td>") + atuadores
                           + QStringLiteral("</td></tr> </table>");
    const QString s = QStringLiteral("</td> <td style='background:black; color:#ffffff'>");
    const QString celula = QStringLiteral("</td> <td>");
    // Headings (h) and values (val) are built side by side, one pair per column. A column added to
    // one and not to the other would shift the values under wrong headings.
    QString h = QStringLiteral("<table><tr><td style='background:black; color:#ffffff'>") + tr("Data Posição");
    // The separator after the date is already added here, so the sensors' block goes in without
    // one; each later value puts its own in front.
    QString val = informacoes.value(0) + celula;
    h += s + tr("Sensores Ativados");
    val += blocoDispositivos(entradas);
    h += s + tr("Atuadores Ativados");
    val += celula + blocoDispositivos(saidas);
    h += s + tr("Ignição");
    // An absent or non-numeric ignition value reads as 0 and shows as "NÃO".
    val += celula + (informacoes.value(1).toInt() != 0 ? tr("SIM") : tr("NÃO"));
    h += s + tr("Velocidade");
    val += celula + informacoes.value(2);
    h += s + tr("UF");
    val += celula + informacoes.value(3);
    h += s + tr("Cidade");
    val += celula + informacoes.value(4);
    h += s + tr("Ponto de Referencia");
    val += celula + textoReferencia;
    // The headings' string ends by opening the second row and its first cell, which the date at
    // the start of val fills; the order h + val below depends on it.
    h += QStringLiteral("</td></tr><tr><td> ");
    val += QStringLiteral("</td></tr>");
    ui->tedtInformacao->setHtml(tabela + h + val + QStringLiteral("</table>"));
}
