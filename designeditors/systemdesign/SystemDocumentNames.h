#pragma once

#include <docmodel/common/VLNV.h>

#include <QString>

class QWidget;

// The names of the documents made for a new system design: the entered VLNV's name followed by
// the design's or the configuration's suffix, with its vendor, library and version.
namespace SystemDocumentNames
{
extern const QString DESIGN_SUFFIX;
extern const QString CONFIGURATION_SUFFIX;

VLNV designVLNV(const VLNV& vlnv);
VLNV configurationVLNV(const VLNV& vlnv);

// Tells the user that a VLNV to be written is already taken.
void reportTakenVLNV(QWidget* parent, const VLNV& vlnv);
}
