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

// The scene of the memory designer: columns of address spaces and memory maps with the bands
// between them, built anew from a component view on every load.
class MemoryDesignerDiagram : public QGraphicsScene
{
    Q_OBJECT

public:
    MemoryDesignerDiagram(LibraryInterface* library, QObject* parent);
    ~MemoryDesignerDiagram() override;

    bool loadDesign(QSharedPointer<const Component> component, const QString& viewName);
    virtual void clearScene();

    QSharedPointer<GraphicsColumnLayout> getColumnLayout() const;
    MemoryDesignConstructor* getConstructor() const;

signals:
    void openComponentDocument(const VLNV& vlnv, const QVector<QString>& identifierChain);

protected:
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    QObject* parentDocument_;
    QSharedPointer<GraphicsColumnLayout> layout_;
    LibraryInterface* library_;
    MemoryGraphBuilder graphBuilder_;
    MemoryDesignConstructor* constructor_;
};
