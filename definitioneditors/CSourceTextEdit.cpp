/*
 * Builds a C editor whose completion and colouring objects are created empty of API data and
 * filled later by the owner through the two accessors.
 */
#include "CSourceTextEdit.h"

#include "CSourceContentMatcher.h"
#include "CSourceHighlight.h"
#include "CSourceHighlighter.h"

// Delegates so that the base class and matcher_ receive the same object, which must exist before
// the base is constructed.
CSourceTextEdit::CSourceTextEdit(QWidget* mainWnd, QWidget* parent)
    : CSourceTextEdit(QSharedPointer<CSourceContentMatcher>::create(), mainWnd, parent)
{
}

CSourceTextEdit::CSourceTextEdit(QSharedPointer<CSourceContentMatcher> matcher, QWidget* mainWnd, QWidget* parent)
    : AssistedTextEdit(matcher, mainWnd, parent),
      matcher_(matcher),
      highlighter_(new CSourceHighlighter(document()))
{
    CSourceHighlight().applyLanguageRules(*highlighter_);
}

CSourceContentMatcher& CSourceTextEdit::matcher() const
{
    return *matcher_;
}

CSourceHighlighter& CSourceTextEdit::highlighter() const
{
    return *highlighter_;
}
