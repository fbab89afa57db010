#include "ui/alerts/frmcadeventomtc600.h"

#include <limits>

#include "core/cliconf.h"
#include "store/listacentral.h"
#include "ui/common/combomedido.h"
#include "ui/common/referenciaguardada.h"
#include "ui/alerts/sframeeventoitemavd.h"

namespace {
constexpr uint8_t kAvd = 2, kAvdEClassico = 3;
constexpr int kMensagensTD50 = 2;
constexpr uint16_t kListaTD50 = 153, kPontosAvd = 219, kAreas = 410;
}  // namespace

const politicaAlerta& frmCadEventoMTC600::politicaAvd()
{
    static const politicaAlerta p{
        "frmCadEventoMTC600",
        QT_TRANSLATE_NOOP("frmCadEventoMTC600", "Cadastro de Alertas - AVD"),
        kAvd,
        kAvd,
        "ESO<IcFrpMR2",  // see catalogoCondicao()
        "ESAyTi",
        politicaAlerta::todos::traduzido,
        {219, 220, 519, 520, 539, 541, 552, 554, 555, 623, 673, 674, 675, 680, 681, 1003},
        {219, 220, 517, 529, 536, 541},
        {{515, 120,
          QT_TRANSLATE_NOOP("frmCadEvento", "O valor mínimo é de 120 segundos (2 minutos) para a "
                                            "ação Tempo de Envio de Posições")},
         {528, 5,
          QT_TRANSLATE_NOOP("frmCadEvento", "O valor mínimo é de 5 minutos para ação Intervalo "
                                            "de Posições Satelital")}},
        0,
        0,
        QT_TRANSLATE_NOOP("frmCadEventoMTC600", "Veí­culos com o alerta:"),
        false,
        {},
        {},
        true,
        true,
        textoAlerta::gramatica::avd,
        true,
        510,
    };
    return p;
}

frmCadEventoMTC600::frmCadEventoMTC600(QWidget* parent, cliConf* conf)
    : frmCadEventoBase(parent, conf, politicaAvd())
{
}

sFrameEventoItemAbstract* frmCadEventoMTC600::criarLinha(QWidget* pai, int tipoLinha)
{
    return new sFrameEventoItemAvd(pai, conf, tipoLinha, 3);
}

// Letters F, p and 2 also take the classic bit. Points embarked on AVD terminals are offered
// from two on, messages from two on; each sensor of the multi-sensor codes 56 and 57 is an
// entry of its own, named after its number.
QList<QStringList> frmCadEventoMTC600::catalogoCondicao()
{
    QList<QStringList> itens;
    const auto ler = [&](char letra, uint8_t mascara) {
        itens += conf->getAtuadores(static_cast<uint8_t>(letra), mascara);
    };
    for (char letra : {'E', 'S', 'O', '<', 'I', 'c'})
        ler(letra, kAvd);
    ler('F', kAvdEClassico);
    // A list not loaded takes nothing out (see frmCadEventoBase::catalogoCondicao).
    m_areas = areasDoCatalogo();
    if (!m_areas->entradas.isEmpty() || !referenciaGuardada::carregada(conf, kAreas))
        ler('r', kAvd);
    // Two rows tell: the table may hold thousands.
    if (conf->getListaDepois(listaCentral::pontosEmbarcadosAvd, QLatin1String(""), std::numeric_limits<qint64>::min(), 2)
                .size() > 1
        || !referenciaGuardada::carregada(conf, kPontosAvd))
        ler('p', kAvdEClassico);
    if (conf->getMensagensTeclado(kMensagensTD50).size() > 1 || !referenciaGuardada::carregada(conf, kListaTD50))
        ler('M', kAvd);
    ler('R', kAvd);
    for (const QStringList& l : conf->getAtuadores('2', kAvdEClassico)) {
        const int codigo = l.value(0).toInt();
        if (codigo != 56 && codigo != 57) {
            itens << l;
            continue;
        }
        for (int sensor = 1; sensor <= 3; ++sensor) {
            QStringList s = l;
            s[1] = l.value(1) + QLatin1Char(' ') + QString::number(sensor);
            itens << s;
        }
    }
    return itens;
}

// Each refresh first empties the AVD links (and, after a save or a deletion, the AVD alerts):
// the answers bring them back. The embarked points come before the reference points after a
// save, after them when shown, and not at all after a deletion or an association.
void frmCadEventoMTC600::pedirListas(momento m)
{
    conf->remEvento_veiculoFamilia(kAvd);
    if (m == momento::salvar || m == momento::excluir)
        conf->remEventoTodos();
    // Catalogues the rows offer or name: the form does not fail for want of one.
    pedirCatalogo(referenciaGuardada::naoCarregada(kListaTD50), [this] { emit getMensagensTD50(conf); });
    pedirCatalogo(referenciaGuardada::naoCarregada(kAreas), [this] { emit getAreasMTC600(this); });
    pedirCatalogo(referenciaGuardada::naoCarregada(kPontosAvd), [this, m] {
        if (m == momento::salvar)
            emit getPontosReferenciaEmbarcadosAvd(this);
        emit getPontosReferenciaMTC600(this);
        if (m == momento::abrir)
            emit getPontosReferenciaEmbarcadosAvd(this);
    });
    pedirCatalogo(referenciaGuardada::naoCarregada(129),
                  [this] { emit getGrupoComandoMTC600(this, conf->getGrupoComandoUltimo()); });
    pedirCatalogo(referenciaGuardada::naoCarregada(175),
                  [this] { emit getLayoutAcaoEmbarcadaMTC600(this); });
    pedirEventos();
    pedirAssociacoes(m == momento::abrir);
}
