/*
 * Presents the component's system views as a flat table with one row per view. views_ is the
 * model's own list of shared SystemView objects, so setData() changes a view in place, while
 * adding or removing a row must hand the whole list back to the component. Reading and writing a
 * cell both pass holdsRow() before they touch the list. Validity is worked out when the colour is
 * asked for and is not stored.
 */
#include "SystemViewsModel.h"

#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/SystemView.h>

#include <QColor>

SystemViewsModel::SystemViewsModel(QSharedPointer<Component> component, QObject* parent) :
    DocumentReferenceTableModel(COLUMN_COUNT, HIERARCHY_REF_COLUMN, VLNV::DESIGNCONFIGURATION, parent),
    component_(component),
    views_(component->getSystemViews())
{
}

int SystemViewsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : views_.size();
}

QVariant SystemViewsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The titles stand in the order of the Column enum, so a change to one needs the same change
    // in the other.
    return headerText(section, orientation, role,
        {tr("Name"), tr("Hierarchy reference"), tr("Display name"), tr("Description")});
}

QVariant SystemViewsModel::data(const QModelIndex& index, int role) const
{
    if (!holdsRow(index, views_.size()))
    {
        return QVariant();
    }
    const QSharedPointer<SystemView>& view = views_.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole)
    {
        switch (index.column())
        {
        case NAME_COLUMN:
            return view->name();
        case HIERARCHY_REF_COLUMN:
            return referenceText(view->getHierarchyRef());
        case DISPLAY_NAME_COLUMN:
            return view->displayName();
        case DESCRIPTION_COLUMN:
            return view->description();
        default:
            return QVariant();
        }
    }
    if (role == Qt::ForegroundRole)
    {
        // File sets and views are renamed on other pages; the colour follows them at each repaint.
        const bool valid = view->isValid(component_->getFileSetNames(), component_->getViewNames());
        // The column plays no part here, so an invalid view turns its entire row red.
        return valid ? QColor(Qt::black) : QColor(Qt::red);
    }
    if (role == Qt::BackgroundRole)
    {
        const bool mandatory = index.column() == NAME_COLUMN || index.column() == HIERARCHY_REF_COLUMN;
        return mandatory ? QColor("LemonChiffon") : QColor(Qt::white);
    }
    return QVariant();
}

bool SystemViewsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!holdsRow(index, views_.size()) || role != Qt::EditRole)
    {
        return false;
    }
    const QSharedPointer<SystemView>& view = views_.at(index.row());
    switch (index.column())
    {
    case NAME_COLUMN:
        view->setName(value.toString());
        break;
    case HIERARCHY_REF_COLUMN:
        // Reached by drops, pastes and CSV imports only.
        view->setHierarchyRef(referenceFrom(value.toString()));
        break;
    case DISPLAY_NAME_COLUMN:
        view->setDisplayName(value.toString());
        break;
    case DESCRIPTION_COLUMN:
        view->setDescription(value.toString());
        break;
    default:
        // An unknown column leaves before cellChanged(), so no change is reported when no value
        // was stored.
        return false;
    }
    cellChanged(index);
    return true;
}

void SystemViewsModel::onAddItem(const QModelIndex& index)
{
    const int row = insertElement(views_, index);
    // The component gets the new list before viewAdded goes out, so a listener that asks it for
    // the view at this row finds it.
    component_->setSystemViews(views_);
    emit viewAdded(row);
    emit contentChanged();
}

void SystemViewsModel::onRemoveItem(const QModelIndex& index)
{
    const int row = index.row();
    // Nothing is handed back or signalled unless removeElement() reports success.
    if (removeElement(views_, index))
    {
        component_->setSystemViews(views_);
        emit viewRemoved(row);
        emit contentChanged();
    }
}
