#pragma once

#include <expressions/editors/ExpressionDelegate.h>

// Cell editors of the default build commands: a file type choice, line edits, and an expression
// editor for the replace-default-flags column.
class FileBuildersDelegate : public ExpressionDelegate
{
    Q_OBJECT

public:
    FileBuildersDelegate(QCompleter* parameterCompleter, QSharedPointer<ParameterFinder> parameterFinder,
        QObject* parent = nullptr);
    ~FileBuildersDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool columnAcceptsExpression(int column) const override;
    int descriptionColumn() const override;

private slots:
    void commitAndCloseEditor();
};
