#include "ModeExpressionField.h"

#include <componenteditor/memoryMaps/ReferenceCalculator.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/ValueFormatter.h>
#include <expressions/editors/ComponentParameterModel.h>
#include <expressions/editors/ExpressionEditor.h>
#include <expressions/editors/ParameterCompleter.h>

#include <QWidget>

namespace
{
const int EDITOR_HEIGHT = 20;
}

ModeExpressionField::ModeExpressionField(QSharedPointer<ParameterFinder> finder,
    QSharedPointer<ExpressionParser> parser, QWidget* parent) :
    QObject(parent),
    finder_(finder),
    parser_(parser),
    editor_(new ExpressionEditor(finder, parent))
{
    editor_->setFixedHeight(EDITOR_HEIGHT);
    auto* parameterModel = new ComponentParameterModel(finder, this);
    parameterModel->setExpressionParser(parser);
    auto* completer = new ParameterCompleter(this);
    completer->setModel(parameterModel);
    editor_->setCompleter(completer);
}

ExpressionEditor* ModeExpressionField::editor() const
{
    return editor_;
}

void ModeExpressionField::show(const QString& expression)
{
    const QSignalBlocker blocker(editor_);
    editor_->setExpression(expression);
    updateTooltip();
}

QString ModeExpressionField::commit()
{
    editor_->commitCurrentWord();
    return editor_->getExpression();
}

void ModeExpressionField::updateTooltip()
{
    const QString expression = editor_->getExpression();
    QString tooltip = QStringLiteral("n/a");
    if (parser_->isValidExpression(expression))
    {
        tooltip = ValueFormatter().format(parser_->parseExpression(expression), parser_->baseForExpression(expression));
    }
    else if (parser_->isPlainValue(expression))
    {
        tooltip = expression;
    }
    editor_->setToolTip(tooltip);
}

void ModeExpressionField::releaseReferences(const QStringList& expressions)
{
    for (const QString& id : referencesIn(finder_, expressions))
    {
        emit decreaseReferences(id);
    }
}

QStringList ModeExpressionField::referencesIn(QSharedPointer<ParameterFinder> finder, const QStringList& expressions)
{
    QStringList ids;
    const QMap<QString, int> counts = ReferenceCalculator(finder).countParameterReferences(expressions);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    {
        for (int i = 0; i < it.value(); ++i)
        {
            ids.append(it.key());
        }
    }
    return ids;
}

QString ModeExpressionField::labelText(const QString& name)
{
    return name + QStringLiteral(", ") + QChar(0x0192) + QStringLiteral("(x):");
}
