#pragma once

#include <designeditors/framework/ExpandableItem.h>

#include <QList>
#include <QMultiMap>
#include <QPointer>
#include <QSharedPointer>

class ExpressionParser;

// The base of every item of the memory map picture: keeps its children by address, fills the
// free ranges between them with "Reserved" items, marks overlaps and stacks the children below.
class MemoryVisualizationItem : public ExpandableItem
{
    Q_OBJECT

public:
    using ChildMap = QMultiMap<quint64, MemoryVisualizationItem*>;

    // While one lives, children added anywhere are only stored; when the last one goes, every
    // drawing that gained children is laid out once, from its top item down. Building a large
    // map child by child would otherwise restack every ancestor at each addition.
    class LayoutBatch
    {
    public:
        LayoutBatch();
        ~LayoutBatch();
        LayoutBatch(const LayoutBatch&) = delete;
        LayoutBatch& operator=(const LayoutBatch&) = delete;
    };

    MemoryVisualizationItem(QSharedPointer<ExpressionParser> expressionParser, QGraphicsItem* parent = nullptr);
    ~MemoryVisualizationItem() override;

    virtual void updateDisplay() = 0;
    virtual quint64 getOffset() const = 0;
    virtual quint64 getLastAddress() const = 0;
    // In 64 bits: a block or register may be wider than an int counts.
    virtual qint64 getBitWidth() const = 0;
    virtual unsigned int getAddressUnitSize() const = 0;

    virtual void addChild(MemoryVisualizationItem* child);
    virtual void removeChild(MemoryVisualizationItem* child);

    virtual void setDisplayOffset(quint64 address);
    virtual quint64 getDisplayOffset() const;
    virtual void setDisplayLastAddress(quint64 address);
    virtual quint64 getDisplayLastAddress() const;

    virtual void setCompleteOverlap();
    virtual bool isCompletelyOverlapped() const;
    virtual void setConflicted(bool conflicted);
    bool isConflicted() const;

    virtual bool isPresent() const;
    virtual void updateChildMap();
    virtual void showFirstAddress(quint64 address);
    virtual void showLastAddress(quint64 address);

    void setWidth(qreal width) override;
    void setLeftTopCorner(const QString& text) override;
    void setLeftBottomCorner(const QString& text) override;
    QRectF boundingRect() const override;

    // The address in upper-case hexadecimal, zero-filled to the item's bit width and grouped.
    QString toHexString(quint64 address) const;

    // A blank between groups of four characters from the right and one at the end.
    static QString groupByFour(QString text);

    const ChildMap& getChildMap() const { return childMap_; }

    static bool isGapItem(const MemoryVisualizationItem* item);

signals:
    void selectEditor();

public slots:
    virtual void recursiveRefresh();

protected slots:
    virtual void repositionChildren();
    void reorganizeChildren() override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

    // The key under which a child stands in the child map.
    virtual quint64 childKey(const MemoryVisualizationItem* child) const;

    // Entries sharing a key are taken out and inserted again by decreasing tie value; as every
    // insert goes before the entries of its key, they end ordered by increasing tie value.
    static void orderEqualKeys(ChildMap& map, quint64 (*tieValue)(const MemoryVisualizationItem*));

    // Takes out every entry of the child under the key of its first entry.
    void removeFromChildMap(MemoryVisualizationItem* child);
    void updateExpansionArrow();
    void deleteGapItems();
    QSharedPointer<ExpressionParser> expressionParser() const { return expressionParser_; }
    const ExpressionParser& parser() const { return *expressionParser_; }
    MemoryVisualizationItem* parentMemoryItem() const;

    ChildMap childMap_;
    qreal childWidth_ = 200;

private slots:
    void onChildDestroyed(QObject* child);

private:
    MemoryVisualizationItem* createMemoryGap(quint64 first, quint64 last);
    MemoryVisualizationItem* createConflictItem(quint64 first, quint64 last);
    MemoryVisualizationItem* createGapItem(quint64 first, quint64 last, bool conflict);
    void fillGapsAndOverlaps();
    static void layOutPendingItems();

    static int batchDepth_;
    static QList<QPointer<MemoryVisualizationItem>> pendingLayouts_;
    bool layoutPending_ = false;

    QSharedPointer<ExpressionParser> expressionParser_;
    quint64 displayOffset_;
    quint64 displayLastAddress_;
    bool conflicted_ = false;
    bool completelyOverlapped_ = false;
};
