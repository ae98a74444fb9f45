/*
 * Declares a validator with two entry points, one for a verdict and one for messages, over a set
 * of public predicates that can also be asked one by one. It holds shared pointers to the
 * expression parser and the view list, and its checks are const and leave both pointers as they
 * are.
 */
#pragma once

#include "Port.h"
#include "View.h"

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/ExpressionParser.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVector>

// Judges the ports of a component and describes their faults. The view list is the component's
// own and is consulted at each check; a null list counts as empty.
class DOCMODEL_EXPORT PortValidator
{
public:
    // The parser is dereferenced without a null check, so a real one has to be supplied.
    PortValidator(QSharedPointer<ExpressionParser> expressionParser,
                  QSharedPointer<QList<QSharedPointer<View>>> views);
    virtual ~PortValidator() = default;

    // Call it when the component's view list is replaced by another object.
    void componentChange(QSharedPointer<QList<QSharedPointer<View>>> newViews);

    // Virtual along with findErrorsIn; an override of one should keep in step with the other, so
    // that a port is rejected exactly when messages are produced.
    virtual bool validate(QSharedPointer<Port> port) const;
    virtual void findErrorsIn(QVector<QString>& errors, QSharedPointer<Port> port, const QString& context) const;

    bool hasValidName(const QString& name) const;
    bool hasValidIsPresent(QSharedPointer<Port> port) const;
    bool hasValidArrays(QSharedPointer<Port> port) const;
    bool arrayValueIsValid(const QString& arrayValue) const;
    bool hasValidWire(QSharedPointer<Port> port) const;
    bool wireHasValidDirection(QSharedPointer<Wire> wire) const;
    bool portBoundIsValid(const QString& portBound) const;
    bool hasValidDefaultValue(QSharedPointer<Port> port) const;
    bool hasValidTransactionalPort(QSharedPointer<Port> port) const;
    bool referencedViewExists(const QString& viewName) const;

private:
    void findErrorsInWire(QVector<QString>& errors, QSharedPointer<Port> port, const QString& context) const;
    void findErrorsInTransactional(QVector<QString>& errors, QSharedPointer<Port> port,
                                   const QString& context) const;
    // Private counterpart of the bound checks in findErrorsInWire.
    bool vectorIsValid(QSharedPointer<Wire> wire) const;
    bool isEmptyOrValidExpression(const QString& expression) const;

    // Shared with whoever supplied it, and kept alive by this pointer.
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<QList<QSharedPointer<View>>> views_;
};
