#pragma once

#include <expressions/editors/ChoiceCreatorDelegate.h>

#include <QList>

class ArrayView;
class ExpressionFormatter;

// Edits a configurable value as an expression with parameter completion, or an array value
// element by element; paints the grid under the groups and the choice icon on the right.
class ConfigurableElementDelegate : public ChoiceCreatorDelegate
{
    Q_OBJECT

public:
    ConfigurableElementDelegate(QCompleter* parameterCompleter, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> designFormatter, QObject* parent = nullptr);
    ~ConfigurableElementDelegate() override = default;

    void setChoices(QSharedPointer<QList<QSharedPointer<Choice>>> choices);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;

    // Both bounds are integers and the array is small enough to edit element by element.
    bool isArrayElement(const QModelIndex& index) const;

protected:
    int descriptionColumn() const override;
    bool columnAcceptsExpression(int column) const override;
    QString choiceNameOnRow(const QModelIndex& index) const override;
    int valueColumn() const override;

private:
    struct Bounds
    {
        qint64 left = 0;
        qint64 right = 0;
        bool valid = false;
    };

    Bounds arrayBounds(const QModelIndex& index) const;
    static ArrayView* arrayViewOf(QWidget* editor);

    QSharedPointer<ExpressionFormatter> designFormatter_;
};
