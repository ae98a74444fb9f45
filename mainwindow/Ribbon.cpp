#include "Ribbon.h"

#include "RibbonColors.h"
#include "RibbonGroup.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace
{
const int RIBBON_HEIGHT = RibbonGroup::HEIGHT;
const int GROUP_SPACING = 3;
// Roomier buttons must fit with this much to spare, so that the width measured after a change
// never asks for the change back.
const int ROOMIER_SLACK = 8;
}

Ribbon::Ribbon(QWidget* parent)
    : QWidget(parent),
      mainLayout_(new QHBoxLayout(this)),
      scrollArea_(new QScrollArea(this)),
      groupContainer_(new QWidget()),
      groupLayout_(new QHBoxLayout(groupContainer_)),
      leftButton_(new QPushButton(QStringLiteral("<"), this)),
      rightButton_(new QPushButton(QStringLiteral(">"), this))
{
    scrollArea_->setObjectName(QStringLiteral("ribbonScrollArea_"));
    groupContainer_->setObjectName(QStringLiteral("ribbonGroupContainer_"));
    leftButton_->setObjectName(QStringLiteral("scrollLeft_"));
    rightButton_->setObjectName(QStringLiteral("scrollRight_"));

    groupLayout_->setContentsMargins(0, 0, 0, 0);
    groupLayout_->setSpacing(GROUP_SPACING);
    groupLayout_->addStretch(1);
    groupLayout_->setSizeConstraint(QLayout::SetFixedSize);

    scrollArea_->setWidget(groupContainer_);
    // Without a frame the groups have the ribbon's whole height for their title bands.
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->viewport()->setAutoFillBackground(false);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setStyleSheet(QStringLiteral(
        "QScrollArea#ribbonScrollArea_, QWidget#ribbonGroupContainer_ {background-color:transparent;}"));
    groupContainer_->installEventFilter(this);

    setFixedHeight(RIBBON_HEIGHT);
    const QFontMetrics metrics(font());
    const QString buttonStyle = QStringLiteral("QPushButton#scrollLeft_, QPushButton#scrollRight_ "
        "{background-color: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 %1, stop:0.1 %2, stop:0.3 %1, "
        "stop: 1 %3);}").arg(RibbonColors::LIGHT.name(), QColor(Qt::white).name(), RibbonColors::DARK.name());
    for (QPushButton* button : {leftButton_, rightButton_})
    {
        button->setFixedWidth(metrics.horizontalAdvance(button->text()) + 10);
        button->setFixedHeight(RIBBON_HEIGHT);
        button->setStyleSheet(buttonStyle);
    }

    mainLayout_->addWidget(leftButton_);
    mainLayout_->addWidget(scrollArea_);
    mainLayout_->addWidget(rightButton_);
    setContentsMargins(0, 0, 0, 0);
    mainLayout_->setContentsMargins(0, 0, 0, 0);
    mainLayout_->setSpacing(0);

    leftButton_->setToolTip(tr("Scroll left"));
    rightButton_->setToolTip(tr("Scroll right"));
    connect(leftButton_, &QPushButton::clicked, this, &Ribbon::onLeftScrollPressed);
    connect(rightButton_, &QPushButton::clicked, this, &Ribbon::onRightScrollPressed);
    updateScrollButtons();
}

RibbonGroup* Ribbon::addGroup(const QString& title)
{
    RibbonGroup* group = new RibbonGroup(title, groupContainer_);
    groupLayout_->insertWidget(groupLayout_->count() - 1, group);
    group->setCompactness(groups_.isEmpty() ? 0 : groups_.first()->compactness());
    groups_.append(group);
    return group;
}

int Ribbon::leftScrollDistance() const
{
    const int left = viewLeft();
    int start = 0;
    for (QWidget* group : visibleGroups())
    {
        if (start + group->width() >= left)
        {
            return start - left - GROUP_SPACING;
        }
        start += group->width() + GROUP_SPACING;
    }
    return 0;
}

int Ribbon::rightScrollDistance() const
{
    const int right = viewRight();
    int end = 0;
    bool first = true;
    for (QWidget* group : visibleGroups())
    {
        if (!first)
        {
            end += GROUP_SPACING;
        }
        first = false;
        end += group->width();
        if (end > right)
        {
            return end - right + GROUP_SPACING;
        }
    }
    return 0;
}

bool Ribbon::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel)
    {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    if (watched == groupContainer_)
    {
        // Groups or buttons shown or hidden change the width the groups need.
        if (event->type() == QEvent::LayoutRequest)
        {
            fitGroups();
        }
        updateScrollButtons();
    }
    return QWidget::eventFilter(watched, event);
}

void Ribbon::onLeftScrollPressed()
{
    QScrollBar* bar = scrollArea_->horizontalScrollBar();
    bar->setValue(bar->value() + leftScrollDistance());
}

void Ribbon::onRightScrollPressed()
{
    QScrollBar* bar = scrollArea_->horizontalScrollBar();
    bar->setValue(bar->value() + rightScrollDistance());
}

void Ribbon::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(rect().topLeft(), rect().bottomLeft());
    gradient.setColorAt(0, RibbonColors::LIGHT);
    gradient.setColorAt(1, RibbonColors::MEDIUM);
    painter.fillRect(rect(), gradient);
}

void Ribbon::wheelEvent(QWheelEvent* event)
{
    QScrollBar* bar = scrollArea_->horizontalScrollBar();
    bar->setValue(bar->value() - event->angleDelta().y() / 6);
    event->ignore();
    updateScrollButtons();
}

void Ribbon::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitGroups();
    updateScrollButtons();
}

void Ribbon::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fitGroups();
    updateScrollButtons();
}

void Ribbon::fitGroups()
{
    if (groups_.isEmpty())
    {
        return;
    }
    const int current = groups_.first()->compactness();
    // Widths are measured only at the current level and estimated at the others; an estimate of
    // a roomier level can say it fits where the groups were seen not to, and trusting it flipped
    // the groups between two levels without end. A level measured with the same buttons shown
    // keeps its measured width.
    const QVector<int> shown = shownButtons();
    if (shown != measuredShown_)
    {
        measuredShown_ = shown;
        measuredWidths_.clear();
    }
    measuredWidths_.insert(current, widthAt(current));

    const int last = RibbonGroup::ICON_SIZES.size() - 1;
    int level = 0;
    while (level < last && neededWidth(level, current) > width())
    {
        ++level;
    }
    for (RibbonGroup* group : groups_)
    {
        group->setCompactness(level);
    }
}

int Ribbon::neededWidth(int level, int current) const
{
    const auto measured = measuredWidths_.constFind(level);
    if (measured != measuredWidths_.constEnd())
    {
        return measured.value();
    }
    return widthAt(level) + (level < current ? ROOMIER_SLACK : 0);
}

QVector<int> Ribbon::shownButtons() const
{
    QVector<int> shown;
    shown.reserve(groups_.size());
    for (const RibbonGroup* group : groups_)
    {
        shown.append(group->isHidden() ? -1 : group->buttonCount());
    }
    return shown;
}

int Ribbon::widthAt(int level) const
{
    int total = 0;
    for (QWidget* group : visibleGroups())
    {
        total += static_cast<RibbonGroup*>(group)->widthAt(level) + (total > 0 ? GROUP_SPACING : 0);
    }
    return total;
}

void Ribbon::updateScrollButtons()
{
    leftButton_->setEnabled(true);
    rightButton_->setEnabled(true);

    const bool scrolls = scrollArea_->width() + leftButton_->width() + rightButton_->width() <
        groupContainer_->sizeHint().width();
    leftButton_->setVisible(scrolls);
    rightButton_->setVisible(scrolls);

    const QScrollBar* bar = scrollArea_->horizontalScrollBar();
    if (viewLeft() == 0)
    {
        leftButton_->setEnabled(false);
    }
    if (bar->value() == bar->maximum() && bar->maximum() != 0)
    {
        rightButton_->setEnabled(false);
    }
}

QList<QWidget*> Ribbon::visibleGroups() const
{
    QList<QWidget*> groups;
    for (int index = 0; index < groupLayout_->count(); ++index)
    {
        QWidget* group = groupLayout_->itemAt(index)->widget();
        if (group && !group->isHidden())
        {
            groups.append(group);
        }
    }
    return groups;
}

int Ribbon::viewLeft() const
{
    const QPoint middleLeft(0, scrollArea_->viewport()->height() / 2);
    return groupContainer_->mapFrom(scrollArea_->viewport(), middleLeft).x();
}

int Ribbon::viewRight() const
{
    const QPoint middleRight(scrollArea_->viewport()->width(), scrollArea_->viewport()->height() / 2);
    return groupContainer_->mapFrom(scrollArea_->viewport(), middleRight).x();
}
