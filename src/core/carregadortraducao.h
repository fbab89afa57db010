#pragma once
// Chooses the supported locale for a language and installs its translations.
#include <QLocale>
#include <QString>

class QApplication;

class CarregadorTraducao
{
public:
    CarregadorTraducao() = default;
    CarregadorTraducao(const QString& pasta, const QString& prefixo, QApplication* app)
        : m_pasta(pasta), m_prefixo(prefixo), m_app(app) {}

    // en* -> en_GB, es* -> es_AR, everything else pt_BR.
    static QLocale normalizarLocale(const QLocale& locale);
    // Installs the program's and Qt's translators; true only when both loaded.
    bool carregarTraducoes(const QLocale& locale);

private:
    QString m_pasta;
    QString m_prefixo;
    QApplication* m_app = nullptr;
};
