/*
 * Declares a group box whose two selectors are set and read as enum values; a caller loads it with
 * setAttributes() and can read it back on contentChanged.
 */
#pragma once

#include <docmodel/common/CorvenaAttribute.h>

#include <QGroupBox>

class QComboBox;
class QLabel;

// The product hierarchy, firmness and implementation of a document.
class CorvenaAttributeEditor : public QGroupBox
{
    Q_OBJECT

public:
    explicit CorvenaAttributeEditor(QWidget* parent = nullptr);

    // Emits the signals below for each value that differs from the one shown.
    void setAttributes(CorvenaAttribute::ProductHierarchy hierarchy, CorvenaAttribute::Firmness firmness);
    CorvenaAttribute::ProductHierarchy getProductHierarchy() const;
    CorvenaAttribute::Firmness getFirmness() const;

    // Shows the implementation row, which starts hidden.
    void setImplementation(CorvenaAttribute::Implementation implementation);
    void setProductAttributesVisible(bool visible);

signals:
    void contentChanged();
    // Comes in addition to contentChanged, and after it.
    void productHierarchyChanged();

private:
    QLabel* hierarchyLabel_;
    QComboBox* hierarchySelector_;
    QLabel* firmnessLabel_;
    QComboBox* firmnessSelector_;
    QLabel* implementationLabel_;
    QLabel* implementationValue_;
};
