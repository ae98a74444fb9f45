#pragma once

#include <expressions/editors/MultilineDescriptionDelegate.h>

// Cell editors of the file list: the path, the file types as a list with suggestions, and the
// description. The file name column is not edited.
class FilesDelegate : public MultilineDescriptionDelegate
{
    Q_OBJECT

public:
    explicit FilesDelegate(QObject* parent = nullptr);
    ~FilesDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    int descriptionColumn() const override;

private slots:
    void commitAndCloseEditor();
};
