#pragma once

#include "ItemEditor.h"

#include <QStringList>

class QLabel;
class QListWidget;

// A page whose editing comes in a later version: it names what it will edit and lists the
// component's elements of that kind as they stand.
class PendingItemEditor : public ItemEditor
{
    Q_OBJECT

public:
    PendingItemEditor(const QString& title, QSharedPointer<Component> component, LibraryInterface* handler,
        QWidget* parent = nullptr);
    ~PendingItemEditor() override = default;

    void refresh() override;

    QStringList shownNames() const;

protected:
    // The names of the elements the page lists, in the component's order.
    virtual QStringList elementNames() const = 0;

private:
    QLabel* title_;
    QListWidget* names_;
};
