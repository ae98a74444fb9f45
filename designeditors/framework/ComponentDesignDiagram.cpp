/*
 * Runs the user's interaction with a component design: selecting, the context menu, drawing
 * connections, switching instances and toggling lines off-page. Mouse events branch on the draw
 * mode and on the interaction state. A connection begins as a temporary line from the start
 * endpoint, is rebuilt as the pointer moves, and is kept only once its add command goes to the
 * edit provider. The diagram holds plain pointers to endpoints, the temporary line and the
 * previous selection, so these must be dropped before the items they point to are deleted.
 */
#include "ComponentDesignDiagram.h"

#include "ComponentItem.h"
#include "ConnectionEndpoint.h"
#include "ConnectionToggleOffPageCommand.h"
#include "DesignWidget.h"
#include "DiagramUtilities.h"
#include "GraphicsColumn.h"
#include "GraphicsColumnLayout.h"
#include "GraphicsConnection.h"

#include <common/GenericEditProvider.h>
#include <common/UserDialogs.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ColumnDesc.h>

#include <QAction>
#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMenu>
#include <QSet>
#include <QStatusTipEvent>

namespace
{
// Each endpoint search here uses this reach, so hovering, pressing and releasing at one spot find
// the endpoint by the same measure.
const qreal ENDPOINT_TOLERANCE = 10;
// Both values lie below Qt's default of 0: a selected line rises above the other lines but stays
// behind items left at the default.
const qreal CONNECTION_Z = -1000;
const qreal SELECTED_CONNECTION_Z = -900;

// An instance's endpoint by its instance and its own name, a top-level one by its name.
QString qualifiedName(const ConnectionEndpoint* endpoint)
{
    if (!endpoint)
    {
        return QString();
    }
    const ComponentItem* owner = endpoint->getOwnerItem();
    return owner ? owner->name() + QLatin1Char('.') + endpoint->name() : endpoint->name();
}
}

ComponentDesignDiagram::ComponentDesignDiagram(LibraryInterface* library, QSharedPointer<IEditProvider> editProvider,
    DesignWidget* parent)
    : DesignDiagram(library, editProvider, parent),
      selectAllAction_(new QAction(tr("Select All"), this)),
      copyAction_(new QAction(tr("Copy"), this)),
      pasteAction_(new QAction(tr("Paste"), this)),
      addToLibraryAction_(new QAction(tr("Add to Library"), this)),
      openComponentAction_(new QAction(tr("Open Component"), this)),
      openDesignMenu_(new QMenu(tr("Open Design")))
{
    connect(this, &QGraphicsScene::selectionChanged, this, &ComponentDesignDiagram::onSelectionChanged,
        Qt::UniqueConnection);
    // Only this kind of provider has the modified signal to forward; with another one,
    // contentChanged is not tied to edits here.
    if (auto* provider = qobject_cast<GenericEditProvider*>(editProvider.data()))
    {
        connect(provider, &GenericEditProvider::modified, this, &DesignDiagram::contentChanged, Qt::UniqueConnection);
    }
    setupActions();
}

ComponentDesignDiagram::~ComponentDesignDiagram()
{
    // Clearing the selection emits selectionChanged. The slot must not run any more, because the
    // part of the object that belongs to a derived class is already gone by now.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &ComponentDesignDiagram::onSelectionChanged);
    clearSelection();
    // The temporary line is an item of the scene, so destroyConnections deletes it with the others
    // and only the pointer is dropped here.
    tempConnection_ = nullptr;
    destroyConnections();
    // A QMenu can only have a widget as its parent, which a scene is not, so the menu was made
    // without one and is deleted by hand. The actions are children of the diagram and go with it.
    delete openDesignMenu_;
}

void ComponentDesignDiagram::clearScene()
{
    // The selection is cleared while its items still exist, since onSelectionChanged answers by
    // hiding or lowering the items selected before. The pointers below are then dropped before
    // destroyConnections and the base class delete what they point to.
    clearSelection();
    previousSelection_.clear();
    potentialEndpoints_.clear();
    startEndpoint_ = nullptr;
    highlightedEndpoint_ = nullptr;
    replaceSource_ = nullptr;
    tempConnection_ = nullptr;
    destroyConnections();
    DesignDiagram::clearScene();
}

void ComponentDesignDiagram::setMode(DrawMode mode)
{
    if (mode != getMode())
    {
        // Asked before the base class is told of the new mode, while getMode still gives the one
        // being left. A half-drawn line must not outlive connect mode, where the mouse events that
        // finish it are handled.
        if (getMode() == MODE_CONNECT)
        {
            discardConnectionCreation();
        }
        if (mode == MODE_SELECT)
        {
            // Hovering a connector in the connect or toggle mode may have left its off-page lines
            // showing.
            hideOffPageConnections();
        }
    }
    DesignDiagram::setMode(mode);
}

QMenu* ComponentDesignDiagram::createContextMenu(const QPointF& position)
{
    // The context menu state is set by mousePressEvent for a right press in select mode, so that
    // press has to come first; otherwise there is no menu.
    if (getMode() != MODE_SELECT || getInteractionState() != STATE_CONTEXT_MENU)
    {
        return nullptr;
    }

    QGraphicsItem* item = getBaseItemOf(itemAt(position, QTransform()));
    // A right click on one of several selected items keeps the whole selection, so that the
    // actions apply to all of it. A click on another item selects that one alone, and a click on
    // empty ground selects nothing.
    if (!item || !selectedItems().contains(item))
    {
        clearSelection();
        if (item)
        {
            item->setSelected(true);
        }
    }

    // Needed even if the selection did not change: it empties the Open Design menu, which
    // fillOpenDesignMenu only appends to, and asks again whether pasting is possible.
    prepareContextMenuActions();
    // Each call makes a new menu as a child of the tab, but the actions and the submenu put into
    // it belong to the diagram and are reused.
    auto* menu = new QMenu(getParentTab());
    menu->addAction(selectAllAction_);
    menu->addSeparator();
    menu->addAction(addToLibraryAction_);
    menu->addAction(openComponentAction_);
    menu->addMenu(openDesignMenu_);
    menu->addSeparator();
    menu->addAction(copyAction_);
    menu->addAction(pasteAction_);

    if (auto* component = dynamic_cast<ComponentItem*>(item))
    {
        fillOpenDesignMenu(component);
    }
    return menu;
}

bool ComponentDesignDiagram::singleSelection() const
{
    return selectedItems().size() == 1;
}

// Looks at the first selected item only, so callers that need exactly one test singleSelection
// too. A draft is an instance whose component model has no valid VLNV; an instance without a model
// is not one.
bool ComponentDesignDiagram::draftSelected() const
{
    const QList<QGraphicsItem*> selection = selectedItems();
    if (selection.isEmpty() || selection.first()->type() != componentItemType())
    {
        return false;
    }
    auto* component = dynamic_cast<ComponentItem*>(selection.first());
    return component && component->getComponentModel() && !component->getComponentModel()->getVlnv().isValid();
}

// Tries the active view first, then the first hierarchical view, then the component editor. An
// instance without a component model, or whose component has no views, opens nothing and gives no
// notice.
void ComponentDesignDiagram::openInstanceDesign(ComponentItem* item)
{
    if (!item)
    {
        return;
    }
    if (!getActiveViewOf(item).isEmpty())
    {
        openActiveDesign(item);
        return;
    }

    const QStringList hierarchicalViews = getHierarchicalViewNames(item);
    if (hierarchicalViews.isEmpty())
    {
        if (item->getComponentModel() && item->getComponentModel()->hasViews())
        {
            emit noticeMessage(tr("No active view was selected for instance %1, opening component editor.")
                                   .arg(item->name()));
            openComponentOfItem(item);
        }
        return;
    }
    emit noticeMessage(tr("No active view was selected for instance %1, opening the only hierarchical view "
                          "of the component.").arg(item->name()));
    openDesignForComponent(item, hierarchicalViews.first());
}

void ComponentDesignDiagram::openComponentOfItem(ComponentItem* item)
{
    if (item && item->getComponentModel())
    {
        emit openComponent(item->getComponentModel()->getVlnv());
    }
}

QPointF ComponentDesignDiagram::getCursorScenePosition() const
{
    if (views().isEmpty())
    {
        return QPointF();
    }
    QGraphicsView* view = views().first();
    // The position is kept in screen coordinates, as mouseMoveEvent last saw it, and mapped only
    // now, so scrolling or zooming in between is taken into account.
    return view->mapToScene(view->viewport()->mapFromGlobal(lastCursorPosition_));
}

// A null result means there is nothing to instantiate, so callers must test for it. The user is
// warned when the component is the one being edited, which would contain itself; a library that
// yields no component gives no message.
QSharedPointer<Component> ComponentDesignDiagram::readDroppedComponent(const VLNV& vlnv)
{
    const QSharedPointer<Component> top = getEditedComponent();
    if (top && vlnv == top->getVlnv())
    {
        UserDialogs::warning(getParentTab(), QCoreApplication::applicationName(),
            tr("Component cannot be instantiated to its own design."));
        return QSharedPointer<Component>();
    }
    // The library may have changed since the drag began: a document gone or of another kind.
    return getLibraryInterface()->getModel(vlnv).dynamicCast<Component>();
}

void ComponentDesignDiagram::hideOffPageConnections()
{
    for (GraphicsConnection* connection : connections())
    {
        // endCreateConnection gives a finished line a connector at both ends or at neither, so
        // looking at one end is enough.
        if (isOffPageConnector(connection->endpoint1()))
        {
            connection->hide();
        }
    }
}

GraphicsConnection* ComponentDesignDiagram::getTemporaryConnection() const
{
    return tempConnection_;
}

ConnectionEndpoint* ComponentDesignDiagram::getStartEndpoint() const
{
    return startEndpoint_;
}

ConnectionEndpoint* ComponentDesignDiagram::getHighlightedEndpoint() const
{
    return highlightedEndpoint_;
}

QVector<ConnectionEndpoint*> ComponentDesignDiagram::getPotentialEndpoints() const
{
    return potentialEndpoints_;
}

// Works on two selections: what the previous one showed or raised is undone first, then the new
// one is brought out. Only the first item of the new selection is passed on to onSelected.
void ComponentDesignDiagram::onSelectionChanged()
{
    ensureOneTypeSelected(previousSelection_);
    raiseSelectedConnectionToFront();

    const QList<QGraphicsItem*> selection = selectedItems();
    QGraphicsItem* newItem = selection.isEmpty() ? nullptr : selection.first();

    // An item of the previous selection may have been deleted since.
    QSet<QGraphicsItem*> existing;
    if (!previousSelection_.isEmpty())
    {
        const QList<QGraphicsItem*> all = items();
        existing = QSet<QGraphicsItem*>(all.cbegin(), all.cend());
    }
    for (QGraphicsItem* item : previousSelection_)
    {
        // Until it is found among the scene's items, the old pointer is only compared and not
        // followed, as it may point to a deleted item.
        if (!existing.contains(item))
        {
            continue;
        }
        if (item->type() == offPageConnectorItemType())
        {
            if (auto* connector = dynamic_cast<ConnectionEndpoint*>(item))
            {
                for (GraphicsConnection* connection : connector->getConnections())
                {
                    // Selecting a line that is visible only because its connector was selected
                    // must not hide that very line.
                    if (connection != newItem)
                    {
                        connection->hide();
                    }
                }
            }
        }
        else if (item->type() == connectionItemType() && !item->isSelected())
        {
            if (auto* connection = dynamic_cast<GraphicsConnection*>(item))
            {
                // An off-page line is shown while it or its connector is selected, so it is hidden
                // on losing the selection. Any other line stays visible and only sinks back to the
                // depth of its neighbours.
                if (isOffPageConnector(connection->endpoint1()))
                {
                    connection->hide();
                }
                else
                {
                    connection->setZValue(CONNECTION_Z);
                }
            }
        }
    }

    // Has to follow the loop above. A connector that stays selected, or that shares a line with
    // the one selected before, has just had lines hidden there and shows them again here.
    if (newItem && newItem->type() == offPageConnectorItemType())
    {
        if (auto* connector = dynamic_cast<ConnectionEndpoint*>(newItem))
        {
            for (GraphicsConnection* connection : connector->getConnections())
            {
                connection->show();
            }
        }
    }

    previousSelection_ = selection;
    onSelected(newItem);
    prepareContextMenuActions();
}

void ComponentDesignDiagram::raiseSelectedConnectionToFront()
{
    const QList<QGraphicsItem*> selection = selectedItems();
    if (!selection.isEmpty() && selection.first()->type() == connectionItemType())
    {
        selection.first()->setZValue(SELECTED_CONNECTION_Z);
    }
}

void ComponentDesignDiagram::onOpenComponentAction()
{
    const QList<QGraphicsItem*> selection = selectedItems();
    if (selection.size() == 1)
    {
        if (auto* component = dynamic_cast<ComponentItem*>(selection.first()))
        {
            openComponentOfItem(component);
        }
    }
}

void ComponentDesignDiagram::onOpenDesignAction(QAction* selectedAction)
{
    const QList<QGraphicsItem*> selection = selectedItems();
    if (selectedAction && selection.size() == 1)
    {
        if (auto* component = dynamic_cast<ComponentItem*>(selection.first()))
        {
            openDesignForComponent(component, selectedAction->data().toString());
        }
    }
}

void ComponentDesignDiagram::fillOpenDesignMenu(ComponentItem* item)
{
    const QString activeView = getActiveViewOf(item);
    for (const QString& viewName : getHierarchicalViewNames(item))
    {
        const QString text = viewName == activeView ? viewName + QLatin1Char(' ') + tr("(active)") : viewName;
        QAction* action = openDesignMenu_->addAction(text);
        // The text may carry the active mark, so the plain view name travels as the action's data,
        // where onOpenDesignAction reads it.
        action->setData(viewName);
    }
}

void ComponentDesignDiagram::prepareContextMenuActions()
{
    addToLibraryAction_->setEnabled(canAddToLibrary());
    openComponentAction_->setEnabled(canOpenComponent());
    // Clearing also deletes the view actions, which the menu owns. The menu stays empty until
    // createContextMenu fills it for an instance.
    openDesignMenu_->clear();
    openDesignMenu_->setEnabled(canOpenDesign());
    copyAction_->setEnabled(canCopy());
    pasteAction_->setEnabled(canPaste());
}

bool ComponentDesignDiagram::canAddToLibrary() const
{
    return !isProtected() && singleSelection() && draftSelected();
}

bool ComponentDesignDiagram::canOpenDesign() const
{
    // singleSelection comes first because it guarantees that the list has a first item to ask
    // about.
    return singleSelection() && !draftSelected() && isHierarchicalComponent(selectedItems().first());
}

void ComponentDesignDiagram::updateConnectionDisplay(const QPointF& position)
{
    // In the toggle mode, and in connect mode before a line is begun, there is no temporary line
    // and the pointer only marks the endpoint under it.
    if (!tempConnection_)
    {
        highlightConnectableEndpoint(position);
        return;
    }
    // The highlight is settled before the line is rebuilt, because updateTempConnection ends the
    // line at the highlighted endpoint if there is one.
    highlightPotentialEndpointAt(position);
    updateTempConnection(position);
}

void ComponentDesignDiagram::updateTempConnection(const QPointF& position)
{
    // The line is replaced on every move, not reshaped. Away from a possible end it runs to the
    // grid point nearest the pointer by snapPointToGrid; at one it joins the endpoint itself.
    GraphicsConnection* connection = highlightedEndpoint_
        ? createConnection(startEndpoint_, highlightedEndpoint_)
        : createConnection(startEndpoint_, snapPointToGrid(position));
    removeTemporaryConnection();
    tempConnection_ = connection;
    // createConnection may already have put the line into this scene, and Qt warns when an item is
    // added twice.
    if (tempConnection_ && tempConnection_->scene() != this)
    {
        addItem(tempConnection_);
    }
}

void ComponentDesignDiagram::highlightConnectableEndpoint(const QPointF& position)
{
    if (highlightedEndpoint_)
    {
        highlightedEndpoint_->setHighlight(ConnectionEndpoint::HIGHLIGHT_OFF);
        highlightedEndpoint_ = nullptr;
    }

    ConnectionEndpoint* endpoint = findEndpointAt(position, this, ENDPOINT_TOLERANCE);
    if (!endpoint || !endpoint->isVisible())
    {
        return;
    }
    highlightedEndpoint_ = endpoint;
    highlightedEndpoint_->setHighlight(ConnectionEndpoint::HIGHLIGHT_HOVER);
    if (isOffPageConnector(endpoint))
    {
        // Only the lines of the connector under the pointer are to show. They stay after the
        // pointer leaves it, until another connector is hovered or select mode returns, for
        // instance.
        hideOffPageConnections();
        for (GraphicsConnection* connection : endpoint->getConnections())
        {
            connection->show();
        }
    }
}

void ComponentDesignDiagram::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF position = event->scenePos();
    if (event->button() != Qt::LeftButton)
    {
        cancelAssociation();
        // The mode is read before setMode changes it. A right press in select mode prepares the
        // context menu, while one in any other mode only leaves that mode, and createContextMenu
        // then returns null.
        setInteractionState(getMode() == MODE_SELECT && event->button() == Qt::RightButton
                ? STATE_CONTEXT_MENU : STATE_IDLE);
        setMode(MODE_SELECT);
        return;
    }

    // Under protection, select mode still passes a plain press on to the items, while the other
    // modes ignore the press.
    const bool locked = isProtected();
    switch (getMode())
    {
    case MODE_SELECT:
        if (!locked && (event->modifiers() & Qt::AltModifier))
        {
            if (ComponentItem* source = getTopmostComponent(position))
            {
                replaceSource_ = source;
                // Goes onto the application's stack of cursors. updateReplaceCursor changes this
                // entry as the pointer moves, and endReplace takes it off again.
                QApplication::setOverrideCursor(Qt::ForbiddenCursor);
                setInteractionState(STATE_REPLACE);
            }
            return;
        }
        // As long as the grab holds, select mode passes moves to the scene even with several items
        // selected, and mouseReleaseEvent ends the drag before it looks at the mode.
        if (!locked && lineEndGrab_.grabAt(*this, position))
        {
            QGraphicsScene::mousePressEvent(event);
            // The line took the press: the view starts nothing of its own.
            event->accept();
            return;
        }
        QGraphicsScene::mousePressEvent(event);
        return;
    case MODE_CONNECT:
        if (locked)
        {
            return;
        }
        // Set before anything else, since beginCreateConnection and endConnectionAt both read it.
        // Pressing the second end without Shift therefore makes that line the last of its series.
        setInteractionState((event->modifiers() & Qt::ShiftModifier) ? STATE_MULTI_CONNECT : STATE_IDLE);
        clearSelection();
        connectionDragPending_ = false;
        // Without a line under way, the press begins one; otherwise it is the second click and
        // ends the line where it falls.
        if (!tempConnection_)
        {
            beginCreateConnection(position);
            if (startEndpoint_)
            {
                startTemporaryConnection(position);
                // Marks this press as one that may turn into a drag; mouseReleaseEvent measures
                // the way from the position noted here.
                connectionDragPending_ = true;
                connectionPressScreenPosition_ = event->screenPos();
            }
        }
        else
        {
            endConnectionAt(position, event->widget());
        }
        return;
    case MODE_INTERFACE:
        if (!locked)
        {
            GraphicsColumn* column = getLayout()->findColumnAt(position);
            // The allowed items are a set of bits. A press outside all columns, or in a column
            // without the interface bit, adds nothing.
            if (column && (column->getColumnDesc()->getAllowedItems() & ColumnTypes::INTERFACE))
            {
                addTopLevelInterface(column, position);
            }
        }
        return;
    case MODE_DRAFT:
        if (!locked)
        {
            addDraftItemAt(position);
        }
        return;
    case MODE_TOGGLE_OFFPAGE:
        if (!locked)
        {
            toggleOffPageAt(position);
        }
        return;
    case MODE_STICKY_NOTE:
        if (!locked)
        {
            createStickyNote(position);
        }
        return;
    }
}

void ComponentDesignDiagram::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    lastCursorPosition_ = event->screenPos();
    const QPointF position = event->scenePos();
    if (getMode() == MODE_CONNECT || getMode() == MODE_TOGGLE_OFFPAGE)
    {
        updateConnectionDisplay(position);
    }
    else if (getInteractionState() == STATE_REPLACE)
    {
        updateReplaceCursor(position);
    }
    else if (getInteractionState() == STATE_ASSOCIATION)
    {
        updateAssociationLine(position);
    }
    // Only a single item is ever dragged. Hovering passes always, so that items see the pointer,
    // and so does a drag with nothing selected, such as a column's resize at its edge, and the
    // drag of the end of a line that took the press.
    else if (event->buttons() == Qt::NoButton || selectedItems().size() <= 1 || lineEndGrab_.holds())
    {
        QGraphicsScene::mouseMoveEvent(event);
    }
}

void ComponentDesignDiagram::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // The line that took a press at its end ends its drag whatever the mode is by now.
    if (lineEndGrab_.holds())
    {
        QGraphicsScene::mouseReleaseEvent(event);
        // Comes after the scene has delivered the release to the line. The argument says whether
        // another button is still down.
        lineEndGrab_.release(event->buttons() != Qt::NoButton);
        return;
    }
    if (getMode() == MODE_CONNECT)
    {
        // A line pressed out of a port and dragged ends where it is released; released where it
        // started, it goes on following the pointer to a second click.
        const bool dragged = connectionDragPending_ && event->button() == Qt::LeftButton &&
            (event->screenPos() - connectionPressScreenPosition_).manhattanLength() >=
                QApplication::startDragDistance();
        // Cleared on every release, so only the press that began the line can end it by dragging.
        // The way is measured in screen pixels, whatever the zoom: 6 across and 5 down make 11,
        // which passes a start distance of 10.
        connectionDragPending_ = false;
        if (dragged && tempConnection_ &&
            findEndpointAt(event->scenePos(), this, ENDPOINT_TOLERANCE) != startEndpoint_)
        {
            endConnectionAt(event->scenePos(), event->widget());
        }
        return;
    }
    if (getInteractionState() == STATE_REPLACE)
    {
        endReplace(event->scenePos());
        QGraphicsScene::mouseReleaseEvent(event);
    }
    else if (isAssociationLineDrawn())
    {
        endAssociation(event->scenePos());
    }
    else
    {
        QGraphicsScene::mouseReleaseEvent(event);
    }
}

void ComponentDesignDiagram::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Shift || getInteractionState() != STATE_MULTI_CONNECT)
    {
        return;
    }
    // beginCreateConnection may have shown this connector just for the series. If no line is
    // attached to it, it is hidden again, and that must happen before discardConnectionCreation
    // forgets the start.
    if (startEndpoint_ && startEndpoint_->getConnections().isEmpty() && isOffPageConnector(startEndpoint_))
    {
        startEndpoint_->hide();
    }
    discardConnectionCreation();
}

void ComponentDesignDiagram::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    updateDropAction(event);
}

// Both ends have to accept each other. A port whose own off-page connector is the start is refused
// as well, since the line would lead back to where it began. A null endpoint or a missing start
// gives false, so the result of a failed search can be passed in.
bool ComponentDesignDiagram::isConnectableToStart(ConnectionEndpoint* endpoint) const
{
    return endpoint && startEndpoint_ && endpoint->isVisible() && endpoint != startEndpoint_ &&
        endpoint->getOffPageConnector() != startEndpoint_ && endpoint->isConnectionAllowed(startEndpoint_) &&
        startEndpoint_->isConnectionAllowed(endpoint);
}

// Also sets the state to idle, so it ends a whole Shift series and not just the line being drawn.
void ComponentDesignDiagram::discardConnectionCreation()
{
    removeTemporaryConnection();
    for (ConnectionEndpoint* endpoint : {startEndpoint_, highlightedEndpoint_})
    {
        if (endpoint)
        {
            endpoint->setHighlight(ConnectionEndpoint::HIGHLIGHT_OFF);
        }
    }
    startEndpoint_ = nullptr;
    highlightedEndpoint_ = nullptr;
    clearPotentialEndpoints();
    connectionDragPending_ = false;
    setInteractionState(STATE_IDLE);
}

void ComponentDesignDiagram::destroyConnections()
{
    // Each line leaves the scene in its destructor, where the scene's index only notes it to be
    // purged at once; taken out one by one, every line was looked for in each cell it crossed,
    // which made closing a large design take minutes.
    for (GraphicsConnection* connection : connections())
    {
        delete connection;
    }
}

QAction* ComponentDesignDiagram::selectAllAction() const
{
    return selectAllAction_;
}

QAction* ComponentDesignDiagram::copyAction() const
{
    return copyAction_;
}

QAction* ComponentDesignDiagram::pasteAction() const
{
    return pasteAction_;
}

QAction* ComponentDesignDiagram::addToLibraryAction() const
{
    return addToLibraryAction_;
}

QAction* ComponentDesignDiagram::openComponentAction() const
{
    return openComponentAction_;
}

QMenu* ComponentDesignDiagram::openDesignMenu() const
{
    return openDesignMenu_;
}

void ComponentDesignDiagram::setupActions()
{
    selectAllAction_->setShortcut(QKeySequence::SelectAll);
    copyAction_->setShortcut(QKeySequence::Copy);
    pasteAction_->setShortcut(QKeySequence::Paste);
    // The shortcuts only work once their actions belong to a widget, which is why the tab gets
    // them. The Open Design menu has no shortcut and is reached through the context menu.
    if (DesignWidget* tab = getParentTab())
    {
        tab->addAction(selectAllAction_);
        tab->addAction(copyAction_);
        tab->addAction(pasteAction_);
        tab->addAction(addToLibraryAction_);
        tab->addAction(openComponentAction_);
    }
    connect(selectAllAction_, &QAction::triggered, this, &DesignDiagram::selectAll, Qt::UniqueConnection);
    connect(copyAction_, &QAction::triggered, this, &ComponentDesignDiagram::onCopyAction, Qt::UniqueConnection);
    connect(pasteAction_, &QAction::triggered, this, &ComponentDesignDiagram::onPasteAction, Qt::UniqueConnection);
    connect(addToLibraryAction_, &QAction::triggered, this, &ComponentDesignDiagram::onAddToLibraryAction,
        Qt::UniqueConnection);
    connect(openComponentAction_, &QAction::triggered, this, &ComponentDesignDiagram::onOpenComponentAction,
        Qt::UniqueConnection);
    // The menu's own signal covers whatever actions it holds, so refilling it with other views
    // needs no new connections.
    connect(openDesignMenu_, &QMenu::triggered, this, &ComponentDesignDiagram::onOpenDesignAction,
        Qt::UniqueConnection);
}

void ComponentDesignDiagram::beginCreateConnection(const QPointF& position)
{
    // Within a Shift series the start stays the same for every line, whatever endpoint lies under
    // the pointer.
    if (getInteractionState() == STATE_MULTI_CONNECT && startEndpoint_)
    {
        return;
    }

    ConnectionEndpoint* endpoint = findEndpointAt(position, this, ENDPOINT_TOLERANCE);
    if (endpoint && !endpoint->isVisible())
    {
        endpoint = nullptr;
    }
    if (getInteractionState() == STATE_MULTI_CONNECT && endpoint)
    {
        // The mark of the hovered endpoint is taken off here, because the start may become that
        // endpoint's connector below and the pointer to the marked one would otherwise be lost.
        if (highlightedEndpoint_)
        {
            highlightedEndpoint_->setHighlight(ConnectionEndpoint::HIGHLIGHT_OFF);
            highlightedEndpoint_ = nullptr;
        }
        if (!isOffPageConnector(endpoint))
        {
            // Lines of a Shift series run between off-page connectors, so a port is swapped for
            // its connector, which is made visible as the start. Without a connector the start is
            // null and no line begins.
            endpoint = endpoint->getOffPageConnector();
            if (endpoint)
            {
                endpoint->setVisible(true);
            }
        }
    }
    startEndpoint_ = endpoint;
}

void ComponentDesignDiagram::startTemporaryConnection(const QPointF& position)
{
    tempConnection_ = createConnection(startEndpoint_, snapPointToGrid(position));
    if (tempConnection_ && tempConnection_->scene() != this)
    {
        addItem(tempConnection_);
    }

    // The possible ends are worked out once per line, and moves then only look them up in the
    // list. The list is appended to, so it must be empty here: endCreateConnection and
    // discardConnectionCreation see to that.
    for (QGraphicsItem* item : items())
    {
        auto* endpoint = dynamic_cast<ConnectionEndpoint*>(item);
        if (isConnectableToStart(endpoint))
        {
            endpoint->setHighlight(ConnectionEndpoint::HIGHLIGHT_ALLOWED);
            potentialEndpoints_.append(endpoint);
        }
    }
}

void ComponentDesignDiagram::endConnectionAt(const QPointF& position, QWidget* eventWidget)
{
    ConnectionEndpoint* end = findEndpointAt(position, this, ENDPOINT_TOLERANCE);
    // Worked out before endCreateConnection, which may forget the start endpoint that the message
    // names.
    const QString reason = isConnectableToStart(end) ? QString() : noConnectionReason(end);
    endCreateConnection(position);
    // The start survives in a Shift series unless the attempt broke down, and the next line then
    // begins at once from the same connector.
    if (getInteractionState() == STATE_MULTI_CONNECT && startEndpoint_)
    {
        startTemporaryConnection(position);
    }
    // The status tip travels up to the window, which shows it on its status line.
    if (eventWidget)
    {
        // A connection to an allowed end sends an empty tip, so the reason of an earlier failure
        // does not stay on the status line.
        QStatusTipEvent tip(reason);
        QCoreApplication::sendEvent(eventWidget, &tip);
    }
}

// Meant for an end that isConnectableToStart has refused. The cases are told apart in order: no
// visible end, the start itself or its port, and last a refusal by either of the two ends.
QString ComponentDesignDiagram::noConnectionReason(const ConnectionEndpoint* end) const
{
    const QString start = qualifiedName(startEndpoint_);
    if (!end || !end->isVisible())
    {
        return tr("No connection was made: the line from %1 did not end on a port or an interface.").arg(start);
    }
    if (end == startEndpoint_ || end->getOffPageConnector() == startEndpoint_)
    {
        return tr("No connection was made: the line from %1 ended where it began.").arg(start);
    }
    return tr("No connection was made: %1 cannot be connected to %2.").arg(qualifiedName(end), start);
}

void ComponentDesignDiagram::endCreateConnection(const QPointF& position)
{
    clearPotentialEndpoints();

    ConnectionEndpoint* end = findEndpointAt(position, this, ENDPOINT_TOLERANCE);
    if (!isConnectableToStart(end))
    {
        // The start is kept on purpose: a Shift series draws its next line from it, and outside a
        // series the next press sets it anew.
        removeTemporaryConnection();
        return;
    }

    ConnectionEndpoint* start = startEndpoint_;
    const bool oneEndOffPage = start->type() != end->type() &&
        (isOffPageConnector(start) || isOffPageConnector(end));
    // A line has connectors at both ends or at neither. Joining a port to another port's connector
    // therefore swaps the first port for its own connector, while two ports outside a Shift series
    // stay as they are.
    if (getInteractionState() == STATE_MULTI_CONNECT || oneEndOffPage)
    {
        if (!isOffPageConnector(start))
        {
            start = start->getOffPageConnector();
        }
        if (!isOffPageConnector(end))
        {
            end = end->getOffPageConnector();
        }
    }
    // The temporary line follows the pointer; the connection made joins the ends found here.
    if (!start || !end || !tempConnection_ || tempConnection_->endpoint1() != start ||
        tempConnection_->endpoint2() != end)
    {
        removeTemporaryConnection();
        if (!start || !end)
        {
            // An end without a connector cannot take part in an off-page line. Forgetting the
            // start also stops a Shift series, as endConnectionAt then begins no further line.
            startEndpoint_ = nullptr;
            return;
        }
        tempConnection_ = createConnection(start, end);
        if (tempConnection_ && tempConnection_->scene() != this)
        {
            addItem(tempConnection_);
        }
    }

    // From here on the line is no longer the temporary one, so removeTemporaryConnection cannot
    // delete it. The branches below either record it in a command or delete it.
    GraphicsConnection* connection = tempConnection_;
    tempConnection_ = nullptr;
    // Asked again because the ends may have been swapped for connectors since isConnectableToStart
    // approved them.
    if (connection && connection->endpoint1() && connection->endpoint2() &&
        connection->endpoint1()->isConnectionAllowed(connection->endpoint2()) &&
        connection->endpoint2()->isConnectionAllowed(connection->endpoint1()))
    {
        QSharedPointer<QUndoCommand> command = createAddCommandForConnection(connection);
        // Run before the edit provider gets the command, so that a line found without one of its
        // ends afterwards can be dropped and leaves no undo step.
        command->redo();
        connection->fixOverlap();
        if (connection->endpoint1() && connection->endpoint2())
        {
            getEditProvider()->addCommand(command);
        }
        else
        {
            removeItem(connection);
            delete connection;
            startEndpoint_ = nullptr;
        }
    }
    else
    {
        if (connection)
        {
            removeItem(connection);
            delete connection;
        }
        startEndpoint_ = nullptr;
    }

    if (getInteractionState() != STATE_MULTI_CONNECT)
    {
        startEndpoint_ = nullptr;
    }
}

void ComponentDesignDiagram::removeTemporaryConnection()
{
    if (tempConnection_)
    {
        removeItem(tempConnection_);
        delete tempConnection_;
        tempConnection_ = nullptr;
    }
}

void ComponentDesignDiagram::highlightPotentialEndpointAt(const QPointF& position)
{
    clearHighlightedEndpoint();
    ConnectionEndpoint* endpoint = findEndpointAt(position, this, ENDPOINT_TOLERANCE);
    // Only an endpoint that was marked as a possible end when the line began can be highlighted,
    // and so only such an endpoint attracts the temporary line.
    if (endpoint && potentialEndpoints_.contains(endpoint))
    {
        highlightedEndpoint_ = endpoint;
        highlightedEndpoint_->setHighlight(ConnectionEndpoint::HIGHLIGHT_HOVER);
    }
}

void ComponentDesignDiagram::clearHighlightedEndpoint()
{
    if (!highlightedEndpoint_)
    {
        return;
    }
    // While a line is being drawn, an endpoint the pointer leaves goes back to the mark of a
    // possible end. Once it is no longer in the list, the mark goes off altogether.
    highlightedEndpoint_->setHighlight(
        potentialEndpoints_.contains(highlightedEndpoint_) && highlightedEndpoint_ != startEndpoint_
            ? ConnectionEndpoint::HIGHLIGHT_ALLOWED : ConnectionEndpoint::HIGHLIGHT_OFF);
    highlightedEndpoint_ = nullptr;
}

void ComponentDesignDiagram::clearPotentialEndpoints()
{
    for (ConnectionEndpoint* endpoint : potentialEndpoints_)
    {
        endpoint->setHighlight(ConnectionEndpoint::HIGHLIGHT_OFF);
    }
    potentialEndpoints_.clear();
}

bool ComponentDesignDiagram::isOffPageConnector(const ConnectionEndpoint* endpoint) const
{
    return endpoint && endpoint->type() == offPageConnectorItemType();
}

// Takes in hidden lines and the temporary one as well, which destroyConnections relies on. The
// list is a separate one, so callers may delete the lines while going through it.
QList<GraphicsConnection*> ComponentDesignDiagram::connections() const
{
    QList<GraphicsConnection*> found;
    for (QGraphicsItem* item : items())
    {
        if (auto* connection = dynamic_cast<GraphicsConnection*>(item))
        {
            found.append(connection);
        }
    }
    return found;
}

void ComponentDesignDiagram::updateReplaceCursor(const QPointF& position)
{
    ComponentItem* target = getTopmostComponent(position);
    const bool allowed = target && target != replaceSource_ && canReplaceAt(position);
    QApplication::changeOverrideCursor(allowed ? Qt::ClosedHandCursor : Qt::ForbiddenCursor);
}

// Judges the column under the pointer by the kind of the source. A bridge counts as a bridge even
// if it has channels, and a component that is neither bridge nor channel counts as a plain
// component. Outside all columns, or without a component model, the answer is false.
bool ComponentDesignDiagram::canReplaceAt(const QPointF& position) const
{
    if (!replaceSource_ || !replaceSource_->getComponentModel())
    {
        return false;
    }
    GraphicsColumn* column = getLayout()->findColumnAt(position);
    if (!column)
    {
        return false;
    }
    const QSharedPointer<Component> component = replaceSource_->getComponentModel();
    unsigned int kind = ColumnTypes::COMPONENT;
    if (component->isBridge())
    {
        kind = ColumnTypes::BRIDGE;
    }
    else if (component->getChannels() && !component->getChannels()->isEmpty())
    {
        kind = ColumnTypes::CHANNEL;
    }
    return column->getColumnDesc()->getAllowedItems() & kind;
}

void ComponentDesignDiagram::endReplace(const QPointF& position)
{
    // The state and the cursor are put back before the question opens, so the dialog does not
    // appear under the replace cursor.
    setInteractionState(STATE_IDLE);
    QApplication::restoreOverrideCursor();

    ComponentItem* source = replaceSource_;
    ComponentItem* target = getTopmostComponent(position);
    // canReplaceAt reads replaceSource_, so it has to be asked before that pointer is cleared. The
    // local source serves the rest of the method.
    const bool allowed = target && target != source && canReplaceAt(position);
    replaceSource_ = nullptr;
    if (!allowed)
    {
        return;
    }
    const QMessageBox::StandardButton answer = UserDialogs::warning(getParentTab(),
        QCoreApplication::applicationName(),
        tr("Component instance '%1' is about to be switched in place with '%2'. Continue and replace?")
            .arg(target->name(), source->name()),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
    {
        replaceComponentItem(target, source);
    }
}

void ComponentDesignDiagram::toggleOffPageAt(const QPointF& position)
{
    // Gathers the toggles of all lines at one endpoint, so that a single undo takes them back
    // together.
    QSharedPointer<QUndoCommand> parentCommand(new QUndoCommand());
    ConnectionEndpoint* endpoint = findEndpointAt(position, this, ENDPOINT_TOLERANCE);
    if (endpoint && endpoint->isVisible())
    {
        hideOffPageConnections();
        // Kept in a list of its own, so the loop does not depend on what toggling does to the
        // lines the endpoint holds.
        const QList<GraphicsConnection*> attached = endpoint->getConnections();
        for (GraphicsConnection* connection : attached)
        {
            toggleConnectionOffPage(connection, parentCommand.data());
        }
    }
    else
    {
        const QList<QGraphicsItem*> under = items(position);
        if (!under.isEmpty())
        {
            // Only the topmost item counts: a line covered by another item at this point is not
            // toggled.
            if (auto* connection = dynamic_cast<GraphicsConnection*>(under.first()))
            {
                toggleConnectionOffPage(connection, parentCommand.data());
            }
        }
    }
    // A click that toggled nothing leaves no empty step in the undo history; the unused command
    // goes with its shared pointer.
    if (parentCommand->childCount() > 0)
    {
        getEditProvider()->addCommand(parentCommand);
    }
}

void ComponentDesignDiagram::toggleConnectionOffPage(GraphicsConnection* connection, QUndoCommand* parentCommand)
{
    emit clearItemSelection();
    connection->toggleOffPage();
    // The line has already been toggled when its command is made. The parent command takes
    // ownership of the new one, so the pointer is not kept.
    new ConnectionToggleOffPageCommand(connection, parentCommand);
}
