#include "ComponentQueries.h"

#include <docmodel/common/Document.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/View.h>

namespace ComponentQueries
{
bool isHierarchical(const Document& document)
{
    const auto* component = dynamic_cast<const Component*>(&document);
    if (!component)
    {
        return false;
    }
    for (const QSharedPointer<View>& view : *component->getViews())
    {
        if (view && view->isHierarchical())
        {
            return true;
        }
    }
    return false;
}

bool hasSystemViews(const Document& document)
{
    const auto* component = dynamic_cast<const Component*>(&document);
    return component && !component->getSystemViewNames().isEmpty();
}

QVector<HierarchicalView> hierarchicalViews(const Document& document)
{
    Q_UNUSED(document);
    return QVector<HierarchicalView>();
}
}
