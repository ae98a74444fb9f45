/*
 * Declares the CPU side of the general reference table: the overrides give the base model its
 * rows, references and header. The announce methods turn the base model's calls into signals that
 * name CPUs.
 */
#pragma once

#include <componenteditor/other/NamedReferencesModel.h>

#include <QList>

class Cpu;
class Component;
class CPUValidator;

// The CPUs of a component, edited in the component's own list.
class CpusModel : public NamedReferencesModel
{
    Q_OBJECT

public:
    CpusModel(QSharedPointer<Component> component, QSharedPointer<CPUValidator> validator, QObject* parent = nullptr);
    ~CpusModel() override = default;

signals:
    void cpuAdded(int index);
    void cpuRemoved(int index);

protected:
    int elementCount() const override;
    QSharedPointer<NameGroup> elementOnRow(int row) const override;
    QStringList referencesOnRow(int row) const override;
    void setReferencesOnRow(int row, const QStringList& references) override;
    bool hasValidReferences(int row) const override;
    QString referencesHeader() const override;
    void insertElement(int row) override;
    void removeElement(int row) override;
    void announceAdded(int row) override;
    void announceRemoved(int row) override;

private:
    // Shared rather than copied, so a change here is a change to the list the pointer came from.
    // When null, elementCount() gives 0.
    QSharedPointer<QList<QSharedPointer<Cpu>>> elements_;
    QSharedPointer<CPUValidator> validator_;
};
