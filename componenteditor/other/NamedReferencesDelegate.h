#pragma once

#include <QStyledItemDelegate>

// Edits the texts of a NamedReferencesModel with line edits and its references with a check list
// of the names that the component offers; names that it does not offer are dropped on commit.
class NamedReferencesDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit NamedReferencesDelegate(QObject* parent = nullptr);
    ~NamedReferencesDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    // The names that can be referenced, in the component's order.
    virtual QStringList availableNames() const = 0;

private slots:
    void commitAndCloseEditor();
};
