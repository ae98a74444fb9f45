#pragma once

#include <common/TabDocument.h>

#include <QString>
#include <QVector>

class LibraryInterface;
class MemoryDesignerDiagram;
class QGraphicsView;

// The tab of the memory designer: a read-only diagram of the address spaces and memory maps that
// one component view reaches, rebuilt from the library on every refresh. It is never locked.
class MemoryDesignDocument : public TabDocument
{
    Q_OBJECT

public:
    MemoryDesignDocument(LibraryInterface* library, QWidget* parent);
    ~MemoryDesignDocument() override;

    // Shows the memories of the component's view; false, with a message, when it cannot.
    bool setDesign(const VLNV& componentVLNV, const QString& viewName);

    VLNV getIdentifyingVLNV() const override;
    VLNV getDocumentVLNV() const override;
    void refresh() override;
    void setZoomLevel(int level) override;
    // Fits the drawn boxes and bands into the view, never below a zoom at which labels can be read.
    void fitInView() override;
    // The smallest zoom at which the labels can be read.
    int readableZoom() const;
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

    MemoryDesignerDiagram* getDiagram() const;
    QGraphicsView* getView() const;

public slots:
    void condenseMemoryItems(bool condense);
    void filterAddressSpaceChains(bool filterChains);
    void filterAddressSpaceSegments(bool filterSegments);
    void filterAddressBlocks(bool filterBlocks);
    void filterAddressBlockRegisters(bool filterRegisters);
    void filterFields(bool filterFields);
    // Keeps the column headers in sight.
    void onVerticalScroll(int y);

signals:
    void zoomChanged();
    void clearItemSelection();
    void openComponentDocument(const VLNV& vlnv, const QVector<QString>& identifierChain);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Scrolls the view to the top left of the drawn boxes and bands, the column headers above.
    void showDrawingTopLeft();

    QGraphicsView* view_;
    MemoryDesignerDiagram* diagram_;
    LibraryInterface* library_;
    VLNV vlnv_;
    QString viewName_;
    // The first drawing waits for the first showing to be shown from its top left.
    bool topLeftPending_ = false;
};
