#pragma once

#include <QColor>
#include <QGraphicsTextItem>

// An editable text on a solid background; tells when an edit ends with a changed text.
class ColorFillTextItem : public QGraphicsTextItem
{
    Q_OBJECT

public:
    explicit ColorFillTextItem(QGraphicsItem* parent = nullptr);

    void setFill(const QColor& color);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void contentChanged();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    QColor fill_;
};
