#pragma once

#include "ChoiceCreatorDelegate.h"

class ArrayView;
class ExpressionFormatter;
class QComboBox;

// Gives each column of a parameter table its editor: names through a name validator, combo
// boxes for type, choice and resolve, expression editors, the description editor and, for the
// value of an array, an editor of its elements. A double click on a usage count asks for the
// where-used tree instead of opening an editor.
class ParameterDelegate : public ChoiceCreatorDelegate
{
    Q_OBJECT

public:
    ParameterDelegate(QSharedPointer<QList<QSharedPointer<Choice>>> choices, QCompleter* parameterNameCompleter,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QObject* parent = nullptr);
    ~ParameterDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;

    // Both array bounds evaluate to integers giving an editable number of elements.
    bool valueIsArray(const QModelIndex& index) const;

signals:
    void openReferenceTree(const QString& id);
    void contentChanged();

protected:
    int descriptionColumn() const override;
    bool columnAcceptsExpression(int column) const override;
    QString choiceNameOnRow(const QModelIndex& index) const override;
    int valueColumn() const override;

    virtual int nameColumn() const;
    virtual int choiceColumn() const;
    virtual int typeColumn() const;
    virtual int vectorLeftColumn() const;
    virtual int vectorRightColumn() const;
    virtual int minimumColumn() const;
    virtual int maximumColumn() const;
    virtual int resolveColumn() const;
    virtual int arrayLeftColumn() const;
    virtual int arrayRightColumn() const;
    virtual int usageCountColumn() const;
    virtual int idColumn() const;

private:
    struct ArrayBounds
    {
        qint64 left = 0;
        qint64 right = 0;
        bool valid = false;
        qint64 size() const;
    };

    ArrayBounds arrayBounds(const QModelIndex& index) const;
    bool isArrayValueCell(const QModelIndex& index) const;
    static ArrayView* arrayViewOf(QWidget* editor);
    QWidget* createChoiceSelector(QWidget* parent) const;
    QWidget* createTypeSelector(QWidget* parent) const;
    QWidget* createResolveSelector(QWidget* parent) const;
    QWidget* createArrayEditor(QWidget* parent) const;
    void setArrayEditorData(ArrayView* view, const QModelIndex& index) const;

    QSharedPointer<ExpressionFormatter> expressionFormatter_;
};
