/*
 * Declares the page that shows remap states through a sorting proxy, so the row of a state in the
 * view can differ from its row in the model, which follows the component's list.
 */
#pragma once

#include <componenteditor/ItemEditor.h>

class EditableTableView;
class ParameterFinder;
class QSortFilterProxyModel;
class RemapStatesModel;

// The summary page of a component's remap states, always sorted by name.
class RemapStatesEditor : public ItemEditor
{
    Q_OBJECT

public:
    RemapStatesEditor(QSharedPointer<Component> component, LibraryInterface* handler,
        QSharedPointer<ParameterFinder> parameterFinder);
    ~RemapStatesEditor() override = default;

    void refresh() override;

public slots:
    // Runs after each content change of the model and as part of refresh().
    void onItemChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    EditableTableView* view_;
    RemapStatesModel* model_;
    QSortFilterProxyModel* proxy_;
};
