#include "TestDiagram.h"

#include <common/GenericEditProvider.h>

namespace
{
const int UNDO_LIMIT = 50;
}

TestDiagram::TestDiagram(LibraryInterface* library)
    : DesignDiagram(library, QSharedPointer<GenericEditProvider>::create(UNDO_LIMIT), nullptr),
      provider_(getEditProvider().staticCast<GenericEditProvider>())
{
}

QSharedPointer<GenericEditProvider> TestDiagram::provider() const
{
    return provider_;
}
