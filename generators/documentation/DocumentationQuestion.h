#pragma once

#include <QString>

// Asks the user a Yes/No question on behalf of the documentation generator, whose question box
// belongs to the main window.
class DocumentationQuestion
{
public:
    virtual ~DocumentationQuestion();

    // True when the user answers Yes; Yes is the default answer.
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
};
