#pragma once

#include <expressions/editors/ExpressionDelegate.h>

#include <QStringList>

class ExpressionFormatter;
class ExpressionParser;

// The cell editors of the remap condition table: a port chooser of the ports no other row uses,
// and for a vector port the editor of the whole-port or per-bit value.
class RemapConditionDelegate : public ExpressionDelegate
{
    Q_OBJECT

public:
    RemapConditionDelegate(const QStringList& portNames, QCompleter* parameterCompleter,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QObject* parent = nullptr);
    ~RemapConditionDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;

    // The names of every port of the component, set by the page's refresh.
    void setAllPortNames(const QStringList& portNames);

public slots:
    void setNewPortNames(const QStringList& portNames);

signals:
    void contentChanged();

protected:
    int descriptionColumn() const override;
    bool columnAcceptsExpression(int column) const override;

private:
    struct VectorBounds
    {
        bool isVector = false;
        qint64 left = 0;
        qint64 right = 0;
    };

    VectorBounds vectorBoundsOf(const QModelIndex& index) const;

    QStringList availablePortNames_;
    QStringList allPortNames_;
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<ExpressionFormatter> expressionFormatter_;
};
