/*
 * Derives the VLNVs of a system design's two documents from one entered VLNV, and reports one that
 * is taken.
 */
#include "SystemDocumentNames.h"

#include <common/UserDialogs.h>

#include <QCoreApplication>

namespace SystemDocumentNames
{
const QString DESIGN_SUFFIX = QStringLiteral(".sysdesign");
const QString CONFIGURATION_SUFFIX = QStringLiteral(".sysdesigncfg");

// An entered name "top" gives "top.sysdesign"; the document type of the argument is ignored.
VLNV designVLNV(const VLNV& vlnv)
{
    return VLNV(VLNV::DESIGN, vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName() + DESIGN_SUFFIX,
        vlnv.getVersion());
}

VLNV configurationVLNV(const VLNV& vlnv)
{
    return VLNV(VLNV::DESIGNCONFIGURATION, vlnv.getVendor(), vlnv.getLibrary(),
        vlnv.getName() + CONFIGURATION_SUFFIX, vlnv.getVersion());
}

// Only shows the message; finding out that the VLNV exists is the caller's part.
void reportTakenVLNV(QWidget* parent, const VLNV& vlnv)
{
    UserDialogs::warning(parent, QCoreApplication::applicationName(),
        QCoreApplication::translate("SystemDocumentNames", "VLNV %1 already exists in the library.")
            .arg(vlnv.toString()));
}
}
