#pragma once

#include <QList>
#include <QSharedPointer>
#include <QStyledItemDelegate>

class Choice;

// Opens the enumerations of a choice as a small table inside its cell; every edit there is at
// once an edit of the choice.
class ChoicesDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    ChoicesDelegate(QSharedPointer<QList<QSharedPointer<Choice>>> choices, QObject* parent = nullptr);
    ~ChoicesDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;

signals:
    void contentChanged();

private:
    QSharedPointer<QList<QSharedPointer<Choice>>> choices_;
};
