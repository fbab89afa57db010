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
    if (ui->tbGrupos->currentIndex() < 0 || grupoAtual() == 0)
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
    idAreaSetas = area->id;
    tipoAreaSetas = uint8_t(tipoArea(area->tipo));
    aguardandoSetas = esperaSetas::credenciais;
    emit autenticacaoAreaSetas(this);
}

// The values are percent-encoded, so none can add parameters; the key is left out of the log.
void frmRotogramaFalado::autenticacaoAreaSetasOk(uint16_t, uint32_t login, QString chave, QString url)
{
    if (aguardandoSetas != esperaSetas::credenciais)
        return;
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
    aguardandoSetas = esperaSetas::setas;
    emit getAreaSetas(this, idAreaSetas, tipoAreaSetas);
}

// The editor opens after the answer was read, so the connection goes on reading meanwhile.
void frmRotogramaFalado::getAreaSetasOK(QList<areaSeta>& lista)
{
    if (aguardandoSetas != esperaSetas::setas)
        return;
    aguardandoSetas = esperaSetas::nenhuma;
    if (lista.isEmpty()) {
        conf->getApresentador().critico(this, windowTitle(), tr("Erro zero setas"));
        return;
    }
    const QList<areaSeta> setas = lista;
    apresentadorAdiado::depoisDaLeitura(this, [this, setas] { editarSetas(setas); });
}

void frmRotogramaFalado::editarSetas(QList<areaSeta> setas)
{
    frmItensAnaliseRotogramaVelocidadeArea editor(nullptr, conf);
    editor.setListaSetas(&setas);
    editor.setArea(idAreaSetas, tipoAreaSetas);
    editor.setEnderecoPagina(urlSetas);
    editor.setMensagens(&mensagensEntrada, &mensagensSaida);
    editor.carregarSetas();
    connect(this, &QDialog::rejected, &editor, &QDialog::reject);
    if (editor.exec() == QDialog::Accepted)
        emit inserirAtualizarSeta(this, idAreaSetas, tipoAreaSetas, setas);
}
