// Measures the expression evaluators: expressions per second over 10,000 mixed expressions,
// with literals only and with parameter references, and the time to reject an invalid
// 200-character text with blanks, against a matcher whose blanks backtrack.
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ListParameterFinder.h>
#include <expressions/SystemVerilogExpressionParser.h>

#include <docmodel/common/Parameter.h>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>

namespace
{
constexpr int EXPRESSION_COUNT = 10000;

const QStringList LITERAL_FORMS = {
    "%1", "8'h%2 + %1", "(%1 + 3) * 2", "%1.25 * 2.5", "$clog2(%1)", "%1 ** 2 / 3", "'b1010 + %1 - 7",
    "%1 > 4", "{%1, %1 + 1, 'o17}", "\"text %1\"", "-%1 * (2 - 'sd5)", "((%1))"};

const QStringList REFERENCE_FORMS = {
    "P%1", "P%1 + 1", "(P%1 + P%2) * 2", "$clog2(P%1)", "P%1 > 4", "P%1 * 8'h%2 - P%2", "{P%1, 2}", "P%1 / 3.0"};

QStringList literalExpressions()
{
    QStringList expressions;
    for (int index = 0; index < EXPRESSION_COUNT; ++index)
    {
        const QString form = LITERAL_FORMS.at(index % LITERAL_FORMS.size());
        expressions.append(QString(form).replace("%1", QString::number(index % 97 + 1))
                               .replace("%2", QString::number(index % 255, 16)));
    }
    return expressions;
}

// 100 parameters: the first 50 literals, each of the others naming two of those.
QSharedPointer<ListParameterFinder> referencedParameters()
{
    QSharedPointer<QList<QSharedPointer<Parameter>>> parameters(new QList<QSharedPointer<Parameter>>());
    for (int index = 0; index < 100; ++index)
    {
        QSharedPointer<Parameter> parameter(new Parameter());
        parameter->setValueId(QString("P%1").arg(index));
        parameter->setName(QString("NAME%1").arg(index));
        parameter->setValue(index < 50 ? QString::number(index + 1)
                                       : QString("P%1 + P%2 * 2").arg(index - 50).arg(index * 7 % 50));
        parameters->append(parameter);
    }
    QSharedPointer<ListParameterFinder> finder(new ListParameterFinder());
    finder->setParameterList(parameters);
    return finder;
}

QStringList referenceExpressions()
{
    QStringList expressions;
    for (int index = 0; index < EXPRESSION_COUNT; ++index)
    {
        const QString form = REFERENCE_FORMS.at(index % REFERENCE_FORMS.size());
        expressions.append(QString(form).replace("%1", QString::number(index % 100))
                               .replace("%2", QString::number(index % 50)));
    }
    return expressions;
}

double expressionsPerSecond(const ExpressionParser& parser, const QStringList& expressions)
{
    int valid = 0;
    QElapsedTimer timer;
    timer.start();
    for (const QString& expression : expressions)
    {
        valid += parser.isValidExpression(expression) ? 1 : 0;
        parser.parseExpression(expression);
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("    %d of %d valid\n", valid, int(expressions.size()));
    return expressions.size() / seconds;
}

// 200 characters: a chain of sums with blanks around every operator, ending in a name.
QString invalidTextWithBlanks()
{
    QString text = "1";
    while (text.size() < 190)
    {
        text += " + ( 2 * 3 )";
    }
    return (text + " + width").left(200);
}

// The arithmetic part of the grammar with backtracking blanks, as a naive matcher writes it.
QRegularExpression backtrackingMatcher()
{
    const QString number = "[+-]?(?:[1-9]?[0-9]*'[sS]?[hH][0-9a-fA-F_]{1,15}|(?:[1-9]?[0-9]*'[sS]?[dD]?)?[0-9_]{1,18})";
    const QString operand = "((?:[(]\\s*)*)\\s*([+-]?[0-9_]+[.][0-9_]+|(?i:true|false)|" + number +
        ")\\s*((?:[)]\\s*)*)";
    const QString operation = "([*]{2}|[*]|[/]|[+]|[-]|[<>]=?|[!=]=)\\s*(" + operand + ")";
    return QRegularExpression("^\\s*(" + operand + "(\\s*" + operation + ")*)\\s*$");
}

double microsecondsToReject(const ExpressionParser& parser, const QString& text, int rounds)
{
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < rounds; ++round)
    {
        if (parser.isValidExpression(text) || parser.parseExpression(text) != QLatin1String("x"))
        {
            std::printf("    unexpectedly accepted\n");
        }
    }
    return timer.nsecsElapsed() / 1e3 / rounds;
}
}

int main()
{
    const SystemVerilogExpressionParser plain;
    std::printf("plain parser, %d mixed expressions:\n", EXPRESSION_COUNT);
    std::printf("    %.0f expressions per second\n", expressionsPerSecond(plain, literalExpressions()));

    const IPXactSystemVerilogParser resolving(referencedParameters());
    std::printf("id-resolving parser over 100 listed parameters, %d mixed expressions:\n", EXPRESSION_COUNT);
    std::printf("    %.0f expressions per second\n", expressionsPerSecond(resolving, referenceExpressions()));

    const QString invalid = invalidTextWithBlanks();
    std::printf("rejecting an invalid %d-character text with blanks:\n", int(invalid.size()));
    std::printf("    plain parser: %.1f us\n", microsecondsToReject(plain, invalid, 1000));
    std::printf("    id-resolving parser: %.1f us\n", microsecondsToReject(resolving, invalid, 1000));

    const QRegularExpression naive = backtrackingMatcher();
    QElapsedTimer timer;
    timer.start();
    const QRegularExpressionMatch match = naive.match(invalid);
    std::printf("    backtracking matcher for comparison: %.1f us (%s)\n", timer.nsecsElapsed() / 1e3,
        match.hasMatch() ? "match" : "no match");
    return 0;
}
