/*
 * Carries an expression cell through its edit: createEditor makes the editor, setEditorData fills
 * it from the model's edit role, and setModelData writes the result back. Each step asks
 * columnAcceptsExpression first and hands other columns to MultilineDescriptionDelegate.
 */
#include "ExpressionDelegate.h"

#include "ExpressionEditor.h"

#include <QAbstractItemView>
#include <QCompleter>

ExpressionDelegate::ExpressionDelegate(QCompleter* parameterCompleter,
    QSharedPointer<ParameterFinder> parameterFinder, QObject* parent) :
    MultilineDescriptionDelegate(parent),
    parameterCompleter_(parameterCompleter),
    parameterFinder_(parameterFinder)
{
}

QWidget* ExpressionDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    if (columnAcceptsExpression(index.column()))
    {
        return createExpressionEditor(parent);
    }
    return MultilineDescriptionDelegate::createEditor(parent, option, index);
}

void ExpressionDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* expressionEditor = qobject_cast<ExpressionEditor*>(editor);
    // Both tests are needed: a subclass may open another kind of editor in an expression column,
    // in which case the cast gives null and the base class takes over.
    if (columnAcceptsExpression(index.column()) && expressionEditor)
    {
        expressionEditor->setExpression(index.data(Qt::EditRole).toString());
        return;
    }
    MultilineDescriptionDelegate::setEditorData(editor, index);
}

void ExpressionDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* expressionEditor = qobject_cast<ExpressionEditor*>(editor);
    if (columnAcceptsExpression(index.column()) && expressionEditor)
    {
        // Must come before isEdited and getExpression, so that both work on the expression with
        // the current word already committed.
        expressionEditor->commitCurrentWord();
        // A cell left with nothing typed is no edit.
        if (expressionEditor->isEdited())
        {
            model->setData(index, expressionEditor->getExpression(), Qt::EditRole);
        }
        // Hidden even when nothing was edited, because the pop-up belongs to the shared completer
        // and not to the closing editor.
        if (parameterCompleter_)
        {
            parameterCompleter_->popup()->hide();
        }
        return;
    }
    MultilineDescriptionDelegate::setModelData(editor, model, index);
}

ExpressionEditor* ExpressionDelegate::createExpressionEditor(QWidget* parent) const
{
    auto* editor = new ExpressionEditor(parameterFinder_, parent);
    // All editors of this delegate share the one completer.
    editor->setCompleter(parameterCompleter_);
    editor->setFrameShadow(QFrame::Plain);

    auto* self = const_cast<ExpressionDelegate*>(this);
    // Connects signal to signal: the delegate re-emits the id it receives. The connection ends by
    // itself when the editor is destroyed.
    connect(editor, &ExpressionEditor::increaseReference, self, &ExpressionDelegate::increaseReferences,
        Qt::UniqueConnection);
    connect(editor, &ExpressionEditor::decreaseReference, self, &ExpressionDelegate::decreaseReferences,
        Qt::UniqueConnection);
    return editor;
}

QCompleter* ExpressionDelegate::getParameterCompleter() const
{
    return parameterCompleter_;
}

QSharedPointer<ParameterFinder> ExpressionDelegate::getParameterFinder() const
{
    return parameterFinder_;
}
