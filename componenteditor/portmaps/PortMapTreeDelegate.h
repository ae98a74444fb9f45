/*
 * Declares a delegate that picks its editor by column and row level and keeps two kinds of state:
 * the name lists offered in the combo boxes and the progress of a check box drag. The logical list
 * is empty until setAbstractionDefinition has found a definition, so that call has to come before
 * logical ports can be chosen.
 */
#pragma once

#include <docmodel/common/General.h>
#include <docmodel/common/VLNV.h>
#include <expressions/editors/ExpressionDelegate.h>

#include <QSharedPointer>
#include <QStringList>

class Component;
class LibraryInterface;

// The editors of the port map tree: logical and physical port names from lists, expressions
// elsewhere; draws the grid and the invert check boxes, which a press and a drag set alike.
class PortMapTreeDelegate : public ExpressionDelegate
{
    Q_OBJECT

public:
    PortMapTreeDelegate(QSharedPointer<Component> component, QCompleter* parameterCompleter,
        QSharedPointer<ParameterFinder> parameterFinder, const QStringList& physicalPortNames,
        LibraryInterface* library, QObject* parent = nullptr);
    ~PortMapTreeDelegate() override = default;

    void setAbstractionDefinition(const VLNV& abstractionVLNV, General::InterfaceMode mode);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    int descriptionColumn() const override;
    bool columnAcceptsExpression(int column) const override;

private:
    static bool isInvertCheckBox(const QModelIndex& index);
    static int checkBoxMargin();

    QSharedPointer<Component> component_;
    QStringList physicalPortNames_;
    // Holds only the ports that have the mode last set; refilled as a whole.
    QStringList logicalPortNames_;
    // Not deleted here. May be null, in which case no logical names are offered.
    LibraryInterface* library_;
    // True from a press on a check box until editorEvent sees a button release.
    bool checkBoxDragging_ = false;
    // The Qt::CheckState written by the press; meaningful only during a drag.
    int dragCheckState_ = 0;
};
