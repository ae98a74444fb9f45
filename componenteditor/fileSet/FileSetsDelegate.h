#pragma once

#include <expressions/editors/MultilineDescriptionDelegate.h>

// Cell editors of the file sets summary: the name, the group identifiers as a list with
// suggestions, and the description.
class FileSetsDelegate : public MultilineDescriptionDelegate
{
    Q_OBJECT

public:
    explicit FileSetsDelegate(QObject* parent = nullptr);
    ~FileSetsDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    int descriptionColumn() const override;

private slots:
    void commitAndCloseEditor();
};
