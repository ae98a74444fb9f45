#pragma once

#include <common/BasicLineContentMatcher.h>

#include <QStyledItemDelegate>

// Edits the texts of a list in a line edit that offers the suggestions beginning with what was
// typed, ignoring case.
class SuggestingLineDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit SuggestingLineDelegate(QObject* parent = nullptr);
    ~SuggestingLineDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    // Read each time an editor is made.
    virtual QStringList suggestions() const = 0;

private:
    mutable BasicLineContentMatcher matcher_;
};
