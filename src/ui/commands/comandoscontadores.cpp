// What a terminal counts and keeps: its time zone, hour meter and odometer, and its alarm
// state, reset with or without clearing the security profile.
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <algorithm>

#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "store/dadosveiculo.h"
#include "ui/commands/comandosgrade.h"
#include "ui/commands/dialogocomando.h"
#include "ui/commands/modelosequipamento.h"
#include "ui/commands/quadrocomando.h"
#include "ui/grid/tabelamonitor.h"

namespace {

constexpr uint64_t kDireitoFuso = 0x40;
constexpr uint64_t kDireitoHorimetro = 0x4000;
constexpr uint64_t kDireitoHodometro = 0x10000;
constexpr uint64_t kDireitoResetAlarme = 0x400000;
constexpr uint64_t kDireitoUndoAlarme = 0x800000;
constexpr int kHorimetroMaximo = 5256000;  // 87,600 hours in minutes

// Models whose odometer counts tenths of a kilometre.
bool odometroEmDecimos(int modelo)
{
    return modelosEquipamento::em({1, 8, 10, 13, 15, 18, 22, 24}, modelo);
}

// The odometer's digit places with the thousands and decimal separators of the language, as its
// label writes the largest value: "000.000,0" in Portuguese and Spanish, "000,000.0" in English.
QString mascaraOdometro(bool decimos)
{
    const QLocale idioma;
    const bool ingles = idioma.groupSeparator() == QLatin1Char(',') && idioma.decimalPoint() == QLatin1Char('.');
    const QChar milhar = ingles ? QLatin1Char(',') : QLatin1Char('.');
    const QChar decimal = ingles ? QLatin1Char('.') : QLatin1Char(',');
    return QStringLiteral("000") + milhar + QStringLiteral("000") + (decimos ? decimal + QStringLiteral("0") : QString());
}

// Wide enough for the whole mask, its frame and margins included.
int larguraMascara(const QLineEdit* campo, const QString& mascara)
{
    QStyleOptionFrame opcao;
    opcao.initFrom(campo);
    opcao.lineWidth = campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, campo);
    const QMargins m = campo->textMargins();
    const int texto = campo->fontMetrics().horizontalAdvance(mascara) + m.left() + m.right() + 2 * 2 + 1;
    return campo->style()->sizeFromContents(QStyle::CT_LineEdit, &opcao, QSize(texto, 20), campo).width();
}

}  // namespace

void comandosGrade::fusoHorario(tabelaMonitor& grade, cliConf* conf, bool tms3)
{
    const quadroComando q(grade, conf);
    if (!q.autorizado(kDireitoFuso))
        return;
    dialogoComando d(&grade, tms3 ? tabelaMonitor::tr("Ajuste Fuso Horário - TMS3") : tabelaMonitor::tr("Ajuste Fuso Horário"));
    d.setToolTip(tabelaMonitor::tr("Selecione o Fuso Horário desejado!"));
    auto* fusos = new QComboBox(&d);
    fusos->setObjectName(QStringLiteral("fuso"));
    for (int h = -12; h <= 12; ++h)
        fusos->addItem(h < 0 ? QStringLiteral("GMT%1").arg(h) : h == 0 ? QStringLiteral("GMT") : QStringLiteral("GMT+%1").arg(h));
    auto* linha = new QHBoxLayout(&d);
    linha->addWidget(d.novoRotulo(tabelaMonitor::tr("Fuso Horário:")));
    linha->addWidget(fusos);
    linha->addWidget(d.ok);
    linha->addWidget(d.cancelar);
    if (!d.executar() || !q.enviavel())
        return;
    const int32_t horas = fusos->currentIndex() - 12;
    if (tms3)
        emit grade.fusoHorarioTMS3(&grade, q.veioid(), horas);
    else
        emit grade.fusoHorarioTD50(&grade, q.veioid(), horas);
}

void comandosGrade::horimetro(tabelaMonitor& grade, cliConf* conf)
{
    const quadroComando q(grade, conf);
    if (!q.autorizado(kDireitoHorimetro))
        return;
    dialogoComando d(&grade, tabelaMonitor::tr("Ajuste do Horímetro"));
    d.setWindowIcon(QIcon(QStringLiteral(":/main/imagens/horimetro.png")));
    d.setToolTip(tabelaMonitor::tr("Selecione o valor do horí\xC2\xAD" "metro desejado!"));
    QSpinBox* caixa = d.novaCaixa(0, kHorimetroMaximo, 0);
    auto* coluna = new QVBoxLayout(&d);
    auto* linha = new QHBoxLayout;
    linha->addWidget(d.novoRotulo(tabelaMonitor::tr("Horímetro (minutos):")));
    linha->addWidget(caixa);
    coluna->addLayout(linha);
    coluna->addLayout(d.linhaBotoes());
    if (d.executar() && q.enviavel())
        emit grade.setHorimetro(&grade, q.veioid(), uint32_t(caixa->value()));
}

// The odometer as typed, dots and commas dropped. A masked field counts only when every digit
// place is filled (a blank place would shift the value by a power of ten); a bare field must be
// a whole number of at most 32 bits. Anything else is refused and the dialog stays open on it.
bool comandosGrade::lerOdometro(const QString& texto, const QString& mascara, uint32_t* valor)
{
    if (!mascara.isEmpty()) {
        // The field's text drops the blanks of unfilled places and keeps the separators.
        if (texto.size() != mascara.size())
            return false;
        for (int i = 0; i < texto.size(); ++i) {
            const QChar c = texto.at(i);
            const bool ok = mascara.at(i) == QLatin1Char('0') ? c >= QLatin1Char('0') && c <= QLatin1Char('9')
                                                              : c == mascara.at(i);
            if (!ok)
                return false;
        }
    }
    QString digitos = texto;
    digitos.remove(QLatin1Char('.')).remove(QLatin1Char(','));
    static const QRegularExpression kInteiro(QStringLiteral("^[0-9]{1,10}$"));
    if (!kInteiro.match(digitos).hasMatch())
        return false;
    const qulonglong lido = digitos.toULongLong();
    if (lido > 0xFFFFFFFFull)
        return false;
    *valor = uint32_t(lido);
    return true;
}

void comandosGrade::hodometro(tabelaMonitor& grade, cliConf* conf)
{
    const quadroComando q(grade, conf);
    if (!conf)
        return;
    if ((conf->perm_comandos & kDireitoHodometro) == 0) {
        conf->getApresentador().critico(nullptr, tabelaMonitor::tr("Restrição"),
                                        tabelaMonitor::tr("Permissão negada para determinar valor de Odômetro!"));
        return;
    }
    const int modelo = conf->getVeiculo(q.veioid()).getVeiEquipModelo();
    dialogoComando d(&grade, tabelaMonitor::tr("Ajuste do Odômetro"));
    d.setWindowIcon(QIcon(QStringLiteral(":/main/imagens/odometro.png")));
    d.setToolTip(tabelaMonitor::tr("Selecione o valor do odômetro desejado!"));
    auto* campo = new QLineEdit(&d);
    campo->setObjectName(QStringLiteral("valor"));
    QString rotulo;
    if (modelo == 0) {
        campo->setInputMask(mascaraOdometro(false));
        rotulo = tabelaMonitor::tr("Odômetro (Máx. 100.000 km):");
    } else if (odometroEmDecimos(modelo)) {
        const QString mascara = mascaraOdometro(true);
        const QString milhar = QRegularExpression::escape(mascara.at(3));
        const QString decimal = QRegularExpression::escape(mascara.at(7));
        campo->setInputMask(mascara);
        campo->setText(QStringLiteral("0000000"));
        campo->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\d{0,3}(%1\\d{0,3})*%2\\d").arg(milhar, decimal)), campo));
        campo->setCursorPosition(0);
        // Fixed, as wide as its mask needs in the window's font (never less than 70 px).
        campo->setFixedSize(std::max(70, larguraMascara(campo, mascara)), std::max(20, campo->minimumSizeHint().height()));
        rotulo = tabelaMonitor::tr("Odômetro (Máx. 999.999,9 km):");
    }
    const QString mascara = campo->inputMask().section(QLatin1Char(';'), 0, 0);
    uint32_t valor = 0;
    QObject::disconnect(d.ok, &QPushButton::clicked, &d, &QDialog::accept);
    QObject::connect(d.ok, &QPushButton::clicked, &d, [&] {
        if (lerOdometro(campo->text(), mascara, &valor))
            d.accept();
        else
            conf->getApresentador().informacao(&d, d.windowTitle(), tabelaMonitor::tr("Valor de odômetro inválido."));
    });
    auto* coluna = new QVBoxLayout(&d);
    auto* linha = new QHBoxLayout;
    if (!rotulo.isEmpty())
        linha->addWidget(d.novoRotulo(rotulo));
    linha->addWidget(campo);
    coluna->addLayout(linha);
    coluna->addLayout(d.linhaBotoes());
    if (d.executar() && q.enviavel())
        emit grade.setHodometro(&grade, q.veioid(), valor);
}

// The question names the vehicle's plate; the grid sets no window title, so it has none.
void comandosGrade::resetAlarme(tabelaMonitor& grade, cliConf* conf, bool limparPerfil)
{
    const quadroComando q(grade, conf);
    if (!q.autorizado(limparPerfil ? kDireitoResetAlarme : kDireitoUndoAlarme))
        return;
    const QString placa = conf->getVeiculo(q.veioid()).getVeiplaca();
    const QString pergunta =
        limparPerfil
            ? tabelaMonitor::tr("Deseja mesmo resetar o alarme limpando o perfil de segurança para o veí\xC2\xAD" "culo ")
            : tabelaMonitor::tr("Deseja mesmo resetar o alarme mantendo o perfil de segurança para o veí\xC2\xAD" "culo ");
    if (!q.perguntar(grade.windowTitle(), pergunta + placa + QStringLiteral("?")) || !q.enviavel())
        return;
    if (limparPerfil)
        emit grade.resetarEstadoAlarme(&grade, q.veioid());
    else
        emit grade.undoEstadoAlarme(&grade, q.veioid());
}
