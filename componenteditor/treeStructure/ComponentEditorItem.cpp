#include "ComponentEditorItem.h"

#include "ComponentEditorTreeModel.h"

#include <componenteditor/ItemEditor.h>
#include <componenteditor/ItemVisualizer.h>
#include <componenteditor/referenceCounter/ReferenceCounter.h>

#include <QAction>
#include <QApplication>

ComponentEditorItem::ComponentEditorItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
    QSharedPointer<Component> component, ComponentEditorItem* parent) :
    QObject(parent),
    libHandler_(libHandler),
    component_(component),
    model_(model),
    parent_(parent)
{
    const auto unique = Qt::UniqueConnection;
    connect(this, qOverload<ComponentEditorItem*>(&ComponentEditorItem::contentChanged), model,
        &ComponentEditorTreeModel::onContentChanged, unique);
    connect(this, qOverload<>(&ComponentEditorItem::contentChanged), model,
        &ComponentEditorTreeModel::contentChanged, unique);
    connect(this, &ComponentEditorItem::createChild, model, &ComponentEditorTreeModel::addItem, unique);
    connect(this, &ComponentEditorItem::removeChild, model, &ComponentEditorTreeModel::removeItem, unique);
    connect(this, &ComponentEditorItem::moveChild, model, &ComponentEditorTreeModel::moveItem, unique);
    connect(this, &ComponentEditorItem::selectItem, model, &ComponentEditorTreeModel::onSelectItem, unique);
    connect(this, &ComponentEditorItem::helpUrlRequested, model, &ComponentEditorTreeModel::helpUrlRequested,
        unique);
    connect(this, &ComponentEditorItem::errorMessage, model, &ComponentEditorTreeModel::errorMessage, unique);
    connect(this, &ComponentEditorItem::openDesign, model, &ComponentEditorTreeModel::openDesign, unique);
    connect(this, &ComponentEditorItem::openSWDesign, model, &ComponentEditorTreeModel::openSWDesign, unique);
    connect(this, &ComponentEditorItem::openSystemDesign, model, &ComponentEditorTreeModel::openSystemDesign,
        unique);
    connect(this, &ComponentEditorItem::openBus, model, &ComponentEditorTreeModel::openBus, unique);
    connect(this, &ComponentEditorItem::openComDefinition, model, &ComponentEditorTreeModel::openComDefinition,
        unique);
}

ComponentEditorItem::ComponentEditorItem(LibraryInterface* libHandler, QSharedPointer<Component> component,
    QObject* parent) :
    QObject(parent),
    libHandler_(libHandler),
    component_(component),
    model_(qobject_cast<ComponentEditorTreeModel*>(parent)),
    parent_(nullptr)
{
    if (model_)
    {
        connect(this, qOverload<ComponentEditorItem*>(&ComponentEditorItem::contentChanged), model_,
            &ComponentEditorTreeModel::onContentChanged, Qt::UniqueConnection);
    }
}

ComponentEditorItem::~ComponentEditorItem()
{
    // The children go first: their pages may still refer to what this item's page edits. They are
    // let go of as object children, so a child that is still shared is deleted by its last owner.
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        childItem->setParent(nullptr);
    }
    childItems_.clear();
    delete editor_;
    editor_ = nullptr;
}

int ComponentEditorItem::childCount() const
{
    return childItems_.size();
}

QFont ComponentEditorItem::getFont() const
{
    return QApplication::font();
}

void ComponentEditorItem::setLocked(bool locked)
{
    if (editor_)
    {
        editor_->setProtection(locked);
    }
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        childItem->setLocked(locked);
    }
    locked_ = locked;
}

void ComponentEditorItem::createChildItem(int)
{
}

void ComponentEditorItem::removeChildItem(int index)
{
    if (index >= 0 && index < childItems_.size())
    {
        childItems_.at(index)->removeGraphicsItem();
        childItems_.removeAt(index);
    }
}

bool ComponentEditorItem::isValid() const
{
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        if (!childItem->isValid())
        {
            return false;
        }
    }
    return true;
}

void ComponentEditorItem::setHighlight(bool highlight)
{
    highlight_ = highlight;
}

bool ComponentEditorItem::highlight() const
{
    return highlight_;
}

ItemVisualizer* ComponentEditorItem::visualizer()
{
    return nullptr;
}

void ComponentEditorItem::refreshEditor()
{
    if (editor_)
    {
        editor_->refresh();
    }
}

bool ComponentEditorItem::canBeOpened() const
{
    return false;
}

QList<QAction*> ComponentEditorItem::getActions() const
{
    return QList<QAction*>();
}

QGraphicsItem* ComponentEditorItem::getGraphicsItem()
{
    return nullptr;
}

void ComponentEditorItem::updateGraphics()
{
}

void ComponentEditorItem::removeGraphicsItem()
{
}

bool ComponentEditorItem::hasIcon() const
{
    return false;
}

QIcon ComponentEditorItem::getIcon() const
{
    return QIcon();
}

QSharedPointer<ComponentEditorItem> ComponentEditorItem::child(int index) const
{
    if (index < 0 || index >= childItems_.size())
    {
        return QSharedPointer<ComponentEditorItem>();
    }
    return childItems_.at(index);
}

int ComponentEditorItem::indexOf(const ComponentEditorItem* child) const
{
    for (int i = 0; i < childItems_.size(); ++i)
    {
        if (childItems_.at(i).data() == child)
        {
            return i;
        }
    }
    return -1;
}

ComponentEditorItem* ComponentEditorItem::parentItem() const
{
    return parent_;
}

void ComponentEditorItem::moveChildItem(int source, int target)
{
    if (source < 0 || source >= childItems_.size())
    {
        return;
    }
    QSharedPointer<ComponentEditorItem> moved = childItems_.takeAt(source);
    childItems_.insert(qBound(0, target, childItems_.size()), moved);
}

void ComponentEditorItem::connectItemEditorToReferenceCounter()
{
    if (!editor_ || !referenceCounter_)
    {
        return;
    }
    connect(editor_, &ItemEditor::increaseReferences, referenceCounter_.data(),
        &ReferenceCounter::increaseReferenceCount, Qt::UniqueConnection);
    connect(editor_, &ItemEditor::decreaseReferences, referenceCounter_.data(),
        &ReferenceCounter::decreaseReferenceCount, Qt::UniqueConnection);
}

void ComponentEditorItem::openItem()
{
}

void ComponentEditorItem::onEditorChanged()
{
    if (parent_)
    {
        emit contentChanged(parent_);
    }
    emit contentChanged(this);
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        emit contentChanged(childItem.data());
    }
}

void ComponentEditorItem::onGraphicsChanged()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        childItem->updateGraphics();
    }
    updateGraphics();
    QApplication::restoreOverrideCursor();
}

void ComponentEditorItem::onAddChild(int index)
{
    emit createChild(this, index);
}

void ComponentEditorItem::onRemoveChild(int index)
{
    emit removeChild(this, index);
}

void ComponentEditorItem::onMoveChild(int source, int target)
{
    emit moveChild(this, source, target);
}

void ComponentEditorItem::onSelectRequest()
{
    emit selectItem(this);
}

void ComponentEditorItem::connectPage(ItemEditor* page)
{
    page->setProtection(locked_);
    connect(page, &ItemEditor::contentChanged, this, &ComponentEditorItem::onEditorChanged, Qt::UniqueConnection);
    connect(page, &ItemEditor::helpUrlRequested, this, &ComponentEditorItem::helpUrlRequested);
}

void ComponentEditorItem::insertLockedChild(int index, QSharedPointer<ComponentEditorItem> child)
{
    if (!child)
    {
        return;
    }
    child->setLocked(locked_);
    childItems_.insert(qBound(0, index, childItems_.size()), child);
}

QFont ComponentEditorItem::fontBoldWhen(bool bold) const
{
    QFont font = QApplication::font();
    font.setBold(bold);
    return font;
}
