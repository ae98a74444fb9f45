#pragma once

#include "DialerWidget.h"
#include "FilterOptions.h"
#include "FilterWidget.h"

#include <QPushButton>
#include <QWidget>

class LibraryItem;

// The filter panel above the library tabs: the option boxes, a button that hides them, and the
// VLNV combo boxes. One dialer drives the filters of both library views.
class VLNVDialer : public QWidget
{
    Q_OBJECT

public:
    explicit VLNVDialer(QWidget* parent = nullptr);
    ~VLNVDialer() override;

    void setRootItem(const LibraryItem* root);
    void setFilters(const Utils::FilterOptions& options);
    Utils::FilterOptions getFilters() const;

    bool optionsHidden() const;
    // Hides the option boxes as the button does; hidden ones stay hidden.
    void hideOptions();

public slots:
    void refreshLibrary();

signals:
    void vendorChanged(const QString& vendorText);
    void libraryChanged(const QString& libraryText);
    void nameChanged(const QString& nameText);
    void versionChanged(const QString& versionText);
    void firmnessChanged(const Utils::FirmnessOptions& options);
    void implementationChanged(const Utils::ImplementationOptions& options);
    void typeChanged(const Utils::TypeOptions& options);
    void hierarchyChanged(const Utils::HierarchyOptions& options);

private slots:
    void onHideShowClick();

private:
    FilterWidget filters_;
    DialerWidget dialer_;
    QPushButton* hideButton_;
    bool hidden_ = false;
};
