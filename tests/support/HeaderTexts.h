#pragma once

// The texts of table headers that their columns cut without a sign: the user reads a cut word
// with nothing to tell that it goes on.

#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QStyle>
#include <QWidget>

// One line for each column of the horizontal header whose text is wider than the column and not
// elided: the text, the column's width and the width the text needs.
inline QStringList cutHeaderTexts(const QHeaderView& header)
{
    QStringList cut;
    if (header.orientation() != Qt::Horizontal || !header.model() || header.textElideMode() != Qt::ElideNone)
    {
        return cut;
    }
    const int margin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int section = 0; section < header.count(); ++section)
    {
        const QString text = header.model()->headerData(section, Qt::Horizontal).toString();
        const int needed = header.fontMetrics().horizontalAdvance(text) + margin;
        if (!header.isSectionHidden(section) && header.sectionSize(section) > 0 && !text.isEmpty() &&
            needed > header.sectionSize(section))
        {
            cut.append(QStringLiteral("\"%1\" in %2 px of the %3 px it needs").arg(text)
                .arg(header.sectionSize(section)).arg(needed));
        }
    }
    return cut;
}

// The same for every header shown under the widget.
inline QStringList cutHeaderTexts(const QWidget& root)
{
    QStringList cut;
    for (const QHeaderView* header : root.findChildren<QHeaderView*>())
    {
        if (header->isVisible() && !header->visibleRegion().isEmpty())
        {
            cut += cutHeaderTexts(*header);
        }
    }
    return cut;
}
