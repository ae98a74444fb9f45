/*
 * Declares the delegate base for tables with expression cells; a subclass only has to name the
 * columns that hold them.
 */
#pragma once

#include "MultilineDescriptionDelegate.h"

#include <QSharedPointer>

class ExpressionEditor;
class ParameterFinder;
class QCompleter;

// Gives the expression columns of a view expression editors that complete parameter names, and
// passes on the references those editors gain and lose.
class ExpressionDelegate : public MultilineDescriptionDelegate
{
    Q_OBJECT

public:
    ExpressionDelegate(QCompleter* parameterCompleter, QSharedPointer<ParameterFinder> parameterFinder,
        QObject* parent = nullptr);
    ~ExpressionDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

signals:
    // A listener connects once to the delegate instead of to each short-lived editor.
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);

protected:
    // Asked again at creation, filling and writing back, so the answer for a column must not
    // change while its editor is open.
    virtual bool columnAcceptsExpression(int column) const = 0;

    ExpressionEditor* createExpressionEditor(QWidget* parent) const;
    QCompleter* getParameterCompleter() const;
    QSharedPointer<ParameterFinder> getParameterFinder() const;

private:
    // Not owned: it is never deleted here and must outlive its use by the delegate.
    QCompleter* parameterCompleter_;
    QSharedPointer<ParameterFinder> parameterFinder_;
};
