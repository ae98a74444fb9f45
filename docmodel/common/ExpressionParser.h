#pragma once

#include "DocmodelExport.h"

#include <QString>

// Evaluates the expression texts held by document elements. The document model only declares
// it; the program hands an implementation to every validator that judges expressions.
class DOCMODEL_EXPORT ExpressionParser
{
public:
    virtual ~ExpressionParser();

    // The value of the expression as text, "x" when it cannot be computed.
    virtual QString parseExpression(const QString& expression) const = 0;

    virtual bool isValidExpression(const QString& expression) const = 0;

    // True for a literal that needs no evaluation.
    virtual bool isPlainValue(const QString& expression) const = 0;

    // True when the text holds at least one "{" and at least one "}".
    virtual bool isArrayExpression(const QString& expression) const = 0;

    // The number base in which the value should be shown again, 0 when there is no number.
    virtual int baseForExpression(const QString& expression) const = 0;
};
