// Routes imported from KML files (Google My Maps exports): the first line string of a file
// onto the map, or every folder of a file as one route inserted on the service.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QXmlStreamReader>
#include <cmath>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "base/trabalhoparalelo.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"
#include "platform/arquivoescolhido.h"
#include "platform/memorialivre.h"
#include "ui/areas/frmcadrota.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperaenvio.h"
#include "ui/common/esperaresposta.h"

namespace {
const QString kEnderecoMyMaps = QStringLiteral("https://www.google.com/maps/d/");

// The file kind's byte limit is made for the longest route the client keeps in order.
static_assert(arquivoEscolhido::kPontosRotaKml == tcpClient::kMaxPontosRota,
              "the KML file limit follows the longest route");

bool inicio(const QXmlStreamReader& xml, const char* nome)
{
    return xml.isStartElement() && xml.name() == QLatin1String(nome);
}

}  // namespace

// A coordinates element's text, read in place: its tuples and their first two comma-separated
// parts are views into it, so a route of a hundred thousand points costs its one text and its
// points. Tuples are apart by any white space, on one line or one a line, as KML has them;
// white space beside a comma stays inside its tuple ("-49.2, -25.2").
class frmCadRota::textoCoordenadas
{
public:
    explicit textoCoordenadas(QXmlStreamReader& xml) : m_texto(xml.readElementText()) {}
    textoCoordenadas(const textoCoordenadas&) = delete;  // the tuples point into this one's text
    textoCoordenadas& operator=(const textoCoordenadas&) = delete;

    // XML's white space: what KML puts between tuples.
    static bool branco(ushort c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

    // Calls f(tuple) for each tuple in order until it returns false.
    template <class F>
    void cadaPedaco(F f) const
    {
        const ushort* s = m_texto.utf16();
        const int n = m_texto.size();
        int i = 0;
        while (i < n) {
            while (i < n && branco(s[i]))
                ++i;
            if (i >= n)
                return;
            const int inicio = i;
            int fim = i;
            for (;;) {
                while (fim < n && !branco(s[fim]))
                    ++fim;
                int depois = fim;
                while (depois < n && branco(s[depois]))
                    ++depois;
                if (depois < n && (s[fim - 1] == ',' || s[depois] == ',')) {
                    fim = depois;
                    continue;
                }
                i = depois;
                break;
            }
            if (!f(m_texto.midRef(inicio, fim - inicio)))
                return;
        }
    }

    // One tuple at most: skipped (a single point such as a place mark is no route).
    bool umPonto() const
    {
        int n = 0;
        cadaPedaco([&n](const QStringRef&) { return ++n < 2; });
        return n < 2;
    }

    // Calls f(longitude, latitude) with the first two parts of each tuple that has a comma,
    // in order, until it returns false.
    template <class F>
    void cadaTupla(F f) const
    {
        cadaPedaco([&f](const QStringRef& tupla) {
            const int virgula = tupla.indexOf(QLatin1Char(','));
            if (virgula < 0)
                return true;
            int depois = tupla.indexOf(QLatin1Char(','), virgula + 1);
            if (depois < 0)
                depois = tupla.size();
            return bool(f(tupla.left(virgula), tupla.mid(virgula + 1, depois - virgula - 1)));
        });
    }

    // The tuples that give a point when they convert: counted before any is converted.
    int tuplas() const
    {
        int n = 0;
        cadaTupla([&n](const QStringRef&, const QStringRef&) { return ++n, true; });
        return n;
    }

private:
    QString m_texto;
};

struct frmCadRota::leituraKml {
    QStringList erros;                  // the boxes, in order; none when the routes are good
    QList<ponto> pontos;                // the one route of an import onto the map
    QMap<QString, QList<ponto>> rotas;  // by name: capitals before small letters
};

void frmCadRota::erroImportacao(const QString& texto)
{
    conf->getApresentador().critico(this, tr("Erro na importação"), texto);
}

void frmCadRota::closeEvent(QCloseEvent* e)
{
    ++m_importacao;
    dialogoListaCentral::closeEvent(e);
}

void frmCadRota::hideEvent(QHideEvent* e)
{
    if (!e->spontaneous())
        ++m_importacao;
    dialogoListaCentral::hideEvent(e);
}

QString frmCadRota::escolherArquivo()
{
    return conf->getApresentador().abrirArquivo(this, tr("Escolha o arquivo"), QCoreApplication::applicationDirPath(),
                                                tr("Arquivos KML (*.kml);;Todos os Arquivos (*)"));
}

// The file is read and parsed on the worker; a file that cannot be taken gives the one box
// that says why, naming it.
frmCadRota::leituraKml frmCadRota::lerArquivo(const QString& nome, interpretador interpretar)
{
    const arquivoEscolhido::leitura arquivo = arquivoEscolhido::ler(nome, arquivoEscolhido::tipo::rotaKml);
    if (arquivo.ok())
        return interpretar(arquivo.bytes, nome);
    leituraKml r;
    const bool naoAbriu = arquivo.motivo == arquivoEscolhido::falha::inexistente
                          || arquivo.motivo == arquivoEscolhido::falha::ilegivel;
    r.erros << (naoAbriu ? tr("Erro ao ler arquivo: %1").arg(nome) : arquivo.mensagem);
    return r;
}

bool frmCadRota::isValidKMLFile(QXmlStreamReader& xml, bool multipleRoutes)
{
    bool kml = false, folder = false, nome = false, coordenadas = false;
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        kml = kml || inicio(xml, "kml");
        folder = folder || inicio(xml, "Folder");
        nome = nome || inicio(xml, "name");
        coordenadas = coordenadas || inicio(xml, "coordinates");
    }
    return kml && coordenadas && (!multipleRoutes || (folder && nome));
}

bool frmCadRota::processCoordinates(const textoCoordenadas& texto, QList<ponto>* pontos, QString* erro)
{
    int lidos = 0;
    texto.cadaTupla([&](const QStringRef& parte0, const QStringRef& parte1) {
        bool okLongitude = false, okLatitude = false;
        const QStringRef textoLongitude = parte0.trimmed(), textoLatitude = parte1.trimmed();
        const double longitude = textoLongitude.toDouble(&okLongitude);
        const double latitude = textoLatitude.toDouble(&okLatitude);
        if (!okLongitude || !okLatitude) {
            *erro = tr("Falha ao converter a coordenada: %1, %2").arg(textoLongitude.toString(), textoLatitude.toString());
            return false;
        }
        // "nan", "inf" and numbers off the globe convert too; the service must never get them.
        if (!std::isfinite(longitude) || !std::isfinite(latitude) || std::fabs(longitude) > 180.0
            || std::fabs(latitude) > 90.0) {
            *erro = tr("Coordenada inválida no ponto %1: %2, %3")
                        .arg(lidos + 1)
                        .arg(textoLongitude.toString(), textoLatitude.toString());
            return false;
        }
        pontos->append(ponto(longitude, latitude));  // radius 0: the service takes the route's
        ++lidos;
        return true;
    });
    return erro->isEmpty();
}

namespace {
// The structural check reads the whole document first; its reader is gone before the parse.
bool kmlValido(const QByteArray& conteudo, bool variasRotas)
{
    QXmlStreamReader verificacao(conteudo);
    return frmCadRota::isValidKMLFile(verificacao, variasRotas);
}
}  // namespace

frmCadRota::leituraKml frmCadRota::lerUmaRota(const QByteArray& conteudo, const QString& arquivo)
{
    leituraKml r;
    if (!kmlValido(conteudo, false)) {
        r.erros << tr("Arquivo KML inválido!");
        return r;
    }
    QXmlStreamReader xml(conteudo);
    bool achou = false;
    while (!achou && !xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (!inicio(xml, "coordinates"))
            continue;
        const textoCoordenadas texto(xml);
        if (texto.umPonto())
            continue;
        // Its name is given on the map; a route longer than it reads back in order is never built.
        const int tuplas = texto.tuplas();
        if (tuplas > tcpClient::kMaxPontosRota) {
            r.erros << tr("O arquivo \"%1\" tem uma rota de %2 pontos; o máximo é %3 pontos.")
                           .arg(arquivo)
                           .arg(tuplas)
                           .arg(tcpClient::kMaxPontosRota);
            return r;
        }
        r.pontos.reserve(tuplas);
        QString erro;
        if (!processCoordinates(texto, &r.pontos, &erro)) {
            r.pontos.clear();
            r.erros << erro;  // the box that names the coordinate says it all
            return r;
        }
        achou = true;
    }
    if (!achou && xml.hasError()) {
        r.erros << tr("Erro ao ler arquivo KML: %1").arg(xml.errorString());
        return r;
    }
    // No usable line string, or one without a point: nothing reaches the map.
    if (r.pontos.isEmpty())
        r.erros << tr("Rota sem nenhuma coordenada.");
    return r;
}

frmCadRota::leituraKml frmCadRota::lerVariasRotas(const QByteArray& conteudo, const QString& arquivo)
{
    leituraKml r;
    if (!kmlValido(conteudo, true)) {
        r.erros << tr("Arquivo KML inválido!");
        return r;
    }
    QXmlStreamReader xml(conteudo);
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (!inicio(xml, "Folder"))
            continue;
        QString nome;
        while (!xml.atEnd() && !xml.hasError()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("Folder"))
                break;
            if (inicio(xml, "name") && nome.isEmpty()) {
                nome = xml.readElementText();
            } else if (inicio(xml, "coordinates")) {
                const textoCoordenadas texto(xml);
                if (texto.umPonto())
                    continue;
                const int tuplas = texto.tuplas();
                if (tuplas == 0) {
                    r.erros << tr("Rota %1 sem nenhuma coordenada.").arg(nome);
                    return r;
                }
                // Folders of one name make one route: the bound holds for their sum, and any
                // route past it stops the file before a point of it is built or sent.
                QList<ponto>& rota = r.rotas[nome];
                if (rota.size() + qint64(tuplas) > tcpClient::kMaxPontosRota) {
                    r.erros << tr("O arquivo \"%1\" tem a rota %2 com %3 pontos; o máximo é %4 pontos.")
                                   .arg(arquivo, nome)
                                   .arg(rota.size() + tuplas)
                                   .arg(tcpClient::kMaxPontosRota);
                    return r;
                }
                rota.reserve(rota.size() + tuplas);
                QString erro;
                if (!processCoordinates(texto, &rota, &erro)) {
                    r.erros << erro;
                    return r;
                }
            }
        }
    }
    if (xml.hasError()) {
        r.erros << tr("Erro ao ler arquivo KML: %1").arg(xml.errorString());
        return r;
    }
    if (r.rotas.isEmpty())
        r.erros << tr("Nenhuma rota encontrada no arquivo \"%1\". Cada rota precisa estar em uma pasta (Folder) "
                      "e ter um elemento coordinates com ao menos dois pontos (longitude,latitude).")
                       .arg(arquivo);
    return r;
}

bool frmCadRota::lerNoTrabalhador(leituraKml* leitura, interpretador interpretar,
                                  const QString& nome, int vez)
{
    // A big file takes long to read and parse; the loop keeps turning, and the window may
    // close (or be gone) when it is done.
    QPointer<frmCadRota> janela(this);
    trabalhoParalelo::executar([&] { *leitura = lerArquivo(nome, interpretar); });
    // The file's bytes, its XML and its coordinates' text (some 24 MB at the kind's limit) were
    // freed on the worker, into a heap that keeps them once big blocks come from it: given back
    // now, whatever the read says. A refused file sends nothing whose end would give them back.
    memoriaLivre::devolver();
    if (!janela || vez != m_importacao) {
        SLOG(LOG_ES, "importação abandonada");
        return false;
    }
    return true;
}

void frmCadRota::mostrarErros(const leituraKml& leitura)
{
    for (const QString& erro : leitura.erros) {
        SLOG(LOG_ES, "%s", qPrintable(erro));
        erroImportacao(erro);
    }
}

void frmCadRota::importar()
{
    SLOG(LOG_ES, "importar()");
    const int vez = ++m_importacao;
    const QString nome = escolherArquivo();
    if (nome.isEmpty())
        return;  // the dialog was cancelled
    leituraKml leitura;
    if (!lerNoTrabalhador(&leitura, &frmCadRota::lerUmaRota, nome, vez))
        return;
    if (!leitura.erros.isEmpty()) {
        mostrarErros(leitura);
        return;
    }
    hide();
    emit criarRotaPontos(leitura.pontos);
    conf->getApresentador().informacao(this, windowTitle(), tr("Rota importada com sucesso!"));
}

bool frmCadRota::pedirRaio(uint32_t* raio)

{
    QDialog d(this);
    d.setObjectName(QStringLiteral("dlgRaioRotas"));
    d.setWindowTitle(tr("Raio das rotas"));
    auto* grade = new QGridLayout(&d);
    auto* caixa = new QSpinBox(&d);
    caixa->setObjectName(QStringLiteral("spbRaio"));
    caixa->setRange(100, 10000);
    caixa->setValue(100);
    auto* rotulo = new QLabel(tr("&Raio das rotas"), &d);
    rotulo->setBuddy(caixa);
    auto* ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), &d);
    auto* cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), &d);
    connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, &d, &QDialog::reject);
    grade->addWidget(rotulo, 0, 0);
    grade->addWidget(caixa, 0, 1);
    grade->addWidget(ok, 1, 0);
    grade->addWidget(cancelar, 1, 1);
    if (d.exec() != QDialog::Accepted)
        return false;
    *raio = uint32_t(caixa->value());
    return true;
}

void frmCadRota::importarVarias()
{
    SLOG(LOG_ES, "importarVarias()");
    const int vez = ++m_importacao;
    uint32_t raio = 0;
    if (!pedirRaio(&raio))
        return;
    const QString nome = escolherArquivo();
    if (nome.isEmpty())
        return;  // the dialog was cancelled
    leituraKml leitura;
    if (!lerNoTrabalhador(&leitura, &frmCadRota::lerVariasRotas, nome, vez))
        return;
    if (!leitura.erros.isEmpty()) {
        mostrarErros(leitura);
        return;
    }
    // What is said comes once the service has answered every route: sent is not yet saved.
    m_rotasEnviadas = leitura.rotas.keys();
    envio()->iniciar(leitura.rotas.size());
    for (auto r = leitura.rotas.cbegin(); r != leitura.rotas.cend(); ++r) {
        emit inserirRota(this, r.key(), raio, r.value(), true);
        SLOG(LOG_ES, "Inserindo rota: %s", qPrintable(r.key()));
        SLOG(LOG_ES, "Rota com %d coordenadas e raio %u", int(r.value().size()), raio);
    }
}

esperaEnvio* frmCadRota::envio()
{
    if (!m_envio) {
        m_envio = new esperaEnvio(this, conf, {268});
        connect(m_envio, &esperaEnvio::concluido, this, [this](int aceitas, const QList<QPair<int, QString>>& recusas) {
            rotasRespondidas(aceitas, recusas, false);
        });
        connect(m_envio, &esperaEnvio::interrompido, this,
                [this](int aceitas, int total) { rotasSemResposta(aceitas, total, false); });
        connect(m_envio, &esperaEnvio::esgotado, this,
                [this](int aceitas, int total) { rotasSemResposta(aceitas, total, true); });
        connect(m_envio, &esperaEnvio::confirmadoTarde, this, [this](int aceitas, const QList<QPair<int, QString>>& recusas) {
            rotasRespondidas(aceitas, recusas, true);
        });
    }
    return m_envio;
}

// The routes the service took show in the list at once: it is asked again (a closed window
// asks when it opens). A batch that ran out its bound says its outcome the same way, once
// answered whole, as the late confirmation it is.
void frmCadRota::rotasRespondidas(int aceitas, const QList<QPair<int, QString>>& recusas, bool tarde)
{
    if (aceitas > 0 && isVisible() && esperaAbertura::de(this, conf)->recarregar())
        emit getRotas(this);
    if (recusas.isEmpty()) {
        conf->getApresentador().informacao(this, windowTitle(),
                                           tarde ? esperaResposta::textoConfirmadoTarde()
                                                 : tr("Informações enviadas ao servidor!"));
        return;
    }
    QStringList linhas;
    for (const auto& r : recusas)
        linhas << tr("Rota \"%1\": %2").arg(m_rotasEnviadas.value(r.first), r.second);
    conf->getApresentador().aviso(this, windowTitle(),
                                  tr("O servidor recusou %1 de %2 rotas:").arg(recusas.size()).arg(m_rotasEnviadas.size())
                                      + QLatin1Char('\n') + linhas.join(QLatin1Char('\n')));
}

// Routes not answered are not known to be saved: the operator is told how many. Past the bound
// in a box; at the session's end in the message log, beside what ended it (a lost service has
// its one box).
void frmCadRota::rotasSemResposta(int aceitas, int total, bool esgotado)
{
    if (!esgotado) {
        emit mensagemSistema(tr("Falha no envio das rotas: a sessão terminou antes de o servidor confirmar %1 de %2 rotas.")
                                 .arg(total - aceitas).arg(total));
        return;
    }
    conf->getApresentador().critico(this, windowTitle(),
                                    tr("O servidor não respondeu em %1 segundos: %2 de %3 rotas não foram confirmadas.")
                                            .arg(qMax(1, envio()->limiteMs() / 1000)).arg(total - aceitas).arg(total)
                                        + QLatin1Char('\n') + esperaEnvio::textoAindaPodem());
}

void frmCadRota::ajuda()
{
    const QString modelo = QStringLiteral(
        "<html><head><style>body { font-family: Arial, sans-serif; margin: 10px; font-weight: normal; }"
        "h1 { font-size: 18px; font-weight: bold; margin-bottom: 10px; }p { margin: 5px 0; }"
        "ol { padding-left: 0; }ol li { margin: 0; padding-left: 0; list-style-position: inside; }"
        "a { color: #0074C2; text-decoration: none; }a:hover { text-decoration: underline; }"
        "p.red { color: red; }p.step { line-height: 0.5 }</style></head><body>"
        "<h1>%1</h1><p>%2</p>"
        "<p class=\"step\">1. %3 <a href=\"%14\">%14</a></p><p class=\"step\">2. %4</p><p class=\"step\">3. %5</p>"
        "<p class=\"step\">4. %6</p><p class=\"step\">5. %7</p><p class=\"step\">6. %8</p><p class=\"step\">7. %9</p>"
        "<p class=\"step\">8. %10</p><p>9. %11</p><p>%12</p><p class=\"red\">%13</p></body></html>");
    const QString texto =
        modelo.arg(tr("Instruções para criar um arquivo KML no Google My Maps"),
                   tr("O Google My Maps é uma ferramenta poderosa para criar mapas personalizados. Siga as etapas "
                      "abaixo para criar um arquivo KML:"),
                   tr("Acesse o Google My Maps em"), tr("Logue na sua conta Google, ou crie uma caso não tenha."),
                   tr("Clique em 'Criar um novo mapa' ou selecione um mapa existente."),
                   tr("Adicione a(s) rota(s) desejada(s)."),
                   tr("No navegador, clique nos três pontos verticais no canto superior esquerdo do mapa e "
                      "selecione 'Exportar para KML/KMZ'."),
                   tr("Selecione a opção mapa inteiro caso desejar exportar múltiplas rotas, ou selecione apenas a "
                      "rota desejada."),
                   tr("Selecione a opção 'Exportar como KML em vez de KMZ. Nem todos os ícones são compatíveis.'."))
            .arg(tr("Clique em 'Download'."), tr("Salve o arquivo KML no seu computador."),
                 tr("Seu arquivo KML agora está pronto para ser importado no NELVI."),
                 tr("Caso possua mais de uma rota, utilizar a opção 'importar várias', se não, utilizar a opção "
                    "'importar e plotar'."),
                 kEnderecoMyMaps);
    conf->getApresentador().mensagem(QMessageBox::Information, nullptr, tr("Criar arquivo KML"), texto,
                                     QMessageBox::Ok, QMessageBox::Ok);
}
