/*
 * Draws one component instance as a box with a name label and keeps the box and the instance in
 * step. The setters write to the shared instance first, then rebuild the label or tooltip from it,
 * and emit their signal last, so listeners already read the new value. Moves run the other way:
 * itemChange snaps the requested position and stores the resulting scene position in the instance.
 * Changes to the box that can affect crossing lines are reported to CrossingIndex. The instance
 * must not be null from construction on, nor the component once updateComponent runs.
 */
#include "ComponentItem.h"

#include "ConnectionEndpoint.h"
#include "CrossingIndex.h"
#include "DiagramUtilities.h"
#include "IGraphicsItemStack.h"

#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>

#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QPen>

namespace
{
const qreal DEFAULT_HEIGHT = 80;
const qreal DEFAULT_WIDTH = 220;
// Leaves (220 - 200) / 2 = 10 units on each side of the label in a box of default width.
const qreal LABEL_WIDTH = 200;
const qreal LABEL_TOP = 10;
const int LABEL_WEIGHT = 75;
}

ComponentItem::ComponentItem(const QRectF& size, LibraryInterface* library,
    QSharedPointer<ComponentInstance> instance, QSharedPointer<Component> component, QGraphicsItem* parent)
    : QObject(), QGraphicsRectItem(parent), library_(library), component_(component), instance_(instance),
      nameLabel_(new QGraphicsTextItem(instance->getInstanceName(), this))
{
    // The flags must be set before setPos below, because without them Qt does not pass position
    // changes to itemChange and the starting position would not be snapped.
    setFlag(ItemSendsGeometryChanges);
    setFlag(ItemIsSelectable);
    setFlag(ItemSendsScenePositionChanges);

    setRect(size);
    // Width 0 makes the pen cosmetic: the outline stays one pixel wide at any zoom.
    setPen(QPen(Qt::black, 0, Qt::SolidLine));

    QFont font = nameLabel_->font();
    font.setWeight(LABEL_WEIGHT);
    nameLabel_->setFont(font);
    nameLabel_->setTextWidth(LABEL_WIDTH);
    // The box is centred on x = 0, so a label 200 wide starts at x = -100.
    nameLabel_->setPos(-nameLabel_->boundingRect().width() / 2, LABEL_TOP);

    setPos(instance_->getPosition());
}

ComponentItem::~ComponentItem()
{
    CrossingIndex::changed();
    // Subclass parts are already gone here, so directly connected receivers may rely only on what
    // ComponentItem itself holds.
    emit destroyed(this);
}

void ComponentItem::updateComponent()
{
    updateNameLabel(labelText());

    const VLNV vlnv = component_->getVlnv();
    QString toolTip;
    if (vlnv.isEmpty())
    {
        toolTip = tr("Unpackaged component. No VLNV assigned!");
    }
    else
    {
        toolTip = QStringLiteral("<b>Vendor:</b> ") + vlnv.getVendor() + QStringLiteral("<br>") +
            QStringLiteral("<b>Library:</b> ") + vlnv.getLibrary() + QStringLiteral("<br>") +
            QStringLiteral("<b>Name:</b> ") + vlnv.getName() + QStringLiteral("<br>") +
            QStringLiteral("<b>Version:</b> ") + vlnv.getVersion();
    }
    toolTip += QStringLiteral("<br><br><b>Instance name:</b> ") + instance_->getInstanceName();
    if (!instance_->getDescription().isEmpty())
    {
        toolTip += QStringLiteral("<br><br><b>Description:</b><br>") + instance_->getDescription();
    }
    setToolTip(toolTip);
}

void ComponentItem::onMovePort(ConnectionEndpoint* /*port*/)
{
}

qreal ComponentItem::getHeight() const
{
    return DEFAULT_HEIGHT;
}

qreal ComponentItem::getWidth() const
{
    return DEFAULT_WIDTH;
}

// Height taken by the label lines after the first. With a line spacing of 16 and margins of 4, a
// label 56 high has (56 - 8) / 16 = 3 lines and overflows by 32. A label of one line or none gives
// 0.
qreal ComponentItem::nameOverflow() const
{
    const qreal margins = 2 * nameLabel_->document()->documentMargin();
    const qreal line = QFontMetricsF(nameLabel_->font()).lineSpacing();
    const int lines = qMax(1, qRound((nameLabel_->boundingRect().height() - margins) / line));
    return (lines - 1) * line;
}

void ComponentItem::updateNameLabel(const QString& text)
{
    setLabelHtml(nameLabel_, QStringLiteral("<center>") + text + QStringLiteral("</center>"));
}

QString ComponentItem::name() const
{
    return instance_->getInstanceName();
}

QString ComponentItem::displayName() const
{
    return instance_->getDisplayName();
}

QString ComponentItem::description() const
{
    return instance_->getDescription();
}

QString ComponentItem::getUuid() const
{
    return instance_->getUuid();
}

QSharedPointer<ComponentInstance> ComponentItem::getComponentInstance() const
{
    return instance_;
}

QSharedPointer<Component> ComponentItem::getComponentModel() const
{
    return component_;
}

void ComponentItem::setName(const QString& newName)
{
    const QString oldName = instance_->getInstanceName();
    instance_->setInstanceName(newName);
    if (instance_->getDisplayName().isEmpty())
    {
        updateNameLabel(newName);
    }
    updateComponent();
    emit nameChanged(newName, oldName);
}

void ComponentItem::setDisplayName(const QString& displayName)
{
    instance_->setDisplayName(displayName);
    // Clearing the display name brings the instance name back. The tooltip does not show the
    // display name, so it needs no rebuild.
    updateNameLabel(labelText());
    emit displayNameChanged(displayName);
}

void ComponentItem::setDescription(const QString& description)
{
    instance_->setDescription(description);
    updateComponent();
    emit descriptionChanged(description);
}

// Looks at direct children only; the cast skips the label and other items that are not endpoints.
QList<ConnectionEndpoint*> ComponentItem::getEndpoints() const
{
    QList<ConnectionEndpoint*> endpoints;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children)
    {
        if (auto* endpoint = dynamic_cast<ConnectionEndpoint*>(child))
        {
            endpoints.append(endpoint);
        }
    }
    return endpoints;
}

IGraphicsItemStack* ComponentItem::getParentStack() const
{
    return dynamic_cast<IGraphicsItemStack*>(parentItem());
}

void ComponentItem::updateSize()
{
    // Keeps the top edge and centres the box on x = 0, from -110 to 110 at the default width. The
    // new size must be in place before the stack lays out its items.
    setRect(-getWidth() / 2, rect().top(), getWidth(), getHeight());
    // setRect does not go through itemChange, so the change is reported here.
    CrossingIndex::changed();
    if (IGraphicsItemStack* stack = getParentStack())
    {
        stack->updateItemPositions();
    }
}

QPointF ComponentItem::connectionPoint(const QPointF&) const
{
    return mapToScene(rect().center());
}

QVariant ComponentItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange)
    {
        // Qt applies the returned point instead of the requested one.
        return snapPointToGrid(value.toPointF());
    }
    if (change == ItemScenePositionHasChanged || change == ItemSceneHasChanged || change == ItemParentHasChanged ||
        change == ItemZValueHasChanged || change == ItemTransformHasChanged)
    {
        // The lines that cross the box mark it again.
        CrossingIndex::changed();
    }
    if (change == ItemScenePositionHasChanged)
    {
        // This also arrives when an ancestor moves, so the stored position stays right although
        // pos() is unchanged.
        instance_->setPosition(scenePos());
        for (QGraphicsItem* child : childItems())
        {
            if (auto* endpoint = dynamic_cast<ConnectionEndpoint*>(child))
            {
                endpoint->notifyScenePositionChanged();
            }
        }
    }
    return QGraphicsRectItem::itemChange(change, value);
}

LibraryInterface* ComponentItem::getLibraryInterface() const
{
    return library_;
}

QString ComponentItem::labelText() const
{
    return instance_->getDisplayName().isEmpty() ? instance_->getInstanceName() : instance_->getDisplayName();
}
