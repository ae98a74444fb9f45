/*
 * Plain storage for two alignment numbers and a validity flag, with no check between them.
 */
#include "PortAlignment.h"

PortAlignment::PortAlignment(int leftAlignment, int rightAlignment) :
    left_(leftAlignment),
    right_(rightAlignment)
{
}

int PortAlignment::getLeftAlignment() const { return left_; }
void PortAlignment::setLeftAlignment(int leftAlignment) { left_ = leftAlignment; }
int PortAlignment::getRightAlignment() const { return right_; }
void PortAlignment::setRightAlignment(int rightAlignment) { right_ = rightAlignment; }

bool PortAlignment::isValid() const { return valid_; }
// The flag changes only here; setting either alignment leaves it alone.
void PortAlignment::setAlignmentValidity(bool valid) { valid_ = valid; }
