#pragma once

#include <componenteditor/other/NamedReferencesDelegate.h>

#include <QSharedPointer>

class Component;

// Offers the address spaces of the component for a CPU to reference.
class CpusDelegate : public NamedReferencesDelegate
{
    Q_OBJECT

public:
    CpusDelegate(QSharedPointer<Component> component, QObject* parent = nullptr);
    ~CpusDelegate() override = default;

protected:
    QStringList availableNames() const override;

private:
    QSharedPointer<Component> component_;
};
