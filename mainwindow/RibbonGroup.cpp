#include "RibbonGroup.h"

#include "RibbonColors.h"

#include <QFontMetrics>
#include <QLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>

namespace
{
const int TITLE_BAND_HEIGHT = 25;

// What each level of compactness gives a group: the style sheet's margins, the room on both
// sides of the title and the size of the title's font.
struct Density
{
    int sheetMargin;
    int titlePadding;
    qreal titleScale;
};
const Density DENSITIES[] = {{5, 20, 1.0}, {3, 14, 1.0}, {1, 10, 0.9}};
}

const QList<int> RibbonGroup::ICON_SIZES{32, 24, 16};

RibbonGroup::RibbonGroup(const QString& title, QWidget* parent) : QToolBar(parent), title_(title)
{
    setIconSize(QSize(ICON_SIZES.first(), ICON_SIZES.first()));
    setFixedHeight(HEIGHT);
    applyMargins(0);
    setMinimumWidth(titleWidth(0));
}

// The buttons stand above the title band: the group's own margins keep the band free at the
// bottom. (Margins on the tool bar's layout give way to the style's whenever it is polished.)
void RibbonGroup::applyMargins(int level)
{
    setContentsMargins(0, 2, 0, bandHeight(level) + 1);
    setStyleSheet(QStringLiteral("QToolBar { margin-top: %1px; margin-left: %1px; margin-right: %1px; "
        "margin-bottom: %1px;}").arg(DENSITIES[level].sheetMargin));
}

QString RibbonGroup::title() const
{
    return title_;
}

void RibbonGroup::setCompactness(int level)
{
    level = qBound(0, level, ICON_SIZES.size() - 1);
    if (level == compactness_)
    {
        return;
    }
    compactness_ = level;
    // A tool bar forgets its minimum size with a new icon size: the title needs its room again,
    // and a group given a fixed width keeps it.
    const bool fixedWidth = minimumWidth() == maximumWidth();
    const int fixed = minimumWidth();
    applyMargins(level);
    setIconSize(QSize(ICON_SIZES.at(level), ICON_SIZES.at(level)));
    setMinimumWidth(fixedWidth ? fixed : titleWidth(level));
    setFixedHeight(HEIGHT);
    update();
}

int RibbonGroup::compactness() const
{
    return compactness_;
}

int RibbonGroup::widthAt(int level) const
{
    level = qBound(0, level, ICON_SIZES.size() - 1);
    // A button's width is its icon's plus a padding of the style that does not change with it.
    const int iconShrink = ICON_SIZES.at(compactness_) - ICON_SIZES.at(level);
    const int marginShrink = 2 * (DENSITIES[compactness_].sheetMargin - DENSITIES[level].sheetMargin);
    const int buttons = sizeHint().width() - buttonCount() * iconShrink - marginShrink;
    return qMax(titleWidth(level), buttons);
}

QSize RibbonGroup::sizeHint() const
{
    // The tool bar places its buttons inside the style's item margin and the style sheet's side
    // margins, but its hint counts only its layout's margins, which a new style sheet resets to
    // the style's; the last button would be cut off without the rest.
    const int side = style()->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, this) +
        style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, this) + DENSITIES[compactness_].sheetMargin;
    const QMargins counted = layout()->contentsMargins();
    return QSize(QToolBar::sizeHint().width() + qMax(0, side - counted.left()) + qMax(0, side - counted.right()),
        HEIGHT);
}

void RibbonGroup::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRect whole = rect();
    QLinearGradient background(whole.topLeft(), whole.bottomLeft());
    background.setColorAt(0, RibbonColors::LIGHT);
    background.setColorAt(0.1, Qt::white);
    background.setColorAt(0.3, RibbonColors::LIGHT);
    background.setColorAt(1, RibbonColors::MEDIUM);
    painter.fillRect(whole, background);

    painter.setPen(QPen(RibbonColors::ACCENT, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(whole);

    const int bandTop = height() - bandHeight(compactness_);
    const QRect band(0, bandTop, width(), height() - bandTop);
    QLinearGradient bandGradient(band.topLeft(), band.bottomLeft());
    bandGradient.setColorAt(0, RibbonColors::ACCENT);
    bandGradient.setColorAt(1, RibbonColors::DARK);
    painter.fillRect(band, bandGradient);

    painter.setPen(RibbonColors::TEXT);
    painter.setFont(titleFont(compactness_));
    painter.drawText(band, Qt::AlignCenter, titleLines(compactness_).join(QLatin1Char('\n')));
}

QFont RibbonGroup::titleFont(int level) const
{
    QFont titleFont = font();
    if (DENSITIES[level].titleScale != 1.0)
    {
        if (titleFont.pixelSize() > 0)
        {
            titleFont.setPixelSize(qRound(titleFont.pixelSize() * DENSITIES[level].titleScale));
        }
        else
        {
            titleFont.setPointSizeF(titleFont.pointSizeF() * DENSITIES[level].titleScale);
        }
    }
    return titleFont;
}

QStringList RibbonGroup::titleLines(int level) const
{
    const int blank = title_.indexOf(QLatin1Char(' '), title_.size() / 2 - 1);
    const int split = blank > 0 ? blank : title_.lastIndexOf(QLatin1Char(' '));
    // Two lines where one would be wider than the buttons.
    const bool twoLines = level > 0 && split > 0 &&
        QFontMetrics(titleFont(level)).horizontalAdvance(title_) > QToolBar::sizeHint().width();
    return twoLines ? QStringList{title_.left(split), title_.mid(split + 1)} : QStringList{title_};
}

int RibbonGroup::bandHeight(int level) const
{
    // Compact groups leave room for titles of two lines, all of them alike so that the bands stay level.
    return level == 0 ? TITLE_BAND_HEIGHT : qMax(TITLE_BAND_HEIGHT, 2 * QFontMetrics(titleFont(level)).height() + 2);
}

int RibbonGroup::titleWidth(int level) const
{
    const QFontMetrics metrics(titleFont(level));
    int widest = 0;
    for (const QString& line : titleLines(level))
    {
        widest = qMax(widest, metrics.horizontalAdvance(line));
    }
    return widest + DENSITIES[level].titlePadding;
}

int RibbonGroup::buttonCount() const
{
    int buttons = 0;
    for (QAction* action : actions())
    {
        const QWidget* button = widgetForAction(action);
        buttons += button && !button->isHidden() ? 1 : 0;
    }
    return buttons;
}
