/*
 * Keeps a list of map items together with one width for them, which starts at 200 and can be read
 * through itemWidth(), while the view hands its own new width to setWidth().
 */
#pragma once

#include <QGraphicsScene>
#include <QList>

class MemoryMapGraphItem;

// Stacks the memory maps of the picture one below another, 10 pixels apart.
class MemoryMapScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit MemoryMapScene(QObject* parent = nullptr);
    ~MemoryMapScene() override;

    void addMemoryMapItem(MemoryMapGraphItem* item);
    void removeMemoryMapItem(MemoryMapGraphItem* item);
    void setWidth(int width);

    int itemWidth() const { return itemWidth_; }

public slots:
    void rePosition();

protected:
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    QList<MemoryMapGraphItem*> memoryMaps_;
    int itemWidth_ = 200;
};
