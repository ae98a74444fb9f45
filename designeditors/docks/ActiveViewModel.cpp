/*
 * Keeps a table of instance names and active views in step with a design's items and its
 * configuration. setDesign fills the rows and connects the design widget and the items; from then
 * on instances coming, going or changing name arrive as signals and update the rows and the
 * configuration. User edits enter through setData, which also records a command, while
 * setActiveView changes the same data without one. Row i belongs to item i of the instance list,
 * so a change to one list has to be matched in the other. Views of an instance removed from the
 * design are set aside for its return.
 */
#include "ActiveViewModel.h"

#include "ComponentActiveViewChangeCommand.h"

#include <common/IEditProvider.h>
#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/DesignWidget.h>
#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/ViewConfiguration.h>

namespace
{
const int VIEW_NAMES_ROLE = Qt::UserRole;
const int NAME_COLUMN = 0;
const int VIEW_COLUMN = 1;
}

ActiveViewModel::ActiveViewModel(QObject* parent) : QAbstractTableModel(parent)
{
}

void ActiveViewModel::setDesign(DesignWidget* designWidget, QSharedPointer<DesignConfiguration> configuration)
{
    // Clearing first cuts the old widget's and items' connections, which would otherwise go on
    // changing the new design's rows.
    clear();
    designWidget_ = designWidget;
    editProvider_ = designWidget ? designWidget->getEditProvider() : QSharedPointer<IEditProvider>();
    configuration_ = configuration;
    // Without a configuration nothing is listed or connected, so later instances do not show up
    // either.
    if (!configuration_ || !designWidget)
    {
        return;
    }

    beginResetModel();
    instances_ = designWidget->getInstances();
    for (ComponentItem* item : instances_)
    {
        const QString name = item->name();
        rows_.append({name, configuration_->hasActiveView(name) ? configuration_->getActiveView(name) : QString()});
        connectItem(item);
    }
    endResetModel();

    connect(designWidget, &DesignWidget::componentInstantiated, this, &ActiveViewModel::addInstance,
        Qt::UniqueConnection);
    connect(designWidget, &DesignWidget::componentInstanceRemoved, this, &ActiveViewModel::removeInstance,
        Qt::UniqueConnection);
}

// removedViews_ is left as it is, so the views of an instance removed before a tab change can
// still come back with it.
void ActiveViewModel::clear()
{
    if (designWidget_)
    {
        disconnect(designWidget_, nullptr, this, nullptr);
    }
    designWidget_ = nullptr;

    for (ComponentItem* item : instances_)
    {
        disconnect(item, nullptr, this, nullptr);
    }
    instances_.clear();

    configuration_.clear();
    editProvider_.clear();

    beginResetModel();
    rows_.clear();
    endResetModel();
}

bool ActiveViewModel::hasConfiguration() const
{
    return !configuration_.isNull();
}

int ActiveViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_.size();
}

int ActiveViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ActiveViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rows_.size())
    {
        return QVariant();
    }
    const InstanceViewPair& row = rows_.at(index.row());
    if (role == Qt::DisplayRole)
    {
        if (index.column() == NAME_COLUMN)
        {
            return row.instanceName;
        }
        if (index.column() == VIEW_COLUMN)
        {
            return row.viewName;
        }
    }
    else if (role == VIEW_NAMES_ROLE && index.column() == VIEW_COLUMN)
    {
        // The names are asked of the component on each request, so the list follows the
        // component's present views.
        for (ComponentItem* item : instances_)
        {
            if (item->name() == row.instanceName)
            {
                // An instance of a component the library lacks offers no views.
                const QSharedPointer<Component> component = item->getComponentModel();
                return component ? component->getViewNames() : QStringList();
            }
        }
        return QStringList();
    }
    return QVariant();
}

bool ActiveViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rows_.size() || index.column() != VIEW_COLUMN || role != Qt::EditRole)
    {
        return false;
    }
    InstanceViewPair& row = rows_[index.row()];
    const QString newView = value.toString();

    if (editProvider_)
    {
        // The command has to be built while the row still holds the old view, as it takes both the
        // old and the new one.
        editProvider_->addCommand(QSharedPointer<QUndoCommand>(
            new ComponentActiveViewChangeCommand(row.instanceName, row.viewName, newView, this)));
    }
    row.viewName = newView;
    // With true an empty choice is stored too, as an entry with an empty view reference.
    storeView(row.instanceName, newView, true);

    emit dataChanged(index, index);
    return true;
}

QVariant ActiveViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    if (section == NAME_COLUMN)
    {
        return tr("Instance name");
    }
    if (section == VIEW_COLUMN)
    {
        return tr("Active view");
    }
    return QVariant();
}

Qt::ItemFlags ActiveViewModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rows_.size())
    {
        return Qt::NoItemFlags;
    }
    if (index.column() == NAME_COLUMN)
    {
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    }
    if (index.column() == VIEW_COLUMN)
    {
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    }
    return Qt::NoItemFlags;
}

void ActiveViewModel::renameInstance(const QString& newName, const QString& oldName)
{
    // The renamed item's own row, when the rename comes from a listed item.
    const int senderRow = instances_.indexOf(qobject_cast<ComponentItem*>(sender()));
    // Without a listed sender the index is -1 and the first row of the old name is taken. If rows
    // 0 and 1 are both called cpu and the second item is renamed, the sender picks row 1 where the
    // name alone would give row 0.
    const int row = senderRow >= 0 && senderRow < rows_.size() && rows_.at(senderRow).instanceName == oldName
        ? senderRow : rowOf(oldName);
    if (row < 0)
    {
        return;
    }
    rows_[row].instanceName = newName;

    if (configuration_)
    {
        QSharedPointer<ViewConfiguration> renamed;
        bool newNameTaken = false;
        for (const QSharedPointer<ViewConfiguration>& view : *configuration_->getViewConfigurations())
        {
            if (!renamed && view->getInstanceName() == oldName)
            {
                renamed = view;
            }
            newNameTaken = newNameTaken || view->getInstanceName() == newName;
        }

        // Renaming in place needs an entry under the old name and none under the new one; further
        // entries of the old name are erased, so just the first survives. Otherwise the old name's
        // entries are removed and the row's view is added under the new name.
        if (renamed && !newNameTaken)
        {
            // Renamed in place, so the values the instance's view carries stay with it.
            configuration_->getViewConfigurations()->erase(std::remove_if(
                configuration_->getViewConfigurations()->begin(), configuration_->getViewConfigurations()->end(),
                [&](const QSharedPointer<ViewConfiguration>& view)
                { return view != renamed && view->getInstanceName() == oldName; }),
                configuration_->getViewConfigurations()->end());
            renamed->setInstanceName(newName);
        }
        else
        {
            configuration_->removeViewConfiguration(oldName);
            configuration_->addViewConfiguration(newName, rows_.at(row).viewName);
        }
    }

    emit dataChanged(index(row, NAME_COLUMN), index(row, NAME_COLUMN));
}

// Runs for two signals: the widget's, when an instance leaves the design, and the item's own, when
// it is destroyed; sender() tells them apart. The item's position has to be read before the item
// leaves instances_, since the row is found through it.
void ActiveViewModel::removeInstance(ComponentItem* diaComp)
{
    if (!diaComp)
    {
        return;
    }
    const QString name = diaComp->name();

    // Rows follow the instance list one to one; an item's row is found by the item itself, so
    // that another instance of the same name keeps its row.
    const int row = instances_.indexOf(diaComp);
    if (row >= 0 && row < rows_.size())
    {
        beginRemoveRows(QModelIndex(), row, row);
        rows_.removeAt(row);
        endRemoveRows();

        // An item deleted while listed goes with its scene (a reload or a closed tab): its
        // instance is still in the design, and so its views stay in the configuration. An item
        // taken out by an undoable command may come back; its views come back with it.
        if (sender() == diaComp)
        {
            instances_.removeAll(diaComp);
            disconnect(diaComp, nullptr, this, nullptr);
            return;
        }
        if (configuration_)
        {
            // The shared pointers keep the entries alive with their values after the configuration
            // lets go of them, so they have to be collected before removeViewConfiguration.
            RemovedViews removed{diaComp, {}};
            for (const QSharedPointer<ViewConfiguration>& view : *configuration_->getViewConfigurations())
            {
                if (view->getInstanceName() == name)
                {
                    removed.views.append(view);
                }
            }
            takeRemovedViews(diaComp);
            removedViews_.append(removed);
            configuration_->removeViewConfiguration(name);
        }
    }

    instances_.removeAll(diaComp);
    // A removed item can live on; cut off here, its renames and deletion no longer reach the model
    // until addInstance connects it again.
    disconnect(diaComp, nullptr, this, nullptr);
}

// Adds no command and emits no dataChanged: the model reset redraws the table without a
// contentChanged from the editor. An unknown name changes nothing, not even the configuration.
void ActiveViewModel::setActiveView(const QString& instanceName, const QString& viewName)
{
    const int row = rowOf(instanceName);
    if (row < 0)
    {
        return;
    }
    beginResetModel();
    rows_[row].viewName = viewName;
    endResetModel();

    if (configuration_)
    {
        // With false an empty view clears an existing entry's reference but creates no entry for
        // an instance that has none.
        storeView(instanceName, viewName, false);
    }
}

void ActiveViewModel::addInstance(ComponentItem* diaComp)
{
    if (!diaComp || instances_.contains(diaComp))
    {
        return;
    }
    // The items of a design the tab is loading carry their views in the configuration already;
    // the tab's new configuration is listed once the dock is set on the tab again.
    if (designWidget_ && designWidget_->getDiagram() && designWidget_->getDiagram()->isLoading())
    {
        return;
    }
    instances_.append(diaComp);
    InstanceViewPair row{diaComp->name(), QString()};

    const QList<QSharedPointer<ViewConfiguration>> returning = takeRemovedViews(diaComp);
    if (!returning.isEmpty() && configuration_)
    {
        for (const QSharedPointer<ViewConfiguration>& view : returning)
        {
            // The item may have got another name while it was away and unconnected, so the entries
            // take its present one.
            view->setInstanceName(row.instanceName);
            configuration_->getViewConfigurations()->append(view);
        }
        // The first entry is shown because storeView also writes to the first one of a name.
        row.viewName = returning.first()->getViewReference();
    }
    else
    {
        const QSharedPointer<Component> component = diaComp->getComponentModel();
        const QStringList views = component ? component->getViewNames() : QStringList();
        // A component's sole view is chosen at once: views {a} give a and store it, while {a, b}
        // or none leave the row empty and the configuration alone.
        if (views.size() == 1)
        {
            row.viewName = views.first();
            if (configuration_)
            {
                configuration_->addViewConfiguration(row.instanceName, row.viewName);
            }
        }
    }

    // With three rows listed, row 3 is inserted: the row goes to the end, as the item did in
    // instances_.
    beginInsertRows(QModelIndex(), rows_.size(), rows_.size());
    rows_.append(row);
    endInsertRows();

    connectItem(diaComp);
}

int ActiveViewModel::rowOf(const QString& instanceName) const
{
    for (int i = 0; i < rows_.size(); ++i)
    {
        if (rows_.at(i).instanceName == instanceName)
        {
            return i;
        }
    }
    return -1;
}

void ActiveViewModel::storeView(const QString& instanceName, const QString& viewName, bool appendEmpty)
{
    if (!configuration_)
    {
        return;
    }
    for (const QSharedPointer<ViewConfiguration>& view : *configuration_->getViewConfigurations())
    {
        if (view->getInstanceName() == instanceName)
        {
            view->setViewReference(viewName);
            return;
        }
    }
    if (appendEmpty || !viewName.isEmpty())
    {
        auto view = QSharedPointer<ViewConfiguration>::create(instanceName);
        view->setViewReference(viewName);
        configuration_->getViewConfigurations()->append(view);
    }
}

void ActiveViewModel::connectItem(ComponentItem* item)
{
    connect(item, &ComponentItem::nameChanged, this, &ActiveViewModel::renameInstance, Qt::UniqueConnection);
    connect(item, &ComponentItem::destroyed, this, &ActiveViewModel::removeInstance, Qt::UniqueConnection);
}

// Hands out the item's set-aside entries and forgets them, so a second call gets an empty list.
// The item must not be null, since a null one would match the records of deleted items.
QList<QSharedPointer<ViewConfiguration>> ActiveViewModel::takeRemovedViews(ComponentItem* item)
{
    QList<QSharedPointer<ViewConfiguration>> views;
    for (auto it = removedViews_.begin(); it != removedViews_.end();)
    {
        // An entry whose item is gone can never return.
        if (it->item.isNull() || it->item.data() == item)
        {
            if (it->item.data() == item)
            {
                views = it->views;
            }
            it = removedViews_.erase(it);
        }
        else
        {
            ++it;
        }
    }
    return views;
}
