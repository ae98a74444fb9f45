#pragma once

#include <componenteditor/ItemEditor.h>

class EditableTableView;
class QShowEvent;
class QSortFilterProxyModel;
class ViewValidator;
class ViewsModel;

// The summary of a component's views, hierarchical views first, each group in name order.
class ViewsEditor : public ItemEditor
{
    Q_OBJECT

public:
    ViewsEditor(QSharedPointer<Component> component, LibraryInterface* handler,
        QSharedPointer<ViewValidator> viewValidator, QWidget* parent = nullptr);
    ~ViewsEditor() override = default;

    void refresh() override;

    EditableTableView* view() const;

public slots:
    // Re-sorts by name, then (stable) by kind.
    virtual void onItemChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    EditableTableView* view_;
    QSortFilterProxyModel* proxy_;
    ViewsModel* model_;
};
