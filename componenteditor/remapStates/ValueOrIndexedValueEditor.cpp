/*
 * Edits a port value either as one expression for the whole port or as one expression per bit. The
 * constructor builds the fixed parts, and setRemapValue must follow to create the array model for
 * the port's bounds and load the stored text. From then on each side, once filled, disables the
 * other and enables it again when emptied. getRemapValue reads the result back, as an array text
 * if some bit has a value. Changes and parameter references from both sides leave through the same
 * signals.
 */
#include "ValueOrIndexedValueEditor.h"

#include <docmodel/common/Choice.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/ValueFormatter.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/editors/ArrayDelegate.h>
#include <expressions/editors/ArrayView.h>
#include <expressions/editors/ComponentParameterModel.h>
#include <expressions/editors/ExpressionEditor.h>
#include <expressions/editors/ParameterArrayModel.h>
#include <expressions/editors/ParameterCompleter.h>

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

ValueOrIndexedValueEditor::ValueOrIndexedValueEditor(QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QWidget* parent) :
    QTableView(parent),
    parameterFinder_(parameterFinder),
    expressionParser_(expressionParser),
    expressionFormatter_(expressionFormatter),
    wholePortLabel_(new QLabel(tr("Set the value for the whole port"), this)),
    singleValueEditor_(new ExpressionEditor(parameterFinder, this)),
    bitsLabel_(new QLabel(tr("Or set the values for one or more bits of the port"), this)),
    arrayView_(new ArrayView(this))
{
    singleValueEditor_->setFixedHeight(20);
    auto* parameterModel = new ComponentParameterModel(parameterFinder, this);
    parameterModel->setExpressionParser(expressionParser);
    auto* completer = new ParameterCompleter(this);
    completer->setModel(parameterModel);
    singleValueEditor_->setCompleter(completer);
    // The completer's activated signal is overloaded for text and index, so the index variant has
    // to be named.
    connect(completer, QOverload<const QModelIndex&>::of(&QCompleter::activated), singleValueEditor_,
        &ExpressionEditor::complete, Qt::UniqueConnection);
    connect(singleValueEditor_, &ExpressionEditor::increaseReference, this,
        &ValueOrIndexedValueEditor::increaseReferences, Qt::UniqueConnection);
    connect(singleValueEditor_, &ExpressionEditor::decreaseReference, this,
        &ValueOrIndexedValueEditor::decreaseReferences, Qt::UniqueConnection);
    connect(singleValueEditor_, &ExpressionEditor::editingFinished, this,
        &ValueOrIndexedValueEditor::contentChanged, Qt::UniqueConnection);
    connect(singleValueEditor_, &ExpressionEditor::editingFinished, this,
        &ValueOrIndexedValueEditor::onSingleValueEdited, Qt::UniqueConnection);

    auto* scrollArea = new QScrollArea(this);
    scrollArea->setWidgetResizable(true);
    scrollArea->setWidget(arrayView_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(wholePortLabel_);
    layout->addWidget(singleValueEditor_);
    layout->addWidget(bitsLabel_);
    layout->addWidget(scrollArea);

    // Focus given to the container goes to the whole-port field, so typing can start there at
    // once.
    setFocusProxy(singleValueEditor_);
    wholePortLabel_->installEventFilter(this);
    bitsLabel_->installEventFilter(this);
    singleValueEditor_->installEventFilter(this);
    arrayView_->installEventFilter(this);
}

// Creates a model, completer and delegate sized for this port. They are children of the array
// view, which therefore owns them and deletes them with itself.
void ValueOrIndexedValueEditor::setRemapValue(const QString& value, qint64 leftBound, qint64 rightBound)
{
    // Both bounds belong to the port and may come in either order: 7 and 4 give |7 - 4| + 1 = 4
    // bits, as do 4 and 7. The smaller bound, 4, is passed to the model as its first index.
    const int size = static_cast<int>(qAbs(leftBound - rightBound) + 1);
    auto choice = QSharedPointer<Choice>::create();
    arrayModel_ = new ParameterArrayModel(size, expressionParser_, parameterFinder_, expressionFormatter_, choice,
        QColor(Qt::white), static_cast<int>(qMin(leftBound, rightBound)), arrayView_);

    auto* parameterModel = new ComponentParameterModel(parameterFinder_, arrayView_);
    parameterModel->setExpressionParser(expressionParser_);
    auto* completer = new ParameterCompleter(arrayView_);
    completer->setModel(parameterModel);
    auto* arrayDelegate = new ArrayDelegate(completer, parameterFinder_, choice, arrayView_);
    arrayView_->setItemDelegate(arrayDelegate);
    arrayView_->setModel(arrayModel_);
    arrayView_->resizeColumnsToContents();

    // Lets the whole-port field react as soon as a bit is filled or cleared.
    connect(arrayModel_, &QAbstractItemModel::dataChanged, this, &ValueOrIndexedValueEditor::onDataChangeInArrayView,
        Qt::UniqueConnection);
    connect(arrayModel_, &ParameterArrayModel::contentChanged, this, &ValueOrIndexedValueEditor::contentChanged,
        Qt::UniqueConnection);
    connect(arrayDelegate, &ArrayDelegate::increaseReferences, this, &ValueOrIndexedValueEditor::increaseReferences,
        Qt::UniqueConnection);
    connect(arrayDelegate, &ArrayDelegate::decreaseReferences, this, &ValueOrIndexedValueEditor::decreaseReferences,
        Qt::UniqueConnection);

    // Braces mark an array text. An empty value matches neither branch and leaves both sides as
    // they are, so the user can choose one.
    if (value.contains(QLatin1Char('{')) && value.contains(QLatin1Char('}')))
    {
        arrayModel_->setArrayData(value);
        singleValueEditor_->setEnabled(false);
    }
    else if (!value.isEmpty())
    {
        // Signals are blocked while the stored text is loaded, so that loading is not reported as
        // an edit or as new parameter references.
        singleValueEditor_->blockSignals(true);
        singleValueEditor_->setExpression(value);
        singleValueEditor_->blockSignals(false);
        singleValueEditor_->setToolTip(formattedValue(value));
        arrayView_->setEnabled(false);
    }
}

QString ValueOrIndexedValueEditor::getRemapValue() const
{
    // The bits take precedence. Before setRemapValue there is no array model, and the whole-port
    // expression is returned.
    if (anyBitHasValue())
    {
        return arrayModel_->getArrayData();
    }
    return singleValueEditor_->getExpression();
}

bool ValueOrIndexedValueEditor::eventFilter(QObject* watched, QEvent* event)
{
    // A press inside the editor must not reach the table underneath, which would close it.
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == wholePortLabel_ || watched == bitsLabel_ || watched == singleValueEditor_ ||
            watched == arrayView_))
    {
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void ValueOrIndexedValueEditor::onSingleValueEdited()
{
    // The word still being typed has to be committed first, otherwise the expression read next
    // could lack it.
    singleValueEditor_->commitCurrentWord();
    const QString value = singleValueEditor_->getExpression();
    singleValueEditor_->setToolTip(formattedValue(value));
    // Emptying the whole-port field opens the bits for editing again.
    arrayView_->setEnabled(value.isEmpty());
}

void ValueOrIndexedValueEditor::onDataChangeInArrayView()
{
    // Clearing the last filled bit makes the whole-port field available again.
    singleValueEditor_->setEnabled(!anyBitHasValue());
}

// Gives the tooltip text: a plain value unchanged, a valid expression as its result in the base
// the parser finds for it, and anything else as "n/a".
QString ValueOrIndexedValueEditor::formattedValue(const QString& value) const
{
    if (expressionParser_->isPlainValue(value))
    {
        return value;
    }
    if (expressionParser_->isValidExpression(value))
    {
        return ValueFormatter().format(expressionParser_->parseExpression(value),
            expressionParser_->baseForExpression(value));
    }
    return QStringLiteral("n/a");
}

// Looks for one non-empty element. "{1,,0}" splits into "1", "" and "0" and counts as filled,
// while "{,,}" leaves three empty strings and does not. A comma inside an element's expression
// would split it further, which does not matter because only emptiness is tested.
bool ValueOrIndexedValueEditor::anyBitHasValue() const
{
    if (!arrayModel_)
    {
        return false;
    }
    QString text = arrayModel_->getArrayData();
    text.remove(QLatin1Char('{'));
    text.remove(QLatin1Char('}'));
    const QStringList values = text.split(QLatin1Char(','));
    return std::any_of(values.begin(), values.end(), [](const QString& element) { return !element.isEmpty(); });
}
