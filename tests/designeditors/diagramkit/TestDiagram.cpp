/*
 * A component diagram that fills itself with test columns and boxes from a design and records many
 * of the requests made to it. Loading adds the columns first and then places the instances in them
 * by position. Drawn connections go through an undo command that takes over the connection while
 * it is off the scene. Several overrides just append to lists or raise counters, so that a test
 * can see what was asked for, and others answer from values set beforehand.
 */
#include "TestDiagram.h"

#include "TestBox.h"
#include "TestColumn.h"
#include "TestOffPageConnector.h"

#include <common/GenericEditProvider.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/framework/GraphicsConnection.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ColumnDesc.h>

namespace
{
const int UNDO_LIMIT = 50;

// Puts a drawn connection on its two ends and takes it off again.
class ConnectionAddCommand : public QUndoCommand
{
public:
    // The ends are read here because undo detaches them from the connection, and redo needs them
    // to attach it again. The connection must therefore have its ends before the command is made.
    ConnectionAddCommand(GraphicsConnection* connection, QGraphicsScene* scene)
        : connection_(connection), scene_(scene), endpoint1_(connection->endpoint1()),
          endpoint2_(connection->endpoint2())
    {
    }

    ~ConnectionAddCommand() override
    {
        // After an undo the scene no longer owns the connection, so the command must delete it.
        // After a redo, or if redo never ran, it is left alone.
        if (del_)
        {
            delete connection_;
        }
    }

    void undo() override
    {
        // The ends let go of the connection first, so that they don't keep hold of a line that has
        // left the scene and may be deleted with the command.
        connection_->disconnectEnds();
        scene_->removeItem(connection_);
        del_ = true;
    }

    void redo() override
    {
        // A connection may already be in the scene when the command first runs, and Qt warns when
        // an item is added to its own scene twice.
        if (connection_->scene() != scene_)
        {
            scene_->addItem(connection_);
        }
        connection_->reconnectEnds(endpoint1_, endpoint2_);
        del_ = false;
    }

private:
    GraphicsConnection* connection_;
    QGraphicsScene* scene_;
    ConnectionEndpoint* endpoint1_;
    ConnectionEndpoint* endpoint2_;
    bool del_ = false;
};
}

TestDiagram::TestDiagram(LibraryInterface* library, DesignWidget* parent)
    : TestDiagram(library, QSharedPointer<GenericEditProvider>::create(UNDO_LIMIT), parent)
{
}

// The cast gives null for a provider of another kind, and provider() then returns null, while the
// base class still works with the one passed in.
TestDiagram::TestDiagram(LibraryInterface* library, QSharedPointer<IEditProvider> editProvider, DesignWidget* parent)
    : ComponentDesignDiagram(library, editProvider, parent),
      provider_(editProvider.dynamicCast<GenericEditProvider>())
{
}

QSharedPointer<GenericEditProvider> TestDiagram::provider() const
{
    return provider_;
}

void TestDiagram::updateTopComponentInterfaces()
{
    ++interfaceUpdates;
}

void TestDiagram::addColumn(QSharedPointer<ColumnDesc> desc)
{
    getLayout()->addColumn(new TestColumn(desc, getLayout().data()), true);
}

void TestDiagram::onSelected(QGraphicsItem* newSelection)
{
    lastSelected = newSelection;
    ++selections;
}

void TestDiagram::onCopyAction()
{
}

void TestDiagram::onPasteAction()
{
}

void TestDiagram::onAddToLibraryAction()
{
}

void TestDiagram::setHierarchicalViews(const QString& instanceName, const QStringList& viewNames)
{
    hierarchicalViews_.insert(instanceName, viewNames);
}

void TestDiagram::setCanCopy(bool canCopy)
{
    canCopy_ = canCopy;
}

void TestDiagram::loadDesign(QSharedPointer<Design> design)
{
    if (!design)
    {
        return;
    }
    // Columns must exist before the instances are placed, since findColumnAt below looks for them.
    // Nothing is cleared here, so the design adds to what the diagram already holds.
    for (const QSharedPointer<ColumnDesc>& desc : design->getColumns())
    {
        addColumn(desc);
    }
    for (const QSharedPointer<ComponentInstance>& instance : *design->getComponentInstances())
    {
        // An instance without a component reference gets a default VLNV instead of a null
        // dereference.
        const VLNV vlnv = instance->getComponentRef() ? VLNV(*instance->getComponentRef()) : VLNV();
        QSharedPointer<Component> component = getLibraryInterface()
            ? getLibraryInterface()->getModel(vlnv).dynamicCast<Component>() : QSharedPointer<Component>();
        // Without a library, or when it has no such component, an empty component with the same
        // VLNV stands in, so the instance still gets a box.
        if (!component)
        {
            component = QSharedPointer<Component>::create(vlnv);
        }
        auto* box = new TestBox(instance, component);
        GraphicsColumn* column = getLayout()->findColumnAt(instance->getPosition());
        if (column)
        {
            column->addItem(box, true);
        }
        else
        {
            // An instance whose position lies in no column goes straight into the scene.
            addItem(box);
        }
        box->setPos(instance->getPosition());
        // Sent last, when the box is already placed and has its position.
        emit componentInstantiated(box);
    }
}

void TestDiagram::openDesignForComponent(ComponentItem* item, const QString& viewName)
{
    openedDesigns.append(qMakePair(item, viewName));
}

void TestDiagram::updateDropAction(QGraphicsSceneDragDropEvent*)
{
}

bool TestDiagram::canOpenComponent() const
{
    // The selection check comes first because first() on an empty list is not allowed.
    return singleSelection() && dynamic_cast<ComponentItem*>(selectedItems().first());
}

bool TestDiagram::isHierarchicalComponent(QGraphicsItem* item) const
{
    auto* box = dynamic_cast<ComponentItem*>(item);
    // A name that was never registered gives an empty list, so its box is not hierarchical. The
    // same holds for one registered with no views.
    return box && !hierarchicalViews_.value(box->name()).isEmpty();
}

bool TestDiagram::canCopy() const
{
    return canCopy_;
}

bool TestDiagram::canPaste() const
{
    return false;
}

void TestDiagram::openActiveDesign(ComponentItem* item)
{
    openedActiveDesigns.append(item);
}

QStringList TestDiagram::getHierarchicalViewNames(ComponentItem* item) const
{
    return item ? hierarchicalViews_.value(item->name()) : QStringList();
}

int TestDiagram::componentItemType() const
{
    return TestBox::DEFAULT_TYPE;
}

int TestDiagram::offPageConnectorItemType() const
{
    return TestOffPageConnector::Type;
}

int TestDiagram::connectionItemType() const
{
    // Connections go by Qt's own path item type, so this number alone does not tell them from a
    // plain path item.
    return QGraphicsPathItem::Type;
}

GraphicsConnection* TestDiagram::createConnection(ConnectionEndpoint* start, const QPointF& end)
{
    // The loose end has no endpoint to take a direction from, so it gets a null vector.
    return new GraphicsConnection(start->scenePos(), start->getDirection(), end, QVector2D(), this);
}

GraphicsConnection* TestDiagram::createConnection(ConnectionEndpoint* start, ConnectionEndpoint* end)
{
    return new GraphicsConnection(start, end, false, QString(), QString(), this);
}

QSharedPointer<QUndoCommand> TestDiagram::createAddCommandForConnection(GraphicsConnection* connection)
{
    // The command reads both ends from the connection, so it belongs to a finished line, not to
    // one still being drawn with a loose end.
    return QSharedPointer<QUndoCommand>(new ConnectionAddCommand(connection, this));
}

void TestDiagram::addTopLevelInterface(GraphicsColumn*, const QPointF& position)
{
    topLevelInterfaces.append(position);
}

void TestDiagram::addDraftItemAt(const QPointF& position)
{
    drafts.append(position);
}

void TestDiagram::replaceComponentItem(ComponentItem* oldItem, ComponentItem* newItem)
{
    // The pair is just noted, old item first; neither item is changed in the scene.
    replacements.append(qMakePair(oldItem, newItem));
}
