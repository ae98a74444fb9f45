/*
 * Carries out the direct requests of the user on the SW and system design scene, working through
 * the one diagram it was given. Selecting an item only emits signals of that diagram. A double
 * click looks up the item under the cursor and leads to opening, packaging or column editing.
 * Changes to the document become undo commands: each is recorded with the edit provider and then
 * run by an explicit redo(). Opening ends either in a signal that names a component and a view, or
 * in the diagram's own openComponentOfItem().
 */
#include "SystemDiagramActions.h"

#include "HWMappingItem.h"
#include "SWComponentItem.h"
#include "SystemColumn.h"
#include "SystemDesignDiagram.h"

#include <common/IEditProvider.h>
#include <common/NewObjectDialog.h>
#include <common/UserDialogs.h>
#include <designeditors/docks/ColumnEditDialog.h>
#include <designeditors/framework/ConnectionEndpoint.h>
#include <designeditors/framework/DesignWidget.h>
#include <designeditors/framework/DiagramUtilities.h>
#include <designeditors/framework/GraphicsColumnChangeCommand.h>
#include <designeditors/framework/GraphicsConnection.h>
#include <designeditors/framework/PackagingQuestion.h>
#include <designeditors/hwdesign/ComponentPacketizeCommand.h>

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ColumnDesc.h>

#include <QGraphicsSceneMouseEvent>
#include <QUndoCommand>

namespace
{
// Column widths after an edit: a system design has one kind of wide column, a SW design wide
// component columns and narrow IO columns.
constexpr unsigned int SYSTEM_COLUMN_WIDTH = 379;
constexpr unsigned int SW_COMPONENT_COLUMN_WIDTH = 319;
constexpr unsigned int SW_IO_COLUMN_WIDTH = 119;

QString helpPageOf(const GraphicsConnection* connection)
{
    switch (connection->getConnectionType())
    {
    case ConnectionEndpoint::ENDPOINT_TYPE_API:
        return QStringLiteral("swsysdesign/apiconnection.html");
    case ConnectionEndpoint::ENDPOINT_TYPE_COM:
        return QStringLiteral("swsysdesign/comconnection.html");
    // Every type other than API and COM lands here, so a connection always has a help page.
    default:
        return QStringLiteral("swsysdesign/undefinedconnection.html");
    }
}

// Takes null, so the result of an item lookup can be passed on without a test.
bool isSystemBox(const QGraphicsItem* item)
{
    return item && (item->type() == SWComponentItem::TYPE || item->type() == HWMappingItem::TYPE);
}
}

SystemDiagramActions::SystemDiagramActions(SystemDesignDiagram* diagram) : diagram_(diagram)
{
}

void SystemDiagramActions::showSelection(QGraphicsItem* item)
{
    // The cast is tried for the two box types only. A null item fails this test and both casts
    // below, so it reaches the last branch, which clears the item selection and shows the help
    // page of the design itself.
    if (auto* box = isSystemBox(item) ? dynamic_cast<ComponentItem*>(item) : nullptr)
    {
        emit diagram_->componentSelected(box);
        // A box without a component model counts as software here and gets the SW instance page.
        const bool hardware =
            box->getComponentModel() && box->getComponentModel()->getImplementation() == CorvenaAttribute::HW;
        emit diagram_->helpUrlRequested(hardware ? QStringLiteral("swsysdesign/hwmappinginstance.html")
                                                 : QStringLiteral("swsysdesign/swinstance.html"));
    }
    else if (auto* endpoint = dynamic_cast<ConnectionEndpoint*>(item))
    {
        emit diagram_->interfaceSelected(endpoint);
    }
    else if (auto* connection = dynamic_cast<GraphicsConnection*>(item))
    {
        emit diagram_->connectionSelected(connection);
        emit diagram_->helpUrlRequested(helpPageOf(connection));
    }
    else
    {
        emit diagram_->clearItemSelection();
        emit diagram_->helpUrlRequested(diagram_->isOnlySW() ? QStringLiteral("swsysdesign/swdesign.html")
                                                             : QStringLiteral("swsysdesign/systemdesign.html"));
    }
}

void SystemDiagramActions::doubleClick(QGraphicsSceneMouseEvent* event)
{
    if (diagram_->getMode() != MODE_SELECT)
    {
        return;
    }
    // The lookup uses the grid point of the click, not the raw cursor position.
    QGraphicsItem* item = DesignDiagram::getBaseItemOf(
        diagram_->itemAt(snapPointToGrid(event->scenePos()), QTransform()));
    if (auto* box = isSystemBox(item) ? dynamic_cast<ComponentItem*>(item) : nullptr)
    {
        // The box must be the whole selection before addSelectedToLibrary() runs, because that
        // method reads the selection and does nothing unless it holds exactly one item.
        diagram_->clearSelection();
        box->setSelected(true);
        LibraryInterface* library = diagram_->getLibraryInterface();
        // A component the library holds can be opened in a protected diagram too. Packaging
        // changes the component, so it needs an unprotected one.
        if (library && box->getComponentModel() && library->contains(box->getComponentModel()->getVlnv()))
        {
            diagram_->openInstanceDesign(box);
        }
        else if (!diagram_->isProtected())
        {
            // A mapping box that reaches this call is left alone, since only SW instances are
            // packaged.
            addSelectedToLibrary();
        }
    }
    else if (item && item->type() == SystemColumn::TYPE && !diagram_->isProtected())
    {
        diagram_->clearSelection();
        item->setSelected(true);
        editColumn(static_cast<SystemColumn*>(item));
    }
}

void SystemDiagramActions::editColumn(SystemColumn* column)
{
    const bool onlySW = diagram_->isOnlySW();
    ColumnEditDialog dialog(diagram_->getParentTab(), onlySW, column);
    if (!onlySW)
    {
        dialog.showNameOnly();
    }
    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return;
    }

    const ColumnTypes::ColumnContentType contentType = dialog.getContentType();
    unsigned int width = SYSTEM_COLUMN_WIDTH;
    if (onlySW)
    {
        width = contentType == ColumnTypes::IO ? SW_IO_COLUMN_WIDTH : SW_COMPONENT_COLUMN_WIDTH;
    }
    // An unchanged content type keeps the column's present width, whatever it is. An IO column of
    // width 150 that is only renamed stays at 150; turned into a component column of a SW design
    // it gets 319, and a component column turned into IO gets 119.
    if (contentType == column->getContentType())
    {
        width = column->getColumnDesc()->getWidth();
    }
    auto desc = QSharedPointer<ColumnDesc>::create(dialog.getName(), contentType, dialog.getAllowedItems(), width);
    QSharedPointer<QUndoCommand> command(new GraphicsColumnChangeCommand(column, desc, diagram_->getDesign()));
    // Adding the command only records it; without the redo() below the column would keep its old
    // description.
    diagram_->getEditProvider()->addCommand(command);
    command->redo();
}

void SystemDiagramActions::addSelectedToLibrary()
{
    const QList<QGraphicsItem*> selection = diagram_->selectedItems();
    // The type test also justifies the static cast below.
    if (selection.size() == 1 && selection.first()->type() == SWComponentItem::TYPE)
    {
        package(static_cast<SWComponentItem*>(selection.first()));
    }
}

void SystemDiagramActions::package(SWComponentItem* item)
{
    LibraryInterface* library = diagram_->getLibraryInterface();
    QSharedPointer<Component> component = item->getComponentModel();
    if (!library || !component)
    {
        return;
    }

    NewObjectDialog dialog(library, VLNV::COMPONENT, false, diagram_->getParentTab());
    dialog.setVLNV(component->getVlnv());
    dialog.updateDirectory();
    dialog.setWindowTitle(tr("Add Component to Library"));
    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return;
    }

    // The shared component model is changed in place before it is written, so its VLNV, hierarchy
    // and firmness are kept here. A failed write puts all three back, and the instance refers to
    // the same draft as before.
    const VLNV oldVlnv = component->getVlnv();
    const CorvenaAttribute::ProductHierarchy oldHierarchy = component->getHierarchy();
    const CorvenaAttribute::Firmness oldFirmness = component->getFirmness();
    const VLNV vlnv = dialog.getVLNV();
    component->setVlnv(vlnv);
    component->setHierarchy(dialog.getProductHierarchy());
    component->setFirmness(dialog.getFirmness());
    if (!library->writeModelToFile(dialog.getPath(), component))
    {
        component->setVlnv(oldVlnv);
        component->setHierarchy(oldHierarchy);
        component->setFirmness(oldFirmness);
        emit diagram_->errorMessage(tr("Could not write the component %1 into %2; it stays a draft.")
            .arg(vlnv.toString(QStringLiteral(":")), dialog.getPath()));
        return;
    }

    // Created only after the write succeeded, so the undo list never gets a packaging whose
    // component could not be written.
    QSharedPointer<ComponentPacketizeCommand> command(new ComponentPacketizeCommand(diagram_, item, vlnv));
    diagram_->getEditProvider()->addCommand(command);
    command->redo();

    if (PackagingQuestion::continueToEditor(diagram_->getParentTab()))
    {
        diagram_->openComponentOfItem(item);
    }
}

// Tells whether the selection is a single box whose component has a valid VLNV. Whether the
// library holds that VLNV is not checked here.
bool SystemDiagramActions::canOpenComponent() const
{
    const QList<QGraphicsItem*> selection = diagram_->selectedItems();
    if (selection.size() != 1 || !isSystemBox(selection.first()))
    {
        return false;
    }
    auto* box = dynamic_cast<ComponentItem*>(selection.first());
    return box && box->getComponentModel() && box->getComponentModel()->getVlnv().isValid();
}

bool SystemDiagramActions::isHierarchicalComponent(QGraphicsItem* item) const
{
    if (!item || item->type() != SWComponentItem::TYPE)
    {
        return false;
    }
    QSharedPointer<Component> component = static_cast<SWComponentItem*>(item)->getComponentModel();
    return component && component->isHierarchical();
}

void SystemDiagramActions::openDesignForComponent(ComponentItem* item, const QString& viewName)
{
    QSharedPointer<Component> component = item ? item->getComponentModel() : QSharedPointer<Component>();
    // A null item, a box without a component and a view name the component does not have all end
    // here, without a signal.
    if (!component || !component->hasView(viewName))
    {
        return;
    }
    // A mapping box's hierarchical view holds a HW design, which the HW design editor opens.
    if (component->getImplementation() == CorvenaAttribute::HW)
    {
        emit diagram_->openDesign(component->getVlnv(), viewName);
    }
    else
    {
        emit diagram_->openSWDesign(component->getVlnv(), viewName);
    }
}

// Prefers the design behind the instance's active view. The view must exist in the component and
// also be among the hierarchical view names the diagram gives for this item; an active view that
// is not hierarchical opens the component instead.
void SystemDiagramActions::openActiveDesign(ComponentItem* item)
{
    QSharedPointer<Component> component = item ? item->getComponentModel() : QSharedPointer<Component>();
    if (!component)
    {
        return;
    }
    const QString activeView = diagram_->getActiveViewOf(item);
    if (component->hasView(activeView) && diagram_->getHierarchicalViewNames(item).contains(activeView))
    {
        openDesignForComponent(item, activeView);
    }
    else
    {
        diagram_->openComponentOfItem(item);
    }
}
