#pragma once

#include "MemoryDesignerChildGraphicsItem.h"

#include <QFont>
#include <QMultiMap>
#include <QVector>

class FieldGraphicsItem;

// A register drawn like a register diagram: its labels in a strip at the left, then one box per
// field, the most significant bit on the left, with "Reserved" fillers for uncovered bits.
class RegisterGraphicsItem : public MemoryDesignerChildGraphicsItem
{
    Q_OBJECT

public:
    RegisterGraphicsItem(QSharedPointer<MemoryItem> registerItem, bool isEmpty, qreal registerWidth,
        const QVector<QString>& identifierChain, bool filterFields,
        QSharedPointer<ConnectivityInstance> containingInstance, MemoryDesignerGraphicsItem* parentItem);
    ~RegisterGraphicsItem() override = default;

    // The "Reserved" register that fills the addresses from first to last: it holds their range,
    // since their bits may pass what 64 bits hold, and its size stops at the top of that range.
    static QSharedPointer<MemoryItem> createFillerItem(quint64 firstAddress, quint64 lastAddress,
        const QString& addressUnitBits);

    void changeHeight(qreal newHeight) override;
    void setLabelPositions() override;
    qreal getItemWidth() const override;
    int type() const override;

    // Widens the field area; the register's own box keeps its size and the fields grow past it.
    void changeWidth(qreal widthChange);
    qreal getMaximumNeededChangeInFieldWidth() const;
    void createFieldOverlapItems();

    QVector<FieldGraphicsItem*> getFieldItems() const;
    quint64 getRegisterSize() const;

private:
    struct FieldPosition
    {
        quint64 firstBit = 0;
        quint64 bitWidth = 0;
        QSharedPointer<MemoryItem> field;
    };

    // A register whose sizes give no bit layout: no address unit bits, fewer bits than one
    // address unit, or fewer than two bits.
    bool hasNoBitLayout() const;
    QMultiMap<quint64, FieldPosition> getFieldPositions(const QSharedPointer<MemoryItem>& registerItem) const;
    void setupFields(const QSharedPointer<MemoryItem>& registerItem);
    void createEmptyFieldItem(quint64 beginBit, quint64 endBit, qreal bitWidth, quint64 registerRange,
        qreal fieldStart, const QFont& font);
    void createFieldGraphicsItem(QSharedPointer<MemoryItem> fieldItem, quint64 firstBit, quint64 bitCount,
        bool isEmpty, qreal bitWidth, quint64 registerRange, qreal fieldStart, const QFont& font);
    // The bits of first..last that are drawn: those inside the register, or 2 for a field that
    // lies wholly above it.
    quint64 shownBitCount(quint64 firstBit, quint64 lastBit) const;
    // The addresses the item covers: those of all its elements when it stands for an array.
    quint64 registerRange() const;

    QVector<FieldGraphicsItem*> fieldItems_;
    bool isEmpty_;
    quint64 registerSize_;
    unsigned int addressUnitBits_;
    quint64 elementCount_;
    bool filterFields_;
};
