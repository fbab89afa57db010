#pragma once
// The bounds of every number the settings file holds that the client sends, or uses as a size,
// count, time or index: the settings dialog's own, which the dialog takes from here too, so a
// hand-edited file never gives what the dialog would refuse. A stored value out of range,
// negative, huge or not a number gives the default, and the reader says so in the message log.
#include <QString>
#include <QVariant>
#include <QVector>

struct faixaConfiguracao {
    enum tipoValor { inteiro, tempo };  // tempo: a QTime, bounded in seconds
    const char* grupo;
    const char* chave;
    qint64 minimo;
    qint64 maximo;
    qint64 padrao;
    tipoValor tipo = inteiro;
};

class faixasConfiguracao
{
public:
    // Every bounded key, in the order of the settings file.
    static const QVector<faixaConfiguracao>& todas();
    // The bounds of one key (a fatal error for a key the table lacks: a programming fault).
    static const faixaConfiguracao& de(const char* grupo, const char* chave);

    // The stored value when it is a whole number (for tempo a time) within the bounds, else the
    // default; *aviso receives the message-log line of a refused value (an absent one is none).
    static qint64 valor(const faixaConfiguracao& f, const QVariant& guardado, QString* aviso = nullptr);
    // The same for a text typed on the command line.
    static bool valorTexto(const faixaConfiguracao& f, const QString& texto, qint64* resultado);
    // A value of the key as the settings file and the dialog write it ("00:05" for a time).
    static QString texto(const faixaConfiguracao& f, qint64 valor);
};
