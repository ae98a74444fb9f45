#pragma once

#include <componenteditor/ItemEditor.h>

class BusInterfacesModel;
class BusInterfaceValidator;
class EditableTableView;
class ParameterFinder;
class QSortFilterProxyModel;

// The summary page of a component's bus interfaces: one row per interface, bus and abstraction
// definitions dropped from the library.
class BusInterfacesEditor : public ItemEditor
{
    Q_OBJECT

public:
    BusInterfacesEditor(LibraryInterface* libHandler, QSharedPointer<Component> component,
        QSharedPointer<BusInterfaceValidator> validator, QSharedPointer<ParameterFinder> parameterFinder);
    ~BusInterfacesEditor() override = default;

    // Shows the model itself again, so that rows others added or removed appear.
    void refresh() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    EditableTableView* view_;
    QSortFilterProxyModel* proxy_;
    BusInterfacesModel* model_;
};
