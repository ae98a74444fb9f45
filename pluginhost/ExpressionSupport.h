#pragma once

#include <QSharedPointer>
#include <QtPlugin>

class ExpressionParser;

// An importer that evaluates the values it reads with the given parser.
class Q_DECL_EXPORT ExpressionSupport
{
public:
    virtual ~ExpressionSupport() = default;

    virtual void setExpressionParser(QSharedPointer<ExpressionParser> parser) = 0;
};

Q_DECLARE_INTERFACE(ExpressionSupport, "ExpressionSupport")
