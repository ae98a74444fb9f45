/*
 * Shows each question at once and returns true for Yes alone, so a dismissed dialog counts as No.
 */
#include "DialogDocumentationQuestion.h"

#include <common/UserDialogs.h>

DialogDocumentationQuestion::DialogDocumentationQuestion(QWidget* parent) : parent_(parent)
{
}

bool DialogDocumentationQuestion::askYesNo(const QString& title, const QString& text)
{
    return UserDialogs::question(parent_, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}
