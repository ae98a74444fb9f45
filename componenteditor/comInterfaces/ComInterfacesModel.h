/*
 * Declares the table model between the component's COM interfaces and the views. Cell edits arrive
 * through setData(), drops through dropMimeData(), and changes to the number of rows through the
 * two slots; each successful change is reported by contentChanged().
 */
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>

class ComInterface;
class Component;
class LibraryInterface;

// The COM interfaces of a component, one row each. Adding or removing a row hands the whole list
// back to the component.
class ComInterfacesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The values are the column positions in the table, so reordering them moves the columns.
    // COLUMN_COUNT must stay last: counting from 0 it comes out as 5.
    enum Column
    {
        NAME = 0,
        COM_DEFINITION,
        TRANSFER_TYPE,
        DIRECTION,
        DESCRIPTION,
        COLUMN_COUNT
    };

    ComInterfacesModel(LibraryInterface* libHandler, QSharedPointer<Component> component, QObject* parent = nullptr);
    ~ComInterfacesModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList mimeTypes() const override;
    Qt::DropActions supportedDropActions() const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
        const QModelIndex& parent) override;

public slots:
    virtual void onAddItem(const QModelIndex& index);
    virtual void onRemoveItem(const QModelIndex& index);

signals:
    void contentChanged();
    // Sent after the row is in the list and the component has been updated.
    void comIfAdded(int index);
    void comIfRemoved(int index);

private:
    bool isRow(const QModelIndex& index) const;
    QVariant displayValue(const ComInterface& comInterface, int column) const;
    QStringList transferTypesOf(const ComInterface& comInterface) const;

    // May be null, in which case no transfer types are offered.
    LibraryInterface* libHandler_;
    QSharedPointer<Component> component_;
    // The model's own list of shared pointers; a change to the list itself has to be handed to
    // component_.
    QList<QSharedPointer<ComInterface>> comInterfaces_;
};
