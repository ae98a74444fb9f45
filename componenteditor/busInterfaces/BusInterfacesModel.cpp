#include "BusInterfacesModel.h"

#include "ModeExpressionField.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/General.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/BusInterfaceValidator.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/MasterInterface.h>
#include <docmodel/component/MirroredSlaveInterface.h>

#include <QColor>
#include <QMimeData>
#include <QRegularExpression>

namespace
{
const QString VLNV_SEPARATOR = QStringLiteral(":");

// The interface mode a cell text names; "undefined" survives a CSV round trip, any other
// unknown text becomes master.
General::InterfaceMode modeOfText(const QString& text)
{
    if (text.compare(General::interfaceMode2Str(General::INTERFACE_MODE_COUNT), Qt::CaseInsensitive) == 0)
    {
        return General::INTERFACE_MODE_COUNT;
    }
    return General::str2Interfacemode(text, General::MASTER);
}
}

BusInterfacesModel::BusInterfacesModel(LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<BusInterfaceValidator> validator, QSharedPointer<ParameterFinder> parameterFinder,
    QObject* parent) :
    QAbstractTableModel(parent),
    library_(libHandler),
    component_(component),
    busInterfaces_(component->getBusInterfaces()),
    validator_(validator),
    parameterFinder_(parameterFinder)
{
}

int BusInterfacesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : busInterfaces_->size();
}

int BusInterfacesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant BusInterfacesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case NAME:
        return tr("Name");
    case BUS_DEFINITION:
        return tr("Bus definition");
    case ABSTRACTION_DEFINITION:
        return tr("Abstraction definition");
    case INTERFACE_MODE:
        return tr("Interface mode");
    case DESCRIPTION:
        return tr("Description");
    default:
        return QVariant();
    }
}

QVariant BusInterfacesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= busInterfaces_->size() || index.column() < 0 ||
        index.column() >= COLUMN_COUNT)
    {
        return QVariant();
    }
    const QSharedPointer<BusInterface> busInterface = busInterfaces_->at(index.row());
    if (role == Qt::DisplayRole)
    {
        return displayText(*busInterface, index.column());
    }
    if (role == Qt::EditRole || role == Qt::ToolTipRole)
    {
        if (index.column() == DESCRIPTION)
        {
            return busInterface->description();
        }
        return QVariant();
    }
    if (role == Qt::ForegroundRole)
    {
        return isValidCell(busInterface, index.column()) ? QColor(Qt::black) : QColor(Qt::red);
    }
    if (role == Qt::BackgroundRole)
    {
        if (index.column() == NAME || index.column() == BUS_DEFINITION || index.column() == INTERFACE_MODE)
        {
            return QColor(QStringLiteral("LemonChiffon"));
        }
        return QColor(Qt::white);
    }
    return QVariant();
}

QVariant BusInterfacesModel::displayText(const BusInterface& busInterface, int column) const
{
    switch (column)
    {
    case NAME:
        return busInterface.name();
    case BUS_DEFINITION:
        return busInterface.getBusType().toString(VLNV_SEPARATOR);
    case ABSTRACTION_DEFINITION:
    {
        QSharedPointer<QList<QSharedPointer<AbstractionType>>> abstractions = busInterface.getAbstractionTypes();
        if (abstractions && !abstractions->isEmpty() && abstractions->first()->getAbstractionRef())
        {
            return abstractions->first()->getAbstractionRef()->toString(VLNV_SEPARATOR);
        }
        return QVariant();
    }
    case INTERFACE_MODE:
        return General::interfaceMode2Str(busInterface.getInterfaceMode());
    case DESCRIPTION:
    {
        QString description = busInterface.description();
        description.replace(
            QRegularExpression(QStringLiteral("\n.*$"), QRegularExpression::DotMatchesEverythingOption),
            QStringLiteral("..."));
        return description;
    }
    default:
        return QVariant();
    }
}

bool BusInterfacesModel::isValidCell(const QSharedPointer<BusInterface>& busInterface, int column) const
{
    switch (column)
    {
    case NAME:
        return validator_->hasValidName(busInterface);
    case BUS_DEFINITION:
        return validator_->hasValidBusType(busInterface);
    case ABSTRACTION_DEFINITION:
        return validator_->hasValidAbstractionTypes(busInterface);
    case INTERFACE_MODE:
        return busInterface->getInterfaceMode() != General::INTERFACE_MODE_COUNT;
    default:
        return true;
    }
}

bool BusInterfacesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() < 0 || index.row() >= busInterfaces_->size())
    {
        return false;
    }
    BusInterface& busInterface = *busInterfaces_->at(index.row());
    const QString text = value.toString();
    switch (index.column())
    {
    case NAME:
        busInterface.setName(text);
        break;
    case BUS_DEFINITION:
        busInterface.setBusType(ConfigurableVLNVReference(VLNV(VLNV::BUSDEFINITION, text, VLNV_SEPARATOR)));
        break;
    case ABSTRACTION_DEFINITION:
    {
        QSharedPointer<QList<QSharedPointer<AbstractionType>>> abstractions = busInterface.getAbstractionTypes();
        if (abstractions->isEmpty())
        {
            abstractions->append(QSharedPointer<AbstractionType>::create());
        }
        abstractions->first()->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>::create(
            VLNV(VLNV::ABSTRACTIONDEFINITION, text, VLNV_SEPARATOR)));
        break;
    }
    case INTERFACE_MODE:
        busInterface.setInterfaceMode(modeOfText(text));
        break;
    case DESCRIPTION:
        busInterface.setDescription(text);
        break;
    default:
        return false;
    }
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

Qt::ItemFlags BusInterfacesModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    if (index.column() == BUS_DEFINITION || index.column() == ABSTRACTION_DEFINITION)
    {
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDropEnabled;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QStringList BusInterfacesModel::mimeTypes() const
{
    QStringList types = QAbstractTableModel::mimeTypes();
    types.append(QStringLiteral("application/x-qt-image"));
    return types;
}

bool BusInterfacesModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
    const QModelIndex& parent)
{
    if (action == Qt::IgnoreAction)
    {
        return true;
    }
    // A drop lands on a cell, never between rows.
    if (row != -1 || column != -1 || !parent.isValid() || parent.row() >= busInterfaces_->size() || !data ||
        !data->hasImage())
    {
        return false;
    }
    const QVariant image = data->imageData();
    if (!image.canConvert<VLNV>())
    {
        return false;
    }
    const VLNV vlnv = image.value<VLNV>();
    if (parent.column() == BUS_DEFINITION)
    {
        if (vlnv.getType() != VLNV::BUSDEFINITION)
        {
            return false;
        }
        setData(parent, vlnv.toString(VLNV_SEPARATOR), Qt::EditRole);
        QList<VLNV> children;
        library_->getChildren(children, vlnv);
        if (children.size() == 1)
        {
            setData(index(parent.row(), ABSTRACTION_DEFINITION), children.first().toString(VLNV_SEPARATOR),
                Qt::EditRole);
        }
        emit contentChanged();
    }
    else if (parent.column() == ABSTRACTION_DEFINITION)
    {
        if (vlnv.getType() != VLNV::ABSTRACTIONDEFINITION)
        {
            return false;
        }
        setData(parent, vlnv.toString(VLNV_SEPARATOR), Qt::EditRole);
        emit contentChanged();
    }
    return true;
}

Qt::DropActions BusInterfacesModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

void BusInterfacesModel::onAddItem(const QModelIndex& index)
{
    int row = busInterfaces_->size();
    if (index.isValid() && index.row() >= 0 && index.row() < busInterfaces_->size())
    {
        row = index.row();
    }
    beginInsertRows(QModelIndex(), row, row);
    busInterfaces_->insert(row, QSharedPointer<BusInterface>::create());
    endInsertRows();
    emit busifAdded(row);
    emit contentChanged();
}

void BusInterfacesModel::onRemoveItem(const QModelIndex& index)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= busInterfaces_->size())
    {
        return;
    }
    const int row = index.row();
    beginRemoveRows(QModelIndex(), row, row);
    releaseReferences(*busInterfaces_->at(row));
    busInterfaces_->removeAt(row);
    endRemoveRows();
    emit busifRemoved(row);
    emit contentChanged();
}

void BusInterfacesModel::releaseReferences(const BusInterface& busInterface)
{
    QStringList expressions;
    const General::InterfaceMode mode = busInterface.getInterfaceMode();
    if ((mode == General::MASTER || mode == General::MIRROREDMASTER) && busInterface.getMaster())
    {
        expressions.append(busInterface.getMaster()->getBaseAddress());
    }
    else if (mode == General::MIRROREDSLAVE && busInterface.getMirroredSlave())
    {
        QSharedPointer<MirroredSlaveInterface> mirroredSlave = busInterface.getMirroredSlave();
        expressions.append(mirroredSlave->getRange());
        for (const QSharedPointer<MirroredSlaveInterface::RemapAddress>& remap :
            *mirroredSlave->getRemapAddresses())
        {
            expressions.append(remap->remapAddress);
        }
    }
    for (const QSharedPointer<Parameter>& parameter : *busInterface.getParameters())
    {
        expressions << parameter->getValue() << parameter->getVectorLeft() << parameter->getVectorRight()
                    << parameter->getArrayLeft() << parameter->getArrayRight();
    }
    for (const QString& id : ModeExpressionField::referencesIn(parameterFinder_, expressions))
    {
        emit decreaseReferences(id);
    }
}

void BusInterfacesModel::onMoveItem(const QModelIndex& originalPos, const QModelIndex& newPos)
{
    if (!originalPos.isValid() || originalPos == newPos || originalPos.row() < 0 ||
        originalPos.row() >= busInterfaces_->size())
    {
        return;
    }
    const int source = originalPos.row();
    const bool toEnd = !newPos.isValid() || newPos.row() < 0 || newPos.row() >= busInterfaces_->size();
    const int target = toEnd ? busInterfaces_->size() - 1 : newPos.row();
    beginResetModel();
    if (toEnd)
    {
        busInterfaces_->append(busInterfaces_->takeAt(source));
    }
    else
    {
        busInterfaces_->swapItemsAt(source, target);
    }
    endResetModel();
    emit busIfMoved(source, target);
    // The tree moves one row at a time: a swap over rows between needs the second row brought
    // back to the source's place as well.
    if (!toEnd && target - source > 1)
    {
        emit busIfMoved(target - 1, source);
    }
    else if (!toEnd && source - target > 1)
    {
        emit busIfMoved(target + 1, source);
    }
    emit contentChanged();
}
