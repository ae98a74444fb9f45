#include "DesignWidget.h"

#include "Association.h"
#include "AssociationRemoveCommand.h"
#include "ComponentItem.h"
#include "ConnectionEndpoint.h"
#include "DesignDiagram.h"
#include "GraphicsConnection.h"
#include "StickyNote.h"
#include "StickyNoteRemoveCommand.h"

#include <common/GenericEditProvider.h>
#include <common/UserDialogs.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>

#include <QApplication>
#include <QGraphicsView>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
const int MAX_UNDO_STEPS = 50;
const int MIN_ZOOM = 30;
const int MAX_ZOOM = 300;
const int ORIGINAL_ZOOM = 100;
// The scene units by which the view may miss the drawing's edge, as a pen's half pixel does.
const qreal EDGE_TOLERANCE = 1;
// The room kept free around the items when fitting them into the view.
const int FIT_MARGIN = 10;
const int PRINT_BORDER = 2;
}

DesignWidget::DesignWidget(LibraryInterface* library, QWidget* parent)
    : TabDocument(parent, ZoomSupport | DrawModeSupport | PrintSupport | ProtectionSupport | 0x10 |
          VisibilityControlSupport, MIN_ZOOM, MAX_ZOOM),
      library_(library),
      view_(new QGraphicsView(this)),
      editProvider_(new GenericEditProvider(MAX_UNDO_STEPS))
{
    view_->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view_->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);

    view_->verticalScrollBar()->setTracking(true);
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, &DesignWidget::onVerticalScroll,
        Qt::UniqueConnection);
    addVisibilityControl(tr("Sticky Notes"), true);

    // Undo and redo back to the point of the last save leave the tab unmodified. Whatever clears
    // the mark (a save, a save as, opening anew) makes the history's present point that one.
    connect(editProvider_.data(), &GenericEditProvider::cleanChanged, this, [this](bool clean) {
        if (clean)
        {
            setModified(false);
        }
    });
    connect(this, &TabDocument::modifiedChanged, editProvider_.data(), [this](bool modified) {
        if (!modified)
        {
            editProvider_->setClean();
        }
    });
}

DesignWidget::~DesignWidget()
{
    disconnect(view_->verticalScrollBar(), nullptr, this, nullptr);
    delete diagram_;
    diagram_ = nullptr;
}

VLNV DesignWidget::getIdentifyingVLNV() const
{
    if (diagram_ && diagram_->getDesignConfiguration())
    {
        return diagram_->getDesignConfiguration()->getDesignRef();
    }
    return component_ ? component_->getHierRef(viewName_) : VLNV();
}

void DesignWidget::setVisibilityControlState(const QString& name, bool state)
{
    TabDocument::setVisibilityControlState(name, state);
    if (diagram_)
    {
        diagram_->setVisibilityControlState(name, state);
    }
}

void DesignWidget::refresh()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);

    const QSharedPointer<Component> reloaded = component_
        ? library_->getModel(component_->getVlnv()).dynamicCast<Component>() : QSharedPointer<Component>();
    if (!reloaded)
    {
        // Loading nothing would empty the diagram and lose the edits; the tab stays as it is.
        if (component_)
        {
            emit errorMessage(tr("Component %1 could not be read from the library; the design was not refreshed.")
                                  .arg(component_->getVlnv().toString()));
        }
        QApplication::restoreOverrideCursor();
        return;
    }

    setDesign(reloaded, viewName_);
    if (isModified())
    {
        setModified(false);
    }
    emit refreshed();
    QApplication::restoreOverrideCursor();
}

void DesignWidget::fitInView()
{
    if (!diagram_)
    {
        return;
    }
    const QRectF bounds = drawingBounds();
    // An empty diagram has no size to fit; the zoom stays.
    if (bounds.width() > 0 && bounds.height() > 0)
    {
        const qreal availableWidth =
            qMax(0, view_->width() - view_->verticalScrollBar()->width() - FIT_MARGIN);
        const qreal availableHeight =
            qMax(0, view_->height() - view_->horizontalScrollBar()->height() - FIT_MARGIN);
        const qreal scale = qMin(availableWidth / bounds.width(), availableHeight / bounds.height());

        setZoomLevel(int(scale * 10) * 10);
        showDrawing(bounds);
    }
}

void DesignWidget::setZoomLevel(int level)
{
    if (!(getFlags() & ZoomSupport))
    {
        return;
    }
    TabDocument::setZoomLevel(level);

    // A zoom by the wheel keeps the point under the pointer (the view's anchor); any other zoom
    // step keeps the point in the middle of the view, which the view itself does not keep
    // exactly.
    const bool byPointer = view_->underMouse();
    const QPointF centre = view_->mapToScene(view_->viewport()->rect().center());
    const qreal scale = getZoomLevel() / 100.0;
    const QTransform current = view_->transform();
    QTransform transform = QTransform::fromTranslate(current.dx(), current.dy());
    transform.scale(scale, scale);
    view_->setTransform(transform);
    if (!byPointer)
    {
        view_->centerOn(centre);
        // At 1:1 the view shows drawing: where the kept middle leaves out drawing that the view
        // could show, the drawing shows whole, or from its top left where the view cannot hold it.
        if (getZoomLevel() == ORIGINAL_ZOOM && diagram_)
        {
            const QRectF bounds = drawingBounds();
            if (!bounds.isEmpty() && !showsDrawing(bounds))
            {
                showDrawing(bounds);
            }
        }
    }
    // The scroll bars need not move with the scale, so the headers are put to the top anew.
    onVerticalScroll(view_->verticalScrollBar()->value());
    emit zoomChanged();
}

QRectF DesignWidget::drawingBounds()
{
    // The column headers keep to the top of the shown area wherever it is scrolled; the items are
    // measured with the headers in their own place above them, or a scrolled view would measure a
    // drawing as tall as the scrolled distance.
    diagram_->onVerticalScroll(0);
    const QRectF bounds = shownItemsBounds();
    onVerticalScroll(view_->verticalScrollBar()->value());
    // What lies outside the scene no view can show.
    return bounds & diagram_->sceneRect();
}

QRectF DesignWidget::shownArea() const
{
    return view_->mapToScene(view_->viewport()->rect()).boundingRect();
}

bool DesignWidget::showsDrawing(const QRectF& bounds) const
{
    const QRectF shown = shownArea();
    const auto showsAlong = [](qreal shownStart, qreal shownEnd, qreal start, qreal end) {
        // A drawing the view holds shows whole; a larger one fills the view. The half pixel of a
        // pen at the edge does not count.
        return end - start <= shownEnd - shownStart
            ? shownStart - EDGE_TOLERANCE <= start && end <= shownEnd + EDGE_TOLERANCE
            : start <= shownStart + EDGE_TOLERANCE && shownEnd - EDGE_TOLERANCE <= end;
    };
    return showsAlong(shown.left(), shown.right(), bounds.left(), bounds.right()) &&
        showsAlong(shown.top(), shown.bottom(), bounds.top(), bounds.bottom());
}

void DesignWidget::showDrawing(const QRectF& bounds)
{
    // Along each direction the drawing is centred where the view holds it, else shown from its
    // start.
    const QRectF shown = shownArea();
    QPointF centre = bounds.center();
    if (bounds.width() > shown.width())
    {
        centre.setX(bounds.left() + shown.width() / 2);
    }
    if (bounds.height() > shown.height())
    {
        centre.setY(bounds.top() + shown.height() / 2);
    }
    view_->centerOn(centre);
}

QRectF DesignWidget::shownItemsBounds() const
{
    QRectF bounds;
    for (QGraphicsItem* item : diagram_->items())
    {
        if (item->isVisible())
        {
            bounds |= item->sceneBoundingRect();
        }
    }
    return bounds;
}

void DesignWidget::setMode(DrawMode mode)
{
    if (diagram_)
    {
        diagram_->setMode(mode);
    }
}

void DesignWidget::setProtection(bool locked)
{
    TabDocument::setProtection(locked);
    if (!diagram_)
    {
        return;
    }
    diagram_->setProtection(locked);
    diagram_->clearSelection();
    emit diagram_->clearItemSelection();
    diagram_->updateNotesProtection();
    diagram_->setMode(MODE_SELECT);
}

unsigned int DesignWidget::getSupportedDrawModes() const
{
    return 0;
}

VLNV DesignWidget::getDocumentVLNV() const
{
    return getComponentVLNV();
}

QSharedPointer<IEditProvider> DesignWidget::getEditProvider() const
{
    return editProvider_;
}

bool DesignWidget::setDesign(QSharedPointer<Component> component, const QString& viewName)
{
    component_ = component;
    viewName_ = viewName;
    return true;
}

VLNV DesignWidget::getComponentVLNV() const
{
    return component_ ? component_->getVlnv() : VLNV();
}

QString DesignWidget::getOpenViewName() const
{
    return viewName_;
}

QSharedPointer<Component> DesignWidget::getEditedComponent() const
{
    return component_;
}

QList<ComponentItem*> DesignWidget::getInstances() const
{
    return diagram_ ? diagram_->getInstances() : QList<ComponentItem*>();
}

DesignDiagram* DesignWidget::getDiagram() const
{
    return diagram_;
}

QGraphicsView* DesignWidget::getView() const
{
    return view_;
}

void DesignWidget::removeSelectedNotes()
{
    QSharedPointer<QUndoCommand> parentCommand(new QUndoCommand());
    for (QGraphicsItem* item : takeSelected(StickyNote::Type))
    {
        auto* command = new StickyNoteRemoveCommand(static_cast<StickyNote*>(item), diagram_, parentCommand.data());
        connect(command, &StickyNoteRemoveCommand::addVendorExtension, diagram_,
            &DesignDiagram::onVendorExtensionAdded, Qt::UniqueConnection);
        connect(command, &StickyNoteRemoveCommand::removeVendorExtension, diagram_,
            &DesignDiagram::onVendorExtensionRemoved, Qt::UniqueConnection);
        command->redo();
    }
    if (diagram_)
    {
        editProvider_->addCommand(parentCommand);
    }
}

void DesignWidget::removeSelectedAssociations()
{
    QSharedPointer<QUndoCommand> parentCommand(new QUndoCommand());
    for (QGraphicsItem* item : takeSelected(Association::Type))
    {
        (new AssociationRemoveCommand(static_cast<Association*>(item), diagram_, parentCommand.data()))->redo();
    }
    if (diagram_)
    {
        editProvider_->addCommand(parentCommand);
    }
}

QList<QGraphicsItem*> DesignWidget::takeSelected(int itemType)
{
    QList<QGraphicsItem*> taken;
    if (!diagram_)
    {
        return taken;
    }
    const QList<QGraphicsItem*> selection = diagram_->selectedItems();
    diagram_->clearSelection();
    for (QGraphicsItem* item : selection)
    {
        if (item->type() == itemType)
        {
            taken.append(item);
        }
    }
    return taken;
}

bool DesignWidget::save()
{
    if (!diagram_)
    {
        return false;
    }
    diagram_->updateTopComponentInterfaces();
    const QSharedPointer<Design> design = diagram_->getDesign();
    if (!design)
    {
        return false;
    }

    library_->beginSave();
    bool written = true;
    if (const QSharedPointer<DesignConfiguration> configuration = diagram_->getDesignConfiguration())
    {
        written = library_->writeModelToFile(configuration);
    }
    // Every write is tried, so that one failing document does not hold back the others.
    written = library_->writeModelToFile(design) && written;
    if (component_)
    {
        written = library_->writeModelToFile(component_) && written;
    }
    library_->endSave();

    if (written)
    {
        return TabDocument::save();
    }
    emit errorMessage(tr("Error saving design to disk."));
    return false;
}

void DesignWidget::print()
{
    if (!diagram_)
    {
        return;
    }
    const QRectF bounds = diagram_->itemsBoundingRect();
    QPixmap pixmap(qRound(bounds.width()) + PRINT_BORDER, qRound(bounds.height()) + PRINT_BORDER);
    pixmap.fill(Qt::white);
    {
        QPainter painter(&pixmap);
        diagram_->render(&painter, QRectF(pixmap.rect()), bounds.toRect(), Qt::KeepAspectRatio);
    }

    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, this);
    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return;
    }

    QPainter painter(&printer);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    painter.drawPixmap(page.topLeft(), pixmap.scaled(page.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void DesignWidget::onVerticalScroll(int y)
{
    if (diagram_)
    {
        diagram_->onVerticalScroll(view_->transform().inverted().map(QPointF(0, y)).y());
    }
}

void DesignWidget::showEvent(QShowEvent* event)
{
    TabDocument::showEvent(event);
    if (diagram_)
    {
        diagram_->onShow();
    }
}

void DesignWidget::setDiagram(DesignDiagram* diagram)
{
    diagram_ = diagram;
    if (!diagram_)
    {
        return;
    }
    connect(diagram_, &DesignDiagram::openComponent, this, &DesignWidget::openComponent, Qt::UniqueConnection);
    connect(diagram_, &DesignDiagram::openDesign, this, &TabDocument::openDesign, Qt::UniqueConnection);
    connect(diagram_, &DesignDiagram::openSWDesign, this, &TabDocument::openSWDesign, Qt::UniqueConnection);
    connect(diagram_, &DesignDiagram::openBus, this, &DesignWidget::openBus, Qt::UniqueConnection);
    connect(diagram_, &DesignDiagram::openCSource, this, &DesignWidget::openCSource, Qt::UniqueConnection);
    connect(diagram_, &DesignDiagram::componentSelected, this, &DesignWidget::componentSelected,
        Qt::UniqueConnection);
    connect(diagram_, &DesignDiagram::interfaceSelected, this, &DesignWidget::interfaceSelected,
        Qt::UniqueConnection);
    connect(diagram_, &DesignDiagram::connectionSelected, this, &DesignWidget::connectionSelected,
        Qt::UniqueConnection);
    connect(diagram_, &DesignDiagram::clearItemSelection, this, &DesignWidget::clearItemSelection,
        Qt::UniqueConnection);
    connect(diagram_, &DesignDiagram::componentInstantiated, this, &DesignWidget::componentInstantiated,
        Qt::UniqueConnection);
    connect(diagram_, &DesignDiagram::componentInstanceRemoved, this, &DesignWidget::componentInstanceRemoved,
        Qt::UniqueConnection);
    connect(diagram_, &DesignDiagram::errorMessage, this, &TabDocument::errorMessage, Qt::UniqueConnection);
    connect(diagram_, &DesignDiagram::noticeMessage, this, &TabDocument::noticeMessage, Qt::UniqueConnection);
    connect(diagram_, &DesignDiagram::helpUrlRequested, this, &TabDocument::helpUrlRequested,
        Qt::UniqueConnection);
    view_->setScene(diagram_);
    view_->centerOn(0, 0);
}

LibraryInterface* DesignWidget::library() const
{
    return library_;
}
