/*
 * Holds rules and lookups shared by the checks on a design's items: names, integer expressions,
 * presence, and the way from an instance name to an instance and on to its component. Lookups
 * answer a missing input with a null pointer.
 */
#include "ConnectionChecks.h"

#include "ComponentInstance.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>

#include <QRegularExpression>

bool ConnectionChecks::isValidName(const QString& name)
{
    // Static, so the pattern object is built once. A name of two blanks matches and is refused; "
    // a" does not match and passes.
    static const QRegularExpression whiteSpaceOnly(QStringLiteral("^\\s*$"));
    return !name.isEmpty() && !whiteSpaceOnly.match(name).hasMatch();
}

bool ConnectionChecks::evaluatesToInteger(const ExpressionParser& parser, const QString& expression, int* value)
{
    // toInt stores 0 when it fails, so callers must look at the return first: a result of
    // 2147483648 exceeds int and gives false with 0.
    bool ok = false;
    *value = parser.parseExpression(expression).toInt(&ok, 10);
    return ok;
}

bool ConnectionChecks::isValidIsPresent(const ExpressionParser& parser, const QString& isPresent)
{
    if (isPresent.isEmpty())
    {
        return true;
    }
    int value = 0;
    // The value is compared only after a successful conversion; a result of 2 converts but is
    // refused.
    return evaluatesToInteger(parser, isPresent, &value) && (value == 0 || value == 1);
}

QSharedPointer<ComponentInstance> ConnectionChecks::findInstance(
    const QList<QSharedPointer<ComponentInstance>>& instances, const QString& instanceName)
{
    if (instanceName.isEmpty())
    {
        return QSharedPointer<ComponentInstance>();
    }
    for (const QSharedPointer<ComponentInstance>& instance : instances)
    {
        if (instance && instance->getInstanceName() == instanceName)
        {
            return instance;
        }
    }
    return QSharedPointer<ComponentInstance>();
}

QSharedPointer<const Component> ConnectionChecks::findComponent(LibraryInterface* library,
    const QSharedPointer<ComponentInstance>& instance)
{
    if (!library || !instance || !instance->getComponentRef())
    {
        return QSharedPointer<const Component>();
    }
    return library->getModelReadOnly(*instance->getComponentRef()).dynamicCast<const Component>();
}
