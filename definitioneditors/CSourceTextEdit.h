#pragma once

#include <common/AssistedTextEdit.h>

#include <QSharedPointer>

class CSourceContentMatcher;
class CSourceHighlighter;

// The C text of a source tab: coloured for C and the component's APIs, completed from them.
class CSourceTextEdit : public AssistedTextEdit
{
    Q_OBJECT

public:
    CSourceTextEdit(QWidget* mainWnd, QWidget* parent);

    CSourceContentMatcher& matcher() const;
    CSourceHighlighter& highlighter() const;

private:
    CSourceTextEdit(QSharedPointer<CSourceContentMatcher> matcher, QWidget* mainWnd, QWidget* parent);

    QSharedPointer<CSourceContentMatcher> matcher_;
    CSourceHighlighter* highlighter_;
};
