#pragma once

// The base of the tests that drive a component editor tab over the tests' library: each test
// opens one component on a tab of its own, finds tree rows by their texts and reaches their items.
// The test's init and cleanup call startTest and endTest: every test starts on fresh workspace
// settings and ends with every scripted answer used.

#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <componenteditor/ComponentEditor.h>
#include <componenteditor/treeStructure/ComponentEditorItem.h>
#include <docmodel/component/Component.h>
#include <library/LibraryHandler.h>
#include <pluginhost/PluginManager.h>

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QStringList>
#include <QtTest>

// The rows below the index as "name(children)", children by comma.
inline QString treeText(const QAbstractItemModel* model, const QModelIndex& parent)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(parent); ++row)
    {
        const QModelIndex child = model->index(row, 0, parent);
        const QString below = treeText(model, child);
        rows << child.data().toString() + (below.isEmpty() ? QString() : "(" + below + ")");
    }
    return rows.join(',');
}

class ComponentTabTest
{
protected:
    void startTest()
    {
        QSettings settings;
        settings.remove("Workspaces");
        settings.setValue("Workspaces/CurrentWorkspace", "Default");
        library_.reset(new TestLibrary());
        ScriptedUserDialogs::current().reset();
    }

    void endTest()
    {
        tester_.reset();
        editor_.reset();
        edited_.clear();
        library_.reset();
        QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
    }

    // The tab edits the library's copy of the component, unlocked.
    ComponentEditor* open(const QSharedPointer<Component>& component)
    {
        library_->add(component);
        edited_ = library_->handler()->getModel(component->getVlnv()).dynamicCast<Component>();
        editor_.reset(new ComponentEditor(library_->handler(), plugins_, edited_, nullptr));
        editor_->setProtection(false);
        model_ = editor_->findChild<QAbstractItemModel*>("ComponentEditorTreeModel");
        tester_.reset(new QAbstractItemModelTester(model_, QAbstractItemModelTester::FailureReportingMode::QtTest));
        return editor_.data();
    }

    // The row reached through the texts from the top; invalid when a text is not found.
    QModelIndex rowAt(const QStringList& chain) const
    {
        QModelIndex current;
        for (const QString& text : chain)
        {
            QModelIndex found;
            for (int row = 0; row < model_->rowCount(current) && !found.isValid(); ++row)
            {
                if (model_->index(row, 0, current).data().toString() == text)
                {
                    found = model_->index(row, 0, current);
                }
            }
            current = found;
        }
        return current;
    }

    template <typename Item>
    Item* itemAt(const QStringList& chain) const
    {
        return dynamic_cast<Item*>(static_cast<ComponentEditorItem*>(rowAt(chain).internalPointer()));
    }

    QScopedPointer<TestLibrary> library_;
    PluginManager plugins_;
    QScopedPointer<ComponentEditor> editor_;
    QSharedPointer<Component> edited_;
    QAbstractItemModel* model_ = nullptr;
    QScopedPointer<QAbstractItemModelTester> tester_;
};
