/*
 * The implementation keeps no state of its own: a call blocks until its dialog is closed, and the
 * answer is the return value.
 */
#pragma once

#include "UserDialogs.h"

// The dialogs the user sees: each request becomes the matching Qt dialog.
class QtUserDialogs : public UserDialogs
{
public:
    QMessageBox::StandardButton showMessage(const Message& message) override;
    // The index of the pressed custom button, or -1 when it was none of them.
    int showCustomMessage(const Message& message) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& directory,
        const QString& filter) override;
    // Empty when the user cancels.
    QStringList openFileNames(QWidget* parent, const QString& caption, const QString& directory,
        const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& directory,
        const QString& filter) override;
    QString existingDirectory(QWidget* parent, const QString& caption, const QString& directory) override;
    int runDialog(QDialog& dialog) override;
    bool openUrl(const QUrl& url) override;
};
