#include "platform/apresentador.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPushButton>
#include <QCheckBox>
#include <QPixmap>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QList>
#include <QPointer>
#include <QPrintDialog>
#include <utility>

#include "platform/caixasabertas.h"
#include "platform/janelamodal.h"
#include "platform/limiteespera.h"

namespace {

int g_sessoesEncerradas = 0;
// How many boxes were up when the operator's own question was asked; -1: none is being asked.
int g_nivelDoOperador = -1;

QList<apresentador::naTela*>& naTelaAgora()
{
    static QList<apresentador::naTela*> l;
    return l;
}

// A question closed as Escape would close it: its escape button, or else the one that says no.
void negar(QMessageBox& caixa)
{
    QAbstractButton* nao = caixa.escapeButton();
    for (QAbstractButton* b : caixa.buttons()) {
        if (nao)
            break;
        const QMessageBox::ButtonRole papel = caixa.buttonRole(b);
        if (papel == QMessageBox::RejectRole || papel == QMessageBox::NoRole)
            nao = b;
    }
    if (nao)
        nao->click();
    else
        caixa.reject();
}


// Room beside the title for the window's icon and buttons.
constexpr int kMargemTitulo = 110;

// A soft hyphen is where a word may break: a box breaks its lines between words.
QString semHifen(QString texto)
{
    return texto.remove(QChar(0x00AD));
}

// The boxes up, each until it is answered.
QList<QPointer<QMessageBox>>& abertas()
{
    static QList<QPointer<QMessageBox>> a;
    return a;
}

// The box is made on the heap: a window deleted while its box is up takes the box with it,
// and the caller finds it gone instead of deleting it twice.
class caixaViva
{
public:
    template <class... A>
    explicit caixaViva(A&&... a) : m_caixa(new QMessageBox(std::forward<A>(a)...))
    {
    }
    ~caixaViva() { delete m_caixa.data(); }
    caixaViva(const caixaViva&) = delete;
    caixaViva& operator=(const caixaViva&) = delete;
    QMessageBox* operator->() const { return m_caixa.data(); }
    QMessageBox* get() const { return m_caixa.data(); }

private:
    QPointer<QMessageBox> m_caixa;
};

// The box is at least as wide as its title needs: a short text would leave it cut. A box
// without a title of its own takes its window's. It answers by its own buttons and keys
// whatever its window does meanwhile (janelaModal). -1 when it went with its window.
int executar(QMessageBox* caixa, bool pergunta = false)
{
    caixa->setWindowTitle(semHifen(apresentador::tituloDaCaixa(caixa->parentWidget(), caixa->windowTitle())));
    caixa->setText(semHifen(caixa->text()));
    if (QCheckBox* marca = caixa->checkBox())
        marca->setText(semHifen(marca->text()));
    if (auto* grade = qobject_cast<QGridLayout*>(caixa->layout())) {
        const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
        const int largura = fm.horizontalAdvance(caixa->windowTitle()) + kMargemTitulo;
        grade->addItem(new QSpacerItem(largura, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grade->rowCount(), 0,
                       1, grade->columnCount());
    }
    janelaModal::manterUsavel(caixa);
    const QPointer<QMessageBox> viva(caixa);
    abertas() << viva;
    int r = 0;
    {
        const apresentador::naTela tela(pergunta ? std::function<void()>([viva] {
            if (viva)
                negar(*viva);
        })
                                                 : std::function<void()>());
        r = caixa->exec();
    }
    abertas().removeAll(viva);
    abertas().removeAll(nullptr);
    return viva ? r : -1;
}

// A box that only tells what one already up over the same window tells: stacked, the two
// would look like one box that does not close.
bool jaAberta(QWidget* pai, const QString& titulo, const QString& texto, QMessageBox::Icon icone)
{
    const QString t = semHifen(apresentador::tituloDaCaixa(pai, titulo));
    const QString x = semHifen(texto);
    for (const QPointer<QMessageBox>& c : qAsConst(abertas()))
        if (c && c->isVisible() && c->parentWidget() == pai && c->icon() == icone && c->windowTitle() == t
            && c->text() == x && c->standardButtons() == QMessageBox::Ok)
            return true;
    return false;
}

}  // namespace

apresentador::naTela::naTela(std::function<void()> encerrar) : m_encerrar(std::move(encerrar))
{
    // The operator's question itself, not one asked over it meanwhile.
    if (naTelaAgora().size() == g_nivelDoOperador)
        m_encerrar = {};
    naTelaAgora() << this;
    limiteEspera::pausar();
}

apresentador::naTela::~naTela()
{
    naTelaAgora().removeOne(this);
    limiteEspera::retomar();
}

apresentador::doOperador::doOperador() : m_antes(g_nivelDoOperador)
{
    g_nivelDoOperador = naTelaAgora().size();
}

apresentador::doOperador::~doOperador()
{
    g_nivelDoOperador = m_antes;
}

int apresentador::sessoesEncerradas()
{
    return g_sessoesEncerradas;
}

void apresentador::encerrarPerguntas()
{
    ++g_sessoesEncerradas;
    const QList<naTela*> abertas = naTelaAgora();  // the innermost first: it closes at once
    for (int i = abertas.size() - 1; i >= 0; --i) {
        naTela* t = abertas.at(i);
        if (!naTelaAgora().contains(t) || !t->m_encerrar)
            continue;
        const std::function<void()> encerrar = std::exchange(t->m_encerrar, {});
        encerrar();
    }
}

void caixasAbertas::fecharDeJanelasFechadas()
{
    const QList<QPointer<QMessageBox>> todas = abertas();
    for (const QPointer<QMessageBox>& c : todas) {
        const QWidget* janela = c && c->parentWidget() ? c->parentWidget()->window() : nullptr;
        if (janela && !janela->isVisible() && c->isVisible() && c->standardButtons() == QMessageBox::Ok)
            c->done(QMessageBox::Ok);
    }
}

int apresentador::caixasNaTela()
{
    return naTelaAgora().size();
}


QString apresentador::tituloDaCaixa(const QWidget* pai, const QString& titulo)
{
    if (!titulo.trimmed().isEmpty())
        return titulo;
    for (const QWidget* w = pai ? pai->window() : QApplication::activeWindow(); w;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        if (!w->windowTitle().trimmed().isEmpty())
            return w->windowTitle();
    }
    return titulo;
}

// A yes/no question shows "&Sim" and "&Não" as plain action buttons, translated; "&Não" is its
// escape button: Escape and the close button answer it, whichever is the default.
QMessageBox::StandardButton apresentador::mensagem(QMessageBox::Icon icone, QWidget* pai,
                                                   const QString& titulo, const QString& texto,
                                                   QMessageBox::StandardButtons botoes,
                                                   QMessageBox::StandardButton padrao)
{
    if (botoes != (QMessageBox::Yes | QMessageBox::No)) {
        if (botoes == QMessageBox::Ok && jaAberta(pai, titulo, texto, icone))
            return QMessageBox::Ok;
        caixaViva caixa(icone, titulo, texto, botoes, pai);
        caixa->setDefaultButton(padrao);
        const bool pergunta = botoes != QMessageBox::NoButton && botoes != QMessageBox::Ok;
        const int r = executar(caixa.get(), pergunta);
        return r < 0 ? QMessageBox::NoButton : static_cast<QMessageBox::StandardButton>(r);
    }
    caixaViva caixa(icone, titulo, texto, QMessageBox::NoButton, pai);
    QPushButton* sim = caixa->addButton(QCoreApplication::translate("apresentador", "&Sim"),
                                        QMessageBox::ActionRole);
    QPushButton* nao = caixa->addButton(QCoreApplication::translate("apresentador", "&Não"),
                                        QMessageBox::ActionRole);
    caixa->setDefaultButton(padrao == QMessageBox::No ? nao : sim);
    caixa->setEscapeButton(nao);
    if (executar(caixa.get(), true) < 0)
        return QMessageBox::No;
    return caixa->clickedButton() == sim ? QMessageBox::Yes : QMessageBox::No;
}

bool apresentador::mensagemComMarca(const QPixmap& figura, QWidget* pai, const QString& titulo,
                                   const QString& texto, const QString& marca)
{
    caixaViva caixa(pai);
    caixa->setWindowTitle(titulo);
    caixa->setText(texto);
    if (figura.isNull())
        caixa->setIcon(QMessageBox::Information);
    else
        caixa->setIconPixmap(figura);
    caixa->setStandardButtons(QMessageBox::Ok);
    caixa->setDefaultButton(QMessageBox::Ok);
    QPointer<QCheckBox> opcao;
    if (!marca.isEmpty()) {
        opcao = new QCheckBox(marca, caixa.get());
        caixa->setCheckBox(opcao);
    }
    if (executar(caixa.get()) < 0)
        return false;
    return opcao && opcao->isChecked();
}

bool apresentador::escolher(QWidget* pai, const QString& titulo, const QString& texto,
                            const QString& primeiro, const QString& segundo)
{
    caixaViva caixa(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, pai);
    QPushButton* sim = caixa->addButton(primeiro, QMessageBox::AcceptRole);
    QPushButton* nao = caixa->addButton(segundo, QMessageBox::RejectRole);
    caixa->setDefaultButton(sim);
    caixa->setEscapeButton(nao);
    if (executar(caixa.get(), true) < 0)
        return false;
    return caixa->clickedButton() == sim;
}

void apresentador::sobre(QWidget* pai, const QString& titulo, const QString& texto)
{
    // QMessageBox::about, with room for the title.
    caixaViva caixa(QMessageBox::Information, titulo, texto, QMessageBox::Ok, pai);
    const QIcon icone = caixa->windowIcon();
    caixa->setIconPixmap(icone.pixmap(icone.actualSize(QSize(64, 64))));
    executar(caixa.get());
}

namespace {

// A chooser of the presenter (a file, a folder, a colour, a text, a printer) runs until its
// answer, or until the session ends: what the session opened goes with it, closed as cancelled,
// so nothing chosen after its end is acted on. Made on the heap: a window deleted meanwhile
// takes it along, and it counts as cancelled.
template <class D>
bool aceito(D* dialogo)
{
    const QPointer<D> vivo(dialogo);
    int r = QDialog::Rejected;
    {
        const apresentador::naTela tela([vivo] {
            if (vivo)
                vivo->reject();
        });
        r = dialogo->exec();
    }
    return vivo && r == QDialog::Accepted;
}

QString arquivoEscolhido(QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro,
                         QFileDialog::AcceptMode modo, QFileDialog::FileMode tipo)
{
    QPointer<QFileDialog> d = new QFileDialog(pai, titulo, pasta, filtro);
    d->setAcceptMode(modo);
    d->setFileMode(tipo);
    if (tipo == QFileDialog::Directory)
        d->setOption(QFileDialog::ShowDirsOnly);
    const bool ok = aceito(d.data());
    const QString nome = ok && d ? d->selectedFiles().value(0) : QString();
    delete d.data();
    return nome;
}

}  // namespace

QString apresentador::abrirArquivo(QWidget* pai, const QString& titulo, const QString& pasta,
                                   const QString& filtro)
{
    return arquivoEscolhido(pai, titulo, pasta, filtro, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

QString apresentador::salvarArquivo(QWidget* pai, const QString& titulo, const QString& pasta,
                                    const QString& filtro)
{
    return arquivoEscolhido(pai, titulo, pasta, filtro, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

QString apresentador::escolherPasta(QWidget* pai, const QString& titulo, const QString& pasta)
{
    return arquivoEscolhido(pai, titulo, pasta, QString(), QFileDialog::AcceptOpen, QFileDialog::Directory);
}

QColor apresentador::escolherCor(QWidget* pai, const QColor& inicial, const QString& titulo)
{
    QPointer<QColorDialog> d = new QColorDialog(inicial, pai);
    d->setWindowTitle(titulo);
    d->setOptions(QColorDialog::ShowAlphaChannel);
    const bool ok = aceito(d.data());
    const QColor cor = ok && d ? d->selectedColor() : QColor();
    delete d.data();
    return cor;
}

bool caixasAbertas::trocar(const QString& antes, QMessageBox::Icon icone, const QString& titulo, const QString& texto,
                           const QString& tituloAntes)
{
    const QString dito = semHifen(antes);
    const QString tituloDito = semHifen(tituloAntes);
    for (const QPointer<QMessageBox>& c : qAsConst(abertas()))
        if (c && c->isVisible() && !dito.isEmpty() && c->text() == dito && c->standardButtons() == QMessageBox::Ok
            && (tituloDito.isEmpty() || c->windowTitle() == tituloDito)) {
            c->setIcon(icone);
            c->setWindowTitle(semHifen(apresentador::tituloDaCaixa(c->parentWidget(), titulo)));
            c->setText(semHifen(texto));
            c->adjustSize();
            c->raise();
            c->activateWindow();
            return true;
        }
    return false;
}

void apresentador::critico(QWidget* pai, const QString& titulo, const QString& texto)
{
    mensagem(QMessageBox::Critical, pai, titulo, texto, QMessageBox::Ok, QMessageBox::Ok);
}

void apresentador::informacao(QWidget* pai, const QString& titulo, const QString& texto)
{
    mensagem(QMessageBox::Information, pai, titulo, texto, QMessageBox::Ok, QMessageBox::Ok);
}

void apresentador::aviso(QWidget* pai, const QString& titulo, const QString& texto)
{
    mensagem(QMessageBox::Warning, pai, titulo, texto, QMessageBox::Ok, QMessageBox::Ok);
}

bool apresentador::perguntar(QWidget* pai, const QString& titulo, const QString& texto,
                             QMessageBox::StandardButton padrao)
{
    return mensagem(QMessageBox::Question, pai, titulo, texto, QMessageBox::Yes | QMessageBox::No, padrao)
           == QMessageBox::Yes;
}

QString apresentador::pedirTexto(QWidget* pai, const QString& titulo, const QString& rotulo,
                                 const QString& inicial)
{
    QPointer<QInputDialog> d = new QInputDialog(pai);
    d->setWindowTitle(titulo);
    d->setLabelText(rotulo);
    d->setTextEchoMode(QLineEdit::Normal);
    d->setTextValue(inicial);
    const bool ok = aceito(d.data());
    const QString texto = ok && d ? d->textValue() : QString();
    delete d.data();
    return ok ? (texto.isNull() ? QStringLiteral("") : texto) : QString();
}

bool apresentador::imprimir(QWidget* pai, QPrinter* impressora)
{
    QPointer<QPrintDialog> d = new QPrintDialog(impressora, pai);
    const bool ok = aceito(d.data());
    delete d.data();
    return ok;
}
