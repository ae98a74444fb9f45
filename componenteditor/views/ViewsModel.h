/*
 * Declares the table model over a component's shared list of views. Cell edits go through
 * setData() and row changes through the two slots, and both end in contentChanged().
 */
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>

class Component;
class View;
class ViewValidator;

// The views of a component: name, kind and description, edited in the component's own list.
class ViewsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NAME = 0,
        TYPE,
        DESCRIPTION,
        // Equals the number of columns above, here 3, and bounds the column check in data().
        COLUMN_COUNT
    };

    ViewsModel(QSharedPointer<Component> component, QSharedPointer<ViewValidator> viewValidator,
        QObject* parent = nullptr);
    ~ViewsModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);

signals:
    void contentChanged();
    // Carries the row in the component's list; sent before contentChanged().
    void viewAdded(int index);
    // Carries the row the view had; the view is already out of the list by then.
    void viewRemoved(int index);

private:
    bool holdsRow(const QModelIndex& index) const;

    QSharedPointer<Component> component_;
    // The component's own list, not a copy, so changes here are at once changes to the component.
    QSharedPointer<QList<QSharedPointer<View>>> views_;
    // May be null, in which case names are not checked.
    QSharedPointer<ViewValidator> viewValidator_;
};
