#include "OtherClockDriversModel.h"

#include <common/UiColors.h>
#include <docmodel/common/ClockUnit.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/OtherClockDriver.h>
#include <docmodel/component/OtherClockDriverValidator.h>

OtherClockDriversModel::OtherClockDriversModel(QSharedPointer<Component> component,
    QSharedPointer<OtherClockDriverValidator> validator, QObject* parent) :
    QAbstractTableModel(parent),
    component_(component),
    drivers_(component ? component->getOtherClockDrivers() : QSharedPointer<QList<QSharedPointer<OtherClockDriver>>>()),
    validator_(validator)
{
}

int OtherClockDriversModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !drivers_ ? 0 : drivers_->size();
}

int OtherClockDriversModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

Qt::ItemFlags OtherClockDriversModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QVariant OtherClockDriversModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case NAME: return tr("Clock\nname");
    case SOURCE: return tr("Clock\nsource");
    case PERIOD: return tr("Clock\nperiod");
    case PERIOD_UNIT: return tr("Period\nunit");
    case OFFSET: return tr("Pulse\noffset");
    case OFFSET_UNIT: return tr("Offset\nunit");
    case PULSE_VALUE: return tr("Pulse\nvalue");
    case PULSE_DURATION: return tr("Pulse\nduration");
    case DURATION_UNIT: return tr("Duration\nunit");
    default: return QVariant();
    }
}

QVariant OtherClockDriversModel::data(const QModelIndex& index, int role) const
{
    const QSharedPointer<OtherClockDriver> driver = driverOf(index);
    if (!driver)
    {
        return QVariant();
    }
    const int column = index.column();
    if (role == Qt::DisplayRole)
    {
        return displayValue(driver, column);
    }
    if (role == Qt::ForegroundRole)
    {
        return isValidCell(driver, column) ? UiColors::REGULAR_TEXT : UiColors::ERROR_TEXT;
    }
    if (role == Qt::BackgroundRole)
    {
        const bool mandatory = column == NAME || column == PERIOD || column == OFFSET || column == PULSE_VALUE ||
            column == PULSE_DURATION;
        return mandatory ? UiColors::MANDATORY_FIELD : UiColors::REGULAR_FIELD;
    }
    return QVariant();
}

bool OtherClockDriversModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const QSharedPointer<OtherClockDriver> driver = driverOf(index);
    if (!driver || role != Qt::EditRole)
    {
        return false;
    }

    const QString text = value.toString();
    switch (index.column())
    {
    case NAME: driver->setClockName(text); break;
    case SOURCE: driver->setClockSource(text); break;
    case PERIOD: driver->getClockPeriod()->setValue(text); break;
    case PERIOD_UNIT: driver->getClockPeriod()->setTimeUnit(text); break;
    case OFFSET: driver->getClockPulseOffset()->setValue(text); break;
    case OFFSET_UNIT: driver->getClockPulseOffset()->setTimeUnit(text); break;
    case PULSE_VALUE: driver->setClockPulseValue(text); break;
    case PULSE_DURATION: driver->getClockPulseDuration()->setValue(text); break;
    case DURATION_UNIT: driver->getClockPulseDuration()->setTimeUnit(text); break;
    default: return false;
    }

    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

void OtherClockDriversModel::onAddItem(const QModelIndex& index)
{
    if (!drivers_)
    {
        return;
    }
    int row = drivers_->size();
    if (index.isValid() && index.row() >= 0 && index.row() < row)
    {
        row = index.row();
    }
    insertDriver(row);
}

void OtherClockDriversModel::onRemoveItem(const QModelIndex& index)
{
    if (index.isValid())
    {
        removeDriver(index.row());
    }
}

void OtherClockDriversModel::onAddRow()
{
    if (drivers_)
    {
        insertDriver(drivers_->size());
    }
}

void OtherClockDriversModel::onRemoveRow(int row)
{
    removeDriver(row);
}

QSharedPointer<OtherClockDriver> OtherClockDriversModel::driverOf(const QModelIndex& index) const
{
    if (!index.isValid() || !drivers_ || index.row() < 0 || index.row() >= drivers_->size() ||
        index.column() < 0 || index.column() >= COLUMN_COUNT)
    {
        return QSharedPointer<OtherClockDriver>();
    }
    return drivers_->at(index.row());
}

QVariant OtherClockDriversModel::displayValue(QSharedPointer<OtherClockDriver> driver, int column) const
{
    switch (column)
    {
    case NAME: return driver->getClockName();
    case SOURCE: return driver->getClockSource();
    case PERIOD: return driver->getClockPeriod()->getValue();
    case PERIOD_UNIT: return driver->getClockPeriod()->timeUnitToString();
    case OFFSET: return driver->getClockPulseOffset()->getValue();
    case OFFSET_UNIT: return driver->getClockPulseOffset()->timeUnitToString();
    case PULSE_VALUE: return driver->getClockPulseValue();
    case PULSE_DURATION: return driver->getClockPulseDuration()->getValue();
    case DURATION_UNIT: return driver->getClockPulseDuration()->timeUnitToString();
    default: return QVariant();
    }
}

bool OtherClockDriversModel::isValidCell(QSharedPointer<OtherClockDriver> driver, int column) const
{
    if (!validator_)
    {
        return true;
    }
    switch (column)
    {
    case NAME: return validator_->hasValidName(driver->getClockName());
    case PERIOD: return validator_->hasValidClockValue(driver->getClockPeriod());
    case OFFSET: return validator_->hasValidClockValue(driver->getClockPulseOffset());
    case PULSE_VALUE: return validator_->hasValidClockPulseValue(driver);
    case PULSE_DURATION: return validator_->hasValidClockValue(driver->getClockPulseDuration());
    default: return true;
    }
}

void OtherClockDriversModel::insertDriver(int row)
{
    beginInsertRows(QModelIndex(), row, row);
    drivers_->insert(row, QSharedPointer<OtherClockDriver>::create());
    endInsertRows();
    emit contentChanged();
}

void OtherClockDriversModel::removeDriver(int row)
{
    if (!drivers_ || row < 0 || row >= drivers_->size())
    {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    drivers_->removeAt(row);
    endRemoveRows();
    emit contentChanged();
}
