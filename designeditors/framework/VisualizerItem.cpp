/*
 * Draws a box with a name and four corner labels and shortens the labels so that they share its
 * width. The members hold the full texts, while the text items hold what is shown, which may end
 * in dots. Layout runs in a fixed order: corner texts, corner positions, then
 * updateLabelPositions, which fits the right side, the left side and last the name. The corner
 * setters only set and place their own label; the fitting follows with reorganizeChildren,
 * setWidth or a new name.
 */
#include "VisualizerItem.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>

namespace
{
const qreal DEFAULT_WIDTH = 200;
const qreal DEFAULT_HEIGHT = 40;
const int LABEL_POINT_SIZE = 10;
const qreal CORNER_MARGIN = 4;
const qreal NAME_SPACING = 20;

qreal rightEdge(const QGraphicsSimpleTextItem& label)
{
    return label.x() + label.boundingRect().width();
}

// Setting a text item's text lays its document out anew even when the text is the same; a
// drawing of thousands of items lays its labels out on every change.
void showText(QGraphicsTextItem& label, const QString& text)
{
    if (label.toPlainText() != text)
        label.setPlainText(text);
}
}

VisualizerItem::VisualizerItem(QGraphicsItem* parent)
    : QObject(),
      QGraphicsRectItem(0, 0, DEFAULT_WIDTH, DEFAULT_HEIGHT, parent),
      nameLabel_(this),
      leftTop_(this),
      leftBottom_(this),
      rightTop_(this),
      rightBottom_(this)
{
    setFlags(QGraphicsItem::ItemIsSelectable);

    QFont nameFont = nameLabel_.font();
    nameFont.setPointSize(LABEL_POINT_SIZE);
    nameLabel_.setFont(nameFont);
    nameLabel_.setTextInteractionFlags(Qt::NoTextInteraction);

    QFont cornerFont = leftTop_.font();
    cornerFont.setPointSize(LABEL_POINT_SIZE);
    leftTop_.setFont(cornerFont);
    leftBottom_.setFont(cornerFont);
    rightTop_.setFont(cornerFont);
    rightBottom_.setFont(cornerFont);

    // The corners go first, because the name is fitted and placed by their positions.
    positionCorners();
    showText(nameLabel_, name_);
    updateLabelPositions();
}

// Works recursively and in this item's coordinates. Labels are children too, but the cast leaves
// them out. Visibility is asked relative to this item, so the result does not depend on whether
// this item is itself hidden.
QRectF VisualizerItem::itemTotalRect() const
{
    QRectF total = rect();
    for (QGraphicsItem* child : childItems())
    {
        auto* item = dynamic_cast<VisualizerItem*>(child);
        if (item && item->isVisibleTo(this))
            total = total.united(mapRectFromItem(item, item->itemTotalRect()));
    }
    return total;
}

QString VisualizerItem::getName() const
{
    return name_;
}

void VisualizerItem::setWidth(qreal width)
{
    // Also sets the origin to 0, 0 and the height to the default, whatever rectangle was there
    // before.
    setRect(0, 0, width, DEFAULT_HEIGHT);
    reorganizeChildren();
}

qreal VisualizerItem::itemTotalWidth() const
{
    return DEFAULT_WIDTH;
}

// Takes effect with the next layout; nothing moves here.
void VisualizerItem::setNamePosition(int horizontal, int vertical)
{
    horizontalNamePosition_ = horizontal;
    verticalNamePosition_ = vertical;
}

void VisualizerItem::reorganizeChildren()
{
    // Brings back the full texts before fitting. An earlier pass may have shortened the shown
    // ones, and without this an item made wider would keep its dots.
    leftTop_.setText(leftTopText_);
    leftBottom_.setText(leftBottomText_);
    rightTop_.setText(rightTopText_);
    rightBottom_.setText(rightBottomText_);
    positionCorners();
    showText(nameLabel_, name_);
    updateLabelPositions();
}

void VisualizerItem::setName(const QString& name)
{
    // The items set their names again on every refresh, after their layout: shown whole, a name
    // the layout had shortened would run past the item. The same name keeps the fitted label, a
    // new one is fitted at once.
    if (name == name_)
        return;
    name_ = name;
    showText(nameLabel_, name_);
    updateLabelPositions();
}

void VisualizerItem::setLeftTopCorner(const QString& text)
{
    positionLeftTopCorner();
    leftTopText_ = text;
    leftTop_.setText(text);
}

void VisualizerItem::setLeftBottomCorner(const QString& text)
{
    positionLeftBottomCorner();
    leftBottomText_ = text;
    leftBottom_.setText(text);
}

void VisualizerItem::setRightTopCorner(const QString& text)
{
    // The text goes in first, because the position depends on the width of the label.
    rightTopText_ = text;
    rightTop_.setText(text);
    positionRightTopCorner();
}

void VisualizerItem::setRightBottomCorner(const QString& text)
{
    rightBottomText_ = text;
    rightBottom_.setText(text);
    positionRightBottomCorner();
}

void VisualizerItem::positionLeftTopCorner()
{
    leftTop_.setPos(CORNER_MARGIN, CORNER_MARGIN);
}

void VisualizerItem::positionLeftBottomCorner()
{
    const QRectF r = rect();
    leftBottom_.setPos(CORNER_MARGIN, r.y() + r.height() - leftBottom_.boundingRect().height() - CORNER_MARGIN);
}

void VisualizerItem::positionRightTopCorner()
{
    const QRectF r = rect();
    // Right-aligned: in an item 200 wide, a label 30 wide starts at 200 - 30 - 4 = 166.
    rightTop_.setPos(r.x() + r.width() - rightTop_.boundingRect().width() - CORNER_MARGIN, CORNER_MARGIN);
}

void VisualizerItem::positionRightBottomCorner()
{
    const QRectF r = rect();
    rightBottom_.setPos(r.x() + r.width() - rightBottom_.boundingRect().width() - CORNER_MARGIN,
        r.y() + r.height() - rightBottom_.boundingRect().height() - CORNER_MARGIN);
}

// Measures the name as shown, so the fitted text must be set before this is called. Centred in an
// item 200 wide, a name 80 wide starts at x = 60.
void VisualizerItem::positionName()
{
    const QRectF r = rect();
    const QRectF n = nameLabel_.boundingRect();

    qreal x = 0;
    if (horizontalNamePosition_ == NAME_CENTERED)
        x = r.x() + r.width() / 2 - n.width() / 2;
    else if (horizontalNamePosition_ == NAME_RIGHT)
        x = rightTop_.x() - n.width() - NAME_SPACING;
    else
        x = leftTop_.x() + leftTop_.boundingRect().width() + NAME_SPACING;

    qreal y = 0;
    if (verticalNamePosition_ == NAME_TOP)
        y = CORNER_MARGIN;
    else if (verticalNamePosition_ == NAME_BOTTOM)
        y = r.y() + r.height() - 22;
    else
        y = (r.height() - n.height()) / 2;

    nameLabel_.setPos(static_cast<int>(x), static_cast<int>(y));
}

QRectF VisualizerItem::minimumRect() const
{
    return QRectF(0, 0, DEFAULT_WIDTH, DEFAULT_HEIGHT);
}

// Remembers the brush as well as showing it; a later setBrush changes the shown one and leaves the
// default as it is.
void VisualizerItem::setDefaultBrush(QBrush brush)
{
    defaultBrush_ = brush;
    setBrush(brush);
}

QBrush VisualizerItem::getDefaultBrush() const
{
    return defaultBrush_;
}

// The dots count towards the characters: "Component" stays whole at 9 or more, becomes "Com..." at
// 6 and is empty at 1 or less, negative counts included.
QString VisualizerItem::shortenText(const QString& text, int characters)
{
    if (characters >= text.length())
        return text;
    if (characters < 2)
        return QString();
    // Two or three characters leave room for the dots alone.
    return text.left(std::max(0, characters - 3)) + QStringLiteral("...");
}

QString VisualizerItem::fitText(const QString& text, qreal space, const QFont& font)
{
    // Most letters of a font are wider than its "x": the count alone lets such a text run past
    // its space, so a character more goes until the drawn text fits.
    const QFontMetricsF metrics(font);
    // Capped at the text's length so that the first step of the loop already shortens the text.
    // The loop ends at the latest when shortenText returns an empty string.
    int characters = std::min(charactersInSpace(space, font), static_cast<int>(text.length()));
    QString fitted = shortenText(text, characters);
    while (!fitted.isEmpty() && metrics.horizontalAdvance(fitted) > space)
        fitted = shortenText(text, --characters);
    return fitted;
}

int VisualizerItem::charactersInSpace(qreal space, const QFont& font)
{
    const int characterWidth = QFontMetrics(font).horizontalAdvance(QLatin1Char('x'));
    if (characterWidth <= 0)
        return 0;
    // An estimate that fitText corrects: a space of 100 with an "x" 7 wide gives 14 characters.
    return static_cast<int>(space) / characterWidth;
}

void VisualizerItem::updateLabelPositions()
{
    const qreal width = rect().width();
    const qreal x = rect().x();

    const qreal leftStart = leftTop_.x();
    qreal leftEdge = std::max(rightEdge(leftTop_), rightEdge(leftBottom_));
    qreal rightStart = std::min(rightTop_.x(), rightBottom_.x());
    const qreal rightEnd = std::max(rightEdge(rightTop_), rightEdge(rightBottom_));
    const bool hasLeft = !leftTop_.text().isEmpty() || !leftBottom_.text().isEmpty();
    const bool hasRight = !rightTop_.text().isEmpty() || !rightBottom_.text().isEmpty();

    if (hasRight)
    {
        // The right labels may reach left to just past the middle when there are left labels, else
        // to 30 percent of the width: 102 or 60 for a width of 200.
        const qreal limit = hasLeft ? x + width / 2 + 2 : width * 0.3;
        if (limit > rightStart)
        {
            rightStart = limit;
            fitRightLabels(limit, rightEnd);
        }
    }

    if (hasLeft)
    {
        // The left side gets what the right side leaves. At width 200 it may reach 164 if the
        // right labels start at 166, but 100 if they were cut at 102; alone it may reach 140.
        const qreal limit = hasRight ? rightStart - 2 : width * 0.7;
        if (limit < leftEdge)
        {
            leftEdge = limit;
            leftTop_.setText(fitText(leftTop_.text(), limit - leftStart, leftTop_.font()));
            leftBottom_.setText(fitText(leftBottom_.text(), limit - leftStart, leftBottom_.font()));
        }
    }

    // availableNameWidth reads the height at which the name stands from the last positionName,
    // while positionName needs the newly fitted text, so it comes last.
    const int available = static_cast<int>(availableNameWidth(leftEdge, rightStart));
    showText(nameLabel_, fitText(name_, available, nameLabel_.font()));
    positionName();
}

void VisualizerItem::fitRightLabels(qreal limit, qreal rightEnd)
{
    rightTop_.setText(fitText(rightTop_.text(), rightEnd - limit, rightTop_.font()));
    rightBottom_.setText(fitText(rightBottom_.text(), rightEnd - limit, rightBottom_.font()));
    // The shortened labels are narrower and must move right again to end at the margin.
    positionRightTopCorner();
    positionRightBottomCorner();
}

qreal VisualizerItem::availableNameWidth(qreal leftEdge, qreal rightStart) const
{
    const qreal width = rect().width();
    if (horizontalNamePosition_ == NAME_CENTERED)
    {
        const qreal nameTop = nameLabel_.y();
        const qreal nameBottom = nameTop + nameLabel_.boundingRect().height();
        // A centred name competes only with the labels beside it: below the top left label it is
        // held against the bottom pair, above the bottom left label against the top pair, and
        // otherwise against the tighter bounds of both.
        if (nameTop > leftTop_.y() + leftTop_.boundingRect().height() - 4)
        {
            if (leftBottom_.text().isEmpty() && rightBottom_.text().isEmpty())
                return width - 8;
            return rightBottom_.x() - rightEdge(leftBottom_) - 8;
        }
        if (leftBottom_.y() > nameBottom)
        {
            if (leftTop_.text().isEmpty() && rightTop_.text().isEmpty())
                return width - 8;
            return rightTop_.x() - rightEdge(leftTop_) - 8;
        }
        return rightStart - leftEdge - 8;
    }
    // The 20 matches the NAME_SPACING that positionName leaves beside the corner label, so the two
    // must change together. With the left labels ending at 40 and the right ones starting at 160,
    // this gives 140 - 44 - 8 = 88, where a centred name between both pairs gets 112.
    if (horizontalNamePosition_ == NAME_RIGHT)
        return (rightStart - 20) - (leftEdge + 4) - 8;
    return (rightStart - 4) - (leftEdge + 20) - 8;
}

void VisualizerItem::positionCorners()
{
    positionLeftTopCorner();
    positionLeftBottomCorner();
    positionRightTopCorner();
    positionRightBottomCorner();
}
