#pragma once

#include <QSharedPointer>
#include <QTableView>

class ArrayView;
class ExpressionEditor;
class ExpressionFormatter;
class ExpressionParser;
class ParameterArrayModel;
class ParameterFinder;
class QLabel;

// The value of a vector port in a remap condition: either one expression for the whole port or
// one per bit. Filling one side disables the other. Used as a plain container over the table
// cell it edits.
class ValueOrIndexedValueEditor : public QTableView
{
    Q_OBJECT
    // What the table cell's editor holds: the cell's view tells by it whether the user changed it.
    Q_PROPERTY(QString remapValue READ getRemapValue USER true)

public:
    ValueOrIndexedValueEditor(QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QWidget* parent = nullptr);
    ~ValueOrIndexedValueEditor() override = default;

    // The value is a whole-port value or an array text, lowest bit first.
    void setRemapValue(const QString& value, qint64 leftBound, qint64 rightBound);
    // The array text when any bit has a value, else the whole-port value.
    QString getRemapValue() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);
    void contentChanged();

private slots:
    void onSingleValueEdited();
    void onDataChangeInArrayView();

private:
    QString formattedValue(const QString& value) const;
    bool anyBitHasValue() const;

    QSharedPointer<ParameterFinder> parameterFinder_;
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<ExpressionFormatter> expressionFormatter_;
    QLabel* wholePortLabel_;
    ExpressionEditor* singleValueEditor_;
    QLabel* bitsLabel_;
    ArrayView* arrayView_;
    ParameterArrayModel* arrayModel_ = nullptr;
};
