#pragma once

#include <QSharedPointer>
#include <QString>

class Component;
class EditableTableView;
class LibraryInterface;

// What the memory tables' group boxes set up alike on their views.
namespace MemoryTableSetup
{
// The file the view proposes for CSV import and export, in the folder of the component's document.
QString csvFilePath(LibraryInterface* library, QSharedPointer<Component> component, const QString& fileName);

// CSV import and export and element copying on, rows fixed in place, sorting on.
void setUpView(EditableTableView* view, const QString& csvFilePath);
}
