// The route-guide window's arrow road: an area of the current group, the arrow page's
// credentials (455), the area's arrows (452), the arrow editor, and the edited list (453).
#include <QListWidget>
#include <QLocale>
#include <QToolBox>
#include <QUrl>
#include <QUrlQuery>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "ui/common/pedidoregistro.h"
#include "ui/routeguide/frmitensanaliserotogramavelocidadearea.h"
#include "ui/routeguide/frmrotogramafalado.h"
#include "ui_frmrotogramafalado.h"

namespace {
int tipoArea(const QString& tipo)
{
    if (tipo == QLatin1String("AREA AVD"))
        return 1;
    if (tipo == QLatin1String("CIRCULAR"))
        return 2;
    return 0;
}
}  // namespace

void frmRotogramaFalado::on_btnVelocidadeAreaGrupo_clicked()
{
    if (pedidoRegistro::de(this, conf)->aguardando() || ui->tbGrupos->currentIndex() < 0 || grupoAtual() == 0)
        return;
    const auto* pagina = qobject_cast<QListWidget*>(ui->tbGrupos->currentWidget());
    const QListWidgetItem* item = pagina ? pagina->currentItem() : nullptr;
    if (!item) {
        conf->getApresentador().critico(this, windowTitle(), tr("Favor selecionar uma área com setas"));
        return;
    }
    const auto area = areasPorNome.constFind(item->text());
    if (area == areasPorNome.cend()) {
        conf->getApresentador().critico(this, windowTitle(), tr("O item selecionado é um ponto e não uma área!"));
        return;
    }
    // The area of the click, kept while its requests wait: no other goes out meanwhile.
    idAreaSetas = area->id;
    tipoAreaSetas = uint8_t(tipoArea(area->tipo));
    pedidoRegistro::de(this, conf)->pedir([this] { emit autenticacaoAreaSetas(this); });
}

// The values are percent-encoded, so none can add parameters; the key is left out of the log.
void frmRotogramaFalado::autenticacaoAreaSetasOk(uint16_t nrTicket, uint32_t login, QString chave, QString url)
{
    pedidoRegistro* pedido = pedidoRegistro::de(this, conf);
    if (!pedido->concluir(nrTicket))
        return;  // not the request waited for, or its window closed
    const auto codificado = [](const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
    QUrl endereco(url, QUrl::TolerantMode);
    QUrlQuery consulta(endereco);
    consulta.addQueryItem(QStringLiteral("nelvi"), QStringLiteral("true"));
    consulta.addQueryItem(QStringLiteral("locale"), codificado(QLocale::countryToString(QLocale::system().country())));
    consulta.addQueryItem(QStringLiteral("login"), QString::number(login));
    consulta.addQueryItem(QStringLiteral("key"), codificado(chave));
    consulta.addQueryItem(QStringLiteral("areaSeta"), QStringLiteral("true"));
    endereco.setQuery(consulta);
    urlSetas = endereco.toString(QUrl::FullyEncoded);
    consulta.removeAllQueryItems(QStringLiteral("key"));
    endereco.setQuery(consulta);
    SLOG(LOG_REDE, " Página das setas: %s", SL1(endereco.toString(QUrl::FullyEncoded)));
    // The area travels with the request: its answer opens the editor on it.
    pedido->pedir([this] { emit getAreaSetas(this, idAreaSetas, tipoAreaSetas); });
}

// The editor opens after the answer was read, so the connection goes on reading meanwhile.
void frmRotogramaFalado::getAreaSetasOK(uint16_t nrTicket, QList<areaSeta>& lista)
{
    pedidoRegistro* pedido = pedidoRegistro::de(this, conf);
    if (!pedido->aceita(nrTicket))
        return;
    const QVariantList area = conf->getComando(nrTicket).dados.toList();
    const uint32_t id = area.value(0).toUInt();
    const auto tipo = uint8_t(area.value(1).toUInt());
    if (lista.isEmpty()) {
        pedido->concluir(nrTicket);
        conf->getApresentador().critico(this, windowTitle(), tr("Erro zero setas"));
        return;
    }
    const QList<areaSeta> setas = lista;
    apresentadorAdiado::depoisDaLeitura(this, [this, setas, nrTicket, id, tipo] {
        if (pedidoRegistro::de(this, conf)->concluir(nrTicket))
            editarSetas(setas, id, tipo);
    });
}

void frmRotogramaFalado::editarSetas(QList<areaSeta> setas, uint32_t area, uint8_t tipo)
{
    frmItensAnaliseRotogramaVelocidadeArea editor(nullptr, conf);
    editor.setListaSetas(&setas);
    editor.setArea(area, tipo);
    editor.setEnderecoPagina(urlSetas);
    editor.setMensagens(&mensagensEntrada, &mensagensSaida);
    editor.carregarSetas();
    connect(this, &QDialog::rejected, &editor, &QDialog::reject);
    if (editor.exec() == QDialog::Accepted)
        emit inserirAtualizarSeta(this, area, tipo, setas);  // the save goes for the area asked
}
