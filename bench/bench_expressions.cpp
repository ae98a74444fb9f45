// Measures the expression evaluators: expressions per second over 10,000 mixed expressions,
// with literals only and with parameter references, the time to reject an invalid
// 200-character text with blanks, against a matcher whose blanks backtrack, and the time to
// evaluate a parameter value of 200 KB against one of 2 KB, which linear evaluation keeps
// near a ratio of 100.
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

// A parameter P whose value is about the given size: a chain of comparisons of literals, or a
// sum naming parameter W again and again; W is 3.
QSharedPointer<ListParameterFinder> longValue(int size, const QString& term, const QString& operation)
{
    QStringList terms;
    int length = 0;
    while (length < size)
    {
        terms.append(term);
        length += term.size() + operation.size();
    }
    QSharedPointer<QList<QSharedPointer<Parameter>>> parameters(new QList<QSharedPointer<Parameter>>());
    const QList<QPair<QString, QString>> definitions = {{"W", "3"}, {"P", terms.join(operation)}};
    for (const auto& definition : definitions)
    {
        QSharedPointer<Parameter> parameter(new Parameter());
        parameter->setValueId(definition.first);
        parameter->setName(definition.first);
        parameter->setValue(definition.second);
        parameters->append(parameter);
    }
    QSharedPointer<ListParameterFinder> finder(new ListParameterFinder());
    finder->setParameterList(parameters);
    return finder;
}

// Milliseconds per validity test and evaluation of P, the best of a few rounds.
double millisecondsToEvaluate(const QSharedPointer<ListParameterFinder>& finder, int rounds)
{
    const IPXactSystemVerilogParser parser(finder);
    double best = -1;
    for (int round = 0; round < rounds; ++round)
    {
        QElapsedTimer timer;
        timer.start();
        if (!parser.isValidExpression("P") || parser.parseExpression("P") == QLatin1String("x"))
        {
            std::printf("    unexpectedly without a value\n");
        }
        const double elapsed = timer.nsecsElapsed() / 1e6;
        best = best < 0 ? elapsed : qMin(best, elapsed);
    }
    return best;
}

void compareLongValues(const QString& description, const QString& term, const QString& operation)
{
    const double small = millisecondsToEvaluate(longValue(2 * 1024, term, operation), 20);
    const double large = millisecondsToEvaluate(longValue(200 * 1024, term, operation), 5);
    std::printf("%s:\n    2 KB value: %.3f ms\n    200 KB value: %.1f ms\n    ratio: %.0f\n",
        qPrintable(description), small, large, large / small);
}

// The text alternates with a copy ending in a blank, so that no round reuses the result of the
// round before.
double microsecondsToReject(const ExpressionParser& parser, const QString& text, int rounds)
{
    const QString texts[] = {text, text + " "};
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < rounds; ++round)
    {
        const QString& rejected = texts[round % 2];
        if (parser.isValidExpression(rejected) || parser.parseExpression(rejected) != QLatin1String("x"))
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

    compareLongValues("a parameter value comparing literals in a chain", "12", " < ");
    compareLongValues("a parameter value summing references", "W", " + ");
    return 0;
}
