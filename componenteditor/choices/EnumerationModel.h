/*
 * Declares the table model behind the nested table of a single choice. Its row count is one higher
 * than the number of enumerations, and enumerationCount() is the border between stored rows and
 * the entry row.
 */
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>

class Enumeration;

// The enumerations of one choice, edited in the choice's own list, with one row more to type a
// new enumeration into.
class EnumerationModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Values are column numbers, and data() and setData() treat any checked column other than
    // VALUE and TEXT as HELP. A new column needs its own case in both.
    enum Column
    {
        VALUE = 0,
        TEXT,
        HELP,
        COLUMN_COUNT
    };

    EnumerationModel(QSharedPointer<QList<QSharedPointer<Enumeration>>> enumerations, QObject* parent = nullptr);
    ~EnumerationModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);

signals:
    void contentChanged();

private:
    int enumerationCount() const;
    bool isValidCell(const QModelIndex& index) const;

    // The choice's own list, shared and not copied; may be null, in which case nothing can be
    // added.
    QSharedPointer<QList<QSharedPointer<Enumeration>>> enumerations_;
};
