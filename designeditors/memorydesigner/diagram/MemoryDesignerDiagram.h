#pragma once

#include <designeditors/memorydesigner/MemoryGraphBuilder.h>
#include <docmodel/common/VLNV.h>

#include <QGraphicsScene>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class Component;
class GraphicsColumnLayout;
class LibraryInterface;
class MemoryDesignConstructor;
class MemoryGraph;

// The scene of the memory designer: columns of address spaces and memory maps with the bands
// between them, built anew from a component view on every load.
class MemoryDesignerDiagram : public QGraphicsScene
{
    Q_OBJECT

public:
    MemoryDesignerDiagram(LibraryInterface* library, QObject* parent);
    ~MemoryDesignerDiagram() override;

    bool loadDesign(QSharedPointer<const Component> component, const QString& viewName);
    // Draws the graph on the cleared scene. A drawing too tall for a view to scroll through is
    // condensed even when condensing is off, and the user is told.
    bool drawGraph(QSharedPointer<MemoryGraph> graph);
    virtual void clearScene();

    // The scene holds every item shown, up to the extent a view can scroll through.
    void updateSceneRect();
    // Where the shown boxes and bands lie, without the columns' headers: what a view fits.
    QRectF drawnItemsRect() const;
    // Widen and narrow the memory map columns for field names, as the constructor does, keeping
    // the scene around the items.
    void extendFieldItems();
    void condenseFieldItems();

    QSharedPointer<GraphicsColumnLayout> getColumnLayout() const;
    MemoryDesignConstructor* getConstructor() const;

signals:
    void openComponentDocument(const VLNV& vlnv, const QVector<QString>& identifierChain);
    void noticeMessage(const QString& message);

protected:
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    // Paints the column headers once more, above the bands and markers that lie above the columns.
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    // Whether an address space of the graph alone is too tall to scroll through uncondensed.
    static bool holdsTooTallSpace(const QSharedPointer<MemoryGraph>& graph);

    QObject* parentDocument_;
    QSharedPointer<GraphicsColumnLayout> layout_;
    LibraryInterface* library_;
    MemoryGraphBuilder graphBuilder_;
    MemoryDesignConstructor* constructor_;
};
