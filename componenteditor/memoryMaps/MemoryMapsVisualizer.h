/*
 * Declares a widget that keeps its own list of map drawings beside the scene and view showing
 * them, so that it can refresh them when it is shown.
 */
#pragma once

#include <componenteditor/ItemVisualizer.h>

#include <QList>

class MemoryMapGraphItem;
class MemoryMapScene;
class MemoryMapView;

// The pane beside the memory pages that draws the memory maps as nested rectangles.
class MemoryMapsVisualizer : public ItemVisualizer
{
    Q_OBJECT

public:
    explicit MemoryMapsVisualizer(QWidget* parent = nullptr);
    ~MemoryMapsVisualizer() override = default;

    void addMemoryMapItem(MemoryMapGraphItem* item);
    void removeMemoryMapItem(MemoryMapGraphItem* item);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    MemoryMapScene* scene() const { return scene_; }
    MemoryMapView* view() const { return view_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    MemoryMapView* view_;
    MemoryMapScene* scene_;
    // Not owned: MemoryRemapItem creates the items and takes them out here before deleting them
    // itself.
    QList<MemoryMapGraphItem*> memoryMaps_;
};
