#pragma once

#include <QString>

class Component;
class LibraryInterface;
class VLNV;

// The view of a component that a design of it opens with: the first hierarchical view, the
// first system view, or the first view whose hierarchical reference is a readable software
// document.
class DesignViewChooser
{
public:
    enum class Kind
    {
        Hierarchical,
        System,
        Software
    };

    explicit DesignViewChooser(LibraryInterface* library);

    // Empty when the document is of another kind or has no view of the kind; readable tells
    // whether the document could be read at all.
    QString viewToOpen(const VLNV& vlnv, Kind kind, bool& readable) const;

private:
    QString firstSoftwareDesignView(const Component& component) const;

    LibraryInterface* library_;
};
