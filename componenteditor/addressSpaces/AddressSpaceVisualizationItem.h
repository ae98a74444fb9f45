#pragma once

#include <designeditors/framework/VisualizerItem.h>

#include <QSharedPointer>

class ExpressionParser;

// The base of the segments, blocks and gaps of the address space picture.
class AddressSpaceVisualizationItem : public VisualizerItem
{
    Q_OBJECT

public:
    AddressSpaceVisualizationItem(const QString& addressSpaceWidth, QSharedPointer<ExpressionParser> expressionParser,
        QGraphicsItem* parent = nullptr);
    ~AddressSpaceVisualizationItem() override = default;

    virtual quint64 getOffset() const = 0;
    virtual quint64 getLastAddress() const = 0;
    virtual int getBitWidth() const;
    virtual void setBottomCoordinate(qreal y);
    virtual void setHeight(qreal height);
    virtual void setOverlappingTop(quint64 address) = 0;
    virtual quint64 getOverlappingTop() const;
    virtual void setOverlappingBottom(quint64 address) = 0;
    virtual quint64 getOverlappingBottom() const;
    virtual void setCompleteOverlap();
    virtual bool isCompletelyOverlapped() const;
    virtual void setConflicted(bool conflicted);
    virtual bool isConflicted() const;

    using VisualizerItem::setLeftTopCorner;
    using VisualizerItem::setLeftBottomCorner;
    using VisualizerItem::setRightTopCorner;
    using VisualizerItem::setRightBottomCorner;
    virtual void setLeftTopCorner(quint64 address);
    virtual void setRightTopCorner(quint64 address);
    virtual void setLeftBottomCorner(quint64 address);
    virtual void setRightBottomCorner(quint64 address);

    // The address in upper-case hexadecimal, zero-filled to a digit for every four bits of the
    // space's width and grouped by four.
    QString addressText(quint64 address) const;

protected:
    const ExpressionParser& parser() const { return *expressionParser_; }
    void layOutLabels();

    // Writes the shown addresses at the right corners (segments) or the left ones (blocks).
    void showRightAddresses();
    void showLeftTopAddress();
    void showLeftBottomAddress();

    quint64 firstShown_ = 0;
    quint64 lastShown_ = 0;

private:
    QSharedPointer<ExpressionParser> expressionParser_;
    QString addressSpaceWidth_;
    bool conflicted_ = false;
    bool completelyOverlapped_ = false;
};
