/*
 * Paints a fixed-size framed box by changing the background role of its own palette, and keeps the
 * colour beside it so that color() answers without reading the palette back.
 */
#include "ColorBox.h"

#include <QMouseEvent>
#include <QVBoxLayout>

ColorBox::ColorBox(const QSize& size) : QFrame(nullptr), label_(this)
{
    setLineWidth(1);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setAutoFillBackground(true);
    setFixedSize(size);
    // Starts from the inherited background, so color() is valid before the first setColor().
    color_ = palette().color(backgroundRole());
    label_.setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&label_, 1, Qt::AlignCenter);
}

void ColorBox::setColor(const QColor& color)
{
    QPalette boxPalette = palette();
    boxPalette.setColor(backgroundRole(), color);
    setPalette(boxPalette);
    color_ = color;
}

QColor ColorBox::color() const
{
    return color_;
}

void ColorBox::setText(const QString& text)
{
    label_.setText(text);
}

void ColorBox::setTextFont(const QFont& font)
{
    label_.setFont(font);
}

void ColorBox::setTextColor(const QColor& color)
{
    // Copied from the label's own palette, so the label's other roles stay as they are.
    QPalette labelPalette = label_.palette();
    labelPalette.setColor(QPalette::WindowText, color);
    label_.setPalette(labelPalette);
}

void ColorBox::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
    {
        emit clicked();
    }
}
