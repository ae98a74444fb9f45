/*
 * Declares a table model over a component's shared list of file sets, with slots that add and
 * remove rows and signals that report the affected row. The signals carry row numbers, so a
 * listener that keeps one item per file set has to apply them in the order they arrive.
 */
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>

class Component;
class FileSet;
class ParameterFinder;

// The component's file sets: name, group identifiers and description, edited in the
// component's own list.
class FileSetsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // COLUMN_COUNT must stay last, because its value, 3 here, is the number of columns.
    enum Column { NAME = 0, GROUPS, DESCRIPTION, COLUMN_COUNT };

    FileSetsModel(QSharedPointer<Component> component, QSharedPointer<ParameterFinder> parameterFinder,
        QObject* parent = nullptr);
    ~FileSetsModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // For owners that change the list from outside and then let the views reload it whole.
    void beginReset();
    // Must follow beginReset(), with the list changed between the two calls.
    void endReset();

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);
    // Takes a set that its creator has already put into the list; nothing is inserted here.
    void onFileSetAdded(FileSet* fileSet);

signals:
    void contentChanged();
    void fileSetAdded(int index);
    // Sent after the removal, so the index may already belong to the next set.
    void fileSetRemoved(int index);
    void decreaseReferences(const QString& valueId);

private:
    bool isValidRow(const QModelIndex& index) const;

    QSharedPointer<Component> component_;
    QSharedPointer<QList<QSharedPointer<FileSet>>> fileSets_;
    QSharedPointer<ParameterFinder> parameterFinder_;
};
