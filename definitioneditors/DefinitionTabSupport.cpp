/*
 * Puts the parts of a VLNV into the texts that a definition tab shows.
 */
#include "DefinitionTabSupport.h"

QString DefinitionTabSupport::documentName(const VLNV& vlnv)
{
    // Both texts go in with one call, so a %2 inside a name is not filled in turn.
    return QStringLiteral("%1 (%2)").arg(vlnv.getName(), vlnv.getVersion());
}

QString DefinitionTabSupport::missingOnRefresh(const VLNV& vlnv)
{
    return QCoreApplication::translate("DefinitionTabSupport",
        "The library no longer holds %1; the tab keeps its copy and your edits.")
        .arg(vlnv.toString(QStringLiteral(":")));
}
