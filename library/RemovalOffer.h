#pragma once

class LibraryHandler;
class ObjectRemoveDialog;
class VLNV;

// What the removal dialog offers, unchosen, beside a document the user chose to remove: a
// component's designs, configurations and files, a configuration's design, a bus definition's
// abstraction definitions, and the bus definition of its only abstraction definition.
class RemovalOffer
{
public:
    explicit RemovalOffer(LibraryHandler& library);

    void addRelated(ObjectRemoveDialog& dialog, const VLNV& vlnv) const;

private:
    LibraryHandler& library_;
};
