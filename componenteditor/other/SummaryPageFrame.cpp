#include "SummaryPageFrame.h"

#include <common/EditableTableView.h>
#include <common/SummaryLabel.h>
#include <componenteditor/memoryMaps/MemoryTableSetup.h>

#include <QVBoxLayout>

namespace SummaryPageFrame
{
void arrange(QWidget* page, const QString& title, EditableTableView* view)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SummaryLabel(title, page), 0, Qt::AlignCenter);
    layout->addWidget(view, 1);
}

void setCsvFile(EditableTableView* view, LibraryInterface* library, QSharedPointer<Component> component,
    const QString& fileName)
{
    view->setDefaultImportExportPath(MemoryTableSetup::csvFilePath(library, component, fileName));
    view->setImportExportEnabled(true);
}
}
