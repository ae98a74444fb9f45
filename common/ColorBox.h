#pragma once

#include <QFrame>
#include <QLabel>

// A colour swatch with a centred label; a left click emits clicked.
class ColorBox : public QFrame
{
    Q_OBJECT

public:
    explicit ColorBox(const QSize& size);

    void setColor(const QColor& color);
    QColor color() const;
    void setText(const QString& text);
    void setTextFont(const QFont& font);
    void setTextColor(const QColor& color);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor color_;
    QLabel label_;
};
