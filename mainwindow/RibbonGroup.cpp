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
const int SHEET_MARGIN = 5;
}

const QList<int> RibbonGroup::ICON_SIZES{32, 24, 16};

RibbonGroup::RibbonGroup(const QString& title, QWidget* parent) : QToolBar(parent), title_(title)
{
    setIconSize(QSize(ICON_SIZES.first(), ICON_SIZES.first()));
    // On the layout only: the same margins on the tool bar as well would make the group taller
    // than the ribbon, which then cuts off its title band.
    layout()->setContentsMargins(0, 10, 0, 15);
    setStyleSheet(QStringLiteral("QToolBar { margin-top: %1px; margin-left: %1px; margin-right: %1px; "
        "margin-bottom: %1px;}").arg(SHEET_MARGIN));
    setMinimumWidth(QFontMetrics(font()).horizontalAdvance(title_) + 20);
}

QString RibbonGroup::title() const
{
    return title_;
}

void RibbonGroup::setCompactness(int level)
{
    level = qBound(0, level, ICON_SIZES.size() - 1);
    if (level != compactness_)
    {
        compactness_ = level;
        // A tool bar forgets its minimum size with a new icon size; the title still needs its room.
        const QSize minimum = minimumSize();
        setIconSize(QSize(ICON_SIZES.at(level), ICON_SIZES.at(level)));
        setMinimumSize(minimum);
    }
}

int RibbonGroup::compactness() const
{
    return compactness_;
}

int RibbonGroup::widthAt(int level) const
{
    // A button's width is its icon's plus a padding of the style that does not change with it.
    int buttons = 0;
    for (QAction* action : actions())
    {
        const QWidget* button = widgetForAction(action);
        buttons += button && !button->isHidden() ? 1 : 0;
    }
    const int shrink = ICON_SIZES.at(compactness_) - ICON_SIZES.at(qBound(0, level, ICON_SIZES.size() - 1));
    return qMax(minimumWidth(), sizeHint().width() - buttons * shrink);
}

QSize RibbonGroup::sizeHint() const
{
    // The tool bar places its buttons inside the style's item margin and the style sheet's side
    // margins, but with the layout's side margins at zero its hint leaves both out, and the last
    // button would be cut off.
    const int side = style()->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, this) +
        style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, this) + SHEET_MARGIN;
    return QToolBar::sizeHint() + QSize(2 * side, 0);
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

    const QRect band(0, height() - TITLE_BAND_HEIGHT, width(), TITLE_BAND_HEIGHT);
    QLinearGradient bandGradient(band.topLeft(), band.bottomLeft());
    bandGradient.setColorAt(0, RibbonColors::ACCENT);
    bandGradient.setColorAt(1, RibbonColors::DARK);
    painter.fillRect(band, bandGradient);

    painter.setPen(RibbonColors::TEXT);
    painter.drawText(band, Qt::AlignCenter, title_);
}
