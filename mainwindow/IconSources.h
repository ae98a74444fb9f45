#pragma once

#include <QImage>
#include <QList>
#include <QString>

class QIcon;

// Where the program's icons come from, as the build recorded it in the resources
// (":/common/icon-sources.txt"): a picture of the icon theme, or one drawn for the program.
// Tells which of them an icon shows, so that an icon from anywhere else stands out.
class IconSources
{
public:
    IconSources();

    // "breeze <picture>" or "drawn", with the resource file after a colon; empty for an icon
    // that is none of the program's.
    QString sourceOf(const QIcon& icon) const;

    int count() const;

private:
    struct Entry
    {
        QString resource;
        QString source;
        QImage image;
    };

    QList<Entry> entries_;
};
