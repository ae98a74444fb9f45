#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QUrl>

class QDialog;
class QWidget;

// The one way widgets and the library reach the user with modal dialogs. The program uses the
// Qt instance; tests install a scripted one, so no test ever waits on a real dialog.
class UserDialogs
{
public:
    // A button of the caller's own text in a message box.
    struct CustomButton
    {
        QString text;
        QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
    };

    struct Message
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        QString detailedText;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QWidget* parent = nullptr;
        // Last, so that the callers that list the fields above in order stay as they are.
        QString informativeText;
        // Shown after the standard buttons; only showCustomMessage answers which was pressed.
        QList<CustomButton> customButtons;
    };

    virtual ~UserDialogs() = default;

    // Answers the button the user pressed.
    virtual QMessageBox::StandardButton showMessage(const Message& message) = 0;
    // Answers the index of the custom button pressed, or -1 when the box was closed otherwise.
    virtual int showCustomMessage(const Message& message) = 0;
    // Each answers the chosen path, or an empty text when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& directory,
        const QString& filter) = 0;
    // The chosen files in the chooser's order; empty when cancelled.
    virtual QStringList openFileNames(QWidget* parent, const QString& caption, const QString& directory,
        const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& directory,
        const QString& filter) = 0;
    virtual QString existingDirectory(QWidget* parent, const QString& caption, const QString& directory) = 0;
    // Runs a dialog modally and answers its result (QDialog::Accepted or QDialog::Rejected).
    virtual int runDialog(QDialog& dialog) = 0;
    virtual bool openUrl(const QUrl& url) = 0;

    // The words for the Output when no program of the desktop opened a file or page: they name
    // the file's path, or the page's address.
    static QString openUrlFailedMessage(const QUrl& url);

    // The installed instance; the Qt instance until another is installed.
    static UserDialogs& instance();
    // Installs dialogs (not owned); null restores the Qt instance.
    static void install(UserDialogs* dialogs);

    static QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
};
