/*
 * Declares the table model behind the summary page of remap states. Its slots change the list, and
 * its signals tell the page which position changed and which parameters lost a reference.
 */
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>

class ParameterFinder;
class RemapState;

// The remap states of a component by name, display name and description, edited in place.
class RemapStatesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NAME = 0,
        DISPLAY_NAME,
        DESCRIPTION,
        // Stays last, so that its value equals the number of columns before it, here 3.
        COLUMN_COUNT
    };

    RemapStatesModel(QSharedPointer<QList<QSharedPointer<RemapState>>> remapStates,
        QSharedPointer<ParameterFinder> parameterFinder, QObject* parent = nullptr);
    ~RemapStatesModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);

signals:
    void contentChanged();
    void remapStateAdded(int index);
    void remapStateRemoved(int index);
    // Sent once per lost reference, so the same id can come several times in a row when a state is
    // removed.
    void decreaseReferences(const QString& id);

private:
    bool isRow(const QModelIndex& index) const;
    void releaseReferences(const RemapState& remapState);

    // Shared with whoever supplied it: edits made here are visible there at once, and the pointer
    // must not be null because it is dereferenced unchecked.
    QSharedPointer<QList<QSharedPointer<RemapState>>> remapStates_;
    QSharedPointer<ParameterFinder> parameterFinder_;
};
