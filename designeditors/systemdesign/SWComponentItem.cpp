/*
 * Draws a software instance's box in a system design and drives its drag from press to release.
 * updateComponent() derives the fill and both icons from the component model, the draft flag and
 * the imported flag, so setPackaged() and setDraft() change the flag and then call it. The mouse
 * handlers share what the press noted: the stack, its scene position and the box's scene position.
 * Moves convert positions with these, and the release hands the start to SystemDragSupport and
 * clears the stack pointer, whose presence marks a drag that began in a stack.
 */
#include "SWComponentItem.h"

#include "HWMappingItem.h"
#include "SWPortItem.h"
#include "SystemDragSupport.h"

#include <designeditors/framework/IGraphicsItemStack.h>

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <QBrush>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QPixmap>

namespace
{
constexpr qreal RAISED_Z = 1001;
}

SWComponentItem::SWComponentItem(LibraryInterface* library, QSharedPointer<Component> component,
    QSharedPointer<SWInstance> instance, QGraphicsItem* parent)
    : SystemComponentItem(QRectF(-110, 0, 220, 60), library, instance, component)
{
    if (parent)
    {
        setParentItem(parent);
    }
    setFlag(ItemIsMovable);
    // Virtual calls in a constructor stop at this class, so this runs the version below and not
    // one of a subclass; draft_ and the icon pointers already hold their in-class defaults.
    updateComponent();
    updateSize();
}

SWComponentItem::~SWComponentItem()
{
    if (auto* stack = dynamic_cast<IGraphicsItemStack*>(parentItem()))
    {
        // The stack must let go of the box while it is still a child; afterwards it could hold a
        // pointer to a deleted item.
        stack->removeItem(this);
    }
}

int SWComponentItem::type() const
{
    return TYPE;
}

void SWComponentItem::updateComponent()
{
    SystemComponentItem::updateComponent();

    const QSharedPointer<Component> component = getComponentModel();
    LibraryInterface* library = getLibraryInterface();
    const bool inLibrary = component && library && library->contains(component->getVlnv());
    // Draft wins over the library check: a draft held by the library is still grey (217, 217,
    // 217). A null component or library counts as not held.
    setBrush(QBrush(fillColor(draft_, inLibrary)));

    if (component && component->isHierarchical())
    {
        if (!hierarchyIcon_)
        {
            hierarchyIcon_ = new QGraphicsPixmapItem(QPixmap(QStringLiteral(":icons/common/graphics/hierarchy.png")), this);
            hierarchyIcon_->setToolTip(tr("Hierarchical"));
            hierarchyIcon_->setPos(58, 6);
        }
    }
    else
    {
        // Deleting null does nothing, and clearing the pointer lets a later update build the icon
        // again instead of using a deleted one.
        delete hierarchyIcon_;
        hierarchyIcon_ = nullptr;
    }

    if (isImported())
    {
        if (!importedIcon_)
        {
            importedIcon_ = new QGraphicsPixmapItem(QPixmap(QStringLiteral(":icons/common/graphics/imported.png")), this);
            importedIcon_->setToolTip(tr("Auto-synced"));
            importedIcon_->setPos(-75, 6);
        }
    }
    else
    {
        delete importedIcon_;
        importedIcon_ = nullptr;
    }
}

void SWComponentItem::setPackaged()
{
    draft_ = false;
    updateComponent();
}

void SWComponentItem::setDraft()
{
    draft_ = true;
    updateComponent();
}

HWMappingItem* SWComponentItem::getMappingItem()
{
    QGraphicsItem* parent = parentItem();
    // Comparing type() first is what makes the static_cast valid; another kind of parent, or none,
    // gives null.
    return parent && parent->type() == HWMappingItem::TYPE ? static_cast<HWMappingItem*>(parent) : nullptr;
}

void SWComponentItem::setFileSetRef(const QString& fileSetRef)
{
    if (fileSetRef == fileSetRef_)
    {
        return;
    }
    fileSetRef_ = fileSetRef;
    if (const QSharedPointer<SWInstance> software = getComponentInstance().dynamicCast<SWInstance>())
    {
        software->setFileSetRef(fileSetRef);
    }
    emit fileSetRefChanged(fileSetRef);
}

QString SWComponentItem::getFileSetRef() const
{
    return fileSetRef_;
}

bool SWComponentItem::isDraft() const
{
    return draft_;
}

QMenu* SWComponentItem::createContextMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    QAction* openSource = menu->addAction(tr("Open Source..."));
    connect(openSource, &QAction::triggered, this, qOverload<>(&SWComponentItem::openCSource));
    return menu;
}

QColor SWComponentItem::fillColor(bool draft, bool inLibrary)
{
    if (draft)
    {
        return QColor(217, 217, 217);
    }
    return inLibrary ? QColor(197, 255, 171) : QColor(232, 197, 197);
}

void SWComponentItem::openCSource()
{
    emit openCSource(this);
}

void SWComponentItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    SystemComponentItem::contextMenuEvent(event);
    QMenu* menu = createContextMenu();
    // The menu has no parent and popup() returns at once, so closing the menu has to delete it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->screenPos());
    event->accept();
}

void SWComponentItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!SystemDragSupport::designDiagramOf(this))
    {
        return;
    }
    setZValue(RAISED_Z);
    SystemComponentItem::mousePressEvent(event);
    scenePositionAtPress_ = scenePos();
    stackAtPress_ = dynamic_cast<IGraphicsItemStack*>(parentItem());
    stackPositionAtPress_ = parentItem() ? parentItem()->scenePos() : QPointF();
    SystemDragSupport::rememberRoutes(scene());
}

void SWComponentItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!SystemDragSupport::designDiagramOf(this) || SystemDragSupport::isLocked(this))
    {
        return;
    }
    setConnectionUpdateDisabled(true);
    SystemComponentItem::mouseMoveEvent(event);
    if (stackAtPress_)
    {
        // pos() is read as relative to the parent at press, even if the box has changed parents
        // since. With that stack at scene (300, 0) and pos() at (10, 80) the scene point is (310,
        // 80); under an unrotated, unscaled parent now at (290, 50) the box is set to (20, 30).
        const QPointF scenePoint = pos() + stackPositionAtPress_;
        setPos(parentItem() ? parentItem()->mapFromScene(scenePoint) : scenePoint);
        if (auto* stack = dynamic_cast<IGraphicsItemStack*>(parentItem()))
        {
            stack->onMoveItem(this);
        }
    }
    setConnectionUpdateDisabled(false);
    SystemDragSupport::rerouteBoxPorts(this);
}

void SWComponentItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!SystemDragSupport::designDiagramOf(this))
    {
        return;
    }
    SystemComponentItem::mouseReleaseEvent(event);
    setZValue(0);
    if (!stackAtPress_)
    {
        return;
    }
    SystemDragSupport::finishBoxMove(this, scenePositionAtPress_, stackAtPress_, false);
    stackAtPress_ = nullptr;
}
