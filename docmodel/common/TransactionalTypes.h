/*
 * Declares the name tables and their lookups; each count fixes its array's size and must change
 * with the initializer list.
 */
#pragma once

#include "DocmodelExport.h"

#include <QString>

namespace TransactionalTypes
{
constexpr int INITIATIVE_COUNT = 4;
constexpr int KIND_COUNT = 5;

extern DOCMODEL_EXPORT const QString INITIATIVE_NAMES[INITIATIVE_COUNT];
extern DOCMODEL_EXPORT const QString KIND_NAMES[KIND_COUNT];

DOCMODEL_EXPORT bool isIpXactInitiativeType(const QString& initiative);
DOCMODEL_EXPORT bool isIpXactKindType(const QString& kind);
}
