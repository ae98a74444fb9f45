#include "MemoryDesignDocument.h"

#include "MemoryDesignConstructor.h"
#include "MemoryDesignerDiagram.h"
#include "MemoryDiagram.h"
#include "MemoryGraphicsItemHandler.h"
#include "MemoryLinkBuilder.h"

#include <common/WaitCursor.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>

#include <QFontMetricsF>
#include <QGraphicsView>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace
{
// The room kept around the diagram when it is fitted into the view.
constexpr int FIT_MARGIN = 10;
// The pixels a line of text needs to be read.
constexpr qreal READABLE_TEXT_HEIGHT = 9;
}

MemoryDesignDocument::MemoryDesignDocument(LibraryInterface* library, QWidget* parent)
    : TabDocument(parent, ZoomSupport | PrintSupport, MemoryDiagram::MINIMUM_ZOOM, MemoryDiagram::MAXIMUM_ZOOM)
    , view_(new QGraphicsView(this))
    , diagram_(new MemoryDesignerDiagram(library, this))
    , library_(library)
{
    connect(diagram_, &MemoryDesignerDiagram::openComponentDocument, this,
        &MemoryDesignDocument::openComponentDocument, Qt::UniqueConnection);
    connect(diagram_, &MemoryDesignerDiagram::noticeMessage, this, &TabDocument::noticeMessage, Qt::UniqueConnection);

    view_->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view_->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    // A scene smaller than the view starts at its top left, where the column headers are.
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);

    view_->verticalScrollBar()->setTracking(true);
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, &MemoryDesignDocument::onVerticalScroll,
        Qt::UniqueConnection);

    view_->setScene(diagram_);
    view_->centerOn(0, 0);
}

MemoryDesignDocument::~MemoryDesignDocument()
{
    // The scroll bar reports its last value while the view goes; the diagram is gone by then.
    disconnect(view_->verticalScrollBar(), nullptr, this, nullptr);
    view_->setScene(nullptr);
    delete diagram_;
    diagram_ = nullptr;
}

bool MemoryDesignDocument::setDesign(const VLNV& componentVLNV, const QString& viewName)
{
    const WaitCursor waitCursor;
    const QString vlnvText = componentVLNV.toString(QStringLiteral(":"));
    if (!componentVLNV.isValid() || componentVLNV.getType() != VLNV::COMPONENT || viewName.isEmpty())
    {
        emit errorMessage(tr("Selected VLNV %1 is not valid.").arg(vlnvText));
        return false;
    }

    vlnv_ = componentVLNV;
    setDocumentName(QStringLiteral("%1 (%2)").arg(getIdentifyingVLNV().getName(), getIdentifyingVLNV().getVersion()));
    setDocumentType(QStringLiteral("Memory Design"));

    const QSharedPointer<const Component> component =
        library_->getModelReadOnly(componentVLNV).dynamicCast<const Component>();
    if (!component)
    {
        emit errorMessage(tr("Could not find component %1.").arg(vlnvText));
        return false;
    }

    if (!diagram_->loadDesign(component, viewName))
    {
        emit errorMessage(tr("Could not setup memory design from %1.").arg(vlnvText));
        return false;
    }

    // The first drawing opens at its top left; a refresh keeps where the user has scrolled. A
    // view not yet shown centres itself on its first showing, once it has its size, so the top
    // left is shown then.
    if (viewName_.isEmpty())
    {
        topLeftPending_ = !isVisible();
        if (!topLeftPending_)
        {
            showDrawingTopLeft();
        }
    }
    viewName_ = viewName;
    return true;
}

void MemoryDesignDocument::showDrawingTopLeft()
{
    const QRectF drawn = diagram_->drawnItemsRect();
    if (drawn.isEmpty())
    {
        return;
    }
    const QPointF topLeft = view_->transform().map(QPointF(drawn.left(), qMin(drawn.top(), qreal(0))));
    view_->horizontalScrollBar()->setValue(int(std::floor(topLeft.x())));
    view_->verticalScrollBar()->setValue(int(std::floor(topLeft.y())));
}

VLNV MemoryDesignDocument::getIdentifyingVLNV() const
{
    return vlnv_;
}

VLNV MemoryDesignDocument::getDocumentVLNV() const
{
    return vlnv_;
}

void MemoryDesignDocument::refresh()
{
    diagram_->clearScene();
    setDesign(vlnv_, viewName_);
    emit refreshed();
}

void MemoryDesignDocument::setZoomLevel(int level)
{
    TabDocument::setZoomLevel(level);
    const qreal scale = getZoomLevel() / 100.0;
    QTransform transform = view_->transform();
    transform.setMatrix(scale, 0, transform.m13(), 0, scale, transform.m23(), transform.m31(), transform.m32(),
        transform.m33());
    view_->setTransform(transform);
    emit zoomChanged();
}

void MemoryDesignDocument::fitInView()
{
    // The boxes and bands, from the top of the scene where the column headers stand; not the
    // empty columns beside them nor hidden boxes.
    QRectF itemRect = diagram_->drawnItemsRect();
    if (itemRect.width() <= 0 || itemRect.height() <= 0)
    {
        // Nothing drawn: no ratio to fit to, so the zoom stays.
        return;
    }
    itemRect.setTop(qMin(itemRect.top(), qreal(0)));

    const int availableWidth = qMax(0, view_->width() - view_->verticalScrollBar()->width() - FIT_MARGIN);
    const int availableHeight = qMax(0, view_->height() - view_->horizontalScrollBar()->height() - FIT_MARGIN);
    const float widthScale = float(availableWidth) / float(itemRect.width());
    const float heightScale = float(availableHeight) / float(itemRect.height());
    const float scale = qMin(widthScale, heightScale);

    // Below a readable zoom the diagram shows its top left, and the user scrolls from there.
    const int fittingZoom = int(scale * 10) * 10;
    setZoomLevel(qMax(fittingZoom, readableZoom()));
    const qreal shownScale = getZoomLevel() / 100.0;
    QPointF centre = itemRect.center();
    const qreal shownWidth = availableWidth / shownScale;
    const qreal shownHeight = availableHeight / shownScale;
    if (itemRect.width() > shownWidth)
    {
        centre.setX(itemRect.left() + shownWidth / 2);
    }
    if (itemRect.height() > shownHeight)
    {
        centre.setY(itemRect.top() + shownHeight / 2);
    }
    view_->centerOn(centre);
}

int MemoryDesignDocument::readableZoom() const
{
    // The zoom at which a line of the labels' font is READABLE_TEXT_HEIGHT pixels high, in whole
    // tens of percent.
    const qreal lineHeight = QFontMetricsF(font()).height();
    const int percent = lineHeight > 0 ? int(std::ceil(READABLE_TEXT_HEIGHT / lineHeight * 10)) * 10 : 100;
    return qBound(MemoryDiagram::MINIMUM_ZOOM, percent, MemoryDiagram::MAXIMUM_ZOOM);
}

void MemoryDesignDocument::setProtection(bool)
{
    // Nothing in the memory designer can be edited, so there is nothing to lock.
    TabDocument::setProtection(false);
}

unsigned int MemoryDesignDocument::getSupportedDrawModes() const
{
    return MODE_SELECT;
}

bool MemoryDesignDocument::memoryItemsAreCondensed() const
{
    return diagram_->getConstructor()->getLinkBuilder()->memoryItemsAreCondensed();
}

bool MemoryDesignDocument::addressSpaceChainsAreFiltered() const
{
    return diagram_->getConstructor()->getLinkBuilder()->addressSpaceChainsAreFiltered();
}

bool MemoryDesignDocument::addressSpaceSegmentsAreFiltered() const
{
    return diagram_->getConstructor()->getItemHandler()->addressSpaceSegmentsAreFiltered();
}

bool MemoryDesignDocument::addressBlocksAreFiltered() const
{
    return diagram_->getConstructor()->getItemHandler()->addressBlocksAreFiltered();
}

bool MemoryDesignDocument::addressBlockRegistersAreFiltered() const
{
    return diagram_->getConstructor()->getItemHandler()->addressBlockRegistersAreFiltered();
}

bool MemoryDesignDocument::fieldsAreFiltered() const
{
    return diagram_->getConstructor()->getItemHandler()->fieldsAreFiltered();
}

int MemoryDesignDocument::getFieldItemWidening() const
{
    return int(diagram_->getConstructor()->getExtraWidth());
}

void MemoryDesignDocument::extendFieldItems()
{
    diagram_->extendFieldItems();
}

void MemoryDesignDocument::condenseFieldItems()
{
    diagram_->condenseFieldItems();
}

MemoryDesignerDiagram* MemoryDesignDocument::getDiagram() const
{
    return diagram_;
}

QGraphicsView* MemoryDesignDocument::getView() const
{
    return view_;
}

void MemoryDesignDocument::condenseMemoryItems(bool condense)
{
    diagram_->getConstructor()->getLinkBuilder()->setCondenseMemoryItems(condense);
    refresh();
}

void MemoryDesignDocument::filterAddressSpaceChains(bool filterChains)
{
    diagram_->getConstructor()->getLinkBuilder()->setFilterAddressSpaceChains(filterChains);
    refresh();
}

void MemoryDesignDocument::filterAddressSpaceSegments(bool filterSegments)
{
    diagram_->getConstructor()->getItemHandler()->setFilterAddressSpaceSegments(filterSegments);
    refresh();
}

void MemoryDesignDocument::filterAddressBlocks(bool filterBlocks)
{
    diagram_->getConstructor()->getItemHandler()->setFilterAddressBlocks(filterBlocks);
    refresh();
}

void MemoryDesignDocument::filterAddressBlockRegisters(bool filterRegisters)
{
    diagram_->getConstructor()->getItemHandler()->setFilterAddressBlockRegisters(filterRegisters);
    refresh();
}

void MemoryDesignDocument::filterFields(bool filterFields)
{
    diagram_->getConstructor()->getItemHandler()->setFilterFields(filterFields);
    refresh();
}

void MemoryDesignDocument::onVerticalScroll(int y)
{
    if (diagram_ == nullptr)
    {
        return;
    }
    const QPointF mapped = view_->transform().inverted().map(QPointF(0, y));
    diagram_->getColumnLayout()->setOffsetY(mapped.y());
}

void MemoryDesignDocument::showEvent(QShowEvent* event)
{
    emit helpUrlRequested(QStringLiteral("memoryDesign/memoryDesign.html"));
    TabDocument::showEvent(event);
    // The view has had its own showing and has its size by now.
    if (topLeftPending_)
    {
        topLeftPending_ = false;
        showDrawingTopLeft();
    }
}
