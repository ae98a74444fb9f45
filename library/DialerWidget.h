#pragma once

#include <QComboBox>
#include <QVector>
#include <QWidget>

class LibraryItem;

// Four editable boxes for vendor, library, name and version; each lists only what fits the texts
// of the boxes above it and sends its text as a wildcard pattern.
class DialerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DialerWidget(QWidget* parent = nullptr);

    void setRootItem(const LibraryItem* root);

    // The pattern a box text stands for: "*" appended unless the text ends in "?".
    static QString patternOf(const QString& text);

public slots:
    void refreshVendors();

signals:
    void vendorChanged(const QString& vendorText);
    void libraryChanged(const QString& libraryText);
    void nameChanged(const QString& nameText);
    void versionChanged(const QString& versionText);

private slots:
    void onVendorChanged(const QString& vendorText);
    void onLibraryChanged(const QString& libraryText);
    void onNameChanged(const QString& nameText);
    void onVersionChanged(const QString& versionText);

private:
    using ItemList = QVector<LibraryItem*>;
    using ChildrenOf = ItemList (LibraryItem::*)() const;

    // Refills the box, with its signals off, from the children of the matching items; answers the
    // text the box held.
    QString refill(QComboBox& box, ItemList& items, const ItemList& parents, const QString& parentText,
        ChildrenOf children);
    void reconnect(QComboBox& box, void (DialerWidget::*slot)(const QString&));

    QComboBox vendorBox_;
    QComboBox libraryBox_;
    QComboBox nameBox_;
    QComboBox versionBox_;
    const LibraryItem* root_ = nullptr;
    ItemList vendors_;
    ItemList libraries_;
    ItemList names_;
    ItemList versions_;
};
