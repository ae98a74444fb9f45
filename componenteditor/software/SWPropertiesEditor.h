#pragma once

#include <componenteditor/ItemEditor.h>

class ComPropertyModel;
class EditableTableView;
class QSortFilterProxyModel;

// The component's own software properties. The table edits copies; each change hands the
// component a fresh list of copies, so the two never share property objects.
class SWPropertiesEditor : public ItemEditor
{
    Q_OBJECT

public:
    SWPropertiesEditor(QSharedPointer<Component> component, LibraryInterface* handler);
    ~SWPropertiesEditor() override = default;

    void refresh() override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onPropertyChange();

private:
    EditableTableView* view_;
    QSortFilterProxyModel* proxy_;
    ComPropertyModel* model_;
};
