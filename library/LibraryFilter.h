#pragma once

#include "FilterOptions.h"

#include <docmodel/common/VLNV.h>

#include <QCollator>
#include <QRegExpValidator>
#include <QSortFilterProxyModel>

class Document;

// The base of the filters of both library views: a wildcard pattern for each VLNV field and the
// option sets of the dialer, with the rules that the derived filters apply row by row.
class LibraryFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit LibraryFilter(QObject* parent = nullptr);

    Utils::TypeOptions type() const;
    Utils::ImplementationOptions implementation() const;
    Utils::HierarchyOptions hierarchy() const;
    Utils::FirmnessOptions firmness() const;

    QString vendorText() const;
    QString libraryText() const;
    QString nameText() const;
    QString versionText() const;

    // True at the first VLNV whose four texts all match their patterns.
    bool checkVLNVs(const QList<VLNV>& vlnvs) const;
    // Whether the four texts of the VLNV match their patterns.
    bool checkVLNV(const VLNV& vlnv) const;

    // The option rules for a component; hasSystemViews tells whether it has system views.
    bool checkImplementation(const Document& component, bool hasSystemViews) const;
    bool checkHierarchy(const Document& component) const;
    bool checkFirmness(const Document& component) const;

public slots:
    void onVendorChanged(const QString& vendorText);
    void onLibraryChanged(const QString& libraryText);
    void onNameChanged(const QString& nameText);
    void onVersionChanged(const QString& versionText);
    void onFirmnessChanged(const Utils::FirmnessOptions& options);
    void onImplementationChanged(const Utils::ImplementationOptions& options);
    void onTypeChanged(const Utils::TypeOptions& options);
    void onHierarchyChanged(const Utils::HierarchyOptions& options);

protected:
    // Locale-aware and blind to case in every locale, the C locale too ("b" before "G").
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    static bool accepts(const QRegExpValidator& validator, const QString& text);
    void setPattern(QRegExpValidator& validator, QString& storedText, const QString& text);

    Utils::FirmnessOptions firmness_;
    Utils::ImplementationOptions implementation_;
    Utils::TypeOptions type_;
    Utils::HierarchyOptions hierarchy_;

    QRegExpValidator vendorValidator_;
    QRegExpValidator libraryValidator_;
    QRegExpValidator nameValidator_;
    QRegExpValidator versionValidator_;

    QString vendorText_;
    QString libraryText_;
    QString nameText_;
    QString versionText_;

    // Follows the proxy's case sensitivity when sorting; set up anew only when that changes.
    mutable QCollator collator_;
};
