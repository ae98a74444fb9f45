#include "ComponentQueries.h"

#include <docmodel/common/Document.h>

namespace ComponentQueries
{
bool isHierarchical(const Document& document)
{
    Q_UNUSED(document);
    return false;
}

bool hasSystemViews(const Document& document)
{
    Q_UNUSED(document);
    return false;
}
}
