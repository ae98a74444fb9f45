#pragma once

#include <common/UserDialogs.h>

#include <QList>
#include <QMap>
#include <QQueue>
#include <QStringList>

#include <functional>

// Answers the requests of widgets under test from a script, and records every request with its
// texts. A request without a scripted answer fails the test and is answered No, Cancel, empty
// or rejected, so a test never waits on the user.
class ScriptedUserDialogs : public UserDialogs
{
public:
    enum Kind { MessageBox, OpenFile, OpenFiles, SaveFile, Directory, Dialog, Url };

    struct Request
    {
        Kind kind = MessageBox;
        Message message;
        QString caption;
        QString directory;
        QString filter;
        QString dialogClass;
        QUrl url;
    };

    // Fills the dialog and ends it (accept or reject).
    using DialogScript = std::function<void(QDialog&)>;

    // The instance the shared test entry installed.
    static ScriptedUserDialogs& current();

    void answerButton(QMessageBox::StandardButton button);
    // Presses the custom button of that text; a box without it fails the test.
    void answerCustomButton(const QString& text);
    void answerPath(const QString& path);
    // For a chooser of several files; an empty list stands for a cancelled one.
    void answerPaths(const QStringList& paths);
    void answerDialog(const DialogScript& script);
    // The next dialog runs for real and must end by itself within the time limit.
    void letDialogRun(int timeLimitMs = 5000);
    // Every dialog of this class runs for real and must end by itself within the time limit
    // (progress dialogs driven by timers).
    void letDialogsRun(const QString& className, int timeLimitMs = 60000);

    // Off only to show how unexpected requests are answered: they are then counted, not failed.
    void setFailOnUnexpected(bool fail);
    int unexpectedRequests() const;

    const QList<Request>& requests() const;
    // Forgets requests and unused answers.
    void reset();
    int pendingAnswers() const;

    QMessageBox::StandardButton showMessage(const Message& message) override;
    int showCustomMessage(const Message& message) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& directory,
        const QString& filter) override;
    QStringList openFileNames(QWidget* parent, const QString& caption, const QString& directory,
        const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& directory,
        const QString& filter) override;
    QString existingDirectory(QWidget* parent, const QString& caption, const QString& directory) override;
    int runDialog(QDialog& dialog) override;
    bool openUrl(const QUrl& url) override;

private:
    struct Answer
    {
        enum Type { Button, CustomButton, Path, Paths, Script, Run } type = Button;
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        QString path;
        QStringList paths;
        DialogScript script;
        int timeLimitMs = 0;
    };

    bool takeAnswer(Answer::Type type, const Request& request, Answer& answer);
    int runUnderLimit(QDialog& dialog, int timeLimitMs);
    QString pathRequest(Kind kind, const QString& caption, const QString& directory, const QString& filter);

    QQueue<Answer> answers_;
    QList<Request> requests_;
    QMap<QString, int> selfEndingClasses_;
    bool failOnUnexpected_ = true;
    int unexpected_ = 0;
};
