#include "DependencyDirection.h"

DependencyDirection str2DependencyDirection(const QString& str, DependencyDirection defaultValue)
{
    if (str == QLatin1String("provider"))
    {
        return DEPENDENCY_PROVIDER;
    }
    if (str == QLatin1String("requester"))
    {
        return DEPENDENCY_REQUESTER;
    }
    return defaultValue;
}

QString dependencyDirection2Str(DependencyDirection direction)
{
    return direction == DEPENDENCY_PROVIDER ? QStringLiteral("provider") : QStringLiteral("requester");
}
