#pragma once

#include <definitioneditors/DefinitionCellDelegate.h>

// The cell editors of the COM interfaces table; the transfer types come from the row's
// COM definition.
class ComInterfacesDelegate : public DefinitionCellDelegate
{
    Q_OBJECT

public:
    explicit ComInterfacesDelegate(QObject* parent = nullptr);
    ~ComInterfacesDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
