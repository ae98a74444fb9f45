#pragma once

#include "NewPage.h"

class LibraryItem;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// The New dialog's page for a system design: either with a new system component, or mapped at
// once onto a view of a hierarchical hardware component picked from the library.
class NewSystemPage : public NewPage
{
    Q_OBJECT

public:
    NewSystemPage(LibraryInterface* libraryInterface, QWidget* dialog);

    bool prevalidate() const override;
    void apply() override;
    bool onPageChange() override;

    QRadioButton* unmappedButton() const;
    QRadioButton* mapButton() const;
    QTreeWidget* componentTree() const;
    QComboBox* viewSelector() const;

public slots:
    void onTreeItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void actionChanged(QAbstractButton* button);

signals:
    void createSystem(const VLNV& compVLNV, const QString& viewName, const VLNV& sysVLNV, const QString& directory);

protected:
    QList<VLNV> vlnvsToCheck() const override;

private:
    QWidget* createMappingOptions();
    void fillComponentTree();
    QTreeWidgetItem* createItem(const LibraryItem* libraryItem) const;
    bool isHierarchicalHWComponent(const VLNV& vlnv) const;
    VLNV selectedComponent() const;

    QRadioButton* unmappedButton_;
    QRadioButton* mapButton_;
    QButtonGroup* actionGroup_;
    QLabel* treeLabel_;
    QTreeWidget* componentTree_;
    QLabel* viewLabel_;
    QComboBox* viewSelector_;
};
