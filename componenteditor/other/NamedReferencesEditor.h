#pragma once

#include <componenteditor/ItemEditor.h>

class EditableTableView;
class NamedReferencesModel;
class QAbstractItemDelegate;
class QShowEvent;
class QSortFilterProxyModel;

// The frame of a page that lists named elements referencing other elements of the component:
// a title above a table kept in the component's order, with CSV import and export.
class NamedReferencesEditor : public ItemEditor
{
    Q_OBJECT

public:
    ~NamedReferencesEditor() override = default;

    void refresh() override;

protected:
    NamedReferencesEditor(QSharedPointer<Component> component, LibraryInterface* handler);

    // Builds the page around the model; the CSV file and help page are named without folder.
    void setUp(const QString& title, const QString& csvFileName, const QString& helpFile,
        NamedReferencesModel* model, QAbstractItemDelegate* delegate);

    void showEvent(QShowEvent* event) override;

private:
    EditableTableView* view_;
    QSortFilterProxyModel* proxy_;
    QString helpFile_;
};
