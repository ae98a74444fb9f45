/*
 * Presents a component's API interfaces as table rows and applies edits to them. The model keeps
 * its own list of shared pointers: a cell edit changes the interface object itself, while adding
 * or removing a row changes the list, which is then handed back to the component. Reference texts,
 * row insertion and row removal come from the base class.
 */
#include "ApiInterfacesModel.h"

#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ApiInterface.h>

#include <QColor>

ApiInterfacesModel::ApiInterfacesModel(QSharedPointer<Component> component, QObject* parent) :
    DocumentReferenceTableModel(COLUMN_COUNT, API_DEFINITION_COLUMN, VLNV::APIDEFINITION, parent),
    component_(component),
    apis_(component->getApiInterfaces())
{
}

int ApiInterfacesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : apis_.size();
}

QVariant ApiInterfacesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The headings follow the order of the Column enum, so a moved or added column needs the same
    // change here.
    return headerText(section, orientation, role,
        {tr("Name"), tr("API definition"), tr("Dependency"), tr("Display name"), tr("Description")});
}

QVariant ApiInterfacesModel::data(const QModelIndex& index, int role) const
{
    if (!holdsRow(index, apis_.size()))
    {
        return QVariant();
    }
    const QSharedPointer<ApiInterface>& api = apis_.at(index.row());
    if (role == Qt::DisplayRole)
    {
        switch (index.column())
        {
        case NAME_COLUMN:
            return api->name();
        case API_DEFINITION_COLUMN:
            return referenceText(api->getApiType());
        case DEPENDENCY_COLUMN:
            return dependencyDirection2Str(api->getDependencyDirection());
        case DISPLAY_NAME_COLUMN:
            return api->displayName();
        case DESCRIPTION_COLUMN:
            return api->description();
        default:
            return QVariant();
        }
    }
    if (role == Qt::ForegroundRole)
    {
        // Validity is judged for the interface as a whole, so one invalid part turns the text of
        // its entire row red.
        return api->isValid() ? QColor(Qt::black) : QColor(Qt::red);
    }
    if (role == Qt::BackgroundRole)
    {
        return index.column() == NAME_COLUMN ? QColor("LemonChiffon") : QColor(Qt::white);
    }
    return QVariant();
}

bool ApiInterfacesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!holdsRow(index, apis_.size()) || role != Qt::EditRole)
    {
        return false;
    }
    const QSharedPointer<ApiInterface>& api = apis_.at(index.row());
    switch (index.column())
    {
    case NAME_COLUMN:
        api->setName(value.toString());
        break;
    case API_DEFINITION_COLUMN:
        // Reached by drops, pastes and CSV imports only.
        api->setApiType(referenceFrom(value.toString()));
        break;
    case DEPENDENCY_COLUMN:
        // Takes the direction as text, the same form in which data() shows it.
        api->setDependencyDirection(str2DependencyDirection(value.toString(), DEPENDENCY_REQUESTER));
        break;
    case DISPLAY_NAME_COLUMN:
        api->setDisplayName(value.toString());
        break;
    case DESCRIPTION_COLUMN:
        api->setDescription(value.toString());
        break;
    default:
        // An unknown column leaves before cellChanged(), so no change is reported for it.
        return false;
    }
    cellChanged(index);
    return true;
}

void ApiInterfacesModel::onAddItem(const QModelIndex& index)
{
    const int row = insertElement(apis_, index);
    // The component gets the new list before the signals go out, so listeners that look up the
    // given row there work with the updated list.
    component_->setApiInterfaces(apis_);
    emit apiAdded(row);
    emit contentChanged();
}

void ApiInterfacesModel::onRemoveItem(const QModelIndex& index)
{
    const int row = index.row();
    // If nothing was removed, the component is left untouched and no signal is sent.
    if (removeElement(apis_, index))
    {
        component_->setApiInterfaces(apis_);
        emit apiRemoved(row);
        emit contentChanged();
    }
}
