/*
 * Stacks the graph view above a bottom row that holds a warning label and a horizontal scroll bar,
 * and joins them by signals. The view reports its scroll maximum, the position of its dependency
 * column and its warnings; the scroll bar sends its value back to the view as the column scroll
 * index. The getters hand out the child widgets, which stay owned by this widget.
 */
#include "FileDependencyGraphWidget.h"

#include "FileDependencyGraphView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

FileDependencyGraphWidget::FileDependencyGraphWidget(QWidget* parent)
    : QWidget(parent), view_(new FileDependencyGraphView(this)), scrollBar_(new QScrollBar(Qt::Horizontal, this)),
      warningLabel_(new QLabel(this))
{
    warningLabel_->setTextFormat(Qt::RichText);

    auto* bottom = new QHBoxLayout();
    bottom->setSpacing(0);
    // Without margins and spacing the scroll bar starts exactly where the label ends, so the
    // label's width alone places it below the column.
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(warningLabel_);
    bottom->addWidget(scrollBar_);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_, 1);
    layout->addLayout(bottom);

    // There is nothing to scroll until the view reports a larger maximum.
    scrollBar_->setMaximum(0);
    connect(view_, &FileDependencyGraphView::graphColumnScollMaximumChanged, this,
        &FileDependencyGraphWidget::onGraphColumnScrollMaximumChanged, Qt::UniqueConnection);
    connect(view_, &FileDependencyGraphView::dependencyColumnPositionChanged, this,
        &FileDependencyGraphWidget::onDependencyColumnPositionChanged, Qt::UniqueConnection);
    connect(view_, &FileDependencyGraphView::warningMessage, this, &FileDependencyGraphWidget::showWarningMessage,
        Qt::UniqueConnection);
    connect(scrollBar_, &QScrollBar::valueChanged, view_, &FileDependencyGraphView::setGraphColumnScrollIndex,
        Qt::UniqueConnection);
}

FileDependencyGraphView* FileDependencyGraphWidget::getView() const
{
    return view_;
}

QScrollBar* FileDependencyGraphWidget::getScrollBar() const
{
    return scrollBar_;
}

QLabel* FileDependencyGraphWidget::getWarningLabel() const
{
    return warningLabel_;
}

void FileDependencyGraphWidget::onGraphColumnScrollMaximumChanged(int count)
{
    scrollBar_->setMaximum(count);
    // A maximum of 0 keeps the bar enabled; only a negative count disables it.
    scrollBar_->setEnabled(count >= 0);
}

void FileDependencyGraphWidget::onDependencyColumnPositionChanged(int width)
{
    // The position can be negative, and a widget's width can't: -20 gives a label of width 0.
    warningLabel_->setFixedWidth(qMax(0, width));
}

void FileDependencyGraphWidget::showWarningMessage(QString message)
{
    // The label renders rich text, so the message is escaped to show characters such as "<"
    // literally. An empty message clears the label.
    warningLabel_->setText(message.isEmpty() ? QString()
                                             : QStringLiteral("<font color=\"red\">") + message.toHtmlEscaped() +
                                                 QStringLiteral("</font>"));
}
