/*
 * Declares a small copyable value holding a left and a right alignment and a validity flag.
 */
#pragma once

#include "DocmodelExport.h"

// The alignment of two connected ports.
class DOCMODEL_EXPORT PortAlignment
{
public:
    // A single int converts implicitly: 5 gives left 5 and right 0.
    PortAlignment(int leftAlignment = 0, int rightAlignment = 0);
    PortAlignment(const PortAlignment& other) = default;
    PortAlignment& operator=(const PortAlignment& other) = default;

    int getLeftAlignment() const;
    void setLeftAlignment(int leftAlignment);
    int getRightAlignment() const;
    void setRightAlignment(int rightAlignment);

    bool isValid() const;
    void setAlignmentValidity(bool valid);

private:
    int left_ = 0;
    int right_ = 0;
    // Both constructor arguments leave this untouched, so a new alignment starts valid.
    bool valid_ = true;
};
