// Files the operator chooses, opened one way: a table over every chooser and import (each kind
// of file the shared reader knows, with the windows that choose it) against what is no regular
// file or too big: one box that says why, the event loop never held for 50 ms, nothing taken.
// Then the shared reader's own edges, and the targets of the files the client writes.
#include <QCheckBox>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "ambienteteste.h"
#include "modal.h"
#include "sessaoteste.h"
#include "vigialaco.h"
#include "core/stmotorista.h"
#include "platform/arquivoescolhido.h"
#include "ui/admin/frmconfig.h"
#include "ui/areas/frmcadareaonline.h"
#include "ui/areas/frmcadrota.h"
#include "ui/areas/frmimpareamodelo.h"
#include "ui/drivers/frmmotorista.h"
#include "ui/macros/frmuploadsequenciamacrotd50.h"
#include "ui/onboard/frmcadsequenciapontos.h"

namespace {

using tipo = arquivoEscolhido::tipo;

template <class T>
T* filho(QObject* janela, const QString& nome)
{
    T* w = janela->findChild<T*>(nome);
    if (!w)
        qFatal("no widget %s", qPrintable(nome));
    return w;
}

// One way the operator chooses a file: `abrir` builds its window on the session and gives the
// action, which runs the chooser on the file the presenter answers and tells whether the
// window took something of it. Only the action is timed.
using acao = std::function<bool()>;
using abertura = std::function<acao(sessaoTeste&)>;
struct escolha {
    QString nome;
    tipo t;
    abertura abrir;
};

template <class T, class... A>
std::shared_ptr<T> janela(A&&... a)
{
    return std::make_shared<T>(std::forward<A>(a)...);
}

// Every chooser and import of the program, by kind. A kind of the shared reader that no row
// names fails the table.
QList<escolha> escolhas()
{
    QList<escolha> r;
    r << escolha{QStringLiteral("Cadastro de Rotas, Importar e plotar"), tipo::rotaKml, [](sessaoTeste& s) -> acao {
                     auto l = janela<frmCadRota>(nullptr, &s.conf);
                     auto criadas = std::make_shared<QSignalSpy>(l.get(), &frmCadRota::criarRotaPontos);
                     return [l, criadas] {
                         l->importar();
                         return !criadas->isEmpty();
                     };
                 }};
    r << escolha{QStringLiteral("Cadastro de Rotas, Importar várias"), tipo::rotaKml, [](sessaoTeste& s) -> acao {
                     auto l = janela<frmCadRota>(nullptr, &s.conf);
                     auto enviadas = std::make_shared<QSignalSpy>(l.get(), &frmCadRota::inserirRota);
                     return [l, enviadas] {
                         noModal<QDialog>([](QDialog* d) { d->accept(); });
                         l->importarVarias();
                         return !enviadas->isEmpty();
                     };
                 }};
    r << escolha{QStringLiteral("Cadastro de Áreas, Importar Área"), tipo::areasTexto, [](sessaoTeste& s) -> acao {
                     auto o = janela<FrmCadAreaOnline>(nullptr, &s.conf);
                     return [o] {
                         noModal<frmImpAreaModelo>([](frmImpAreaModelo* d) {
                             filho<QToolButton>(d, QStringLiteral("tbtnArquivo"))->click();
                             filho<QPushButton>(d, QStringLiteral("btnImportar"))->click();
                         });
                         o->on_btnImportarArea_clicked();
                         return false;  // what the list would do with it is asynchronous: the boxes tell
                     };
                 }};
    r << escolha{QStringLiteral("Sequência de pontos de referência"), tipo::pontosCsv, [](sessaoTeste& s) -> acao {
                     auto j = janela<frmCadSequenciaPontos>(nullptr, &s.conf);
                     return [j] {
                         filho<QToolButton>(j.get(), QStringLiteral("tbtnArquivo"))->click();
                         return !j->arquivo().isEmpty()
                                || !filho<QLineEdit>(j.get(), QStringLiteral("ledtArquivo"))->text().isEmpty();
                     };
                 }};
    r << escolha{QStringLiteral("Upload de sequência de macro"), tipo::sequenciaMacros, [](sessaoTeste& s) -> acao {
                     auto d = janela<frmUploadSequenciaMacroTd50>(nullptr, &s.conf);
                     return [d] {
                         filho<QToolButton>(d.get(), QStringLiteral("tbtnArquivo"))->click();
                         return !d->arquivo().isEmpty();
                     };
                 }};
    r << escolha{QStringLiteral("Motorista, Carregar Imagem"), tipo::fotoMotorista, [](sessaoTeste& s) -> acao {
                     auto registro = std::make_shared<stMotorista>();
                     auto j = janela<frmMotorista>(nullptr, &s.conf, registro.get(), false);
                     return [j, registro] {
                         filho<QPushButton>(j.get(), QStringLiteral("btnLoadImagem"))->click();
                         return !filho<QLabel>(j.get(), QStringLiteral("lblImagem"))->pixmap(Qt::ReturnByValue).isNull();
                     };
                 }};
    // Every sound button of the settings dialog, as the dialog names them.
    sessaoTeste s;
    const frmConfig modelo(nullptr, &s.conf, nullptr, nullptr, QStringLiteral("4.32.0"));
    const QRegularExpression som(QStringLiteral("^tbtn(.+)Som$"));
    for (const QToolButton* b : modelo.findChildren<QToolButton*>(som)) {
        const QString qual = som.match(b->objectName()).captured(1);
        r << escolha{QStringLiteral("Configurações, som ") + qual, tipo::som, [qual](sessaoTeste& s) -> acao {
                         auto d = janela<frmConfig>(nullptr, &s.conf, nullptr, nullptr, QStringLiteral("4.32.0"));
                         filho<QCheckBox>(d.get(), QStringLiteral("chk%1Som").arg(qual))->setChecked(true);
                         auto* linha = filho<QLineEdit>(d.get(), QStringLiteral("ledt%1Som").arg(qual));
                         linha->clear();
                         return [d, linha, qual] {
                             filho<QToolButton>(d.get(), QStringLiteral("tbtn%1Som").arg(qual))->click();
                             return !linha->text().isEmpty();
                         };
                     }};
    }
    return r;
}

enum class caso { fifo, linkZero, pasta, grande, figuraEnorme };

// A JPEG whose header says 8000 x 8000: decoded whole it takes seconds and 64 MB.
QByteArray jpegEnorme()
{
    QImage pequena(16, 16, QImage::Format_Grayscale8);
    pequena.fill(128);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    pequena.save(&b, "JPG");
    const int sof = bytes.indexOf("\xFF\xC0");
    if (sof < 0)
        qFatal("no SOF0 marker");
    for (int i : {sof + 5, sof + 7}) {  // height, then width, big-endian
        bytes[i] = char(8000 >> 8);
        bytes[i + 1] = char(8000 & 0xFF);
    }
    return bytes;
}

}  // namespace

Q_DECLARE_METATYPE(abertura)

class TestArquivos : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pasta;

    // The file of a case, made once for the kind (a size over its limit costs no disk: sparse).
    QString arquivo(caso c, tipo t)
    {
        const arquivoEscolhido::regra& r = arquivoEscolhido::de(t);
        const QString base = m_pasta.filePath(QString::fromUtf8(r.nome).replace(QLatin1Char(' '), QLatin1Char('_')));
        switch (c) {
        case caso::fifo: {
            const QString f = base + QStringLiteral("-fifo.mcx");
            if (!QFile::exists(f) && ::mkfifo(QFile::encodeName(f).constData(), 0600) != 0)
                qFatal("mkfifo");
            return f;
        }
        case caso::linkZero: {
            const QString f = base + QStringLiteral("-z.kml");
            QFile::link(QStringLiteral("/dev/zero"), f);
            return f;
        }
        case caso::pasta: {
            const QString f = base + QStringLiteral("-pasta.csv");
            QDir().mkpath(f);
            return f;
        }
        case caso::grande: {
            QFile f(base + QStringLiteral("-grande.mcx"));
            if (!f.open(QIODevice::WriteOnly) || !f.resize(r.maximo + 1))
                qFatal("sparse file");
            return f.fileName();
        }
        case caso::figuraEnorme: {
            QFile f(base + QStringLiteral("-enorme.jpg"));
            f.open(QIODevice::WriteOnly);
            f.write(jpegEnorme());
            return f.fileName();
        }
        }
        return QString();
    }

private slots:
    void initTestCase() { ambienteTeste::preparar(); }

    void cadaEscolhaRecusaOQueNaoEArquivo_data()
    {
        QTest::addColumn<abertura>("abrir");
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QString>("dito");  // what the one box must hold: the file, or its limit
        QTest::addColumn<bool>("fifo");
        const QList<escolha> todas = escolhas();
        for (const arquivoEscolhido::regra& r : arquivoEscolhido::kTipos) {
            bool achou = false;
            for (const escolha& e : todas) {
                if (e.t != r.t)
                    continue;
                achou = true;
                const auto linha = [&](const char* nome, caso c, const QString& dito) {
                    const QString caminho = arquivo(c, r.t);
                    QTest::newRow(qPrintable(e.nome + QStringLiteral(", ") + QLatin1String(nome)))
                        << e.abrir << caminho << (dito.isNull() ? caminho : dito) << (c == caso::fifo);
                };
                linha("FIFO", caso::fifo, QString());
                linha("link para /dev/zero", caso::linkZero, QString());
                linha("pasta", caso::pasta, QString());
                linha("acima do limite", caso::grande, QString::number(r.maximo));
                if (!r.figura.isEmpty())
                    linha("imagem enorme", caso::figuraEnorme, QString::number(r.figura.width()));
            }
            if (!achou)
                QFAIL(qPrintable(QStringLiteral("no chooser of kind \"%1\" in the table").arg(QString::fromUtf8(r.nome))));
        }
    }
    void cadaEscolhaRecusaOQueNaoEArquivo()
    {
        QFETCH(abertura, abrir);
        QFETCH(QString, caminho);
        QFETCH(QString, dito);
        QFETCH(bool, fifo);
        // A stall the machine's load made does not come three times; one the chooser makes does.
        qint64 parada = 0;
        for (int vez = 0; vez < 3; ++vez) {
            sessaoTeste s;
            s.caixas->arquivos << caminho;
            const acao escolher = abrir(s);
            bool tomou = false;
            {
                vigiaLaco vigia(fifo ? QStringList{caminho} : QStringList());
                tomou = escolher();
                parada = vigia.maior();
            }
            QVERIFY(!tomou);
            QCOMPARE(s.caixas->arquivos.size(), 0);
            QCOMPARE(s.caixas->caixas.size(), 1);
            QCOMPARE(s.caixas->caixas.first().icone, QMessageBox::Critical);
            QVERIFY2(s.caixas->caixas.first().texto.contains(dito), qPrintable(s.caixas->caixas.first().texto));
            if (parada < kParadaMaxima)
                break;
        }
        QVERIFY2(parada < kParadaMaxima, qPrintable(QStringLiteral("the event loop stood still for %1 ms").arg(parada)));
        if (fifo) {
            struct stat st {};
            QVERIFY(::stat(QFile::encodeName(caminho).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        }
    }

    // ---- the shared reader

    // Up to the limit the file is read whole, one byte more is refused unread; a name that
    // is not there, or a link to nothing, is told as such; a link to a regular file is taken.
    void leituraNoLimite()
    {
        const qint64 limite = arquivoEscolhido::de(tipo::areasTexto).maximo;
        QFile no(m_pasta.filePath(QStringLiteral("no-limite.txt")));
        QVERIFY(no.open(QIODevice::WriteOnly));
        no.write(QByteArray(int(limite - 1), 'a') + 'z');
        no.close();
        const QString link = m_pasta.filePath(QStringLiteral("link-no-limite.txt"));
        QVERIFY(QFile::link(no.fileName(), link));
        for (const QString& caminho : {no.fileName(), link}) {
            const arquivoEscolhido::leitura r = arquivoEscolhido::ler(caminho, tipo::areasTexto);
            QVERIFY(r.ok());
            QCOMPARE(r.bytes.size(), int(limite));
            QCOMPARE(r.bytes.back(), 'z');
        }
        QVERIFY(no.open(QIODevice::Append));
        no.write("!");
        no.close();
        const arquivoEscolhido::leitura grande = arquivoEscolhido::ler(link, tipo::areasTexto);
        QCOMPARE(grande.motivo, arquivoEscolhido::falha::grande);
        QVERIFY(grande.bytes.isEmpty());
        QVERIFY(grande.mensagem.contains(link));

        const QString morto = m_pasta.filePath(QStringLiteral("link-morto.txt"));
        QVERIFY(QFile::link(m_pasta.filePath(QStringLiteral("nada.txt")), morto));
        for (const QString& caminho : {m_pasta.filePath(QStringLiteral("nada.txt")), morto, QString()})
            QCOMPARE(arquivoEscolhido::ler(caminho, tipo::areasTexto).motivo, arquivoEscolhido::falha::inexistente);
    }

    // A kind whose limit is large is read on a worker: the loop turns meanwhile; called on a
    // worker, the reader reads there and runs no loop of its own.
    void leituraGrandeNoTrabalhador()
    {
        const auto grande = std::find_if(arquivoEscolhido::kTipos.cbegin(), arquivoEscolhido::kTipos.cend(),
                                         [](const arquivoEscolhido::regra& r) { return r.maximo > arquivoEscolhido::kLeituraDireta; });
        QVERIFY2(grande != arquivoEscolhido::kTipos.cend(), "a kind read on a worker");
        const tipo qual = grande->t;
        const qint64 limite = grande->maximo;
        QFile f(m_pasta.filePath(QStringLiteral("grande.bin")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(limite));
        f.close();
        int turnos = 0;
        QTimer relogio;
        connect(&relogio, &QTimer::timeout, [&] { ++turnos; });
        relogio.start(0);
        const arquivoEscolhido::leitura r = arquivoEscolhido::ler(f.fileName(), qual);
        QVERIFY(r.ok());
        QCOMPARE(r.bytes.size(), int(limite));
        QVERIFY(turnos > 0);

        arquivoEscolhido::leitura noTrabalhador;
        int nivel = -1;
        std::unique_ptr<QThread> t(QThread::create([&] {
            noTrabalhador = arquivoEscolhido::ler(f.fileName(), qual);
            nivel = QThread::currentThread()->loopLevel();
        }));
        t->start();
        QVERIFY(t->wait(kEspera));
        QVERIFY(noTrabalhador.ok());
        QCOMPARE(nivel, 0);
    }

    // ---- files the client writes

    // A target that is no regular file is refused before anything opens it; an absent name,
    // a regular file, or a link to either is taken.
    void destinosDeGravacao()
    {
        const QString fifo = arquivo(caso::fifo, tipo::som);
        const QString pasta = arquivo(caso::pasta, tipo::som);
        const QString regular = m_pasta.filePath(QStringLiteral("regular.csv"));
        QFile(regular).open(QIODevice::WriteOnly);
        const QString linkNull = m_pasta.filePath(QStringLiteral("null.pdf"));
        QFile::link(QStringLiteral("/dev/null"), linkNull);
        const QString linkRegular = m_pasta.filePath(QStringLiteral("link-regular.csv"));
        QFile::link(regular, linkRegular);
        const QString morto = m_pasta.filePath(QStringLiteral("link-destino-morto.csv"));
        QFile::link(m_pasta.filePath(QStringLiteral("ainda-nao.csv")), morto);
        for (const QString& c : {fifo, pasta, linkNull, QStringLiteral("/dev/full")}) {
            QString mensagem;
            QVERIFY2(!arquivoEscolhido::destinoGravavel(c, &mensagem), qPrintable(c));
            QVERIFY(mensagem.contains(c));
        }
        for (const QString& c : {regular, linkRegular, morto, m_pasta.filePath(QStringLiteral("novo.csv"))})
            QVERIFY2(arquivoEscolhido::destinoGravavel(c), qPrintable(c));
    }

    // The example of the area import replaces a regular file of the name given, never a
    // device node (a save as root could remove one).
    void modeloDeAreasNaoApagaDispositivo()
    {
        const QString no = m_pasta.filePath(QStringLiteral("dispositivo.txt"));
        if (::mknod(QFile::encodeName(no).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("device nodes need root");
        sessaoTeste s;
        frmImpAreaModelo m(nullptr, &s.conf);
        QSignalSpy salvo(&m, &frmImpAreaModelo::novoEvento);
        s.caixas->arquivos << no;
        m.on_label_linkActivated(QString());
        QCOMPARE(salvo.count(), 0);
        QCOMPARE(s.caixas->caixas.size(), 1);
        QVERIFY(s.caixas->caixas.first().texto.contains(no));
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(no).constData(), &st) == 0 && S_ISCHR(st.st_mode));
    }
};

QTEST_MAIN(TestArquivos)
#include "test_arquivos.moc"
