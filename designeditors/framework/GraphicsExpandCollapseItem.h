#pragma once

#include <QGraphicsRectItem>
#include <QObject>

// The strip at the left of an expandable item: a left click opens or closes the item.
class GraphicsExpandCollapseItem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT

public:
    enum { Type = QGraphicsItem::UserType + 34 };

    explicit GraphicsExpandCollapseItem(QGraphicsItem* parent = nullptr);
    ~GraphicsExpandCollapseItem() override = default;

    int type() const override { return Type; }

    virtual void expand();
    virtual bool isExpanded() const;
    virtual void collapse();
    virtual bool isCollapsed() const;

signals:
    void stateChanged(bool expanded);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    bool expanded_ = false;
};
