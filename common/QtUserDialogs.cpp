/*
 * Turns each request into a blocking Qt dialog, or a hand-over to the desktop for a URL, and
 * returns the user's answer directly. The message boxes live on the stack, so nothing outlasts a
 * call.
 */
#include "QtUserDialogs.h"

#include <QPushButton>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>

QMessageBox::StandardButton QtUserDialogs::showMessage(const Message& message)
{
    QMessageBox box(message.icon, message.title, message.text, message.buttons, message.parent);
    box.setInformativeText(message.informativeText);
    box.setDetailedText(message.detailedText);
    // With NoButton the message box picks its default itself.
    if (message.defaultButton != QMessageBox::NoButton)
    {
        box.setDefaultButton(message.defaultButton);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// Returns the position of the pressed button in message.customButtons: with three of them, the
// second gives 1. A standard button from message.buttons gives -1.
int QtUserDialogs::showCustomMessage(const Message& message)
{
    QMessageBox box(message.icon, message.title, message.text, message.buttons, message.parent);
    box.setInformativeText(message.informativeText);
    box.setDetailedText(message.detailedText);
    QList<QAbstractButton*> buttons;
    for (const CustomButton& button : message.customButtons)
    {
        // Appended in the order of customButtons, which makes the list position the answer.
        buttons.append(static_cast<QAbstractButton*>(box.addButton(button.text, button.role)));
    }
    box.exec();
    // The value of exec() does not identify a custom button, so the pressed one is looked up by
    // its pointer.
    return buttons.indexOf(box.clickedButton());
}

QString QtUserDialogs::openFileName(QWidget* parent, const QString& caption, const QString& directory,
    const QString& filter)
{
    // A cancelled dialog gives a null string, so callers test for empty.
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

QStringList QtUserDialogs::openFileNames(QWidget* parent, const QString& caption, const QString& directory,
    const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, directory, filter);
}

QString QtUserDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& directory,
    const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, directory, filter);
}

QString QtUserDialogs::existingDirectory(QWidget* parent, const QString& caption, const QString& directory)
{
    return QFileDialog::getExistingDirectory(parent, caption, directory, QFileDialog::ShowDirsOnly);
}

int QtUserDialogs::runDialog(QDialog& dialog)
{
    return dialog.exec();
}

bool QtUserDialogs::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
