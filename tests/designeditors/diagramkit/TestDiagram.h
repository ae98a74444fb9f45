#pragma once

#include <designeditors/framework/DesignDiagram.h>

#include <QSharedPointer>

class GenericEditProvider;

// A design diagram of the tests with an undo history of its own.
class TestDiagram : public DesignDiagram
{
    Q_OBJECT

public:
    explicit TestDiagram(LibraryInterface* library = nullptr);

    QSharedPointer<GenericEditProvider> provider() const;

private:
    QSharedPointer<GenericEditProvider> provider_;
};
