/*
 * Answers the questions of the general reference table for CPUs, with address spaces as the
 * references. The list is held by shared pointer, so inserting and removing act on it directly and
 * nothing is written back.
 */
#include "CpusModel.h"

#include <docmodel/component/Component.h>
#include <docmodel/component/Cpu.h>
#include <docmodel/component/CPUValidator.h>

CpusModel::CpusModel(QSharedPointer<Component> component, QSharedPointer<CPUValidator> validator, QObject* parent) :
    NamedReferencesModel(parent),
    elements_(component->getCpus()),
    validator_(validator)
{
}

int CpusModel::elementCount() const
{
    return elements_ ? elements_->size() : 0;
}

QSharedPointer<NameGroup> CpusModel::elementOnRow(int row) const
{
    // The row must lie below elementCount(); neither the list nor the row is tested here.
    return elements_->at(row);
}

QStringList CpusModel::referencesOnRow(int row) const
{
    return elements_->at(row)->getAddressSpaceRefs();
}

void CpusModel::setReferencesOnRow(int row, const QStringList& references)
{
    elements_->at(row)->setAddressSpaceRefs(references);
}

bool CpusModel::hasValidReferences(int row) const
{
    // Without a validator the references of every row count as valid.
    return !validator_ || validator_->hasValidAddressSpaceReferences(elements_->at(row));
}

QString CpusModel::referencesHeader() const
{
    return tr("Address space references");
}

void CpusModel::insertElement(int row)
{
    elements_->insert(row, QSharedPointer<Cpu>::create());
}

void CpusModel::removeElement(int row)
{
    elements_->removeAt(row);
}

void CpusModel::announceAdded(int row)
{
    emit cpuAdded(row);
}

void CpusModel::announceRemoved(int row)
{
    emit cpuRemoved(row);
}
