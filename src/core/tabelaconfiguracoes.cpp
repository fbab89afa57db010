/*
 * Builds the settings table and walks it in both directions. Groups come from grupo and are filled
 * by chained chave calls; ler then hands each stored value, or its default, to the key's callback,
 * and gravar stores what the callbacks return.
 */
#include "core/tabelaconfiguracoes.h"

#include <QSettings>

grupoConfiguracao& grupoConfiguracao::chave(const QString& n, const QVariant& padrao,
                                            std::function<void(const QVariant&)> ler,
                                            std::function<QVariant()> gravar)
{
    chaves.append({n, padrao, std::move(ler), std::move(gravar)});
    return *this;
}

// A repeated name adds a second group rather than extending the first.
grupoConfiguracao& tabelaConfiguracoes::grupo(const QString& nome, bool soLeituraCompleta)
{
    grupoConfiguracao g;
    g.nome = nome;
    g.soLeituraCompleta = soLeituraCompleta;
    m_grupos.push_back(std::move(g));
    return m_grupos.back();
}

void tabelaConfiguracoes::ler(QSettings& s, bool completa) const
{
    for (const grupoConfiguracao& g : m_grupos) {
        if (g.soLeituraCompleta && !completa)
            continue;
        s.beginGroup(g.nome);
        for (const chaveConfiguracao& c : g.chaves) {
            if (c.ler)
                c.ler(s.value(c.nome, c.padrao));
        }
        s.endGroup();
        if (g.depoisDeLer)
            g.depoisDeLer();
    }
}

void tabelaConfiguracoes::gravar(QSettings& s) const
{
    for (const grupoConfiguracao& g : m_grupos) {
        s.beginGroup(g.nome);
        for (const chaveConfiguracao& c : g.chaves) {
            // A key without this callback keeps whatever the store already holds.
            if (c.gravar)
                s.setValue(c.nome, c.gravar());
        }
        s.endGroup();
    }
}
