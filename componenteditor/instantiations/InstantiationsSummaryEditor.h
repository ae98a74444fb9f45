#pragma once

#include <componenteditor/ItemEditor.h>

class EditableTableView;
class InstantiationTableModel;
class QAbstractItemDelegate;
class QShowEvent;
class QSortFilterProxyModel;

// The frame of the summary pages of instantiations: a title above a table sorted by name,
// without CSV, dragging or element copy.
class InstantiationsSummaryEditor : public ItemEditor
{
    Q_OBJECT

public:
    ~InstantiationsSummaryEditor() override = default;

    // The list may have changed through the other table over it: the model is reset.
    void refresh() override;

    EditableTableView* view() const;

protected:
    InstantiationsSummaryEditor(QSharedPointer<Component> component, LibraryInterface* handler, QWidget* parent);

    // Rows added or removed in the model reach the navigation tree as child rows.
    void setUp(const QString& title, const QString& helpFile, InstantiationTableModel* model,
        QAbstractItemDelegate* delegate);
    // The table takes document references dropped from the library.
    void acceptDroppedReferences();

    void showEvent(QShowEvent* event) override;

private:
    EditableTableView* view_;
    QSortFilterProxyModel* proxy_;
    InstantiationTableModel* model_ = nullptr;
    QString helpFile_;
};
