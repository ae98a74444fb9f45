#pragma once

#include <QStyledItemDelegate>

// Edits one column of a table, the description, in a multi-line text editor: Return commits the
// text, Shift+Return starts a new line. Other columns get the default editors.
class MultilineDescriptionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit MultilineDescriptionDelegate(QObject* parent = nullptr);
    ~MultilineDescriptionDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

    // The column edited as multi-line text; -1 for none.
    virtual int descriptionColumn() const = 0;
};
