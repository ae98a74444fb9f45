#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

// Edits one tag of a port's tag list with a combo box that offers every tag in use.
class PortTagEditorDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    PortTagEditorDelegate(const QStringList& knownTags, QObject* parent = nullptr);
    ~PortTagEditorDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QStringList knownTags_;
};
