#pragma once
// Connections by name between long-lived objects, written as rows: the sender's role, the
// signal, the receiver's role and the slot (or, through SIGNAL(), a second signal). The owner
// names its objects by role; a role nobody named is looked up among the owner's descendants
// by class name, then by object name. A row whose ends do not exist, or whose connect fails, is reported rather
// than left out silently.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstddef>

class QObject;

struct ligacao {
    const char* emissor;
    const char* sinal;     // SIGNAL(...)
    const char* receptor;
    const char* metodo;    // SLOT(...) or SIGNAL(...)
};

class tabelaLigacoes
{
public:
    explicit tabelaLigacoes(QObject* dono) : m_dono(dono) {}

    void registrar(const char* papel, QObject* objeto);
    // The object of a role: a registered one, else the only descendant of the owner whose class,
    // or else whose object name, is the role; nullptr when there is none or more than one.
    QObject* objeto(const QByteArray& papel);

    // Makes the connections of the rows in order; returns one text per row that failed.
    QStringList ligar(const ligacao* linhas, std::size_t quantidade);
    template <std::size_t N>
    QStringList ligar(const ligacao (&linhas)[N]) { return ligar(linhas, N); }

    // Why a row cannot be connected; empty when it can.
    QString verificar(const ligacao& linha);

private:
    QObject* m_dono;
    QHash<QByteArray, QObject*> m_papeis;
    QHash<QByteArray, QList<QObject*>> m_porClasse;
    QHash<QByteArray, QList<QObject*>> m_porNome;
    bool m_classesLidas = false;
};
