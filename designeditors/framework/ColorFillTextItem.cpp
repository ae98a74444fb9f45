/*
 * Paints a filled rectangle behind an editable text and, when the text loses focus, signals that
 * its document was modified since the last such signal.
 */
#include "ColorFillTextItem.h"

#include <QPainter>
#include <QTextDocument>

ColorFillTextItem::ColorFillTextItem(QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
    , fill_(Qt::white)
{
    setFlag(ItemIsFocusable);
    setTextInteractionFlags(Qt::TextEditorInteraction);
}

void ColorFillTextItem::setFill(const QColor& color)
{
    fill_ = color;
    update();
}

void ColorFillTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->fillRect(boundingRect(), QBrush(fill_, Qt::SolidPattern));
    QGraphicsTextItem::paint(painter, option, widget);
}

void ColorFillTextItem::focusOutEvent(QFocusEvent* event)
{
    if (document()->isModified())
    {
        emit contentChanged();
        // Without this reset, a later focus loss without an edit would signal again.
        document()->setModified(false);
    }
    QGraphicsTextItem::focusOutEvent(event);
}
