#include "CSourceWidget.h"

#include <componenteditor/PendingEditorForm.h>

#include <QFileInfo>
#include <QVBoxLayout>

CSourceWidget::CSourceWidget(const QString& fileName, QSharedPointer<Component> component,
    LibraryInterface* library, QWidget* mainWnd, QWidget* parent)
    : TabDocument(parent, PrintSupport | 0x10, 100, 100),
      fileName_(fileName),
      component_(component),
      library_(library),
      mainWnd_(mainWnd),
      form_(new PendingEditorForm(QStringLiteral("Code"), this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(form_);
    form_->setPath(fileName_);
    setDocumentName(QFileInfo(fileName_).fileName());
    setDocumentType(QStringLiteral("Code"));
}

VLNV CSourceWidget::getIdentifyingVLNV() const
{
    return VLNV();
}

QString CSourceWidget::getFileName() const
{
    return fileName_;
}
