#pragma once

#include <expressions/editors/ExpressionDelegate.h>

// The editors of the address blocks table: a name validator on the name, combo boxes for usage,
// access and volatile, expression editors with completion and the description editor.
class MemoryMapDelegate : public ExpressionDelegate
{
    Q_OBJECT

public:
    MemoryMapDelegate(QCompleter* parameterCompleter, QSharedPointer<ParameterFinder> parameterFinder,
        QObject* parent = nullptr);
    ~MemoryMapDelegate() override = default;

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
