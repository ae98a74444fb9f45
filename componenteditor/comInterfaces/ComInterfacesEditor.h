#pragma once

#include <componenteditor/ItemEditor.h>

class ComInterfacesModel;
class EditableTableView;
class QSortFilterProxyModel;

// The summary page of a component's COM interfaces; COM definitions can be dropped on their
// column.
class ComInterfacesEditor : public ItemEditor
{
    Q_OBJECT

public:
    ComInterfacesEditor(LibraryInterface* libHandler, QSharedPointer<Component> component,
        QWidget* parent = nullptr);
    ~ComInterfacesEditor() override = default;

    void refresh() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    EditableTableView* view_;
    QSortFilterProxyModel* proxy_;
    ComInterfacesModel* model_;
};
