/*
 * Answers searches in one fixed text from a sorted list of its suffixes. All suffixes that begin
 * with the needle stand next to each other there, so two binary searches find their range, and a
 * tree of minimums gives the earliest start in it. In "banana" the suffixes are ordered by start
 * as 5, 3, 1, 0, 4, 2; "an" covers positions 1 up to but not including 3, with starts 3 and 1, so
 * the result is 1.
 */
#include "FirstOccurrenceIndex.h"

#include <QStringView>

#include <algorithm>

FirstOccurrenceIndex::FirstOccurrenceIndex(const QString& text) : text_(text)
{
}

int FirstOccurrenceIndex::indexOf(const QString& needle)
{
    // The whole text, and whatever it begins with, needs no index.
    if (text_.startsWith(needle))
    {
        return 0;
    }
    // A longer needle cannot occur, so the index is not built for it.
    if (needle.size() > text_.size())
    {
        return -1;
    }
    build();
    const int begin = bound(needle, false);
    const int end = bound(needle, true);
    return begin < end ? leastStart(begin, end) : -1;
}

// Prefix doubling with counting sorts: the suffixes are ordered by their first character, then
// by their first two, four and so on, until no two share an order.
void FirstOccurrenceIndex::build()
{
    if (built_)
    {
        return;
    }
    built_ = true;
    const int size = text_.size();
    suffixes_.resize(size);
    std::vector<int> rank(size);
    std::vector<int> next(size);
    // The first sort needs a counter per UTF-16 code unit, the later ones a counter per class, of
    // which there are at most size.
    std::vector<int> counts(std::max(size, 0x10000) + 1);

    for (int i = 0; i < size; ++i)
    {
        ++counts[text_.at(i).unicode()];
    }
    for (int value = 1; value < int(counts.size()); ++value)
    {
        counts[value] += counts[value - 1];
    }
    // After the summing, a counter holds the end of its group. Filling from the back keeps equal
    // entries in their former order.
    for (int i = size - 1; i >= 0; --i)
    {
        suffixes_[--counts[text_.at(i).unicode()]] = i;
    }
    int classes = 0;
    for (int i = 0; i < size; ++i)
    {
        if (i > 0 && text_.at(suffixes_[i]) != text_.at(suffixes_[i - 1]))
        {
            ++classes;
        }
        rank[suffixes_[i]] = classes;
    }
    // Until here this was the highest rank; from now on it is the number of classes.
    ++classes;

    // Each pass doubles the number of characters that the order takes into account. The length
    // stays below size, because suffixes ordered by their full length are all distinct and end the
    // loop.
    for (int length = 1; classes < size; length *= 2)
    {
        // Ordered by the second half first: the suffixes too short to have one lead.
        int filled = 0;
        for (int i = size - length; i < size; ++i)
        {
            next[filled++] = i;
        }
        for (int i = 0; i < size; ++i)
        {
            if (suffixes_[i] >= length)
            {
                next[filled++] = suffixes_[i] - length;
            }
        }
        std::fill(counts.begin(), counts.begin() + classes + 1, 0);
        for (int i = 0; i < size; ++i)
        {
            ++counts[rank[i]];
        }
        for (int value = 1; value < classes; ++value)
        {
            counts[value] += counts[value - 1];
        }
        // Going backwards is essential here: it keeps the order by second half among suffixes with
        // the same first half.
        for (int i = size - 1; i >= 0; --i)
        {
            suffixes_[--counts[rank[next[i]]]] = next[i];
        }

        // A suffix that ends before its second half ranks below all others, so "a" comes before
        // "ana".
        const auto secondRank = [&](int start) { return start + length < size ? rank[start + length] : -1; };
        // The array is free again and now takes the new ranks, while the old ones are still read.
        next[suffixes_[0]] = 0;
        classes = 1;
        for (int i = 1; i < size; ++i)
        {
            const int current = suffixes_[i];
            const int previous = suffixes_[i - 1];
            if (rank[current] != rank[previous] || secondRank(current) != secondRank(previous))
            {
                ++classes;
            }
            next[current] = classes - 1;
        }
        rank.swap(next);
    }

    // The leaves fill positions size to 2 * size - 1 in suffix order; the root is node 1 and
    // position 0 is not used.
    leastStarts_.assign(2 * size, 0);
    for (int i = 0; i < size; ++i)
    {
        leastStarts_[size + i] = suffixes_[i];
    }
    for (int node = size - 1; node > 0; --node)
    {
        leastStarts_[node] = std::min(leastStarts_[2 * node], leastStarts_[2 * node + 1]);
    }
}

int FirstOccurrenceIndex::bound(const QString& needle, bool upper) const
{
    const QStringView text(text_);
    int low = 0;
    int high = int(suffixes_.size());
    while (low < high)
    {
        const int middle = low + (high - low) / 2;
        // The suffix is cut to the needle's length, so one that begins with the needle compares as
        // equal. The comparison goes by code unit, as the sort did; the binary search depends on
        // that.
        const int order = text.mid(suffixes_[middle], std::min(needle.size(), text_.size() - suffixes_[middle]))
                              .compare(QStringView(needle));
        const bool before = upper ? order <= 0 : order < 0;
        if (before)
        {
            low = middle + 1;
        }
        else
        {
            high = middle;
        }
    }
    return low;
}

int FirstOccurrenceIndex::leastStart(int begin, int end) const
{
    const int size = int(suffixes_.size());
    int least = text_.size();
    // Climbs from the leaves to the root over a half-open range. An odd begin is a right child
    // whose parent reaches outside the range, so it is taken by itself; an odd end does the same
    // for the node before it.
    for (begin += size, end += size; begin < end; begin /= 2, end /= 2)
    {
        if (begin & 1)
        {
            least = std::min(least, leastStarts_[begin++]);
        }
        if (end & 1)
        {
            least = std::min(least, leastStarts_[--end]);
        }
    }
    return least;
}
