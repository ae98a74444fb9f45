#pragma once

#include <common/TabDocument.h>

#include <QString>
#include <QVector>

class LibraryInterface;
class PendingEditorForm;

// The tab of the memory designer. Until the diagram exists it checks the component view it is
// opened on and keeps the display options the memory ribbon sets; it is never locked.
class MemoryDesignDocument : public TabDocument
{
    Q_OBJECT

public:
    MemoryDesignDocument(LibraryInterface* library, QWidget* parent);

    // Shows the memories of the component's view; false, with a message, when it cannot.
    bool setDesign(const VLNV& componentVLNV, const QString& viewName);

    VLNV getIdentifyingVLNV() const override;
    VLNV getDocumentVLNV() const override;
    void refresh() override;
    void setZoomLevel(int level) override;
    void setProtection(bool locked) override;
    unsigned int getSupportedDrawModes() const override;

    bool memoryItemsAreCondensed() const;
    bool addressSpaceChainsAreFiltered() const;
    bool addressSpaceSegmentsAreFiltered() const;
    bool addressBlocksAreFiltered() const;
    bool addressBlockRegistersAreFiltered() const;
    bool fieldsAreFiltered() const;

    // The width by which the memory map columns are widened so that field items show whole.
    int getFieldItemWidening() const;
    // Widens the memory map columns until field names fit, when registers and fields show.
    void extendFieldItems();
    // Takes the widening back, when registers and fields show.
    void condenseFieldItems();

public slots:
    void condenseMemoryItems(bool condense);
    void filterAddressSpaceChains(bool filterChains);
    void filterAddressSpaceSegments(bool filterSegments);
    void filterAddressBlocks(bool filterBlocks);
    void filterAddressBlockRegisters(bool filterRegisters);
    void filterFields(bool filterFields);

signals:
    void zoomChanged();
    void clearItemSelection();
    void openComponentDocument(const VLNV& vlnv, const QVector<QString>& identifierChain);

private:
    bool fieldItemsShow() const;

    LibraryInterface* library_;
    VLNV vlnv_;
    QString viewName_;
    PendingEditorForm* form_;

    bool condenseMemoryItems_ = true;
    bool filterAddressSpaceChains_ = true;
    bool filterSegments_ = true;
    bool filterAddressBlocks_ = true;
    bool filterRegisters_ = true;
    bool filterFields_ = true;
    int fieldItemWidening_ = 0;
};
