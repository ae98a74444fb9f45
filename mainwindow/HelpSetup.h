#pragma once

#include <QColor>
#include <QString>

class QHelpEngine;
class QObject;

// Where the manual lies and how the window shows it; shared by the main window, its
// "Context Help" dock and the help window.
namespace HelpSetup
{
// The address every manual page is reached under: base + "/" + page path.
QString helpBase();

// The collection as configured: "Platform/HelpPath" (default "Help") + "/CorvenaHelp.qhc".
QString configuredCollectionPath();

// The configured collection, a relative folder taken from the program's folder, as the
// plug-in folders are, so that help does not depend on where the program was started.
QString collectionPath();

// A help engine over the collection, set up. Over a missing collection the engine gets no
// file at all: given a missing one, its first query would write an empty collection there.
QHelpEngine* createHelpEngine(QObject* parent);

// The style sheet of the "Context Help" dock's browser, on the given window colour.
QString contextHelpStyleSheet(const QColor& windowColor);
}
