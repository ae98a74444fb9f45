/*
 * Defines the two name tables and the lookups that search them from end to end, so a name added to
 * a table is accepted without further change.
 */
#include "TransactionalTypes.h"

#include <algorithm>
#include <iterator>

namespace TransactionalTypes
{
const QString INITIATIVE_NAMES[INITIATIVE_COUNT] = {
    QStringLiteral("requires"), QStringLiteral("provides"), QStringLiteral("both"),
    QStringLiteral("phantom")};

const QString KIND_NAMES[KIND_COUNT] = {
    QStringLiteral("tlm_port"), QStringLiteral("tlm_socket"), QStringLiteral("simple_socket"),
    QStringLiteral("multi_socket"), QStringLiteral("custom")};

// The match is exact and case-sensitive: "both" is found, "Both" and an empty text are not.
bool isIpXactInitiativeType(const QString& initiative)
{
    return std::find(std::begin(INITIATIVE_NAMES), std::end(INITIATIVE_NAMES), initiative) !=
        std::end(INITIATIVE_NAMES);
}

bool isIpXactKindType(const QString& kind)
{
    return std::find(std::begin(KIND_NAMES), std::end(KIND_NAMES), kind) != std::end(KIND_NAMES);
}
}
