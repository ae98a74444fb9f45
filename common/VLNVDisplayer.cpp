/*
 * Shows the four parts of a VLNV in one of two layouts, both made in the constructor. The labels
 * are members and children of the box at once; the first setVLNV installs the form or the row, and
 * the destructor deletes the layout left over. Later calls change texts and sizes within the
 * installed layout.
 */
#include "VLNVDisplayer.h"

#include <QFormLayout>
#include <QHBoxLayout>

VLNVDisplayer::VLNVDisplayer(QWidget* parent)
    : QGroupBox(parent),
      vendorCaption_(tr("Vendor:"), this),
      libraryCaption_(tr("Library:"), this),
      nameCaption_(tr("Name:"), this),
      versionCaption_(tr("Version:"), this),
      vendor_(this),
      library_(this),
      name_(this),
      version_(this),
      formLayout_(new QFormLayout),
      rowLayout_(new QHBoxLayout)
{
    setFlat(true);
    formLayout_->addRow(&vendorCaption_, &vendor_);
    formLayout_->addRow(&libraryCaption_, &library_);
    formLayout_->addRow(&nameCaption_, &name_);
    formLayout_->addRow(&versionCaption_, &version_);
    rowLayout_->setSpacing(1);
}

VLNVDisplayer::VLNVDisplayer(QWidget* parent, const VLNV& vlnv) : VLNVDisplayer(parent)
{
    setVLNV(vlnv);
}

VLNVDisplayer::~VLNVDisplayer()
{
    // The presentation never installed belongs to no widget.
    if (layout() != formLayout_)
    {
        // Deleting a layout frees its items but not the labels they refer to, which are members
        // here.
        delete formLayout_;
    }
    if (layout() != rowLayout_)
    {
        delete rowLayout_;
    }
}

void VLNVDisplayer::setVLNV(const VLNV& vlnv, bool compact)
{
    const bool valid = vlnv.isValid();
    auto show = [valid](ElidedLabel& label, const QString& part) {
        // Only gaps in an invalid VLNV are marked: with a vendor but no version, the version reads
        // UNSET and the vendor keeps its text.
        label.setText(!valid && part.isEmpty() ? QStringLiteral("UNSET") : part);
    };
    show(vendor_, vlnv.getVendor());
    show(library_, vlnv.getLibrary());
    show(name_, vlnv.getName());
    show(version_, vlnv.getVersion());

    for (QLabel* caption : {&vendorCaption_, &libraryCaption_, &nameCaption_, &versionCaption_})
    {
        caption->setVisible(!compact);
    }

    if (compact)
    {
        for (QLabel* value : {&vendor_, &library_, &name_, &version_})
        {
            value->setStyleSheet(QStringLiteral("border: 1px solid grey"));
        }
        // In a narrow dock the long values give way down to their first letters, each cut with its
        // whole text in its tool tip; a short value stays whole.
        for (ElidedLabel* value : {&vendor_, &library_, &name_})
        {
            const int firstLetters = value->fontMetrics().horizontalAdvance(QStringLiteral("MMM\u2026")) +
                2 * value->frameWidth() + 2;
            // The text and the border are set by now, so the size hint counts both. With 48 pixels
            // for the first letters, a value of 120 may shrink to 48, while one of 30 keeps its
            // 30.
            value->setMinimumWidth(qMin(value->sizeHint().width(), qMax(20, firstLetters)));
            // Maximum lets the label shrink but not grow past its hint; the stretch at the row's
            // end takes the spare width.
            value->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        }
        // QWidget takes no second layout while it has one, hence the check.
        if (!layout())
        {
            for (QLabel* value : {&vendor_, &library_, &name_, &version_})
            {
                rowLayout_->addWidget(value);
            }
            rowLayout_->addStretch(1);
            setLayout(rowLayout_);
        }
    }
    else
    {
        vendor_.setMinimumWidth(vendor_.sizeHint().width());
        library_.setMinimumWidth(library_.sizeHint().width());
        if (!layout())
        {
            setLayout(formLayout_);
        }
    }
}

void VLNVDisplayer::setPath(const QString& path)
{
    auto* pathLabel = new QLabel(path, this);
    // A long path may wrap and the box stay narrow; the tool tip holds the path in one piece.
    pathLabel->setWordWrap(true);
    pathLabel->setMinimumWidth(20);
    pathLabel->setToolTip(path);
    formLayout_->addRow(tr("Path:"), pathLabel);
}
