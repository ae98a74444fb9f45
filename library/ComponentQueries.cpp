/*
 * Answers questions about a document by casting it to Component first, so a document of another
 * class gets false from each function instead of an error.
 */
#include "ComponentQueries.h"

#include <docmodel/common/Document.h>
#include <docmodel/component/Component.h>

namespace ComponentQueries
{
bool isHierarchical(const Document& document)
{
    const auto* component = dynamic_cast<const Component*>(&document);
    return component && component->isHierarchical();
}

bool hasSystemViews(const Document& document)
{
    const auto* component = dynamic_cast<const Component*>(&document);
    return component && !component->getSystemViewNames().isEmpty();
}

bool hasViews(const Document& document)
{
    const auto* component = dynamic_cast<const Component*>(&document);
    return component && component->hasViews();
}
}
