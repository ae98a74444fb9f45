#pragma once

#include "DocmodelExport.h"

#include <QString>
#include <QStringList>

class QFileInfo;
class QSettings;

// The file type names of IP-XACT, and the file types that the user's settings give a suffix.
namespace FileTypes
{
inline constexpr int FILE_TYPE_COUNT = 33;

inline constexpr const char* FILE_TYPE_NAMES[FILE_TYPE_COUNT] = {"asmSource", "cSource",
    "cppSource", "eSource", "OVASource", "perlSource", "pslSource", "SVASource", "tclSource",
    "veraSource", "systemCSource", "systemCSource-2.0", "systemCSource-2.0.1",
    "systemCSource-2.1", "systemCSource-2.2", "systemVerilogSource", "systemVerilogSource-3.0",
    "systemVerilogSource-3.1", "systemVerilogSource-3.1a", "verilogSource", "verilogSource-95",
    "verilogSource-2001", "vhdlSource", "vhdlSource-87", "vhdlSource-93", "swObject",
    "swObjectLibrary", "vhdlBinaryLibrary", "verilogBinaryLibrary", "executableHdl",
    "unelaboratedHdl", "SDC", "unknown"};

// True when the text is one of the IP-XACT names, letter case included.
DOCMODEL_EXPORT bool isIpXactFileType(const QString& fileType);

// The types under "FileTypes" whose "Extensions" list the suffix (ignoring case), in the
// settings' order; a type that lists the suffix twice is given twice.
DOCMODEL_EXPORT QStringList getFileTypes(QSettings& settings, const QString& suffix);

// The types of the file's suffix, the text after its last dot.
DOCMODEL_EXPORT QStringList getFileTypes(QSettings& settings, const QFileInfo& file);
}
