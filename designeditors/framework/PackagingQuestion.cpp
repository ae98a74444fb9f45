/*
 * Asks through the shared message dialog whether to go on and turns the answer into a bool.
 */
#include "PackagingQuestion.h"

#include <common/UserDialogs.h>

bool PackagingQuestion::continueToEditor(QWidget* parent)
{
    UserDialogs::Message question;
    question.icon = QMessageBox::Question;
    question.title = QCoreApplication::applicationName();
    question.text = tr("Do you want to continue packaging the component completely?");
    question.informativeText = tr("Pressing Continue opens up the component editor.");
    question.buttons = QMessageBox::NoButton;
    question.customButtons = {{tr("Continue"), QMessageBox::ActionRole}, {tr("Skip"), QMessageBox::RejectRole}};
    question.parent = parent;
    // Zero stands for "Continue", the first entry of customButtons, so the order of the two
    // buttons matters.
    return UserDialogs::instance().showCustomMessage(question) == 0;
}
