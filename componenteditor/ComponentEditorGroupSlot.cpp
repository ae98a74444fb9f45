/*
 * Borrows one widget at a time for a margin-free layout, letting the old widget go before it
 * adopts the new one.
 */
#include "ComponentEditorGroupSlot.h"

#include <QHBoxLayout>

ComponentEditorGroupSlot::ComponentEditorGroupSlot(QWidget* parent) :
    QWidget(parent),
    layout_(new QHBoxLayout(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
}

ComponentEditorGroupSlot::~ComponentEditorGroupSlot()
{
    // Lets go of the page first, because the QWidget destructor that follows deletes whatever is
    // still a child.
    releaseWidget();
}

void ComponentEditorGroupSlot::setWidget(QWidget* widget)
{
    if (widget == widget_)
    {
        return;
    }
    releaseWidget();
    widget_ = widget;
    if (widget_)
    {
        layout_->addWidget(widget_);
        widget_->show();
    }
}

QWidget* ComponentEditorGroupSlot::getWidget() const
{
    return widget_;
}

void ComponentEditorGroupSlot::releaseWidget()
{
    if (widget_)
    {
        widget_->hide();
        layout_->removeWidget(widget_);
        widget_->setParent(nullptr);
    }
    widget_ = nullptr;
}
