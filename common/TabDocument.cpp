#include "TabDocument.h"

#include "DockWindowFlag.h"
#include "IEditProvider.h"
#include "UserDialogs.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QTimer>

TabDocument::TabDocument(QWidget* parent, unsigned int flags, int minZoomLevel, int maxZoomLevel)
    : QWidget(parent),
      supportedWindows_(OutputWindow | PreviewWindow | LibraryWindow | ContextHelpWindow),
      flags_(flags),
      maxZoomLevel_(maxZoomLevel),
      minZoomLevel_(minZoomLevel)
{
    connect(this, &TabDocument::contentChanged, this, qOverload<>(&TabDocument::setModified));
}

TabDocument::~TabDocument()
{
    // A cell editor left open commits its text when the focus leaves it, and a tab torn down
    // as a window loses the focus only after this: the text would go through the table's model
    // and the page's signals into this tab, whose own parts are gone by then. The editors close
    // here as Escape closes them, dropping what was typed and not committed; a widget that is
    // no cell editor of its view is passed over.
    for (QAbstractItemView* view : findChildren<QAbstractItemView*>())
    {
        for (QWidget* editor : view->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        {
            QMetaObject::invokeMethod(view, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
                Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
        }
    }
}

void TabDocument::applySettings(QSettings&)
{
}

void TabDocument::setVisibilityControlState(const QString& name, bool state)
{
    if (visibilityControls_.contains(name))
    {
        visibilityControls_.insert(name, state);
    }
}

void TabDocument::refresh()
{
    emit refreshed();
}

void TabDocument::fitInView()
{
}

void TabDocument::setZoomLevel(int level)
{
    if (flags_ & ZoomSupport)
    {
        zoomLevel_ = qBound(minZoomLevel_, level, maxZoomLevel_);
    }
}

void TabDocument::setMode(DrawMode)
{
}

void TabDocument::setProtection(bool locked)
{
    locked_ = locked;
    if (!locked)
    {
        unlockedBefore_ = true;
    }
}

unsigned int TabDocument::getSupportedDrawModes() const
{
    return 0;
}

VLNV TabDocument::getDocumentVLNV() const
{
    return VLNV();
}

QSharedPointer<IEditProvider> TabDocument::getEditProvider() const
{
    return QSharedPointer<IEditProvider>();
}

unsigned int TabDocument::getSupportedWindows() const
{
    return supportedWindows_;
}

QString TabDocument::getTitle() const
{
    return title_;
}

QString TabDocument::getDocumentName() const
{
    return documentName_;
}

unsigned int TabDocument::getFlags() const
{
    return flags_;
}

bool TabDocument::isModified() const
{
    return modified_;
}

bool TabDocument::isProtected() const
{
    return locked_;
}

bool TabDocument::hasBeenUnlocked() const
{
    return unlockedBefore_;
}

int TabDocument::getZoomLevel() const
{
    return zoomLevel_;
}

int TabDocument::getMaxZoomLevel() const
{
    return maxZoomLevel_;
}

int TabDocument::getMinZoomLevel() const
{
    return minZoomLevel_;
}

QMap<QString, bool> TabDocument::getVisibilityControls() const
{
    return visibilityControls_;
}

QList<VLNV> TabDocument::getRelatedVLNVs() const
{
    return relatedVLNVs_.keys();
}

void TabDocument::markUnlocked()
{
    unlockedBefore_ = true;
}

bool TabDocument::validate(QVector<QString>&)
{
    return true;
}

bool TabDocument::save()
{
    clearModified();
    emit documentSaved(this);
    return true;
}

bool TabDocument::saveAs()
{
    clearModified();
    return true;
}

void TabDocument::print()
{
}

void TabDocument::setModified(bool modified)
{
    if (modified == modified_)
    {
        return;
    }
    // The title reads the flag, so the new state is composed before it is stored.
    QString newTitle = documentName_ + documentType_;
    if (modified)
    {
        newTitle += QLatin1Char('*');
    }
    emit titleChanged(this, newTitle);
    title_ = newTitle;
    modified_ = modified;
    emit modifiedChanged(modified_);
}

void TabDocument::setModified()
{
    setModified(true);
}

void TabDocument::requestRefresh()
{
    refreshRequested_ = true;
}

void TabDocument::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (refreshRequested_)
    {
        refreshRequested_ = false;
        QTimer::singleShot(20, this, &TabDocument::handleRefreshRequest);
    }
}

void TabDocument::setDocumentName(const QString& name)
{
    documentName_ = name;
    updateTabTitle();
}

void TabDocument::setDocumentType(const QString& kind)
{
    documentType_ = kind.isEmpty() ? QString() : QStringLiteral(" [") + kind + QLatin1Char(']');
    updateTabTitle();
}

void TabDocument::addRelatedVLNV(const VLNV& vlnv)
{
    relatedVLNVs_.insert(vlnv, relatedVLNVs_.value(vlnv, 0) + 1);
}

void TabDocument::removeRelatedVLNV(const VLNV& vlnv)
{
    const int count = relatedVLNVs_.value(vlnv, 0);
    if (count == 1)
    {
        relatedVLNVs_.remove(vlnv);
    }
    else if (count > 1)
    {
        relatedVLNVs_.insert(vlnv, count - 1);
    }
}

void TabDocument::clearRelatedVLNVs()
{
    relatedVLNVs_.clear();
}

void TabDocument::addVisibilityControl(const QString& name, bool state)
{
    visibilityControls_.insert(name, state);
}

bool TabDocument::askSaveChanges() const
{
    return UserDialogs::question(parentWidget(), tr("Save changes to file?"),
               tr("Would you like to save the changes you have made to the file?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

void TabDocument::updateTabTitle()
{
    QString newTitle = documentName_ + documentType_;
    if (modified_)
    {
        newTitle += QLatin1Char('*');
    }
    emit titleChanged(this, newTitle);
    title_ = newTitle;
}

void TabDocument::handleRefreshRequest()
{
    if (!modified_)
    {
        refresh();
        return;
    }
    const auto answer = UserDialogs::warning(this, QCoreApplication::applicationName(),
        tr("Related documents contain modifications that affect this document."
           "Save changes and refresh?"),
        QMessageBox::Yes | QMessageBox::No);
    // A failed save keeps the edits; refreshing would throw them away.
    if (answer == QMessageBox::Yes && save())
    {
        refresh();
    }
}

void TabDocument::clearModified()
{
    if (modified_)
    {
        setModified(false);
    }
}
