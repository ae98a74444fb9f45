#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// The ids of one HTML page. A wanted id (the anchor text made from the document) may hold
// characters that no HTML name allows, start with a digit, or repeat on the page, also in
// another letter case, which the page's SGML folds away. Every anchor and every link of the
// page takes its id from here, so a link always meets the id that its target was given.
class HtmlIdRegistry
{
public:
    // The id for a new anchor of the wanted id: the first anchor of a key gets the id that links
    // to the key use, every further anchor of an equal key a fresh one.
    QString defineId(const QString& wanted);

    // The id that links to the wanted id use: that of its first anchor, written or still to come.
    QString linkId(const QString& wanted);

    void clear();

    // The wanted text with every character that an HTML name does not allow made "_", and a
    // letter before it unless it starts with one.
    static QString legalize(const QString& wanted);

private:
    QString makeUniqueId(const QString& wanted);

    // Folded wanted id -> the id of its first anchor.
    QHash<QString, QString> reserved_;
    // Folded wanted ids whose first anchor has been written.
    QSet<QString> defined_;
    // Folded ids handed out.
    QSet<QString> used_;
};
