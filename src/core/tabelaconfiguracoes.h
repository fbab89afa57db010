#pragma once
// The persisted settings as data: groups of keys, each bound to the value it restores and
// saves, so reading and writing every setting is one walk over the table.
#include <QString>
#include <QVariant>
#include <QVector>
#include <deque>
#include <functional>
#include <type_traits>

class QSettings;

struct chaveConfiguracao {
    QString nome;
    QVariant padrao;
    std::function<void(const QVariant&)> ler;  // empty: the key is written, never read
    std::function<QVariant()> gravar;          // empty: the key is read, never written
};

struct grupoConfiguracao {
    QString nome;
    bool soLeituraCompleta = false;  // restored only by the full read at start-up
    QVector<chaveConfiguracao> chaves;
    std::function<void()> depoisDeLer;  // runs after the group's keys were read

    grupoConfiguracao& chave(const QString& nome, const QVariant& padrao,
                             std::function<void(const QVariant&)> ler,
                             std::function<QVariant()> gravar);
};

class tabelaConfiguracoes
{
public:
    grupoConfiguracao& grupo(const QString& nome, bool soLeituraCompleta = false);

    // Restores every group in table order; without completa the start-up-only groups are skipped.
    void ler(QSettings& s, bool completa) const;
    // Saves every group in table order.
    void gravar(QSettings& s) const;

    const std::deque<grupoConfiguracao>& grupos() const { return m_grupos; }

private:
    std::deque<grupoConfiguracao> m_grupos;  // a deque keeps references to earlier groups valid
};

// The value as the settings file should hold it: small integers as int, so the INI file keeps
// plain numbers rather than serialised variants.
template <typename T>
QVariant valorConfiguracao(const T& v)
{
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) < sizeof(int))
        return QVariant(static_cast<int>(v));
    else
        return QVariant::fromValue(v);
}

// A stored value converted to T; texts that are not numbers give 0, as QVariant converts them.
template <typename T>
T valorLido(const QVariant& v)
{
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if constexpr (std::is_signed_v<T>)
            return static_cast<T>(v.toLongLong());
        else
            return static_cast<T>(v.toULongLong());
    } else {
        return v.value<T>();
    }
}

// A key bound to a getter and a setter of one object (the session hub, a dialog, ...).
template <typename C, typename T, typename G>
chaveConfiguracao chaveObjeto(const QString& nome, const QVariant& padrao, C* obj,
                              G (C::*get)() const, void (C::*set)(const T&))
{
    return {nome, padrao, [obj, set](const QVariant& v) { (obj->*set)(valorLido<std::decay_t<T>>(v)); },
            [obj, get] { return valorConfiguracao((obj->*get)()); }};
}

// The same for a setter that takes its value by copy.
template <typename C, typename T, typename G>
chaveConfiguracao chaveObjeto(const QString& nome, const QVariant& padrao, C* obj,
                              G (C::*get)() const, void (C::*set)(T))
{
    return {nome, padrao, [obj, set](const QVariant& v) { (obj->*set)(valorLido<std::decay_t<T>>(v)); },
            [obj, get] { return valorConfiguracao((obj->*get)()); }};
}
