/*
 * Declares a table model that adds the API interface columns and the link to the component on top
 * of the general document reference table.
 */
#pragma once

#include <componenteditor/software/DocumentReferenceTableModel.h>

class ApiInterface;
class Component;

// The API interfaces of a component, one row each, with the API definition dropped from the library.
class ApiInterfacesModel : public DocumentReferenceTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NAME_COLUMN = 0,
        API_DEFINITION_COLUMN,
        DEPENDENCY_COLUMN,
        DISPLAY_NAME_COLUMN,
        DESCRIPTION_COLUMN,
        // Has to stay last, since its value is the column count passed to the base class: the
        // columns run from 0 to 4, which makes it 5.
        COLUMN_COUNT
    };

    ApiInterfacesModel(QSharedPointer<Component> component, QObject* parent);
    ~ApiInterfacesModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
    void onAddItem(const QModelIndex& index) override;
    void onRemoveItem(const QModelIndex& index) override;

signals:
    void apiAdded(int index);
    void apiRemoved(int index);

private:
    QSharedPointer<Component> component_;
    // Must be passed to component_ after each added or removed row, because the component is not
    // told of changes to this list.
    QList<QSharedPointer<ApiInterface>> apis_;
};
