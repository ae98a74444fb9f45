/*
 * Sends the message boxes of the program through one replaceable UserDialogs object. The static
 * critical, warning and question gather their arguments in ask, which fills a Message and hands it
 * to whatever instance() answers at that moment.
 */
#include "UserDialogs.h"

#include "QtUserDialogs.h"

#include <QCoreApplication>
#include <QDir>

namespace
{
// Not owned: an installed object must stay alive until another, or null, is installed.
UserDialogs* installed = nullptr;

QMessageBox::StandardButton ask(QMessageBox::Icon icon, QWidget* parent, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    UserDialogs::Message message;
    message.icon = icon;
    message.title = title;
    message.text = text;
    message.buttons = buttons;
    message.defaultButton = defaultButton;
    message.parent = parent;
    return UserDialogs::instance().showMessage(message);
}
}

UserDialogs& UserDialogs::instance()
{
    // Built on the first call, even while another instance is installed, and kept until the
    // program ends.
    static QtUserDialogs qtDialogs;
    return installed ? *installed : qtDialogs;
}

void UserDialogs::install(UserDialogs* dialogs)
{
    installed = dialogs;
}

QMessageBox::StandardButton UserDialogs::critical(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons)
{
    // NoButton names no default, which leaves the choice to the message box.
    return ask(QMessageBox::Critical, parent, title, text, buttons, QMessageBox::NoButton);
}

QMessageBox::StandardButton UserDialogs::warning(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return ask(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton UserDialogs::question(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return ask(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

QString UserDialogs::openUrlFailedMessage(const QUrl& url)
{
    const QString target = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
    return QCoreApplication::translate("UserDialogs", "No program could open %1.").arg(target);
}
