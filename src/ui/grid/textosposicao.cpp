/*
 * Turns a stored vehicle position into the texts of its grid cells, as pairs of column and text.
 * One builder, montar, serves both the full set of columns and the partial set of a live write,
 * which skips formatted texts whose inputs equal those kept from the write before. Texts that
 * recur are made once and shared: the translated ones until the language changes, the numeric ones
 * in bounded tables. A free-text position, satellite value 2, turns many cells into dashes, so a
 * change into or out of that state rebuilds every column.
 */
#include "ui/grid/textosposicao.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/coordenadas.h"
#include "core/textodecimal.h"
#include "store/dadosveiculo_posicao.h"
#include "ui/grid/colunasmonitor.h"

namespace {

const QString SEM_VALOR = QStringLiteral("- -");
const QString NAO_DISPONIVEL = QStringLiteral("N/A");
const QString ERRO = QStringLiteral("ERROR");

// Translated once: every row shares the same few texts instead of a copy of each.
struct fixos {
    QString sim, nao, simLivre, km, kmAo, de;
};

std::unique_ptr<fixos>& cacheFixos()
{
    // An empty pointer means "not translated yet". Resetting it destroys the texts, so a reference
    // obtained from traduzidos() must not be kept across a language change.
    static std::unique_ptr<fixos> f;
    return f;
}

// The application hears of every translator installed or removed, also when no grid exists
// (the in-application restart deletes the window before it installs the next language).
class vigiaIdioma : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        // A filter on the application object sees the events of other objects too. Checking the
        // target drops the texts once per change instead of once for each widget that is told of
        // it.
        if (e->type() == QEvent::LanguageChange && alvo == QCoreApplication::instance())
            cacheFixos().reset();
        // False lets the event go on to its target; the filter only listens.
        return false;
    }
};

void vigiarIdioma()
{
    // The watcher is a child of the application and dies with it. The QPointer then becomes null,
    // so a later application object gets a watcher of its own.
    static QPointer<vigiaIdioma> vigia;
    QCoreApplication* app = QCoreApplication::instance();
    if (vigia || !app)
        return;
    vigia = new vigiaIdioma(app);
    app->installEventFilter(vigia);
}

const fixos& traduzidos()
{
    std::unique_ptr<fixos>& f = cacheFixos();
    // The watcher is installed before the first texts are made, so a language change after that
    // finds it listening.
    if (!f) {
        vigiarIdioma();
        f.reset(new fixos{QCoreApplication::translate("tabelaMonitor", "Sim"),
                          QCoreApplication::translate("tabelaMonitor", "Não"),
                          QCoreApplication::translate("tabelaMonitor", "Sim - TEXTOLIVRE"),
                          QCoreApplication::translate("tabelaMonitor", " km"),
                          QCoreApplication::translate("tabelaMonitor", " km ao "),
                          QCoreApplication::translate("tabelaMonitor", " de ")});
    }
    return *f;
}

const QString& simNao(bool b)
{
    return b ? traduzidos().sim : traduzidos().nao;
}

// "57 km/h": one shared text per speed.
const QString& velocidade(uint8_t kmh)
{
    // The index is a uint8_t, so 256 entries cover every possible speed. A null text marks a speed
    // not asked for yet.
    static QString textos[256];
    QString& t = textos[kmh];
    if (t.isNull())
        t = QString::number(kmh) + QStringLiteral(" km/h");
    return t;
}

// Texts of values that repeat across a fleet (street numbers, battery voltages, sensor
// readings) are made once and shared by the rows, up to a bound.
template <typename Chave>
class textosRepetidos
{
public:
    template <typename Fazer>
    const QString& texto(const Chave& chave, Fazer fazer)
    {
        // The reference returned points into the table and is good only until a later call clears
        // it, so the callers copy the text at once. The clearing comes before the insert, which
        // keeps the new entry in the table.
        auto it = m_textos.constFind(chave);
        if (it == m_textos.constEnd()) {
            if (m_textos.size() >= 4096)
                m_textos.clear();
            it = m_textos.insert(chave, fazer());
        }
        return it.value();
    }

private:
    QHash<Chave, QString> m_textos;
};

QString decimalRepetido(double v, int casas)
{
    static textosRepetidos<QPair<quint64, int>> textos;
    // The key is the bit pattern of the number, so lookup needs no floating-point comparison. The
    // number of decimals belongs to the key because one value can be shown with one decimal in one
    // column and two in another.
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    return textos.texto(qMakePair(bits, casas), [v, casas] { return textoDecimal(v, casas); });
}

QString numero(uint16_t n)
{
    static textosRepetidos<uint16_t> textos;
    return textos.texto(n, [n] { return QString::number(n); });
}

QString textoBateria(const QString& volts)
{
    static textosRepetidos<QString> textos;
    return textos.texto(volts, [&volts] { return volts + QStringLiteral(" V"); });
}

QString odometro(double km, bool textoLivre)
{
    // The cast drops the fraction, so anything below one kilometre counts as no reading: 0.9
    // becomes 0 and shows dashes, while 1.2 is formatted.
    if (static_cast<long long>(km) == 0 || textoLivre)
        return SEM_VALOR;
    return textoDecimal(km, 1) + traduzidos().km;
}

QString horimetro(uint32_t minutos)
{
    char t[32];
    // The remainder is taken off before dividing: 125 minutes give (125 - 5) / 60 = 2, hence "2 h
    // 5 m".
    const int n = std::snprintf(t, sizeof t, "%u h %u m", unsigned((minutos - minutos % 60) / 60),
                                unsigned(minutos % 60));
    return QString::fromLatin1(t, n);
}

QString temperatura(const QString& texto)
{
    const QString t = texto.trimmed();
    // Here -125 marks a missing reading and leaves the cell empty, whereas the digital sensors
    // show "N/A" for it.
    return t == QLatin1String("-125") ? QString() : t;
}

QString temperaturaDigital(double v)
{
    // The marker is tested before the range, since -125 lies below -40 and would otherwise come
    // out as "ERROR". The limits -40 and 200 themselves are accepted.
    if (v == -125)
        return NAO_DISPONIVEL;
    if (v < -40 || v > 200)
        return ERRO;
    return decimalRepetido(v, 2);
}

QString umidadeDigital(double v, int decimais)
{
    if (v == -125)
        return NAO_DISPONIVEL;
    // Zero is rejected but 100 is accepted, so 0 gives "ERROR" and 100 is formatted.
    if (v <= 0 || v > 100)
        return ERRO;
    return decimalRepetido(v, decimais);
}

const QString& satelite(uint8_t s)
{
    if (s == 0)
        return traduzidos().nao;
    return s == 2 ? traduzidos().simLivre : traduzidos().sim;
}

double digital(const dadosVeiculo_posicao& p, int i)
{
    // This order is shared with entradas::digitais and with the column table in montar: 0 to 2 are
    // temperatures, 3 to 5 humidities. Changing it in one place alone would put readings under the
    // wrong columns.
    switch (i) {
    case 0: return p.getTempDig1();
    case 1: return p.getTempDig2();
    case 2: return p.getTempDig3();
    case 3: return p.getUmidDig1();
    case 4: return p.getUmidDig2();
    default: return p.getUmidDig3();
    }
}

// Every column, or with `antes` only those whose inputs differ from it: the cheap texts
// (copies of the position's own or of fixed ones) always go, a plain compare sorts them out.
textosPosicao::lista montar(const dadosVeiculo_posicao& p, const QString& dataUsuario,
                            textosPosicao::origem o, const textosPosicao::entradas* antes)
{
    using namespace colunaMonitor;
    const bool livre = p.getVeipsatelite() == 2;
    const bool escrita = o == textosPosicao::origem::escrita;
    const textosPosicao::entradas vazia;
    // Without usable earlier inputs everything is built. A change of the free-text state also
    // counts, because it alters cells whose own inputs stayed the same, such as the speed turning
    // into dashes.
    const bool todas = !antes || !antes->valida || antes->livre != livre;
    const textosPosicao::entradas& a = todas ? vazia : *antes;
    const auto seLivre = [livre](const QString& t) { return livre ? SEM_VALOR : t; };
    const QString bateria = p.getVeipBateria2();
    const QString gps = p.getVeipGps2();
    // Only the write hides the analog temperatures of a free-text position; the refresh shows
    // them. That difference is why colunasAtualizacao has to supply these cells.
    const auto temper = [&](const QString& t) {
        return escrita && livre ? SEM_VALOR : temperatura(t);
    };
    // At most 29 pairs are appended, which fit the 32 places the list holds without heap
    // allocation.
    textosPosicao::lista c;
    const auto por = [&c](int coluna, const QString& t) { c.append(qMakePair(coluna, t)); };
    por(DataPosicao, dataUsuario);
    if (todas || a.velocidade != p.getVeipvelocidade())
        por(Velocidade, seLivre(velocidade(p.getVeipvelocidade())));
    por(Ignicao, seLivre(simNao(p.getVeipignicao() != 0)));
    por(Bloqueio, seLivre(simNao(p.getVeipbloqueio() != 0)));
    if (todas || a.bateria != bateria)
        por(Bateria, bateria == QLatin1String("n/d") || livre ? SEM_VALOR : textoBateria(bateria));
    if (todas || a.latitude != p.getVeiplatitude())
        por(Latitude, formatarLatitudeGms(p.getVeiplatitude()));
    if (todas || a.longitude != p.getVeiplongitude())
        por(Longitude, formatarLongitudeGms(p.getVeiplongitude()));
    por(Pais, p.getVeippais());
    por(Estado, p.getVeipestado());
    por(Municipio, p.getVeipmunicipio());
    por(Rua, p.getVeiprua());
    por(Bairro, p.getVeipbairro());
    if (todas || a.numero != p.getVeipnumero())
        por(Numero, numero(p.getVeipnumero()));
    por(Satelite, satelite(p.getVeipsatelite()));
    por(Memoria, seLivre(simNao(p.getVeipmemoria() != 0)));
    por(PontoEmbarcado, p.getVeipporenome());
    por(Gps, gps == QLatin1String("n/d") || livre ? SEM_VALOR : simNao(gps != QLatin1String("0")));
    // Text that is not a number converts to 0, which odometro shows as dashes. entradasDe converts
    // in the same way, so the comparison below is between like values.
    const double km = p.getVeiphodometro().toDouble();
    if (todas || a.odometro != km)
        por(Odometro, odometro(km, livre));
    if (todas || a.horimetro != p.getVeiphorimetro())
        por(Horimetro, seLivre(horimetro(p.getVeiphorimetro())));
    por(Rpm, seLivre(p.getVeiprpm()));
    por(Temper1, temper(p.getVeiptemperatura1()));
    por(Temper2, temper(p.getVeiptemperatura2()));
    por(Temper3, temper(p.getVeiptemperatura3()));
    const int digitais[6] = {TempDigital1, TempDigital2, TempDigital3,
                             UmidDigital1, UmidDigital2, UmidDigital3};
    for (int i = 0; i < 6; ++i) {
        const double v = digital(p, i);
        // The comparison is exact, so even a difference too small to show rebuilds the text, which
        // costs time but never leaves an old one.
        if (!todas && a.digitais[i] == v)
            continue;
        if (i < 3)
            por(digitais[i], temperaturaDigital(v));
        else
            por(digitais[i], umidadeDigital(v, i == 3 || escrita ? 1 : 2));
    }
    return c;
}

}  // namespace

textosPosicao::lista textosPosicao::colunas(const dadosVeiculo_posicao& p,
                                            const QString& dataUsuario, origem o)
{
    return montar(p, dataUsuario, o, nullptr);
}

textosPosicao::lista textosPosicao::colunasEscrita(const dadosVeiculo_posicao& p,
                                                   const QString& dataUsuario,
                                                   const entradas& antes)
{
    return montar(p, dataUsuario, origem::escrita, &antes);
}

textosPosicao::entradas textosPosicao::entradasDe(const dadosVeiculo_posicao& p)
{
    // The result keeps its default of not valid. Until the caller sets that flag, colunasEscrita
    // builds every column from it.
    entradas e;
    e.livre = p.getVeipsatelite() == 2;
    e.velocidade = p.getVeipvelocidade();
    e.numero = p.getVeipnumero();
    e.horimetro = p.getVeiphorimetro();
    e.latitude = p.getVeiplatitude();
    e.longitude = p.getVeiplongitude();
    e.odometro = p.getVeiphodometro().toDouble();
    for (int i = 0; i < 6; ++i)
        e.digitais[i] = digital(p, i);
    e.bateria = p.getVeipBateria2();
    // Temperatures are copied only for a free-text position, the one case in which
    // colunasAtualizacao reads them.
    if (e.livre) {
        e.temperaturas[0] = p.getVeiptemperatura1();
        e.temperaturas[1] = p.getVeiptemperatura2();
        e.temperaturas[2] = p.getVeiptemperatura3();
    }
    return e;
}

textosPosicao::lista textosPosicao::colunasAtualizacao(const entradas& e)
{
    using namespace colunaMonitor;
    lista c;
    // The write formats the second and third humidities with one decimal and the refresh with two.
    // The first has one in both, so it is absent here.
    c.append(qMakePair(int(UmidDigital2), umidadeDigital(e.digitais[4], 2)));
    c.append(qMakePair(int(UmidDigital3), umidadeDigital(e.digitais[5], 2)));
    if (e.livre) {
        c.append(qMakePair(int(Temper1), temperatura(e.temperaturas[0])));
        c.append(qMakePair(int(Temper2), temperatura(e.temperaturas[1])));
        c.append(qMakePair(int(Temper3), temperatura(e.temperaturas[2])));
    }
    return c;
}

void textosPosicao::esquecerTraducoes()
{
    cacheFixos().reset();
}

QString textosPosicao::pontoProximo(uint32_t distanciaMetros, uint16_t graus, const QString& nome)
{
    // Dividing by 1000.0 keeps the fraction: 1250 metres become 1.25. The translated pieces carry
    // their own spaces.
    return textoDecimal(distanciaMetros / 1000.0, 2) + traduzidos().kmAo
           + direcaoCardeal(graus) + traduzidos().de + nome;
}
