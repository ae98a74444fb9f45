/*
 * Shows an address space as one graphics scene under two headings, one for segments and one for
 * address blocks. The scene gets the address space and the expression parser; the widget lays out
 * the view and passes refresh() on to the scene, also on each show.
 */
#include "AddressSpaceVisualizer.h"

#include "AddressSpaceScene.h"

#include <common/SummaryLabel.h>

#include <QGraphicsView>
#include <QHBoxLayout>
#include <QVBoxLayout>

AddressSpaceVisualizer::AddressSpaceVisualizer(QSharedPointer<AddressSpace> addressSpace,
    QSharedPointer<ExpressionParser> expressionParser, QWidget* parent)
    : ItemVisualizer(parent),
      view_(new QGraphicsView(this)),
      scene_(new AddressSpaceScene(addressSpace, expressionParser, this))
{
    auto* headings = new QHBoxLayout();
    headings->addWidget(new SummaryLabel(tr("Segments"), this), 0, Qt::AlignCenter);
    headings->addWidget(new SummaryLabel(tr("Address blocks"), this), 0, Qt::AlignCenter);

    // A scene smaller than the view would be centred by default; this pins it to the top left
    // corner.
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view_->setScene(scene_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(headings);
    layout->addWidget(view_);
}

void AddressSpaceVisualizer::refresh()
{
    scene_->refresh();
}

QSize AddressSpaceVisualizer::minimumSizeHint() const
{
    return QSize(403, 240);
}

QSize AddressSpaceVisualizer::sizeHint() const
{
    return minimumSizeHint();
}

void AddressSpaceVisualizer::showEvent(QShowEvent* event)
{
    ItemVisualizer::showEvent(event);
    refresh();
}
