#pragma once

#include <common/PropertyPageView.h>

#include <docmodel/common/CorvenaAttribute.h>
#include <docmodel/common/VLNV.h>

#include <QList>

class CorvenaAttributeEditor;
class LibraryInterface;
class LibrarySelectorWidget;
class QLabel;
class QVBoxLayout;
class VLNVEditor;

// A page of the New dialog: the VLNV and folder of one new document kind. It refuses a VLNV the
// library already holds and, on apply, asks the main window to create the document through its
// signal; the page itself writes nothing.
class NewPage : public PropertyPageView
{
    Q_OBJECT

public:
    NewPage(LibraryInterface* libraryInterface, VLNV::IPXactType vlnvType, const QString& title,
        const QString& description, QWidget* dialog);

    bool prevalidate() const override;
    bool validate() override;
    bool onPageChange() override;

    VLNVEditor* vlnvEditor() const;
    LibrarySelectorWidget* directorySelector() const;
    // Null on pages without product attributes.
    CorvenaAttributeEditor* attributeEditor() const;

    // The name shown for a document type in the messages of the pages.
    static QString typeDisplayName(VLNV::IPXactType type);

public slots:
    void updateDirectory();

protected:
    QVBoxLayout* pageLayout() const;
    LibraryInterface* library() const;
    QString selectedPath() const;

    // The identifiers the new documents would take, checked in order when OK is pressed.
    virtual QList<VLNV> vlnvsToCheck() const;
    // The editor's VLNV with ".comp" removed from its name and the suffix added.
    VLNV derivedVLNV(VLNV::IPXactType type, const QString& suffix) const;
    // The editor's VLNV, its fields all filled, and a folder inside an active location.
    bool baseIsValid() const;

    // Puts the product hierarchy and firmness selection above the VLNV editor.
    void addAttributeEditor();
    // Follows the selected hierarchy with the library field, where that field names a hierarchy.
    void updateLibraryFromHierarchy();

private:
    LibraryInterface* library_;
    VLNVEditor* vlnvEditor_;
    LibrarySelectorWidget* directorySelector_;
    CorvenaAttributeEditor* attributeEditor_ = nullptr;
    QLabel* titleLabel_;
    QLabel* descriptionLabel_;
    QVBoxLayout* layout_;
};
