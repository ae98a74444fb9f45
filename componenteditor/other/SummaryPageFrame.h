#pragma once

#include <QSharedPointer>
#include <QString>

class Component;
class EditableTableView;
class LibraryInterface;
class QWidget;

// What the summary pages of the component editor set up alike.
namespace SummaryPageFrame
{
// The title centred above the view, in a layout of the page without margins.
void arrange(QWidget* page, const QString& title, EditableTableView* view);

// CSV import and export on, proposing the file in the folder of the component's document.
void setCsvFile(EditableTableView* view, LibraryInterface* library, QSharedPointer<Component> component,
    const QString& fileName);
}
