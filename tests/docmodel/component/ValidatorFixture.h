#pragma once

#include "MemoryTestXml.h"
#include "TestExpressionParser.h"

#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/component/AddressBlockValidator.h>
#include <docmodel/component/EnumeratedValueValidator.h>
#include <docmodel/component/FieldValidator.h>
#include <docmodel/component/MemoryMapValidator.h>
#include <docmodel/component/RegisterValidator.h>

// The validator chain of the memory elements on the test expression parser.
struct ValidatorFixture
{
    explicit ValidatorFixture(QSharedPointer<ExpressionParser> expressionParser =
                                  QSharedPointer<ExpressionParser>(new TestExpressionParser()))
        : parser(expressionParser),
          parameterValidator(new ParameterValidator2014(parser, QSharedPointer<QList<QSharedPointer<Choice>>>())),
          enumeratedValueValidator(new EnumeratedValueValidator(parser)),
          fieldValidator(new FieldValidator(parser, enumeratedValueValidator, parameterValidator)),
          registerValidator(new RegisterValidator(parser, fieldValidator, parameterValidator)),
          addressBlockValidator(new AddressBlockValidator(parser, registerValidator, parameterValidator)),
          remapStates(new QList<QSharedPointer<RemapState>>()),
          memoryMapValidator(new MemoryMapValidator(parser, addressBlockValidator, remapStates))
    {
    }

    // The messages the parameter validator itself gives for the parameter.
    QVector<QString> parameterMessages(QSharedPointer<Parameter> parameter, const QString& context) const
    {
        QVector<QString> messages;
        parameterValidator->findErrorsIn(messages, parameter, context);
        return messages;
    }

    QSharedPointer<ExpressionParser> parser;
    QSharedPointer<ParameterValidator2014> parameterValidator;
    QSharedPointer<EnumeratedValueValidator> enumeratedValueValidator;
    QSharedPointer<FieldValidator> fieldValidator;
    QSharedPointer<RegisterValidator> registerValidator;
    QSharedPointer<AddressBlockValidator> addressBlockValidator;
    QSharedPointer<QList<QSharedPointer<RemapState>>> remapStates;
    QSharedPointer<MemoryMapValidator> memoryMapValidator;
};

// Hands every expression back as it stands, so that values beyond what the test parser computes
// exactly reach the conversions unchanged.
class VerbatimExpressionParser : public ExpressionParser
{
public:
    QString parseExpression(const QString& expression) const override
    {
        return expression.isEmpty() ? QStringLiteral("x") : expression;
    }
    bool isValidExpression(const QString& expression) const override { return !expression.isEmpty(); }
    bool isPlainValue(const QString&) const override { return true; }
    bool isArrayExpression(const QString& expression) const override
    {
        return expression.contains('{') && expression.contains('}');
    }
    int baseForExpression(const QString&) const override { return 10; }
};
