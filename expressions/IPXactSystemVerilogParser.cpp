#include "IPXactSystemVerilogParser.h"

#include "ExpressionEvaluator.h"
#include "ParameterFinder.h"

#include <QHash>
#include <QPair>

namespace
{
// A value that would be read this deep is not read: the reference has no valid value.
constexpr int MAX_REFERENCE_DEPTH = 25;
}

// The references of one evaluation. Each parameter's value is worked out once per depth, so
// repeated references (A = A+A) cost one evaluation per level instead of one per path, and the
// depth bounds the nesting of evaluations.
class IPXactSystemVerilogParser::References
{
public:
    explicit References(const ParameterFinder& finder) : finder_(finder) {}

    ExpressionEvaluator::Result evaluate(const QString& text, int depth)
    {
        Level level(*this, depth);
        return ExpressionEvaluator::evaluate(text, &level);
    }

    // The base of the text with the literals of the values it references.
    int baseOf(const QString& text, int depth)
    {
        int base = 0;
        for (const QString& token : tokensOutsideArrays(text))
        {
            base = qMax(base, literalBaseOf(token));
            if (finder_.hasId(token) && depth + 1 < MAX_REFERENCE_DEPTH)
            {
                base = qMax(base, referencedBase(token, depth + 1));
            }
        }
        return base;
    }

private:
    using Key = QPair<QString, int>;

    // Resolves the words of a text read at one depth.
    class Level : public ExpressionEvaluator::Resolver
    {
    public:
        Level(References& references, int depth) : references_(references), depth_(depth) {}

        Outcome resolve(const QString& word, QString* value) override
        {
            if (!references_.finder_.hasId(word))
            {
                return Outcome::Unknown;
            }
            const ExpressionEvaluator::Result referenced = references_.valueOf(word, depth_ + 1);
            *value = referenced.value;
            return referenced.valid ? Outcome::Resolved : Outcome::Broken;
        }

        bool isBeyondIntegers(const QString& word) override
        {
            return references_.valueOf(word, depth_ + 1).beyondIntegers;
        }

    private:
        References& references_;
        const int depth_;
    };

    ExpressionEvaluator::Result valueOf(const QString& id, int depth)
    {
        const Key key(id, depth);
        const auto known = values_.constFind(key);
        if (known != values_.constEnd())
        {
            return known.value();
        }
        const ExpressionEvaluator::Result result =
            depth < MAX_REFERENCE_DEPTH ? evaluate(finder_.valueForId(id), depth) : ExpressionEvaluator::Result();
        values_.insert(key, result);
        return result;
    }

    int referencedBase(const QString& id, int depth)
    {
        const Key key(id, depth);
        const auto known = bases_.constFind(key);
        if (known != bases_.constEnd())
        {
            return known.value();
        }
        const int base = baseOf(finder_.valueForId(id), depth);
        bases_.insert(key, base);
        return base;
    }

    const ParameterFinder& finder_;
    QHash<Key, ExpressionEvaluator::Result> values_;
    QHash<Key, int> bases_;
};

IPXactSystemVerilogParser::IPXactSystemVerilogParser(QSharedPointer<ParameterFinder> finder) : finder_(finder)
{
}

QString IPXactSystemVerilogParser::parseExpression(const QString& expression) const
{
    if (!finder_)
    {
        return SystemVerilogExpressionParser::parseExpression(expression);
    }
    return References(*finder_).evaluate(expression, 0).value;
}

bool IPXactSystemVerilogParser::isValidExpression(const QString& expression) const
{
    if (!finder_)
    {
        return SystemVerilogExpressionParser::isValidExpression(expression);
    }
    return References(*finder_).evaluate(expression, 0).valid;
}

ExpressionEvaluator::Result IPXactSystemVerilogParser::evaluate(const QString& expression) const
{
    if (!finder_)
    {
        return SystemVerilogExpressionParser::evaluate(expression);
    }
    return References(*finder_).evaluate(expression, 0);
}

int IPXactSystemVerilogParser::baseForExpression(const QString& expression) const
{
    if (!finder_ || SystemVerilogExpressionParser::isValidExpression(expression))
    {
        return SystemVerilogExpressionParser::baseForExpression(expression);
    }
    return References(*finder_).baseOf(expression, 0);
}
