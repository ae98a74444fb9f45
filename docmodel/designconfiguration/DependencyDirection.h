#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QString>

// Whether a component provides or uses the programming interface of an API interface.
enum DependencyDirection
{
    DEPENDENCY_REQUESTER = 0,
    DEPENDENCY_PROVIDER
};

// Exact texts "provider" and "requester"; any other text gives the default.
DOCMODEL_EXPORT DependencyDirection str2DependencyDirection(const QString& str, DependencyDirection defaultValue);
DOCMODEL_EXPORT QString dependencyDirection2Str(DependencyDirection direction);
