#pragma once

#include "ImportPlugin.h"

// Marks an importer of include files, which the import keeps apart from the importers of the
// selected top file.
class Q_DECL_EXPORT IncludeImportPlugin : public ImportPlugin
{
};

Q_DECLARE_INTERFACE(IncludeImportPlugin, "com.xal.Corvena.IncludeImportPlugin/1.0")
