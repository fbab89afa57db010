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
#include "ui/areas/frmcadrota.h"

namespace {
const QString kEnderecoMyMaps = QStringLiteral("https://www.google.com/maps/d/");

bool inicio(const QXmlStreamReader& xml, const char* nome)
{
    return xml.isStartElement() && xml.name() == QLatin1String(nome);
}
}  // namespace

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
frmCadRota::leituraKml frmCadRota::lerArquivo(const QString& nome, leituraKml (*interpretar)(const QByteArray&))
{
    const arquivoEscolhido::leitura arquivo = arquivoEscolhido::ler(nome, arquivoEscolhido::tipo::rotaKml);
    if (arquivo.ok())
        return interpretar(arquivo.bytes);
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

QStringList frmCadRota::linhasCoordenadas(QXmlStreamReader& xml)
{
    const QStringList linhas =
        xml.readElementText().remove(QLatin1Char(' ')).trimmed().split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    return linhas.size() == 1 ? QStringList() : linhas;
}

QList<ponto> frmCadRota::processCoordinates(const QStringList& coordinateList, QString* erro)
{
    QList<ponto> pontos;
    for (const QString& linha : coordinateList) {
        const QStringList partes = linha.split(QLatin1Char(','), Qt::KeepEmptyParts);
        if (partes.size() < 2)
            continue;
        bool okLongitude = false, okLatitude = false;
        const double longitude = partes.at(0).trimmed().toDouble(&okLongitude);
        const double latitude = partes.at(1).trimmed().toDouble(&okLatitude);
        if (!okLongitude || !okLatitude) {
            *erro = tr("Falha ao converter a coordenada: %1, %2").arg(partes.at(0), partes.at(1));
            return {};
        }
        // "nan", "inf" and numbers off the globe convert too; the service must never get them.
        if (!std::isfinite(longitude) || !std::isfinite(latitude) || std::fabs(longitude) > 180.0
            || std::fabs(latitude) > 90.0) {
            *erro = tr("Coordenada inválida no ponto %1: %2, %3")
                        .arg(pontos.size() + 1)
                        .arg(partes.at(0).trimmed(), partes.at(1).trimmed());
            return {};
        }
        pontos << ponto(longitude, latitude);  // radius 0: the service takes the route's
    }
    return pontos;
}

frmCadRota::leituraKml frmCadRota::lerUmaRota(const QByteArray& conteudo)
{
    leituraKml r;
    QXmlStreamReader verificacao(conteudo);
    if (!isValidKMLFile(verificacao, false)) {
        r.erros << tr("Arquivo KML inválido!");
        return r;
    }
    QXmlStreamReader xml(conteudo);
    bool achou = false;
    while (!achou && !xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (!inicio(xml, "coordinates"))
            continue;
        const QStringList linhas = linhasCoordenadas(xml);
        if (linhas.isEmpty())
            continue;
        QString erro;
        r.pontos = processCoordinates(linhas, &erro);
        if (!erro.isEmpty()) {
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
    if (r.pontos.isEmpty()) {
        r.erros << tr("Rota sem nenhuma coordenada.");
        return r;
    }
    // Its name is given on the map; the shortest leaves the most room.
    if (r.pontos.size() > tcpClient::pontosRotaNumaRequisicao())
        r.erros << tr("A rota tem %1 pontos; uma requisição leva no máximo %2.")
                       .arg(r.pontos.size())
                       .arg(tcpClient::pontosRotaNumaRequisicao());
    return r;
}

frmCadRota::leituraKml frmCadRota::lerVariasRotas(const QByteArray& conteudo)
{
    leituraKml r;
    QXmlStreamReader verificacao(conteudo);
    if (!isValidKMLFile(verificacao, true)) {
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
                const QStringList linhas = linhasCoordenadas(xml);
                if (linhas.isEmpty())
                    continue;
                QString erro;
                const QList<ponto> pontos = processCoordinates(linhas, &erro);
                if (pontos.isEmpty()) {
                    r.erros << (erro.isEmpty() ? tr("Rota %1 sem nenhuma coordenada.").arg(nome) : erro);
                    return r;
                }
                r.rotas[nome] += pontos;
            }
        }
    }
    if (xml.hasError()) {
        r.erros << tr("Erro ao ler arquivo KML: %1").arg(xml.errorString());
        return r;
    }
    if (r.rotas.isEmpty()) {
        r.erros << tr("Nenhuma rota encontrada no arquivo.");
        return r;
    }
    // Checked before any is sent: the file goes whole or not at all.
    for (auto i = r.rotas.cbegin(); i != r.rotas.cend(); ++i) {
        const int maximo = tcpClient::pontosRotaNumaRequisicao(i.key());
        if (i.value().size() > maximo) {
            r.erros << tr("A rota %1 tem %2 pontos; uma requisição leva no máximo %3.")
                           .arg(i.key())
                           .arg(i.value().size())
                           .arg(maximo);
            return r;
        }
    }
    return r;
}

bool frmCadRota::lerNoTrabalhador(leituraKml* leitura, leituraKml (*interpretar)(const QByteArray&),
                                  const QString& nome, int vez)
{
    // A big file takes long to read and parse; the loop keeps turning, and the window may
    // close (or be gone) when it is done.
    QPointer<frmCadRota> janela(this);
    trabalhoParalelo::executar([&] { *leitura = lerArquivo(nome, interpretar); });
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
    for (auto r = leitura.rotas.cbegin(); r != leitura.rotas.cend(); ++r) {
        emit inserirRota(this, r.key(), raio, r.value(), true);
        SLOG(LOG_ES, "Inserindo rota: %s", qPrintable(r.key()));
        SLOG(LOG_ES, "Rota com %d coordenadas e raio %u", int(r.value().size()), raio);
    }
    conf->getApresentador().informacao(this, windowTitle(), tr("Informações enviadas ao servidor!"));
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
