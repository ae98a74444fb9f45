#pragma once

#include <expressions/editors/ExpressionDelegate.h>

// The editors of the registers table: combo boxes for volatile and access, expression editors
// with completion and the description editor.
class AddressBlockDelegate : public ExpressionDelegate
{
    Q_OBJECT

public:
    AddressBlockDelegate(QCompleter* parameterCompleter, QSharedPointer<ParameterFinder> parameterFinder,
        QObject* parent = nullptr);
    ~AddressBlockDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool columnAcceptsExpression(int column) const override;
    int descriptionColumn() const override;
};
