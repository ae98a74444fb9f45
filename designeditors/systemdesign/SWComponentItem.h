#pragma once

#include "SystemComponentItem.h"

class QGraphicsPixmapItem;
class QMenu;
class SWInstance;

// The box of a software instance: coloured by whether the library holds its component, with
// icons for hierarchical and imported components, dragged within a column or into, inside and out
// of a mapping box. Outside a design (the library's preview) it cannot be dragged.
class SWComponentItem : public SystemComponentItem
{
    Q_OBJECT

public:
    static constexpr int TYPE = UserType + 24;

    SWComponentItem(LibraryInterface* library, QSharedPointer<Component> component,
        QSharedPointer<SWInstance> instance, QGraphicsItem* parent = nullptr);
    ~SWComponentItem() override;

    int type() const override;

    void updateComponent() override;
    void setPackaged() override;
    void setDraft() override;
    HWMappingItem* getMappingItem() override;

    // Nothing happens when the reference is the one held.
    void setFileSetRef(const QString& fileSetRef);
    QString getFileSetRef() const;
    bool isDraft() const;

    // The box's context menu; its caller owns it.
    QMenu* createContextMenu(QWidget* parent = nullptr);

    // The fill by the draft state and whether the library holds the component.
    static QColor fillColor(bool draft, bool inLibrary);

public slots:
    void openCSource();

signals:
    void openCSource(ComponentItem* compItem);
    void fileSetRefChanged(const QString& fileSetRef);

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    IGraphicsItemStack* stackAtPress_ = nullptr;
    QPointF scenePositionAtPress_;
    QPointF stackPositionAtPress_;
    QGraphicsPixmapItem* hierarchyIcon_ = nullptr;
    QGraphicsPixmapItem* importedIcon_ = nullptr;
    QString fileSetRef_;
    bool draft_ = false;
};
