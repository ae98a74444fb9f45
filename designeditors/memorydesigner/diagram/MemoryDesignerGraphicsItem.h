#pragma once

#include "MemoryDiagram.h"

#include <docmodel/common/VLNV.h>

#include <QColor>
#include <QGraphicsRectItem>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class ConnectivityInstance;
class MemoryConnectionItem;
class QAction;
class QFont;
class QFontMetricsF;
class QGraphicsSceneContextMenuEvent;
class QGraphicsTextItem;
class QMenu;

// A box of the memory diagram: a rectangle with a name label, two address-range labels, a tooltip,
// a menu that opens the component behind it, and the memory connections that touch it.
class MemoryDesignerGraphicsItem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT

public:
    // nameFont, when given, is the name label's font in place of the bold default: a text laid
    // out in one font is laid out again when it gets another.
    MemoryDesignerGraphicsItem(const QString& itemName, const QString& displayName,
        const QVector<QString>& identifierChain, QSharedPointer<ConnectivityInstance> containingInstance,
        QGraphicsItem* parent = nullptr, const QFont* nameFont = nullptr);
    ~MemoryDesignerGraphicsItem() override = default;

    virtual void changeHeight(qreal newHeight);
    virtual void addMemoryConnection(MemoryConnectionItem* connection);
    virtual void fitLabel(QGraphicsTextItem* label);
    virtual void changeAddressRange(quint64 offset);
    virtual void compressToUnCutAddresses(QVector<quint64> unCutAddresses, int cutModifier);
    virtual bool labelCollidesWithRangeLabels(QGraphicsTextItem* label, qreal fontHeight) const;
    virtual void setLabelPositions() = 0;
    virtual qreal getItemWidth() const;

    int type() const override = 0;

    void setupLabels(quint64 baseAddress, quint64 lastAddress);
    // The range labels of a box too short for both on separate lines would be drawn over each
    // other: the last address goes, and the tooltip still gives it.
    void hideCrowdedLastAddressLabel();
    void setupToolTip(const QString& identifier);
    void hideMemoryRangeLabels(quint64 connectionBase, quint64 connectionLast);

    QString getName() const;
    QString getDisplayName() const;
    MemoryDiagram::ConnectionMap getMemoryConnections() const;
    QSharedPointer<ConnectivityInstance> getContainingInstance() const;
    QVector<QString> getIdentifierChain() const;
    void setIdentifierChain(const QVector<QString>& identifierChain);

    QGraphicsTextItem* getNameLabel() const;
    // The range labels, with their texts.
    QGraphicsTextItem* getFirstAddressLabel() const;
    QGraphicsTextItem* getLastAddressLabel() const;
    // The colour of both range labels' texts.
    void setRangeLabelTextColor(const QColor& color);
    VLNV getContainingComponentVlnv() const;

    // The context menu: "Open containing component", and the editor entry when there is a chain.
    // The caller owns the menu.
    QMenu* createContextMenu();

    // The address rows from the shown first to the shown last address.
    quint64 getShownRowCount() const;
    quint64 getShownFirstAddress() const { return shownFirstAddress_; }
    quint64 getShownLastAddress() const { return shownLastAddress_; }
    quint64 getFirstAddress() const { return firstAddress_; }
    quint64 getLastAddress() const { return lastAddress_; }

signals:
    void openComponentDocument(const VLNV& vlnv, const QVector<QString>& identifierChain);

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

    // The width a name label may take: the item's, less the first range label's where the name
    // stands beside it.
    qreal labelRoom(bool besideRangeLabel) const;
    // The text shortened with an ellipsis to the room, or whole where it fits.
    static QString elidedText(const QFontMetricsF& metrics, const QString& text, qreal room);

    // The range labels as they stand, for placing and hiding them: a hidden label gets its text
    // only when it is asked for. Every text item lays out a text document of its own, and the
    // labels that are never shown (those of fields, the first one of a one-address box) are
    // many.
    QGraphicsTextItem* firstAddressLabel() const;
    QGraphicsTextItem* lastAddressLabel() const;

    quint64 shownFirstAddress_ = 0;
    quint64 shownLastAddress_ = 0;
    quint64 firstAddress_ = 0;
    quint64 lastAddress_ = 0;

private slots:
    void openContainingComponent();
    void openItemEditor();

private:
    struct RangeLabel
    {
        QGraphicsTextItem* label;
        QString text;
        bool textPending = false;
    };

    // Gives the label the text and colour it is waiting for.
    void showWaitingText(RangeLabel& label) const;

    QGraphicsTextItem* nameLabel_;
    QGraphicsTextItem* startRangeLabel_;
    QGraphicsTextItem* endRangeLabel_;
    mutable RangeLabel rangeLabels_[2];
    QColor rangeLabelColor_;
    QString itemName_;
    QString displayName_;
    QSharedPointer<ConnectivityInstance> containingInstance_;
    MemoryDiagram::ConnectionMap memoryConnections_;
    QAction* openComponentAction_;
    QAction* openItemEditorAction_;
    VLNV containingComponentVlnv_;
    QVector<QString> identifierChain_;
};
