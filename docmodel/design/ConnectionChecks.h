#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QList>
#include <QSharedPointer>
#include <QString>

class Component;
class ComponentInstance;
class ExpressionParser;
class LibraryInterface;

// The rules that the validators of a design's items share.
namespace ConnectionChecks
{
// Not empty and not only white space.
DOCMODEL_EXPORT bool isValidName(const QString& name);

// The expression evaluated as a base-10, 32-bit integer; false when the result does not convert.
DOCMODEL_EXPORT bool evaluatesToInteger(const ExpressionParser& parser, const QString& expression, int* value);

// Empty, or evaluates to 0 or 1.
DOCMODEL_EXPORT bool isValidIsPresent(const ExpressionParser& parser, const QString& isPresent);

// The first instance of exactly that name; null for an empty name.
DOCMODEL_EXPORT QSharedPointer<ComponentInstance> findInstance(
    const QList<QSharedPointer<ComponentInstance>>& instances, const QString& instanceName);

// The library's component of the instance; null when missing or of another kind.
DOCMODEL_EXPORT QSharedPointer<const Component> findComponent(LibraryInterface* library,
    const QSharedPointer<ComponentInstance>& instance);
}
