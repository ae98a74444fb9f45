/*
 * Binds the document table to one list of design instantiations, supplying the row access, the
 * third column's header and the reference behind each row, while drops, flags and change signals
 * come from the base classes.
 */
#pragma once

#include "DocumentInstantiationsModel.h"

#include <QList>

class DesignInstantiation;

// The design instantiations of a component, edited in the component's own list.
class DesignInstantiationsModel : public DocumentInstantiationsModel
{
    Q_OBJECT

public:
    DesignInstantiationsModel(QSharedPointer<QList<QSharedPointer<DesignInstantiation>>> instantiations,
        QSharedPointer<InstantiationsValidator> validator, QObject* parent = nullptr);
    ~DesignInstantiationsModel() override = default;


protected:
    int elementCount() const override;
    QSharedPointer<NameGroup> elementAt(int row) const override;
    // Reached from onAddItem(), inside its insertion bracket.
    void insertElement(int row) override;
    void removeElement(int row) override;
    QString kindHeader() const override;
    QSharedPointer<ConfigurableVLNVReference> referenceAt(int row) const override;

private:
    QSharedPointer<QList<QSharedPointer<DesignInstantiation>>> instantiations_;
};
