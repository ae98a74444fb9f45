/*
 * Supplies memory items, instances, columns and small concrete graphics items, so that the
 * abstract item bases can be run with simple geometry. A MainBox sizes itself from its address
 * range at 15 scene units an address and then starts the set-up of its sub-items, for which its
 * two create hooks supply SubBox children. Addresses and ranges travel as decimal text in the
 * memory items and are parsed back to numbers when a sub-item is made.
 */
#pragma once

#include <designeditors/memorydesigner/ConnectivityInstance.h>
#include <designeditors/memorydesigner/MemoryItem.h>
#include <designeditors/memorydesigner/diagram/MainMemoryGraphicsItem.h>
#include <designeditors/memorydesigner/diagram/MemoryConnectionItem.h>
#include <designeditors/memorydesigner/diagram/MemoryColumn.h>
#include <designeditors/memorydesigner/diagram/MemoryDesignerChildGraphicsItem.h>
#include <docmodel/designconfiguration/ColumnDesc.h>

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPainterPath>
#include <QSharedPointer>
#include <QStringList>

// Concrete boxes for the tests of the item bases: a plain box, a sub-item and a main box whose
// sub-items are the children of type "block" of its memory item.
namespace MemoryTestBoxes
{
// The offset repeats the address, as for an item whose parent starts at 0. The range is kept as
// the text given.
inline QSharedPointer<MemoryItem> memory(const QString& name, const QString& type, quint64 address,
    const QString& range)
{
    QSharedPointer<MemoryItem> item(new MemoryItem(name, type));
    item->setAddress(QString::number(address));
    item->setOffset(QString::number(address));
    item->setRange(range);
    return item;
}

inline QSharedPointer<MemoryItem> memory(const QString& name, const QString& type, quint64 address, quint64 range)
{
    // The QString argument selects the text overload above, so this does not call itself.
    return memory(name, type, address, QString::number(range));
}

inline QSharedPointer<ConnectivityInstance> instance(const QString& name, const QString& vlnv)
{
    QSharedPointer<ConnectivityInstance> created(new ConnectivityInstance(name));
    created->setVlnv(vlnv);
    return created;
}

// A memory column 300 wide at x in the scene.
inline MemoryColumn* addColumn(QGraphicsScene& scene, const QString& name, qreal x)
{
    QSharedPointer<ColumnDesc> description(new ColumnDesc());
    description->setName(name);
    description->setMinimumWidth(300);
    description->setWidth(300);
    auto* column = new MemoryColumn(description, nullptr);
    // The scene takes ownership of the column, so the returned pointer must not outlive it or be
    // deleted while the scene holds it.
    scene.addItem(column);
    column->setPos(x, 0);
    return column;
}

class PlainBox : public MemoryDesignerGraphicsItem
{
public:
    using MemoryDesignerGraphicsItem::MemoryDesignerGraphicsItem;
    void setLabelPositions() override {}
    int type() const override { return UserType + 90; }

    // Sets only the stored range; the rectangle and the labels stay as they were.
    void setOwnRange(quint64 first, quint64 last)
    {
        firstAddress_ = first;
        lastAddress_ = last;
    }
};

// Places the name right-aligned in the middle and the range labels at the left corners.
inline void placeLabels(MemoryDesignerGraphicsItem* item)
{
    const QRectF bounds = item->boundingRect();
    QGraphicsTextItem* name = item->getNameLabel();
    // The height is halved without adding the top, so this is the middle for bounds that start at
    // y 0.
    name->setPos(bounds.right() - name->boundingRect().width(), bounds.height() / 2 - name->boundingRect().height() / 2);
    item->getFirstAddressLabel()->setPos(bounds.left(), bounds.top());
    QGraphicsTextItem* last = item->getLastAddressLabel();
    last->setPos(bounds.left(), bounds.bottom() - last->boundingRect().height());
}

class SubBox : public MemoryDesignerChildGraphicsItem
{
public:
    using MemoryDesignerChildGraphicsItem::MemoryDesignerChildGraphicsItem;
    void setLabelPositions() override { placeLabels(this); }
    int type() const override { return UserType + 91; }
};

class MainBox : public MainMemoryGraphicsItem
{
public:
    // A box of the given width over first to last; sub-items are set up unless filtered.
    MainBox(QSharedPointer<MemoryItem> item, quint64 first, quint64 last, bool filterSubItems = true,
        QSharedPointer<ConnectivityInstance> owner = QSharedPointer<ConnectivityInstance>(),
        QGraphicsItem* parent = nullptr, qreal width = 200) :
        MainMemoryGraphicsItem(item, owner, QStringLiteral("block"), filterSubItems, {}, parent)
    {
        // Both ends are inclusive: 0 to 15 gives 16 addresses and a height of 240. The one is
        // added after the conversion to qreal, since in quint64 a range over all 64 bits would
        // wrap to 0.
        setRect(-width / 2, 0, width, (qreal(last - first) + 1) * 15);
        setupLabels(first, last);
        firstAddress_ = first;
        lastAddress_ = last;
        // Has to run in this constructor's body: the create hooks are virtual, and while a base
        // constructor runs the overrides below are not yet in place.
        setupSubItems(-width / 4, QStringLiteral("block"), item);
    }

    void setLabelPositions() override {}
    void condenseItemAndChildItems(ItemList) override {}
    int type() const override { return UserType + 92; }

protected:
    MemoryDesignerChildGraphicsItem* createNewSubItem(QSharedPointer<MemoryItem> subItem, bool isEmpty) override
    {
        // toULongLong reads plain decimal here, so an expression such as 'h10 would become 0. The
        // new box is a child of this one, which deletes it.
        auto* created = new SubBox(subItem, QStringLiteral("Block"), subItem->getAddress().toULongLong(),
            subItem->getRange().toULongLong(), boundingRect().width() / 2, getIdentifierChain(),
            getContainingInstance(), this);
        created->setColors(QColor(194, 214, 244), isEmpty);
        created->setLabelPositions();
        return created;
    }

    MemoryDesignerChildGraphicsItem* createEmptySubItem(quint64 beginAddress, quint64 rangeEnd) override
    {
        // The end is inclusive, so a gap from 4 to 7 gets a range of 4.
        return createNewSubItem(memory(QStringLiteral("Empty"), QStringLiteral("block"), beginAddress,
                                    rangeEnd - beginAddress + 1),
            true);
    }
};

// The path as "M(x,y)" and "L(x,y)" steps, one per element.
inline QStringList pathSteps(const QPainterPath& path)
{
    QStringList steps;
    for (int i = 0; i < path.elementCount(); ++i)
    {
        const QPainterPath::Element element = path.elementAt(i);
        // Anything but a move is written as L, curve elements included. A move to (0, 0) and a
        // line to (10, 2.5) give "M(0.0,0.0)" and "L(10.0,2.5)"; the single decimal hides tiny
        // rounding differences.
        steps.append(QStringLiteral("%1(%2,%3)")
                         .arg(element.isMoveTo() ? QStringLiteral("M") : QStringLiteral("L"))
                         .arg(element.x, 0, 'f', 1)
                         .arg(element.y, 0, 'f', 1));
    }
    return steps;
}
}
