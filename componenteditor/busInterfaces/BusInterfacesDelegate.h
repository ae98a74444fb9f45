#pragma once

#include <expressions/editors/MultilineDescriptionDelegate.h>

// The cell editors of the bus interfaces table: a line for the name, the interface modes in a
// combo box, the description on several lines; the definitions take drops only.
class BusInterfacesDelegate : public MultilineDescriptionDelegate
{
    Q_OBJECT

public:
    explicit BusInterfacesDelegate(QObject* parent = nullptr);
    ~BusInterfacesDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    int descriptionColumn() const override;

private slots:
    // A mode choice is committed at once and its combo box stays open; other editors close.
    void commitAndCloseEditor();
};
