/*
 * Keeps one replaceable function per modal call in a static local and falls back to the real Qt
 * dialog while that function is empty, as it is at first.
 */
#include "ModalHooks.h"

#include <QDialog>
#include <QFileDialog>

namespace ModalHooks
{
namespace
{
// Built on first use, so a setter may run even during static initialisation.
DialogRunner& dialogRunner()
{
    static DialogRunner runner;
    return runner;
}

FolderChooser& folderChooser()
{
    static FolderChooser chooser;
    return chooser;
}
}

void setDialogRunner(DialogRunner runner)
{
    dialogRunner() = std::move(runner);
}

void setFolderChooser(FolderChooser chooser)
{
    folderChooser() = std::move(chooser);
}

int runDialog(QDialog& dialog)
{
    return dialogRunner() ? dialogRunner()(dialog) : dialog.exec();
}

QString chooseFolder(QWidget* parent, const QString& title, const QString& start)
{
    if (folderChooser())
    {
        return folderChooser()(parent, title, start);
    }
    return QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
}
}
