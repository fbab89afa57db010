#pragma once
// A terminal's layout of one kind of item (AVD areas or reference points) sorted into its 15
// named groups, as the two layout windows keep them: listing, adding, editing, deleting,
// composing with the pick list and copying whole groups, and embarking on one vehicle. The
// two windows differ in the values below and in their request and answer names. A layout is
// saved only once its detail and every group copied into it are in (listasCompletas).
#include <QDialog>
#include <QList>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <cstdint>

#include "store/listacentral.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolBox;
class cliConf;
class esperaAbertura;
class listasCompletas;

class layoutGrupos : public QDialog
{
    Q_OBJECT
public:
    // Texts come with their translation context (QT_TRANSLATE_NOOP) unless marked plain.
    struct tipo {
        const char* contexto;
        const char* objeto;
        const char* titulo;
        const char* icone;             // nullptr: no window icon
        const char* rotuloLista;
        const char* objetoRotulo;
        const char* objetoLista;
        const char* objetosToolbox[3];
        const char* prefixoListas;     // <prefix>1_01 ... <prefix>3_05
        const char* botoesItens[3][2];  // object name, text: add, copy, remove
        const char* objetoCombo;
        uint64_t direito;              // 0: no right tested
        QList<int> classesExcluidas;
        const char* erroNomes;
        bool traduzirErroNomes;
        const char* tituloEscolha;
        const char* nadaParaSalvar;
        const char* perguntaEmbarque;  // %1 layout, %2 plate
        const char* notaEmbarque;
        const char* perguntaDesembarque;  // %1 plate
    };
    static constexpr int kGrupos = 15;

    layoutGrupos(QWidget* parent, cliConf* conf, const tipo& t);

    QListWidget* listaGrupo(int grupo) const { return m_listas.at(grupo - 1); }
    int grupoVisivel() const;
    bool emInclusao = false;
    bool emEdicao = false;

public slots:
    void limpar();
    // Logoff: nothing of this login stays; the next opening loads names and layouts anew.
    void esvaziarSessao();

protected:
    // The requests of each kind.
    virtual void pedirAbertura() = 0;
    virtual void pedirLayouts() = 0;
    virtual void pedirDetalhe(uint32_t idLayout) = 0;
    virtual void pedirExcluir(uint32_t idLayout) = 0;
    virtual void pedirSalvar(uint32_t idLayout, const QString& nome, const QList<uint32_t>& ids,
                             const QList<uint16_t>& grupos) = 0;
    virtual void pedirEmbarque(uint32_t veioid, uint32_t idLayout) = 0;
    virtual void pedirDesembarque(uint32_t veioid) = 0;
    virtual void pedirItensDoGrupo(uint32_t idGrupo) = 0;
    // The store's list of the items it offers, in its order, and a row's name and id (false:
    // not offered); the second may run on a worker, so it uses only the row.
    struct fonteCandidatos {
        listaCentral lista;
        bool (*daLinha)(const QStringList& linha, QString* nome, uint32_t* id);
    };
    virtual fonteCandidatos candidatos() const = 0;
    // The title of group i (from 0) as received.
    virtual QString tituloGrupo(int i, const QString& nome) const { Q_UNUSED(i) return nome; }
    // The question when an item of a copied group is already in group `k`.
    virtual QString perguntaMover(const QString& nome, int k) const = 0;

    bool meu(uint16_t ticket) const;
    void abrir();
    void receberNomes(uint16_t ticket, const QStringList& nomes);
    void receberGrupos(uint16_t ticket, const QList<uint32_t>& ids, const QStringList& nomes);
    void receberItens(uint16_t ticket);  // the items the pick list offers are in the store
    void receberLayouts(uint16_t ticket, const QStringList& nomes, const QList<uint32_t>& ids);
    void receberDetalhe(uint16_t ticket, const QStringList& nomes, const QList<uint32_t>& ids,
                        const QList<uint16_t>& grupos);
    void receberItensDoGrupo(uint16_t ticket, const QList<uint32_t>& ids, const QStringList& nomes);

    cliConf* conf;

private:
    esperaAbertura* m_abertura = nullptr;  // the opening's wait, for the names then the layouts
    // What "Salvar" sends: the chosen layout's detail and the groups copied into it.
    enum lista { kDetalhe, kCopias };
    listasCompletas* m_completas = nullptr;
    int m_escolha = 0;  // the chosen layout's groups
    void pedirDetalheDe(uint32_t idLayout);
    QString t(const char* texto) const;
    void montar();
    void habilitarEdicao(bool edicao);
    void voltarAVisualizacao();
    void esvaziarListas();
    void adicionarItem(int grupo, const QString& nome, uint32_t id);
    QSet<uint32_t> idsNoLayout() const;
    int grupoDoId(uint32_t id) const;  // first group holding it, 0 when none
    uint32_t layoutAtual() const;

    void layoutSelecionado(int linha);
    void adicionar();
    void editar();
    void excluirOuCancelar();
    void adicionarItens();
    void copiarGrupos();
    void removerSelecionados();
    void salvar();
    void embarcar();
    void desembarcar();

    const tipo& m_tipo;
    QList<uint32_t> m_idsGrupos;
    QStringList m_nomesGrupos;
    QList<QListWidget*> m_listas;
    QToolBox* m_toolboxes[3];
    QTabWidget* tabWidget;
    QListWidget* lstwLayouts;
    QLineEdit* edtNome;
    QComboBox* cmbVeiculos;
    QPushButton *btnAdicionar, *btnEditar, *btnExcluir, *btnSalvar, *btnFechar;
    QPushButton *btnAdicionarItem, *btnCopiar, *btnExcluirItens, *btnEmbarcar, *btnDesembarcar;
};
