#pragma once

#include <docmodel/common/VLNV.h>

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class GraphicsColumnLayout;
class MemoryColumnArranger;
class MemoryGraph;
class MemoryGraphicsItemHandler;
class MemoryLinkBuilder;

// Knows the order in which a memory diagram is built and the widths of its columns; keeps the
// view settings of the items and bands across builds.
class MemoryDesignConstructor : public QObject
{
    Q_OBJECT

public:
    static constexpr int ADDRESS_SPACE_COLUMN_WIDTH = 519;
    // The memory map column when every sub-item shows.
    static constexpr int FULL_MEMORY_MAP_COLUMN_WIDTH = 1569;
    // Two sub-item indents less the pen room: what one hidden level of sub-items frees.
    static constexpr int SUB_ITEM_LEVEL_WIDTH = 130;

    explicit MemoryDesignConstructor(QSharedPointer<GraphicsColumnLayout> layout);
    ~MemoryDesignConstructor() override = default;

    void setNewLayout(QSharedPointer<GraphicsColumnLayout> layout);
    bool createMemoryDesign(QSharedPointer<MemoryGraph> graph);
    // The scene deleted every item: the lists and the widening that named them go.
    void forgetItems();

    void extendFieldItems();
    void condenseFieldItems();
    // The Alt+wheel step: positive delta narrows, negative widens; the widening never goes below 0.
    void changeFieldWidthByWheel(int delta);
    qreal getExtraWidth() const;
    // Whether field names can need room: neither registers nor fields are filtered.
    bool fieldItemsShow() const;

    QSharedPointer<MemoryColumnArranger> getColumnArranger() const;
    QSharedPointer<MemoryGraphicsItemHandler> getItemHandler() const;
    QSharedPointer<MemoryLinkBuilder> getLinkBuilder() const;

    // The widening grown so that the column width plus it ends in the digit 9.
    static qreal roundedWidening(int columnWidth, qreal needed);
    // The memory map column width that the handler's filters call for.
    int memoryMapColumnWidth() const;

signals:
    void openComponentDocument(const VLNV& vlnv, const QVector<QString>& identifierChain);

private:
    QSharedPointer<MemoryColumnArranger> arranger_;
    QSharedPointer<MemoryGraphicsItemHandler> itemHandler_;
    QSharedPointer<MemoryLinkBuilder> linkBuilder_;
    qreal extraWidth_ = 0;
};
