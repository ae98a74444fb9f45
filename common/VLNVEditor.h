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
    // All four fields are filled and, where the VLNV names files, each is a name they can take.
    bool isValid() const;

    // The VLNV names a new document's file and folders: the editor then refuses, with its reason,
    // a field that the library's scan would not read back as a file or folder name. Off for
    // references to documents already in the library, whose names stay as they are read.
    void setFileNaming(bool on);
    // Why the first field that cannot name a file or folder cannot; empty when none, or when the
    // editor names no files.
    QString fileNameProblem() const;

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
    void showFileNameProblem();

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
    QLabel* fileNameProblemLabel_;
    bool fileNaming_ = false;
    LibraryInterface* library_;
    bool dropFilterOn_ = false;
    CorvenaAttribute::Implementation dropFilterValue_ = CorvenaAttribute::HW;
};
