#pragma once

#include <designeditors/framework/ConnectionEndpoint.h>

#include <docmodel/common/General.h>

#include <QVector2D>

class QGraphicsTextItem;

// An endpoint of a hardware design: it has an interface mode that picks its fill, and hooks
// through which the owning instance lays out the labels of ports that face each other.
class HWConnectionEndpoint : public ConnectionEndpoint
{
    Q_OBJECT

public:
    HWConnectionEndpoint(QGraphicsItem* parent, const QVector2D& direction);

    // The type and paste commands lock the bus type of an endpoint.
    using ConnectionEndpoint::isTypeLocked;
    using ConnectionEndpoint::setTypeLocked;

    virtual void setInterfaceMode(General::InterfaceMode mode) = 0;
    virtual General::InterfaceMode getInterfaceMode() const = 0;
    virtual qreal getNameLength();
    virtual void shortenNameLabel(qreal width);

    void updateInterface() override;

    // The fill of an endpoint of the mode; red for undefined and unknown modes.
    static QColor modeColor(General::InterfaceMode mode);

    // The name label's HTML around the text.
    static QString labelHtml(const QString& text);
    // A name or tie-off label: point size 8, a drop shadow, behind its endpoint when asked.
    static QGraphicsTextItem* createLabel(QGraphicsItem* parent, bool stackBehind);
};
