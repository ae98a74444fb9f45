#pragma once

#include <docmodel/common/VLNV.h>

#include <QHash>
#include <QSet>
#include <QString>

// The file names of the pictures of one page. Each name is one file-name component made from a
// VLNV (and a view name), so that no part of the document can lead the file, or the removal of
// an old one, out of the page's folder; two drawings whose texts give the same name get a counter.
class PictureFileNames
{
public:
    // The names, with the suffix ".png", of the component's picture and of the picture of a
    // view's design; the same drawing gets the same name on every call.
    QString componentPictureName(const VLNV& vlnv);
    QString designPictureName(const VLNV& vlnv, const QString& viewName);

    void clear();

    // Letters, digits, "_", "-" and "." kept, everything else made "_", no leading ".".
    static QString sanitize(const QString& text);

private:
    QString fileNameFor(const QString& key, const QString& wantedName);

    QHash<QString, QString> names_;
    QSet<QString> used_;
};
