#pragma once

#include <QTreeWidgetItem>

// An item of the hierarchical save tree: column 0 the document's present VLNV, column 1 the
// VLNV to save it under, with a check box that also governs the whole subtree.
class SaveAsItem : public QTreeWidgetItem
{
public:
    SaveAsItem() = default;

    // Unchecking column 1 unchecks and disables every descendant; checking it again checks and
    // enables them. An item below an unchecked parent cannot be checked.
    void setData(int column, int role, const QVariant& value) override;
};
