/*
 * Keeps the two bound texts exactly as given; neither is parsed, compared or put in order here.
 */
#include "Range.h"

Range::Range(const QString& left, const QString& right) : left_(left), right_(right) {}

Range::~Range() = default;

QString Range::getLeft() const { return left_; }
void Range::setLeft(const QString& left) { left_ = left; }
QString Range::getRight() const { return right_; }
void Range::setRight(const QString& right) { right_ = right; }
