/*
 * Compares two views and describes their differences as text, field by field. compareFields()
 * tests the environment identifiers part by part, while diffFields() flattens them into one string
 * for the record. Both cover the same fields apart from the name, and have to be extended together
 * so that a view found to be changed also shows what changed.
 */
#include "ViewComparator.h"

namespace
{
// Identifiers are compared by position, so the same ones in another order count as different.
bool sameIdentifiers(const View& first, const View& second)
{
    const auto firsts = first.getEnvIdentifiers();
    const auto seconds = second.getEnvIdentifiers();
    // Equal sizes also keep the index below valid for the second list.
    if (firsts->size() != seconds->size())
    {
        return false;
    }
    for (int i = 0; i < firsts->size(); ++i)
    {
        const View::EnvironmentIdentifier& a = *firsts->at(i);
        const View::EnvironmentIdentifier& b = *seconds->at(i);
        if (a.language != b.language || a.tool != b.tool || a.vendorSpecific != b.vendorSpecific)
        {
            return false;
        }
    }
    return true;
}

// Every identifier followed by ", ", the last one too.
QString identifiersText(const View& view)
{
    // The trailing separator does no harm to the comparison, as both texts are built the same way;
    // a view without identifiers gives an empty text.
    QString text;
    for (const auto& identifier : *view.getEnvIdentifiers())
    {
        text += identifier->toString() + QStringLiteral(", ");
    }
    return text;
}
}

bool ViewComparator::compareFields(QSharedPointer<View> first, QSharedPointer<View> second) const
{
    return first->name() == second->name() &&
        first->isHierarchical() == second->isHierarchical() &&
        sameIdentifiers(*first, *second) &&
        first->getComponentInstantiationRef() == second->getComponentInstantiationRef() &&
        first->getDesignInstantiationRef() == second->getDesignInstantiationRef() &&
        first->getDesignConfigurationInstantiationRef() == second->getDesignConfigurationInstantiationRef();
}

DiffList ViewComparator::diffFields(QSharedPointer<View> reference, QSharedPointer<View> subject) const
{
    // The flag becomes a word, since a record holds the text of both versions for display.
    auto hierarchy = [](const View& view) {
        return view.isHierarchical() ? tr("hierarchical") : tr("non-hierarchical");
    };

    // The record carries the reference's name. In a list difference both views share it, as they
    // were matched by name.
    QSharedPointer<ElementDiff> record = modifiedDiff(reference->name());
    record->checkForChange(QStringLiteral("environment identifiers"), identifiersText(*reference),
        identifiersText(*subject));
    record->checkForChange(QStringLiteral("component instantiation reference"),
        reference->getComponentInstantiationRef(), subject->getComponentInstantiationRef());
    record->checkForChange(QStringLiteral("hierarchy"), hierarchy(*reference), hierarchy(*subject));
    record->checkForChange(QStringLiteral("design instantiation reference"), reference->getDesignInstantiationRef(),
        subject->getDesignInstantiationRef());
    record->checkForChange(QStringLiteral("design configuration instantiation reference"),
        reference->getDesignConfigurationInstantiationRef(), subject->getDesignConfigurationInstantiationRef());
    return {record};
}

QString ViewComparator::elementType() const
{
    return tr("view");
}
