#pragma once

#include "ElidedLabel.h"

#include <docmodel/common/VLNV.h>

#include <QGroupBox>
#include <QLabel>

class QFormLayout;
class QHBoxLayout;

// Shows a VLNV read-only, as a captioned form or compactly as four framed values in a row. The
// first setVLNV fixes the presentation.
class VLNVDisplayer : public QGroupBox
{
    Q_OBJECT

public:
    explicit VLNVDisplayer(QWidget* parent = nullptr);
    VLNVDisplayer(QWidget* parent, const VLNV& vlnv);
    ~VLNVDisplayer() override;

    void setVLNV(const VLNV& vlnv, bool compact = false);
    void setPath(const QString& path);

private:
    QLabel vendorCaption_;
    QLabel libraryCaption_;
    QLabel nameCaption_;
    QLabel versionCaption_;
    // Compact in a narrow dock, a value cut short shows its whole text in its tool tip.
    ElidedLabel vendor_;
    ElidedLabel library_;
    ElidedLabel name_;
    ElidedLabel version_;
    QFormLayout* formLayout_;
    QHBoxLayout* rowLayout_;
};
