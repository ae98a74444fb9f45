/*
 * Turns an expression text into a validity flag and a value text. evaluate() tries the cheap forms
 * first and hands the rest to OperatorParse, which reads the lexer's tokens from left to right,
 * alternating between operand and operator. Operands go on a value stack; operators, groups and
 * calls wait on a frame stack until what follows lets them be applied. A step that fails returns
 * false up to run(), which lets recover() replace the argument of an enclosing $clog2 before it
 * gives up.
 */
#include "ExpressionEvaluator.h"

#include "ExpressionLexer.h"
#include "ExpressionValues.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVector>

namespace
{
using Kind = ExpressionLexer::Kind;
using Token = ExpressionLexer::Token;
using Operation = ExpressionValues::Operation;

// Must exceed the precedence of the binary operators: "-2 ** 2" applies the minus as soon as "**"
// is read and gives (-2) ** 2 = 4.
constexpr int UNARY_PRECEDENCE = 14;
constexpr int CONDITION_PRECEDENCE = 2;

// One operator-precedence pass over the tokens of a text, with an operator and a value stack.
class OperatorParse
{
public:
    // Keeps a reference to the text, which must outlive the parse; the resolver may be null.
    OperatorParse(const QString& text, ExpressionEvaluator::Resolver* resolver) :
        text_(text), tokens_(ExpressionLexer::tokens(text)), resolver_(resolver)
    {
        matchParentheses();
    }

    // Good for one call per object, as the stacks and flags are not reset.
    ExpressionEvaluator::Result run()
    {
        ExpressionEvaluator::Result failed;
        failed.beyondIntegers = beyond_;
        for (position_ = 0; position_ < tokens_.size(); ++position_)
        {
            // The flag decides how a token is read: "-" is unary where an operand is due and
            // binary after one. After a recovery position_ stands on the call's ")", and the loop
            // steps past it.
            const bool ok = expectOperand_ ? takeOperand(tokens_.at(position_)) : takeOperator(tokens_.at(position_));
            if (!ok && !recover())
            {
                failed.beyondIntegers = beyond_;
                return failed;
            }
        }
        // An operand still due means an empty text or a trailing operator, as in "1 +". A frame
        // that is left is an unclosed parenthesis or call, or a "?" without its ":".
        if (expectOperand_ || !reduceWhile([](const Frame&) { return true; }) || !frames_.isEmpty() ||
            values_.size() != 1)
        {
            failed.beyondIntegers = beyond_;
            return failed;
        }
        const QString value = ExpressionValues::finalValue(values_.first());
        // An overflow noted on the way is reported only if the final value is missing.
        return {true, value, beyond_ && value == ExpressionValues::noValue()};
    }

private:
    enum class FrameType
    {
        Unary,
        Binary,
        Condition,   // "?" read, ":" not yet
        Alternative, // "?" and ":" read
        Group,
        Call
    };

    struct Frame
    {
        FrameType type;
        Operation operation;
        int precedence;
        int token;
        // Size of the value stack when the frame was pushed. For a call, closeCall() counts the
        // arguments from it and recover() cuts back to it.
        int values;
        // Commas read so far, one less than the arguments of a call.
        int arguments;
    };

    // Pairs the parentheses before the parse, because recover() jumps to a ")" that has not been
    // read yet. In "$clog2((1)" the one ")" belongs to the inner "(", and the call keeps -1.
    void matchParentheses()
    {
        closes_.fill(-1, tokens_.size());
        QVector<int> open;
        for (int index = 0; index < tokens_.size(); ++index)
        {
            const Kind kind = tokens_.at(index).kind;
            if (kind == Kind::Open || kind == Kind::Call)
            {
                open.append(index);
            }
            else if (kind == Kind::Close && !open.isEmpty())
            {
                closes_[open.takeLast()] = index;
            }
        }
    }

    QString textOf(const Token& token) const { return text_.mid(token.start, token.length); }

    // The name of the function a call frame calls, such as "$clog2".
    QString functionName(const Frame& frame) const
    {
        return ExpressionLexer::textOf(text_, tokens_.at(frame.token)).chopped(1);
    }

    bool push(const QString& value)
    {
        values_.append(value);
        expectOperand_ = false;
        return true;
    }

    void pushFrame(FrameType type, Operation operation, int precedence)
    {
        frames_.append({type, operation, precedence, position_, values_.size(), 0});
    }

    bool takeOperand(const Token& token)
    {
        switch (token.kind)
        {
        case Kind::Literal:
        case Kind::String:
            return push(textOf(token));
        case Kind::Word:
            return takeWord(textOf(token));
        case Kind::Operator:
        {
            const Operation operation = ExpressionValues::unaryOperation(textOf(token));
            if (operation == Operation::None)
            {
                return false;
            }
            // expectOperand_ stays true, so "- -3" stacks two frames and applies the inner one
            // first.
            pushFrame(FrameType::Unary, operation, UNARY_PRECEDENCE);
            return true;
        }
        case Kind::Open:
            pushFrame(FrameType::Group, Operation::None, 0);
            return true;
        case Kind::Call:
            pushFrame(FrameType::Call, Operation::None, 0);
            return true;
        default:
            return false;
        }
    }

    // A number too large for 64 bits also arrives here, since the lexer makes it a word. The
    // number test applies when the resolver does not know the word.
    bool takeWord(const QString& word)
    {
        QString value;
        const auto outcome = resolver_ ? resolver_->resolve(word, &value)
                                       : ExpressionEvaluator::Resolver::Outcome::Unknown;
        if (outcome == ExpressionEvaluator::Resolver::Outcome::Broken)
        {
            // Keeps recover() from helping: "$clog2(a)" is invalid if a is broken, but has the
            // value "x" if a is unknown.
            broken_ = true;
        }
        const bool noValue = outcome == ExpressionEvaluator::Resolver::Outcome::Broken ||
            (outcome == ExpressionEvaluator::Resolver::Outcome::Resolved && value == ExpressionValues::noValue());
        const bool unknown = outcome == ExpressionEvaluator::Resolver::Outcome::Unknown;
        if ((noValue && resolver_->isBeyondIntegers(word)) || (unknown && ExpressionLexer::isNumberBeyondIntegers(word)))
        {
            beyond_ = true;
        }
        return outcome == ExpressionEvaluator::Resolver::Outcome::Resolved && push(value);
    }

    bool takeOperator(const Token& token)
    {
        switch (token.kind)
        {
        case Kind::Operator:
            return takeBinary(textOf(token));
        case Kind::Question:
            // The strict test leaves an earlier "?:" of equal precedence on the stack, so
            // conditions nest to the right: in "0 ? 1 : 1 ? 2 : 3" the second is the last branch
            // of the first, and the result is 2.
            if (!reduceWhile([](const Frame& frame) { return frame.precedence > CONDITION_PRECEDENCE; }))
            {
                return false;
            }
            pushFrame(FrameType::Condition, Operation::None, CONDITION_PRECEDENCE);
            expectOperand_ = true;
            return true;
        case Kind::Colon:
            return takeColon();
        case Kind::Comma:
            return takeComma();
        case Kind::Close:
            return takeClose();
        default:
            return false;
        }
    }

    bool takeBinary(const QString& text)
    {
        const Operation operation = ExpressionValues::binaryOperation(text);
        const int precedence = ExpressionValues::precedenceOf(operation);
        // Frames of equal precedence are applied first, which groups operators to the left: "7 - 2
        // - 1" gives 5 - 1 = 4. A negative precedence is refused before any frame is reduced.
        if (precedence < 0 || !reduceWhile([precedence](const Frame& frame) { return frame.precedence >= precedence; }))
        {
            return false;
        }
        pushFrame(FrameType::Binary, operation, precedence);
        expectOperand_ = true;
        return true;
    }

    bool takeColon()
    {
        // In "a ? b ? c : d : e" the second ":" applies the finished inner condition and then
        // finds the outer "?" on top.
        if (!reduceWhile([](const Frame& frame) { return frame.type != FrameType::Condition; }) ||
            frames_.isEmpty() || frames_.last().type != FrameType::Condition)
        {
            return false;
        }
        frames_.last().type = FrameType::Alternative;
        expectOperand_ = true;
        return true;
    }

    bool takeComma()
    {
        // Reducing stops at the enclosing frame, which has to be a call: "(1, 2)" finds a group
        // and fails.
        if (!reduceWhile([](const Frame&) { return true; }) || frames_.isEmpty() ||
            frames_.last().type != FrameType::Call)
        {
            return false;
        }
        ++frames_.last().arguments;
        expectOperand_ = true;
        return true;
    }

    bool takeClose()
    {
        // No frame means a ")" without an opening. A "?" still lacking its ":" can also be on top,
        // as in "(1 ? 2)", and is refused below.
        if (!reduceWhile([](const Frame&) { return true; }) || frames_.isEmpty())
        {
            return false;
        }
        const Frame frame = frames_.takeLast();
        if (frame.type == FrameType::Group)
        {
            return closeGroup();
        }
        return frame.type == FrameType::Call && closeCall(frame);
    }

    bool closeGroup()
    {
        // There is a value to take: "()" has failed earlier, because its ")" came where an operand
        // was due.
        QString& value = values_.last();
        if (ExpressionValues::kindOf(value) == ExpressionValues::Kind::Array)
        {
            return false;
        }
        value = ExpressionValues::finalValue(value);
        return true;
    }

    bool closeCall(const Frame& frame)
    {
        const QString name = functionName(frame);
        const int count = frame.arguments + 1;
        if (count != ExpressionValues::argumentCount(name) || values_.size() - frame.values != count)
        {
            return false;
        }
        QStringList arguments;
        for (int index = values_.size() - count; index < values_.size(); ++index)
        {
            if (ExpressionValues::kindOf(values_.at(index)) == ExpressionValues::Kind::Array)
            {
                return false;
            }
            arguments.append(ExpressionValues::finalValue(values_.at(index)));
        }
        values_.resize(values_.size() - count);
        const QString result = ExpressionValues::applyFunction(name, arguments);
        // A $pow without a result is checked for overflow like "**". Its operands are gone from
        // the value stack by now, so the argument list supplies them.
        if (ExpressionValues::kindOf(result) == ExpressionValues::Kind::None && name == QLatin1String("$pow"))
        {
            beyond_ = beyond_ || ExpressionValues::isBeyondValues(Operation::Power, arguments.first(), arguments.last());
        }
        return push(result);
    }

    // Applies the operators on top of the frame stack while they pass the test; stops at a
    // group, a call or a "?" still waiting for its ":".
    template <typename Test>
    bool reduceWhile(Test test)
    {
        while (!frames_.isEmpty())
        {
            const Frame& frame = frames_.last();
            const bool isOperation = frame.type == FrameType::Unary || frame.type == FrameType::Binary ||
                frame.type == FrameType::Alternative;
            if (!isOperation || !test(frame))
            {
                return true;
            }
            // On failure the frame is gone but its values remain. That does no harm, because the
            // parse either ends or recover() cuts both stacks back to an enclosing call.
            if (!apply(frames_.takeLast()))
            {
                return false;
            }
        }
        return true;
    }

    bool apply(const Frame& frame)
    {
        const int count = frame.type == FrameType::Unary ? 1 : (frame.type == FrameType::Binary ? 2 : 3);
        for (int index = values_.size() - count; index < values_.size(); ++index)
        {
            if (ExpressionValues::kindOf(values_.at(index)) == ExpressionValues::Kind::Array)
            {
                return false;
            }
        }
        const int first = values_.size() - count;
        QString result;
        if (frame.type == FrameType::Unary)
        {
            result = ExpressionValues::applyUnary(frame.operation, values_.at(first));
        }
        else if (frame.type == FrameType::Binary)
        {
            result = ExpressionValues::applyBinary(frame.operation, values_.at(first), values_.at(first + 1));
        }
        else
        {
            result = ExpressionValues::choose(values_.at(first), values_.at(first + 1), values_.at(first + 2));
        }
        // The check reads the operands from the stack, so it must come before the resize. A "?:"
        // is not asked about; an overflow in its parts was noted when they were read or applied.
        if (ExpressionValues::kindOf(result) == ExpressionValues::Kind::None && frame.type != FrameType::Alternative)
        {
            noteWhyNoValue(frame, first);
        }
        values_.resize(first);
        values_.append(result);
        return true;
    }

    // For an operation without a result, whether its result lay beyond the values; most results
    // have one, so this is asked apart from them.
    void noteWhyNoValue(const Frame& frame, int first)
    {
        const bool beyond = frame.type == FrameType::Unary
            ? ExpressionValues::isBeyondValues(frame.operation, values_.at(first))
            : ExpressionValues::isBeyondValues(frame.operation, values_.at(first), values_.at(first + 1));
        beyond_ = beyond_ || beyond;
    }

    // A $clog2 call takes any argument text that is not empty: one without a value makes the
    // call "x". Faults of a reference itself (a cycle, a value that is invalid) are not excused.
    bool recover()
    {
        if (broken_)
        {
            return false;
        }
        // Goes from the innermost call outwards and restores both stacks to their state before the
        // $clog2 found. With a unknown, "1 + $clog2(a b)" goes back to the 1 and the "+", takes
        // "x" for the call and continues behind the ")".
        for (int index = frames_.size() - 1; index >= 0; --index)
        {
            const Frame& frame = frames_.at(index);
            if (frame.type != FrameType::Call || functionName(frame) != QLatin1String("$clog2"))
            {
                continue;
            }
            const int close = closes_.at(frame.token);
            const Token& call = tokens_.at(frame.token);
            // An unclosed call leaves no place to continue from, and the calls around it are then
            // unclosed too.
            if (close < 0 || tokens_.at(close).start == call.start + call.length)
            {
                return false;
            }
            values_.resize(frame.values);
            frames_.resize(index);
            position_ = close;
            return push(ExpressionValues::noValue());
        }
        return false;
    }

    const QString& text_;
    const QVector<Token> tokens_;
    ExpressionEvaluator::Resolver* resolver_;
    QVector<int> closes_;
    QVector<Frame> frames_;
    QVector<QString> values_;
    int position_ = 0;
    bool expectOperand_ = true;
    bool broken_ = false;
    bool beyond_ = false;
};

// The elements of an array text between its braces, split at the commas outside parentheses
// and strings.
QStringList arrayElements(const QString& inner)
{
    QStringList elements;
    int depth = 0;
    bool inString = false;
    int start = 0;
    for (int index = 0; index < inner.size(); ++index)
    {
        const QChar character = inner.at(index);
        // Commas and parentheses between quotes are plain text, so {"a,b",2} has two elements.
        if (character == QLatin1Char('"'))
        {
            inString = !inString;
        }
        else if (!inString && character == QLatin1Char('('))
        {
            ++depth;
        }
        else if (!inString && character == QLatin1Char(')'))
        {
            --depth;
        }
        else if (!inString && depth == 0 && character == QLatin1Char(','))
        {
            elements.append(inner.mid(start, index - start));
            start = index + 1;
        }
    }
    // An empty text gives one empty element, which makes "{}" invalid in evaluateArray().
    elements.append(inner.mid(start));
    return elements;
}
}

bool ExpressionEvaluator::Resolver::isBeyondIntegers(const QString&)
{
    return false;
}

ExpressionEvaluator::Result ExpressionEvaluator::evaluate(const QString& text, Resolver* resolver)
{
    if (isPlainDecimal(text))
    {
        return {true, QString::number(text.toLongLong())};
    }
    // Must come before the brace test, as a string may contain braces.
    if (isStringLiteral(text))
    {
        return {true, text.trimmed()};
    }
    if (text.contains(QLatin1Char('{')) && text.contains(QLatin1Char('}')))
    {
        return evaluateArray(text);
    }
    return evaluateOperators(text, resolver);
}

bool ExpressionEvaluator::isPlainDecimal(const QString& text)
{
    // The largest signed 64-bit value has 19 digits, so the conversion in evaluate() cannot
    // overflow with 18.
    if (text.isEmpty() || text.size() > 18)
    {
        return false;
    }
    for (const QChar character : text)
    {
        if (character < QLatin1Char('0') || character > QLatin1Char('9'))
        {
            return false;
        }
    }
    return true;
}

bool ExpressionEvaluator::isStringLiteral(const QString& text)
{
    // Inner quotes do not end the match, so "a" == "b" is taken as one string and not compared.
    static const QRegularExpression pattern(QStringLiteral("^\\s*+\".*\"\\s*+$"));
    return pattern.match(text).hasMatch();
}

// The quote before the brace is optional and is dropped from the result: "'{1, 2+3}" becomes
// "{1,5}".
ExpressionEvaluator::Result ExpressionEvaluator::evaluateArray(const QString& text)
{
    QString trimmed = text.trimmed();
    if (trimmed.startsWith(QLatin1Char('\'')))
    {
        trimmed.remove(0, 1);
    }
    if (!trimmed.startsWith(QLatin1Char('{')) || !trimmed.endsWith(QLatin1Char('}')))
    {
        return {false, ExpressionValues::noValue()};
    }

    QStringList values;
    for (const QString& element : arrayElements(trimmed.mid(1, trimmed.size() - 2)))
    {
        // An element with a brace is refused, so arrays do not nest and evaluate() does not lead
        // back here. The null resolver makes words in elements invalid.
        const Result result = element.contains(QLatin1Char('{')) || element.contains(QLatin1Char('}'))
            ? Result()
            : evaluate(element, nullptr);
        if (!result.valid)
        {
            return {false, ExpressionValues::noValue()};
        }
        values.append(result.value);
    }
    return {true, "{" + values.join(QLatin1Char(',')) + "}"};
}

ExpressionEvaluator::Result ExpressionEvaluator::evaluateOperators(const QString& text, Resolver* resolver)
{
    Result result = OperatorParse(text, resolver).run();
    if (!result.valid)
    {
        // A failed run leaves the value empty, while an invalid text is to have the value "x".
        result.value = ExpressionValues::noValue();
    }
    return result;
}
