/*
 * Splits a yes-or-no question into two steps: askYesNo stores it and askNow shows it later. A
 * second askYesNo before askNow replaces the first question.
 */
#include "DeferredDocumentationQuestion.h"

#include <common/UserDialogs.h>

DeferredDocumentationQuestion::DeferredDocumentationQuestion(QWidget* parent) : parent_(parent)
{
}

bool DeferredDocumentationQuestion::askYesNo(const QString& title, const QString& text)
{
    held_ = true;
    title_ = title;
    text_ = text;
    return false;
}

bool DeferredDocumentationQuestion::askNow()
{
    if (!held_)
    {
        return false;
    }
    // Cleared before asking, so one stored question is put once.
    held_ = false;
    return UserDialogs::question(parent_, title_, text_, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}
