#pragma once

#include "VLNVContentMatcher.h"
#include "VLNVDataTree.h"

#include <docmodel/common/CorvenaAttribute.h>
#include <docmodel/common/VLNV.h>

#include <QGroupBox>

class AssistedLineEdit;
class LibraryInterface;
class QLabel;

// The four fields of a document's identity, completed from the library's VLNV tree and filled by
// dropping a library item. It stores nothing; callers read getVLNV.
class VLNVEditor : public QGroupBox
{
    Q_OBJECT

public:
    VLNVEditor(VLNV::IPXactType type, LibraryInterface* libraryInterface, QWidget* parentWindow,
        QWidget* parent = nullptr);

    // Always of the editor's own document type.
    VLNV getVLNV() const;
    bool isValid() const;

    void addNameExtension(const QString& extension);
    void addContentType(VLNV::IPXactType type);
    void setImplementationFilter(bool on, CorvenaAttribute::Implementation implementation);

public slots:
    void setVLNV(const VLNV& vlnv);
    void setMandatory(bool mandatory);
    void setVendor(const QString& vendor);
    void setLibrary(const QString& library);
    void setName(const QString& name);
    void setVersion(const QString& version);

    void updateFiltering();
    void updateMatcherItems();
    void updateLibraryMatcherItem();
    void updateNameMatcherItem();
    void updateVersionMatcherItem();

signals:
    void contentChanged();
    void vlnvEdited();
    void setBusDef(const VLNV& busDefVLNV);
    void setAbsDef(const VLNV& absDefVLNV);

protected:
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void refresh();

private:
    AssistedLineEdit* createField(QWidget* parentWindow, VLNVContentMatcher* matcher);
    bool implementationMatches(const VLNV& vlnv, VLNV::IPXactType type);
    void announceAbstraction(const VLNV& busDefinition);

    VLNV::IPXactType type_;
    QList<VLNV::IPXactType> contentTypes_;
    bool dirty_ = true;
    VLNVDataTree dataTree_;
    VLNVContentMatcher vendorMatcher_;
    VLNVContentMatcher libraryMatcher_;
    VLNVContentMatcher nameMatcher_;
    VLNVContentMatcher versionMatcher_;
    AssistedLineEdit* vendorEdit_;
    AssistedLineEdit* libraryEdit_;
    AssistedLineEdit* nameEdit_;
    QLabel* nameExtensionLabel_;
    AssistedLineEdit* versionEdit_;
    LibraryInterface* library_;
    bool dropFilterOn_ = false;
    CorvenaAttribute::Implementation dropFilterValue_ = CorvenaAttribute::HW;
};
