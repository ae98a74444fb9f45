#pragma once

#include <QList>
#include <QSharedPointer>
#include <QStyledItemDelegate>

class ComProperty;

// The cell editors of the property value table: the name is one of the optional allowed
// properties, the value free text.
class PropertyValueDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit PropertyValueDelegate(QObject* parent = nullptr);
    ~PropertyValueDelegate() override = default;

    void setAllowedProperties(const QList<QSharedPointer<ComProperty>>& properties);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private slots:
    void commitAndCloseEditor();

private:
    QList<QSharedPointer<ComProperty>> allowedProperties_;
};
