#pragma once

#include <QString>

#include <vector>

// Finds where a text first occurs in one fixed text, in time that grows with the length of the
// text looked for and not with where it stands, so that importers marking every line of a long
// file by its text take time linear in the file. The index (the text's suffixes in order and,
// over their ranges, the least start) is built on the first search that needs it.
class FirstOccurrenceIndex
{
public:
    explicit FirstOccurrenceIndex(const QString& text);

    // As QString::indexOf from the start, letter case counting: -1 when the needle is absent.
    int indexOf(const QString& needle);

private:
    void build();
    // The first suffix, in order, that is not below the needle (upper: that is above it) within
    // the needle's length.
    int bound(const QString& needle, bool upper) const;
    int leastStart(int begin, int end) const;

    QString text_;
    bool built_ = false;
    std::vector<int> suffixes_;
    // A tree over the suffix order: each inner node holds the least start of its two children.
    std::vector<int> leastStarts_;
};
