#pragma once

#include <generators/documentation/DocumentationQuestion.h>

#include <QString>

class QWidget;

// Holds the documentation generator's question until the page is on disk, since recording the
// page in the component needs the file to exist; then puts it to the user through the dialog
// seam, on top of the given window.
class DeferredDocumentationQuestion : public DocumentationQuestion
{
public:
    explicit DeferredDocumentationQuestion(QWidget* parent);

    // Keeps the question and answers No for now.
    bool askYesNo(const QString& title, const QString& text) override;

    // Asks the kept question; false when there is none or the user answers No.
    bool askNow();

private:
    QWidget* parent_;
    bool held_ = false;
    QString title_;
    QString text_;
};
