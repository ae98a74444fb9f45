#pragma once

#include "FirstOccurrenceIndex.h"

#include <pluginhost/Highlighter.h>

#include <QObject>

class QPlainTextEdit;

// Paints the source display of an import as the importers mark what they used. The display's
// text is taken once, when the highlighter is made: importers only colour it, so no call needs
// a copy of the whole text.
class ImportHighlighter : public QObject, public Highlighter
{
    Q_OBJECT

public:
    ImportHighlighter(QPlainTextEdit* display, QObject* parent = nullptr);

    // The foreground found at the begin spreads over the range.
    void applyHighlight(int beginPosition, int endPosition, const QColor& highlightColor) override;
    void applyHighlight(const QString& text, const QColor& highlightColor) override;
    // Replaces the format of the first occurrence, background included.
    void applyFontColor(const QString& text, const QColor& color) override;

private:
    QPlainTextEdit* display_;
    int length_;
    FirstOccurrenceIndex occurrences_;
};
