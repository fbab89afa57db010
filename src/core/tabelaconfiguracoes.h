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

// Hands a stored value to a setter, converted to the setter's parameter type.
template <typename C, typename A>
void aplicarValor(C* obj, void (C::*set)(A), const QVariant& v)
{
    (obj->*set)(valorLido<std::decay_t<A>>(v));
}

// What a getter gives, as the settings file keeps it.
template <typename C, typename G>
std::function<QVariant()> leitura(C* obj, G (C::*get)() const)
{
    return [obj, get] { return valorConfiguracao((obj->*get)()); };
}

// A key bound to a getter and a setter of one object (the session hub, a dialog, ...).
template <typename C, typename G, typename A>
chaveConfiguracao chaveObjeto(const QString& nome, const QVariant& padrao, C* obj,
                              G (C::*get)() const, void (C::*set)(A))
{
    return {nome, padrao, [obj, set](const QVariant& v) { aplicarValor(obj, set, v); }, leitura(obj, get)};
}

// A key restored into two places (the hub and a dialog's copy) and saved from one of them.
template <typename C1, typename A1, typename C2, typename A2>
chaveConfiguracao chaveDupla(const QString& nome, const QVariant& padrao, C1* o1, void (C1::*s1)(A1),
                             C2* o2, void (C2::*s2)(A2), std::function<QVariant()> gravar)
{
    return {nome, padrao,
            [o1, s1, o2, s2](const QVariant& v) {
                aplicarValor(o1, s1, v);
                aplicarValor(o2, s2, v);
            },
            std::move(gravar)};
}
