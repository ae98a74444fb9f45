#pragma once

#include <QCoreApplication>

class QWidget;

// The question after a draft instance's component went into the library: go on to the component
// editor, or leave it at that.
class PackagingQuestion
{
    Q_DECLARE_TR_FUNCTIONS(PackagingQuestion)

public:
    // True when the user chose "Continue".
    static bool continueToEditor(QWidget* parent);
};
