#pragma once

#include <QGraphicsScene>
#include <QSharedPointer>

class DesignWidget;
class IEditProvider;
class LibraryInterface;

// The scene behind a design tab: the library, the tab's edit provider on which every change of
// the diagram is recorded, and the lock against edits.
class DesignDiagram : public QGraphicsScene
{
    Q_OBJECT

public:
    DesignDiagram(LibraryInterface* library, QSharedPointer<IEditProvider> editProvider, DesignWidget* parent);

    virtual QSharedPointer<IEditProvider> getEditProvider() const;
    LibraryInterface* getLibraryInterface() const;

    // While locked nothing in the diagram can be edited.
    bool isProtected() const;
    void setProtection(bool locked);

private:
    // Not owned.
    LibraryInterface* library_;
    QSharedPointer<IEditProvider> editProvider_;
    bool locked_ = false;
};
