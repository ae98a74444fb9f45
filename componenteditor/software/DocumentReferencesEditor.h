#pragma once

#include <componenteditor/ItemEditor.h>

class DocumentReferenceTableModel;
class EditableTableView;
class QAbstractItemDelegate;
class QShowEvent;
class QSortFilterProxyModel;

// The frame of a summary page whose table takes library documents dropped onto its reference
// column: a title above the table, in the component's order, with CSV import and export.
class DocumentReferencesEditor : public ItemEditor
{
    Q_OBJECT

public:
    ~DocumentReferencesEditor() override = default;

    void refresh() override;

protected:
    DocumentReferencesEditor(QSharedPointer<Component> component, LibraryInterface* handler);

    // Builds the page around the model; the CSV file and help page are named without folder.
    // Without a delegate the view's default one edits the cells.
    void setUp(const QString& title, const QString& csvFileName, const QString& helpFile,
        DocumentReferenceTableModel* model, QAbstractItemDelegate* delegate);

    void showEvent(QShowEvent* event) override;

private:
    EditableTableView* view_;
    QSortFilterProxyModel* proxy_;
    QString helpFile_;
};
