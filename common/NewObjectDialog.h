#pragma once

#include <docmodel/common/CorvenaAttribute.h>
#include <docmodel/common/VLNV.h>

#include <QDialog>

class CorvenaAttributeEditor;
class LibraryInterface;
class LibrarySelectorWidget;
class QPushButton;
class QVBoxLayout;
class VLNVEditor;

// Asks for the VLNV, optionally the product hierarchy and firmness, and the folder of a new
// library document, refusing a VLNV the library holds. It creates and writes nothing.
class NewObjectDialog : public QDialog
{
    Q_OBJECT

public:
    NewObjectDialog(LibraryInterface* libraryInterface, VLNV::IPXactType type, bool showAttributes,
        QWidget* parent = nullptr);

    void setVLNV(const VLNV& vlnv);
    // Presets the product hierarchy and firmness selections.
    void setAttributes(CorvenaAttribute::ProductHierarchy hierarchy, CorvenaAttribute::Firmness firmness);
    VLNV getVLNV() const;
    QString getPath() const;
    CorvenaAttribute::ProductHierarchy getProductHierarchy() const;
    CorvenaAttribute::Firmness getFirmness() const;

    // Both leave the out-arguments untouched when the user cancels.
    static bool saveAsDialog(QWidget* parent, LibraryInterface* libraryInterface, const VLNV& vlnv,
        CorvenaAttribute::ProductHierarchy& productHierarchy, CorvenaAttribute::Firmness& firmness,
        VLNV& vlnvOut, QString& directory);
    static bool saveAsDialog(QWidget* parent, LibraryInterface* libraryInterface, const VLNV& vlnv,
        VLNV& vlnvOut, QString& directory, const QString& windowTitle);

    // "/vendor/library/name/version", ending at the first empty part.
    static QString relativePath(const VLNV& vlnv);
    // The library field for a chosen product hierarchy: the hierarchy's lower-case name when the
    // field is empty or names a hierarchy itself, else the field unchanged.
    static QString libraryForHierarchy(const QString& library, CorvenaAttribute::ProductHierarchy hierarchy);

public slots:
    void updateDirectory();
    void onContentChanged();
    void accept() override;
    void onProductHierarchyChanged();

protected:
    QVBoxLayout* mainLayout() const;
    CorvenaAttributeEditor* attributeEditor() const;

private:
    LibraryInterface* library_;
    CorvenaAttributeEditor* attributeEditor_;
    VLNVEditor* vlnvEditor_;
    LibrarySelectorWidget* directoryEditor_;
    QPushButton* okButton_;
    QVBoxLayout* layout_;
};
