/*
 * Gives hardware endpoints their shared look: a fill colour looked up from the interface mode, and
 * labels with a common font, shadow and HTML frame. Subclasses supply the mode and can override
 * the label hooks, whose versions here are plain defaults.
 */
#include "HWConnectionEndpoint.h"

#include <QBrush>
#include <QFont>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsTextItem>

HWConnectionEndpoint::HWConnectionEndpoint(QGraphicsItem* parent, const QVector2D& direction)
    : ConnectionEndpoint(parent)
{
    ConnectionEndpoint::setDirection(direction);
}

// Counts characters, not pixels, so "clk_in" gives 6 whatever the font.
qreal HWConnectionEndpoint::getNameLength()
{
    return name().size();
}

// Does nothing here, so an endpoint without its own version keeps its whole label.
void HWConnectionEndpoint::shortenNameLabel(qreal /*width*/)
{
}

void HWConnectionEndpoint::updateInterface()
{
    updateOutline();
    setBrush(QBrush(modeColor(getInterfaceMode())));
}

QColor HWConnectionEndpoint::modeColor(General::InterfaceMode mode)
{
    switch (mode)
    {
    case General::MASTER:
        return QColor(50, 203, 203);
    case General::SLAVE:
        return QColor(50, 153, 100);
    case General::SYSTEM:
        return QColor(165, 74, 170);
    case General::MIRROREDMASTER:
        return QColor(203, 253, 253);
    case General::MIRROREDSLAVE:
        return QColor(0, 253, 0);
    case General::MIRROREDSYSTEM:
        return QColor(201, 189, 233);
    case General::MONITOR:
        return QColor(253, 253, 253);
    default:
        return QColor(Qt::red);
    }
}

QString HWConnectionEndpoint::labelHtml(const QString& text)
{
    return QStringLiteral("<div style=\"background-color:#eeeeee; padding:10px 10px;\">") + text +
        QStringLiteral("</div>");
}

QGraphicsTextItem* HWConnectionEndpoint::createLabel(QGraphicsItem* parent, bool stackBehind)
{
    auto* label = new QGraphicsTextItem(QString(), parent);
    QFont font = label->font();
    font.setPointSize(8);
    label->setFont(font);
    if (stackBehind)
    {
        label->setFlag(ItemStacksBehindParent);
    }
    // The label takes ownership of the effect. With no offset the blur spreads evenly around the
    // label instead of to one side.
    auto* shadow = new QGraphicsDropShadowEffect();
    shadow->setXOffset(0);
    shadow->setYOffset(0);
    shadow->setBlurRadius(5);
    label->setGraphicsEffect(shadow);
    return label;
}
