#include "base/sdebug.h"

#include <QFile>
#include <QTextCodec>
#include <QTextStream>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <langinfo.h>

namespace {
constexpr int kMaxFormato = 8192;
constexpr int kMaxArquivoFonte = 512;
// Source file of the last line: a new file gets its name line first.
char g_ultimoArquivo[kMaxArquivoFonte] = {0};

// The encoding the user's locale names, read without changing the process's own locale. Qt's
// locale codec says UTF-8 whatever the locale, and before the application object exists the
// process still runs in the C locale. The C locale's plain ASCII is taken as UTF-8, as Qt does.
QTextCodec* codecDoTerminal()
{
    static QTextCodec* const codec = [] {
        QTextCodec* c = nullptr;
        if (locale_t local = newlocale(LC_CTYPE_MASK, "", locale_t(0))) {
            const QByteArray nome = nl_langinfo_l(CODESET, local);
            freelocale(local);
            if (nome != "ANSI_X3.4-1968")
                c = QTextCodec::codecForName(nome);
        }
        return c ? c : QTextCodec::codecForName("UTF-8");
    }();
    return codec;
}

// The length of the UTF-8 sequence at `b` (at most `n` bytes there), 0 when it is not one.
int sequenciaUtf8(const unsigned char* b, int n)
{
    const int tamanho = b[0] >= 0xC2 && b[0] <= 0xDF ? 2 : b[0] >= 0xE0 && b[0] <= 0xEF ? 3
                        : b[0] >= 0xF0 && b[0] <= 0xF4 ? 4 : 0;
    if (tamanho == 0 || tamanho > n)
        return 0;
    for (int i = 1; i < tamanho; ++i)
        if ((b[i] & 0xC0) != 0x80)
            return 0;
    // Overlong forms, surrogates and code points past U+10FFFF are not text.
    if (QString::fromUtf8(reinterpret_cast<const char*>(b), tamanho).contains(QChar::ReplacementCharacter))
        return 0;
    return tamanho;
}

// A log line's bytes: the program's own texts are UTF-8 (its sources) and the values put into
// them Latin-1 (what travels on the wire) or UTF-8 (the system's): a whole UTF-8 sequence is
// read as one, any other byte as Latin-1.
QString textoMisto(const char* texto)
{
    const auto* b = reinterpret_cast<const unsigned char*>(texto);
    const int n = int(std::strlen(texto));
    QString r;
    r.reserve(n);
    for (int i = 0; i < n;) {
        if (b[i] < 0x80) {
            r += QLatin1Char(char(b[i++]));
            continue;
        }
        if (const int tamanho = sequenciaUtf8(b + i, n - i)) {
            r += QString::fromUtf8(texto + i, tamanho);
            i += tamanho;
        } else {
            r += QChar(b[i++]);
        }
    }
    return r;
}

QString vformatar(const char* formato, va_list args)
{
    char buf[kMaxFormato];
    vsnprintf(buf, sizeof buf, formato, args);
    return textoMisto(buf);
}
}

// Silent until the command line starts it (iniciaDebug): without "-d" a run writes no debug
// line, not even those of the objects built before the options are read.
SDebug::SDebug() : m_flags(0) {}

SDebug::~SDebug()
{
    delete m_stream;
    delete m_file;
}

SDebug& SDebug::instancia()
{
    static SDebug s;
    return s;
}

QByteArray SDebug::arquivoFonte(const char* caminho)
{
    QByteArray p(caminho);
    const QByteArray raiz(NELVI_SOURCE_DIR);
    if (p.startsWith(raiz))
        p = p.mid(raiz.size());
    // A compiler cache may hand the compiler paths relative to the build folder.
    while (p.startsWith("../") || p.startsWith("./"))
        p = p.mid(p.indexOf('/') + 1);
    const int barra = p.lastIndexOf('/');
    const int ponto = p.lastIndexOf('.');
    if (ponto > barra)
        p.truncate(ponto);
    return p;
}

QByteArray SDebug::funcaoQualificada(const char* assinatura)
{
    QByteArray s(assinatura);
    int fim = s.indexOf('(');
    if (fim < 0)
        fim = s.size();
    // Template arguments and return types may hold blanks; the name starts after the last
    // blank outside angle brackets before the parameter list.
    int profundidade = 0;
    int inicio = 0;
    for (int i = fim - 1; i >= 0; --i) {
        const char c = s.at(i);
        if (c == '>')
            ++profundidade;
        else if (c == '<')
            --profundidade;
        else if ((c == ' ' || c == '*' || c == '&') && profundidade == 0) {
            inicio = i + 1;
            break;
        }
    }
    return s.mid(inicio, fim - inicio);
}

void SDebug::log(SDebug& d, const char* arquivo, const char* funcao, int32_t linha,
                 uint8_t nivel, const char* formato, ...)
{
    if (!(d.m_flags & (LOG_ARQUIVO | LOG_TELA)))
        return;

    QByteArray montado;
    montado.reserve(256);
    if (std::strncmp(arquivo, g_ultimoArquivo, kMaxArquivoFonte - 1) != 0)
        montado.append('\n').append(arquivo).append('\n');
    char cabeca[kMaxFormato];
    snprintf(cabeca, sizeof cabeca, "(%.4d) %-35s | ", linha, funcao);
    montado.append(cabeca).append(formato);
    if (montado.size() >= kMaxFormato)
        montado.truncate(kMaxFormato - 1);

    if ((d.m_flags & LOG_ARQUIVO) && d.m_file) {
        va_list args;
        va_start(args, formato);
        d.escreverArquivo(nivel, vformatar(montado.constData(), args));
        va_end(args);
    }
    if (d.m_flags & LOG_TELA) {
        va_list args;
        va_start(args, formato);
        const QByteArray linha = codecDoTerminal()->fromUnicode(vformatar(montado.constData(), args));
        va_end(args);
        std::fwrite(linha.constData(), 1, static_cast<size_t>(linha.size()), stdout);
        const size_t n = std::strlen(formato);
        if (n > 0 && formato[n - 1] != '\n')
            fputc('\n', stdout);
        fflush(stdout);
    }
    std::strncpy(g_ultimoArquivo, arquivo, kMaxArquivoFonte - 1);
}

void SDebug::escreverArquivo(uint8_t nivel, const QString& texto)
{
    if (!(m_flags & LOG_ARQUIVO) || !(nivel & m_flags))
        return;
    delete m_file;
    m_file = new QFile(m_arquivo);
    if (!m_file->open(QIODevice::Append | QIODevice::Text))
        return;  // this line is lost; the next one tries again
    delete m_stream;
    m_stream = new QTextStream(m_file);
    m_stream->setCodec("UTF-8");
    *m_stream << texto;
    if (!texto.isEmpty() && !texto.endsWith(QLatin1Char('\n')))
        *m_stream << '\n';
    m_stream->flush();
    m_file->close();
}

// In the terminal's own encoding (UTF-8 on a usual desktop, where Latin-1 bytes show as "?";
// Latin-1 under a Latin-1 locale). A soft hyphen marks where a word may break in a laid-out
// text; a terminal breaks nothing and shows it as a hyphen or a blank, so it is left out.
void SDebug::escreverClog(const QString& texto)
{
    const QByteArray b = codecDoTerminal()->fromUnicode(QString(texto).remove(QChar(0x00AD)));
    std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

void SDebug::iniciaDebug(uint8_t flags, const QString& arquivo)
{
    m_arquivo = arquivo.trimmed();
    m_flags = flags;
    if ((m_flags & LOG_ARQUIVO) && !m_arquivo.isEmpty()) {
        m_file = new QFile(m_arquivo);
        if (m_file->open(QIODevice::WriteOnly | QIODevice::Text)) {
            m_file->close();
            escreverArquivo(LOG_ES, QString::fromUtf8("In\u00ed\u00adcio do debug.\n"));
        } else {
            delete m_file;
            m_file = nullptr;
        }
    }
    if (m_flags == 0)
        return;
    *this << QStringLiteral("iniciaDebug( )");
    static const char* const textos[] = {
        "Debug bit  0(1)  ativo: Entrada e sa\u00ed\u00adda dos m\u00e9todos e fun\u00e7\u00f5es",
        "Debug bit  1(2)  ativo: Erros encontrados",
        "Debug bit  2(4)  ativo: Manipula\u00e7\u00e3o de Bancos de Dados",
        "Debug bit  3(8)  ativo: Testes",
        "Debug bit 4(16)  ativo: Comunica\u00e7\u00e3o de rede",
        "Debug bit 5(32)  ativo: Escrever em arquivo",
        "Debug bit 6(64)  ativo: Escrever na tela",
    };
    for (int bit = 0; bit < 7; ++bit)
        if (m_flags & (1u << bit))
            *this << QString::fromUtf8(textos[bit]);
}

SDebug& SDebug::operator<<(const QString& texto)
{
    if (m_flags != 0)
        log(*this, arquivoFonte(__FILE__).constData(), "SDebug::operator <<", 114, m_flags, " %s\n",
            texto.toLatin1().constData());
    return *this;
}
