#pragma once

#include <generators/documentation/DocumentationQuestion.h>

class QWidget;

// Puts the documentation generator's questions to the user through the dialog seam, on top
// of the given window.
class DialogDocumentationQuestion : public DocumentationQuestion
{
public:
    explicit DialogDocumentationQuestion(QWidget* parent);

    bool askYesNo(const QString& title, const QString& text) override;

private:
    QWidget* parent_;
};
