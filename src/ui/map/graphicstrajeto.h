#pragma once
// A long chain of route points (a positions report: 100,000 points and their lines) whose
// items stay out of the scene and are drawn by two layers: the lines at the lines' level and
// the points above them, each a picture of the whole chain. With an item per point in the
// scene every repaint and every re-placement would go over all of them. The chain's items
// are still what the tools work on: the view asks which of them is under the mouse.
//
// A point appended is drawn onto the pictures at once. The chain drawn again (its items
// moved) is gone over on the spot when short; a long one is re-placed and read a slice a
// turn and drawn on a worker, the layers showing nothing meanwhile, and the new pictures
// come in one step.
#include <QBrush>
#include <QGraphicsItem>
#include <QImage>
#include <QLineF>
#include <QObject>
#include <QPen>
#include <QRectF>
#include <QSize>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>

class QGraphicsScene;
class QPainter;
class QPainterPath;
class QThreadPool;
class graphicsLinhaPontos;
class graphicsPontoLinhas;
class graphicsTrajeto;

// One layer: paints its picture; under the mouse where one of its items is.
class graphicsTrajetoCamada : public QGraphicsItem
{
public:
    enum { Type = UserType + 20 };
    graphicsTrajetoCamada(graphicsTrajeto* dono, bool linhas);
    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* pintor, const QStyleOptionGraphicsItem*, QWidget*) override;
    bool contains(const QPointF& p) const override;
    bool collidesWithPath(const QPainterPath& caminho, Qt::ItemSelectionMode modo) const override;
    // The chain's item under a scene position or meeting a scene path as the view finds items,
    // the newest on top; null for none.
    QGraphicsItem* itemEm(const QPointF& p) const;
    QGraphicsItem* itemEm(const QPainterPath& caminho, Qt::ItemSelectionMode modo) const;
    void mudarRegiao() { prepareGeometryChange(); }

    graphicsTrajeto* const dono;
    const bool linhas;
    QImage imagem;
};

class graphicsTrajeto : public QObject
{
    Q_OBJECT
public:
    // Adds its two layers to the scene.
    graphicsTrajeto(QGraphicsScene* cena, QObject* parent);
    ~graphicsTrajeto() override;

    static constexpr int kNoLugar = 4000;  // items a chain may have to be drawn on the spot

    // The area the pictures cover, from the scene's origin, and the screen's pixel ratio.
    void setRegiao(const QSize& tamanho, qreal razao);
    bool cobre(const QSize& tamanho) const
    {
        return tamanho.width() <= regiao.width() && tamanho.height() <= regiao.height();
    }
    // Its layers above every item in the scene now, as a new chain's items would be.
    void trazerParaFrente();
    // `p` was appended to the chain, joined by its linhaAnterior: drawn at aplicar().
    void acrescentar(graphicsPontoLinhas* p);
    void aplicar();
    // The chain ending at `ultimo` as it is now (its items moved or changed), each of its points
    // first given to `recolocar` when set (placed again, with its line from the previous one);
    // null empties it.
    using recolocacao = std::function<void(graphicsPontoLinhas*)>;
    void refazer(graphicsPontoLinhas* ultimo, const recolocacao& recolocar = {});
    // Before the chain's items go.
    void limpar();
    bool desenhando() const { return pendente; }  // until the new pictures are shown
    // The chain's points and lines it draws.
    int pontos() const { return tracosPontos.size(); }
    int linhas() const { return tracosLinhas.size(); }

    graphicsTrajetoCamada *camadaLinhas, *camadaPontos;

signals:
    void desenhado();  // the pictures drawn on the worker are shown

public:
    // An item of the chain as it is drawn.
    struct traco {
        QGraphicsItem* item;
        QPointF pos;
        QLineF linha;    // of a line
        QRectF elipse;   // of a point
        QPen caneta;
        QBrush brocha;
        bool visivel;
    };

private:
    friend class graphicsTrajetoCamada;
    friend class QTypeInfo<traco>;
    static traco tracoDe(graphicsLinhaPontos* l);
    static traco tracoDe(graphicsPontoLinhas* p);
    static void desenhar(QPainter& pintor, const traco& t, bool linha);
    QImage imagemVazia() const;
    // Draws the items from `de` on onto a layer's picture; the area they cover.
    static QRectF desenharDe(QImage& imagem, const QVector<traco>& tracos, int de, bool linha);
    void chegou(uint64_t geracao, const QImage& linhas, const QImage& pontos, int nLinhas, int nPontos);
    // The chain gone over a slice a turn: read backwards from its last point, then re-placed
    // and taken in from its first; the points appended meanwhile follow as they are.
    struct percurso {
        graphicsPontoLinhas* cursor;
        QVector<graphicsPontoLinhas*> cadeia;  // from the last point while read
        QVector<graphicsPontoLinhas*> depois;  // appended meanwhile
        int feitos = 0;
        recolocacao recolocar;
    };
    std::unique_ptr<percurso> emCurso;
    // Goes on with the walk for `orcamentoMs` (all of it for < 0); true once it is over.
    bool percorrer(int orcamentoMs);
    void fatia(uint64_t g);
    void desenharTudo();

    QVector<traco> tracosLinhas, tracosPontos;  // in chain order, out of the scene only
    int linhasDesenhadas = 0, pontosDesenhados = 0;
    bool pendente = false;
    uint64_t geracao = 0;
    QSize regiao{600, 600};
    qreal razao = 1;
    QThreadPool* trabalhador;
};

// Its pens and brushes are handles: a growing list moves them as bytes.
Q_DECLARE_TYPEINFO(graphicsTrajeto::traco, Q_MOVABLE_TYPE);
