#pragma once

#include "InstantiationTableModel.h"

#include <QList>

class Component;
class ComponentInstantiation;
class ParameterFinder;

// The component instantiations of a component: name, display name, language and description.
// A removed instantiation gives back the parameter references its expressions held.
class ComponentInstantiationsModel : public InstantiationTableModel
{
    Q_OBJECT

public:
    ComponentInstantiationsModel(QSharedPointer<Component> component, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<InstantiationsValidator> validator, QObject* parent = nullptr);
    ~ComponentInstantiationsModel() override = default;

signals:
    void decreaseReferences(const QString& id);

protected:
    int elementCount() const override;
    QSharedPointer<NameGroup> elementAt(int row) const override;
    void insertElement(int row) override;
    void releaseElement(int row) override;
    void removeElement(int row) override;
    QString kindHeader() const override;
    QString kindText(int row) const override;
    void setKindText(int row, const QString& text) override;

private:
    QSharedPointer<QList<QSharedPointer<ComponentInstantiation>>> instantiations_;
    QSharedPointer<ParameterFinder> parameterFinder_;
};
