#pragma once

#include <expressions/editors/ExpressionDelegate.h>

// The editors of the fields table: combo boxes for the enumerated properties and the two
// booleans, expression editors with completion and the description editor.
class RegisterDelegate : public ExpressionDelegate
{
    Q_OBJECT

public:
    RegisterDelegate(QCompleter* parameterCompleter, QSharedPointer<ParameterFinder> parameterFinder,
        QObject* parent = nullptr);
    ~RegisterDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool columnAcceptsExpression(int column) const override;
    int descriptionColumn() const override;

private:
    // The index of the combo box item that shows the cell's text.
    static int comboIndex(int column, const QString& text);
    static QString comboText(int column, int index);
};
