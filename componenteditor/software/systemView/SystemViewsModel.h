/*
 * Declares a table model whose cells edit the component's system views and which announces added
 * and removed rows to its listeners.
 */
#pragma once

#include <componenteditor/software/DocumentReferenceTableModel.h>

class Component;
class SystemView;

// The system views of a component, one row each, with the design configuration dropped from the library.
class SystemViewsModel : public DocumentReferenceTableModel
{
    Q_OBJECT

public:
    // The values double as column numbers, 0 to 3, which makes COLUMN_COUNT 4; a new column goes
    // before it.
    enum Column
    {
        NAME_COLUMN = 0,
        HIERARCHY_REF_COLUMN,
        DISPLAY_NAME_COLUMN,
        DESCRIPTION_COLUMN,
        COLUMN_COUNT
    };

    SystemViewsModel(QSharedPointer<Component> component, QObject* parent);
    ~SystemViewsModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
    void onAddItem(const QModelIndex& index) override;
    void onRemoveItem(const QModelIndex& index) override;

signals:
    void viewAdded(int index);
    // Sent once the component has its shortened list; the number is the row the view had before.
    void viewRemoved(int index);

private:
    QSharedPointer<Component> component_;
    QList<QSharedPointer<SystemView>> views_;
};
