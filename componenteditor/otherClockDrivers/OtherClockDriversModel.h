/*
 * Declares a Qt table model that presents a shared list of clock drivers and lets a view edit it
 * cell by cell through setData. Rows are added and removed through slots, and edits and messages
 * are reported through signals. The private helpers find the driver behind an index and work per
 * column, so the column numbers are common ground for the whole class.
 */
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>

class ClockUnit;
class Component;
class OtherClockDriver;
class OtherClockDriverValidator;

// The other clock drivers of a component, edited in the component's own list.
class OtherClockDriversModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Numbered from 0 without gaps, so the last entry gives the number of real columns, here 9. A
    // new column has to go before it, and moving one changes the section numbers that views see.
    enum Column
    {
        NAME = 0,
        SOURCE,
        PERIOD,
        PERIOD_UNIT,
        OFFSET,
        OFFSET_UNIT,
        PULSE_VALUE,
        PULSE_DURATION,
        DURATION_UNIT,
        COLUMN_COUNT
    };

    OtherClockDriversModel(QSharedPointer<Component> component, QSharedPointer<OtherClockDriverValidator> validator,
        QObject* parent = nullptr);
    ~OtherClockDriversModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);
    void onAddRow();
    void onRemoveRow(int row);

signals:
    void contentChanged();
    void errorMessage(const QString& msg);
    void noticeMessage(const QString& msg);

private:
    QSharedPointer<OtherClockDriver> driverOf(const QModelIndex& index) const;
    QVariant displayValue(QSharedPointer<OtherClockDriver> driver, int column) const;
    bool isValidCell(QSharedPointer<OtherClockDriver> driver, int column) const;
    void insertDriver(int row);
    void removeDriver(int row);

    QSharedPointer<Component> component_;
    // Points to a shared list instead of holding one, so a change made through it is seen by every
    // holder of that list.
    QSharedPointer<QList<QSharedPointer<OtherClockDriver>>> drivers_;
    QSharedPointer<OtherClockDriverValidator> validator_;
};
