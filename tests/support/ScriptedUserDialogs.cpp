/*
 * Answers message boxes, file choosers, dialogs and URL requests from a queue that a test fills
 * beforehand. Each request is recorded, then takes the answer at the head of the queue if its type
 * fits; otherwise it counts as unexpected and gets a refusal, such as an empty path. Answers must
 * therefore be queued in the order in which the code under test asks. Dialog classes registered
 * with letDialogsRun bypass the queue and run under a time limit.
 */
#include "ScriptedUserDialogs.h"

#include <QDialog>
#include <QTest>
#include <QTimer>

namespace
{
// Built on first use and shared by the whole process, so queued answers and recorded requests
// carry over from one test to the next until reset is called.
ScriptedUserDialogs& sharedInstance()
{
    static ScriptedUserDialogs dialogs;
    return dialogs;
}

QString describe(const ScriptedUserDialogs::Request& request)
{
    if (request.kind == ScriptedUserDialogs::MessageBox)
    {
        return QStringLiteral("message box \"%1\": \"%2\"").arg(request.message.title, request.message.text);
    }
    if (request.kind == ScriptedUserDialogs::Dialog)
    {
        return QStringLiteral("dialog %1").arg(request.dialogClass);
    }
    if (request.kind == ScriptedUserDialogs::Url)
    {
        return QStringLiteral("URL %1").arg(request.url.toString());
    }
    // Every kind not handled above is a file or folder chooser, for which the caption is enough to
    // tell it apart.
    return QStringLiteral("file chooser \"%1\"").arg(request.caption);
}
}

ScriptedUserDialogs& ScriptedUserDialogs::current()
{
    return sharedInstance();
}

void ScriptedUserDialogs::answerButton(QMessageBox::StandardButton button)
{
    Answer answer;
    answer.type = Answer::Button;
    answer.button = button;
    answers_.enqueue(answer);
}

void ScriptedUserDialogs::answerCustomButton(const QString& text)
{
    Answer answer;
    answer.type = Answer::CustomButton;
    // The button's text travels in the path field; showCustomMessage compares it with the
    // captions.
    answer.path = text;
    answers_.enqueue(answer);
}

void ScriptedUserDialogs::answerPath(const QString& path)
{
    Answer answer;
    answer.type = Answer::Path;
    answer.path = path;
    answers_.enqueue(answer);
}

void ScriptedUserDialogs::answerPaths(const QStringList& paths)
{
    Answer answer;
    answer.type = Answer::Paths;
    answer.paths = paths;
    answers_.enqueue(answer);
}

void ScriptedUserDialogs::answerDialog(const DialogScript& script)
{
    Answer answer;
    answer.type = Answer::Script;
    answer.script = script;
    answers_.enqueue(answer);
}

void ScriptedUserDialogs::letDialogRun(int timeLimitMs)
{
    Answer answer;
    answer.type = Answer::Run;
    answer.timeLimitMs = timeLimitMs;
    answers_.enqueue(answer);
}

// Unlike letDialogRun, this isn't used up by one dialog: it holds for each later dialog of the
// class, and registering the class again replaces its limit.
void ScriptedUserDialogs::letDialogsRun(const QString& className, int timeLimitMs)
{
    selfEndingClasses_.insert(className, timeLimitMs);
}

const QList<ScriptedUserDialogs::Request>& ScriptedUserDialogs::requests() const
{
    return requests_;
}

// Clears the queue and the records and makes unexpected requests fail again. Classes registered
// with letDialogsRun stay registered.
void ScriptedUserDialogs::reset()
{
    answers_.clear();
    requests_.clear();
    failOnUnexpected_ = true;
    unexpected_ = 0;
}

void ScriptedUserDialogs::setFailOnUnexpected(bool fail)
{
    failOnUnexpected_ = fail;
}

int ScriptedUserDialogs::unexpectedRequests() const
{
    return unexpected_;
}

int ScriptedUserDialogs::pendingAnswers() const
{
    return answers_.size();
}

// The request is recorded before the queue is looked at, so requests() lists refused ones too. An
// answer that doesn't fit stays at the head: with a Button and then a Path queued, a file chooser
// is refused and the Button still waits for the next message box. A Run answer fits where a Script
// is asked for, since both are answers to a dialog.
bool ScriptedUserDialogs::takeAnswer(Answer::Type type, const Request& request, Answer& answer)
{
    requests_.append(request);
    const bool fits = !answers_.isEmpty()
        && (answers_.head().type == type || (type == Answer::Script && answers_.head().type == Answer::Run));
    if (!fits)
    {
        ++unexpected_;
        if (failOnUnexpected_)
        {
            // qFail records the failure but doesn't leave the function, so the caller still needs
            // the false below to give its refusal.
            QTest::qFail(qPrintable(QStringLiteral("Unexpected request: ") + describe(request)), __FILE__, __LINE__);
        }
        return false;
    }
    answer = answers_.dequeue();
    return true;
}

QMessageBox::StandardButton ScriptedUserDialogs::showMessage(const Message& message)
{
    Request request;
    request.kind = MessageBox;
    request.message = message;
    Answer answer;
    if (!takeAnswer(Answer::Button, request, answer))
    {
        // The first of these that the box offers is returned: a box with Yes, No and Cancel gives
        // No, one with Ok and Cancel gives Cancel, and one with just Ok gives NoButton.
        for (const auto refusal : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Abort})
        {
            if (message.buttons.testFlag(refusal))
            {
                return refusal;
            }
        }
        return QMessageBox::NoButton;
    }
    return answer.button;
}

// Returns the index in customButtons of the button whose text equals the scripted one exactly, or
// -1 when no fitting answer is queued or no button matches. In the latter case the answer is
// already used up.
int ScriptedUserDialogs::showCustomMessage(const Message& message)
{
    Request request;
    request.kind = MessageBox;
    request.message = message;
    Answer answer;
    if (!takeAnswer(Answer::CustomButton, request, answer))
    {
        return -1;
    }
    for (int i = 0; i < message.customButtons.size(); ++i)
    {
        if (message.customButtons.at(i).text == answer.path)
        {
            return i;
        }
    }
    QTest::qFail(qPrintable(QStringLiteral("No button \"%1\" in message box \"%2\"").arg(answer.path, message.text)),
        __FILE__, __LINE__);
    return -1;
}

// An empty result stands for a cancelled chooser, whether the test queued an empty path or the
// request was unexpected.
QString ScriptedUserDialogs::pathRequest(Kind kind, const QString& caption, const QString& directory,
    const QString& filter)
{
    Request request;
    request.kind = kind;
    request.caption = caption;
    request.directory = directory;
    request.filter = filter;
    Answer answer;
    return takeAnswer(Answer::Path, request, answer) ? answer.path : QString();
}

QString ScriptedUserDialogs::openFileName(QWidget*, const QString& caption, const QString& directory,
    const QString& filter)
{
    return pathRequest(OpenFile, caption, directory, filter);
}

QStringList ScriptedUserDialogs::openFileNames(QWidget*, const QString& caption, const QString& directory,
    const QString& filter)
{
    Request request;
    request.kind = OpenFiles;
    request.caption = caption;
    request.directory = directory;
    request.filter = filter;
    Answer answer;
    return takeAnswer(Answer::Paths, request, answer) ? answer.paths : QStringList();
}

QString ScriptedUserDialogs::saveFileName(QWidget*, const QString& caption, const QString& directory,
    const QString& filter)
{
    return pathRequest(SaveFile, caption, directory, filter);
}

QString ScriptedUserDialogs::existingDirectory(QWidget*, const QString& caption, const QString& directory)
{
    return pathRequest(Directory, caption, directory, QString());
}

int ScriptedUserDialogs::runDialog(QDialog& dialog)
{
    Request request;
    request.kind = Dialog;
    request.dialogClass = QString::fromLatin1(dialog.metaObject()->className());
    // Checked before the queue, so such a dialog takes no answer and never counts as unexpected,
    // yet still appears in requests().
    if (selfEndingClasses_.contains(request.dialogClass))
    {
        requests_.append(request);
        return runUnderLimit(dialog, selfEndingClasses_.value(request.dialogClass));
    }
    Answer answer;
    if (!takeAnswer(Answer::Script, request, answer))
    {
        return QDialog::Rejected;
    }
    if (answer.type == Answer::Run)
    {
        return runUnderLimit(dialog, answer.timeLimitMs);
    }
    // The script ends the dialog itself; a script that forgets to counts as rejected.
    dialog.setResult(QDialog::Rejected);
    // The dialog's event loop isn't started here; the script works on the dialog directly, and the
    // result it leaves is read afterwards.
    answer.script(dialog);
    return dialog.result();
}

// Runs the dialog's own event loop, in which the timer also fires. If the dialog ends in time, the
// local timer goes with this function and its slot never runs.
int ScriptedUserDialogs::runUnderLimit(QDialog& dialog, int timeLimitMs)
{
    bool timedOut = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &dialog, [&dialog, &timedOut]() {
        timedOut = true;
        dialog.reject();
    });
    limit.start(timeLimitMs);
    const int result = dialog.exec();
    // The flag is needed because a dialog that rejects itself in time gives the same result as one
    // rejected by the timer, and only the second is a failure.
    if (timedOut)
    {
        const QString name = QString::fromLatin1(dialog.metaObject()->className());
        QTest::qFail(qPrintable(QStringLiteral("Dialog did not end within the time limit: ") + name),
            __FILE__, __LINE__);
        return QDialog::Rejected;
    }
    return result;
}

// Takes a Path answer but ignores its text: any queued path means the URL was opened, and a
// refusal returns false. The URL asked for is found in requests().
bool ScriptedUserDialogs::openUrl(const QUrl& url)
{
    Request request;
    request.kind = Url;
    request.url = url;
    Answer answer;
    return takeAnswer(Answer::Path, request, answer);
}
