/*
 * Looks up and edits type definitions in a shared list, skipping null entries. Where one entry is
 * wanted, the first match in list order wins. The setters change that match in place, and when
 * there is none they replace the whole content of the list.
 */
#include "WireTypeDefList.h"

#include "ListCopy.h"

namespace WireTypeDefList
{

// With an empty view name this is the first non-null entry, even if its type name is empty.
QString typeName(const QSharedPointer<List>& list, const QString& viewName)
{
    if (list)
    {
        for (const auto& entry : *list)
        {
            if (entry && entry->hasView(viewName))
                return entry->getTypeName();
        }
    }
    return QString();
}

void setTypeName(const QSharedPointer<List>& list, const QString& typeName, const QString& viewName)
{
    for (const auto& entry : *list)
    {
        if (entry && (viewName.isEmpty() || entry->getViewRefs().contains(viewName)))
        {
            entry->setTypeName(typeName);
            return;
        }
    }

    // No entry matched, so all are dropped. With "bit" listed for view "rtl", setting "logic" for
    // "sim" leaves the single entry "logic" for "sim"; an empty type name leaves an empty list.
    list->clear();
    if (!typeName.isEmpty())
        list->append(QSharedPointer<WireTypeDef>::create(typeName, viewName));
}

QString typeDefinition(const QSharedPointer<List>& list, const QString& typeName)
{
    if (list)
    {
        for (const auto& entry : *list)
        {
            // Returns the first definition of the entry, or an empty string when it has none.
            if (entry && entry->getTypeName() == typeName)
                return entry->getTypeDefinitions().value(0);
        }
    }
    return QString();
}

void setTypeDefinition(const QSharedPointer<List>& list, const QString& typeName,
                       const QString& typeDefinition)
{
    for (const auto& entry : *list)
    {
        if (entry && entry->getTypeName() == typeName)
        {
            // The new definition replaces all earlier ones of this entry.
            entry->setTypeDefinitions(QStringList(typeDefinition));
            return;
        }
    }

    list->clear();
    // The new entry names no view.
    auto entry = QSharedPointer<WireTypeDef>::create(typeName);
    entry->setTypeDefinitions(QStringList(typeDefinition));
    list->append(entry);
}

// Joins the definitions of all entries in list order and keeps duplicates.
QStringList typeDefinitions(const QSharedPointer<List>& list)
{
    QStringList definitions;
    if (list)
    {
        for (const auto& entry : *list)
        {
            if (entry)
                definitions.append(entry->getTypeDefinitions());
        }
    }
    return definitions;
}

// An entry with an empty type name is passed over and the search goes on, whereas typeName stops
// at the first entry for the view.
bool hasType(const QSharedPointer<List>& list, const QString& viewName)
{
    if (list)
    {
        for (const auto& entry : *list)
        {
            if (entry && !entry->getTypeName().isEmpty() &&
                (viewName.isEmpty() || entry->getViewRefs().contains(viewName)))
                return true;
        }
    }
    return false;
}

// A name or a definition alone is enough, for whatever view.
bool hasTypeDefinitions(const QSharedPointer<List>& list)
{
    if (list)
    {
        for (const auto& entry : *list)
        {
            if (entry && (!entry->getTypeName().isEmpty() || !entry->getTypeDefinitions().isEmpty()))
                return true;
        }
    }
    return false;
}

// The result is a separate list and never null.
QSharedPointer<List> copy(const QSharedPointer<List>& list)
{
    auto result = QSharedPointer<List>::create();
    ListCopy::copyInto(list, result);
    return result;
}

}
