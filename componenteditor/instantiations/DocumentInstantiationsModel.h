#pragma once

#include "InstantiationTableModel.h"

#include <docmodel/common/VLNV.h>

class ConfigurableVLNVReference;

// A table of instantiations that refer to a document of one type. The reference cell is not
// typed into: the user drops the document on it from the library.
class DocumentInstantiationsModel : public InstantiationTableModel
{
    Q_OBJECT

public:
    DocumentInstantiationsModel(VLNV::IPXactType documentType, QSharedPointer<InstantiationsValidator> validator,
        QObject* parent = nullptr);
    ~DocumentInstantiationsModel() override = default;

    QStringList mimeTypes() const override;
    Qt::DropActions supportedDropActions() const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
        const QModelIndex& parent) override;

protected:
    virtual QSharedPointer<ConfigurableVLNVReference> referenceAt(int row) const = 0;

    QString kindText(int row) const override;
    // Four parts separated by ":" make the reference; any other text empties it.
    void setKindText(int row, const QString& text) override;
    bool kindColumnIsMandatory() const override;
    Qt::ItemFlags kindColumnFlags() const override;

private:
    VLNV::IPXactType documentType_;
};
