/*
 * Stores a range as two expression texts, unevaluated, next to a shared list of indices. Copies
 * get a list of their own, whereas getIndices and setIndices share the list with the caller.
 */
#include "PartSelect.h"

PartSelect::PartSelect(const QString& leftRange, const QString& rightRange) :
    range_(leftRange, rightRange),
    indices_(new QStringList())
{
}

PartSelect::PartSelect(const PartSelect& other) :
    range_(other.range_.getLeft(), other.range_.getRight()),
    indices_(new QStringList(*other.indices_))
{
}

PartSelect& PartSelect::operator=(const PartSelect& other)
{
    if (this != &other)
    {
        range_.setLeft(other.range_.getLeft());
        range_.setRight(other.range_.getRight());
        // Only the contents are replaced, so whoever obtained this list from getIndices sees the
        // new indices.
        const QStringList indices = *other.indices_;
        *indices_ = indices;
    }
    return *this;
}

PartSelect::~PartSelect() = default;

QString PartSelect::getLeftRange() const { return range_.getLeft(); }
void PartSelect::setLeftRange(const QString& leftRange) { range_.setLeft(leftRange); }
QString PartSelect::getRightRange() const { return range_.getRight(); }
void PartSelect::setRightRange(const QString& rightRange) { range_.setRight(rightRange); }

// Hands out the list itself, so changes made through the result change this part select.
QSharedPointer<QStringList> PartSelect::getIndices() const { return indices_; }

void PartSelect::setIndices(QSharedPointer<QStringList> indices)
{
    // The list is never null.
    indices_ = indices ? indices : QSharedPointer<QStringList>(new QStringList());
}
