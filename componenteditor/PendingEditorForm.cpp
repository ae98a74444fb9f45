/*
 * Fills three read-only fields with the kind, VLNV and file path of a document. showDocument()
 * sets all three through the single setters, and the text getters read back from the fields
 * themselves, so no second copy of the values exists. The static helpers supply the tab name and
 * the notice text that tabs share.
 */
#include "PendingEditorForm.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace
{
QLineEdit* readOnlyField(const QString& text, QWidget* parent)
{
    auto* field = new QLineEdit(text, parent);
    field->setReadOnly(true);
    return field;
}
}

PendingEditorForm::PendingEditorForm(const QString& kind, QWidget* parent)
    : QWidget(parent),
      kind_(readOnlyField(kind, this)),
      vlnv_(readOnlyField(QString(), this)),
      path_(readOnlyField(QString(), this))
{
    // Created without a parent, because a widget takes just one top-level layout and that is the
    // vertical one below, which adopts this form.
    auto* form = new QFormLayout();
    form->addRow(tr("Kind:"), kind_);
    form->addRow(tr("VLNV:"), vlnv_);
    form->addRow(tr("File:"), path_);

    auto* notice = new QLabel(tr("The editor of this document comes in a later version; "
        "the document is shown here without changes."), this);
    notice->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(notice);
    layout->addStretch(1);
}

void PendingEditorForm::showDocument(const QString& kind, const VLNV& vlnv, LibraryInterface* library)
{
    setKind(kind);
    setVLNV(vlnv);
    setPath(library->getPath(vlnv));
}

void PendingEditorForm::setKind(const QString& kind)
{
    kind_->setText(kind);
}

void PendingEditorForm::setVLNV(const VLNV& vlnv)
{
    // An empty VLNV gives a blank field; otherwise the parts are joined by colons.
    vlnv_->setText(vlnv.isEmpty() ? QString() : vlnv.toString(QStringLiteral(":")));
}

void PendingEditorForm::setPath(const QString& path)
{
    path_->setText(path);
}

QString PendingEditorForm::kindText() const
{
    return kind_->text();
}

QString PendingEditorForm::vlnvText() const
{
    return vlnv_->text();
}

QString PendingEditorForm::pathText() const
{
    return path_->text();
}

QString PendingEditorForm::saveAsNotice()
{
    return tr("Save As is not available until the editor of this document is built.");
}

QString PendingEditorForm::documentName(const VLNV& vlnv)
{
    // Name "uart" with version "1.0" gives "uart (1.0)".
    return QStringLiteral("%1 (%2)").arg(vlnv.getName(), vlnv.getVersion());
}
