#pragma once

#include <QtGlobal>

// The register elements that the arrays of one component editor tab draw one by one, in all its
// memory maps, remaps and local memory maps together: the pictures show no more than a few
// thousand. An array whose elements pass what the other arrays leave is one drawing that stands
// for them all, so neither a dimension, a number from the file, nor many arrays in many maps
// decide how many drawings a tab makes.
class ArrayDrawingBudget
{
public:
    static constexpr qint64 ELEMENTS = 4096;

    // What is left for an array that draws the given elements one by one now.
    qint64 leftFor(qint64 drawnNow) const { return ELEMENTS - (spent_ - drawnNow); }
    // An array took (positive) or gave back (negative) elements drawn one by one.
    void change(qint64 elements) { spent_ += elements; }
    qint64 spent() const { return spent_; }

private:
    qint64 spent_ = 0;
};
