#pragma once

#include <QString>

#include <functional>

class QDialog;
class QWidget;

// The plug-in's only two modal calls, replaceable so that tests never wait on a dialog. The
// plug-in links none of the program's dialog code, so it keeps its own seam.
namespace ModalHooks
{
using DialogRunner = std::function<int(QDialog& dialog)>;
using FolderChooser = std::function<QString(QWidget* parent, const QString& title, const QString& start)>;

// An empty function restores the real call.
void setDialogRunner(DialogRunner runner);
void setFolderChooser(FolderChooser chooser);

int runDialog(QDialog& dialog);
// Empty when the user cancelled.
QString chooseFolder(QWidget* parent, const QString& title, const QString& start);
}
