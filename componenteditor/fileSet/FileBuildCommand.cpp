/*
 * Edits one build command through four fields, each of which has a slot that writes its value to
 * buildCommand_ and then calls updateFileBuildCommand to attach the command to the file or detach
 * it. While attached, buildCommand_ is the same object the file holds, so edits reach the file
 * directly. contentChanged follows once the file is up to date. refresh goes the other way and
 * loads the fields from the file without reporting an edit.
 */
#include "FileBuildCommand.h"

#include <common/UserDialogs.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/General.h>
#include <docmodel/common/ValueFormatter.h>
#include <docmodel/component/BuildCommand.h>
#include <docmodel/component/File.h>
#include <expressions/editors/ComponentParameterModel.h>
#include <expressions/editors/ExpressionEditor.h>
#include <expressions/editors/ParameterCompleter.h>

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FileBuildCommand::FileBuildCommand(QSharedPointer<File> file, const QString& componentPath,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
    QWidget* parent) :
    QGroupBox(tr("Build command"), parent),
    file_(file),
    componentPath_(componentPath),
    expressionParser_(expressionParser),
    targetEdit_(new QLineEdit(this)),
    browseButton_(new QPushButton(QIcon(QStringLiteral(":icons/common/graphics/folder-horizontal-open.png")),
        QString(), this)),
    commandEdit_(new QLineEdit(this)),
    flagsEdit_(new QLineEdit(this)),
    replaceDefaultEditor_(new ExpressionEditor(parameterFinder, this))
{
    const QString targetTip = tr("Target defines the path to the file derived from the source file.");
    const QString commandTip =
        tr("Command defines a compiler or assembler tool that processes files of this type.");
    const QString flagsTip = tr("Documents any flags to be passed along with the software tool command.");
    const QString replaceTip = tr("Expression that must evaluate to true or false. When true, the flags replace "
                                  "any default flags from the build script. When false, the given flags are "
                                  "appended.");
    targetEdit_->setToolTip(targetTip);
    targetEdit_->setAcceptDrops(true);
    browseButton_->setToolTip(tr("Browse..."));
    commandEdit_->setToolTip(commandTip);
    flagsEdit_->setToolTip(flagsTip);
    replaceDefaultEditor_->setFixedHeight(20);

    // The completer offers the component's parameters while an expression is typed; the model and
    // the completer belong to this widget and go with it.
    auto* parameterModel = new ComponentParameterModel(parameterFinder, this);
    parameterModel->setExpressionParser(expressionParser);
    auto* completer = new ParameterCompleter(this);
    completer->setWidget(replaceDefaultEditor_);
    completer->setModel(parameterModel);
    replaceDefaultEditor_->setCompleter(completer);
    // QCompleter::activated has a text and an index overload; the index one is picked because
    // ExpressionEditor::complete takes the chosen row.
    connect(completer, qOverload<const QModelIndex&>(&QCompleter::activated), replaceDefaultEditor_,
        &ExpressionEditor::complete, Qt::UniqueConnection);

    auto addLabel = [this](QGridLayout* grid, int row, const QString& text, const QString& tip) {
        auto* label = new QLabel(text, this);
        label->setToolTip(tip);
        grid->addWidget(label, row, 0);
    };
    // Column 0 holds the labels, column 1 the fields and column 2 the browse button. The rows
    // without a button let their field span columns 1 and 2, and column 1 takes the spare width.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    addLabel(grid, 0, tr("Target file:"), targetTip);
    grid->addWidget(targetEdit_, 0, 1);
    grid->addWidget(browseButton_, 0, 2);
    addLabel(grid, 1, tr("Command:"), commandTip);
    grid->addWidget(commandEdit_, 1, 1, 1, 2);
    addLabel(grid, 2, tr("Flags:"), flagsTip);
    grid->addWidget(flagsEdit_, 2, 1, 1, 2);
    addLabel(grid, 3, tr("Replace default flags, f(x):"), replaceTip);
    grid->addWidget(replaceDefaultEditor_, 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    const auto unique = Qt::UniqueConnection;
    // The target is stored when editing finishes, the command and the flags at every keystroke.
    // textEdited is not emitted by setText, so refresh can fill those two fields without
    // triggering their slots.
    connect(targetEdit_, &QLineEdit::editingFinished, this, &FileBuildCommand::onTargetChanged, unique);
    connect(browseButton_, &QPushButton::clicked, this, &FileBuildCommand::onBrowseTarget, unique);
    connect(commandEdit_, &QLineEdit::textEdited, this, &FileBuildCommand::onCommandChanged, unique);
    connect(flagsEdit_, &QLineEdit::textEdited, this, &FileBuildCommand::onFlagsChanged, unique);
    connect(replaceDefaultEditor_, &ExpressionEditor::editingFinished, this,
        &FileBuildCommand::onReplaceDefaultChanged, unique);
    // Qt calls slots in the order they were connected, so this connection has to stay after the
    // one to onReplaceDefaultChanged. Listeners of contentChanged then find the new expression
    // already stored.
    connect(replaceDefaultEditor_, &ExpressionEditor::editingFinished, this, &FileBuildCommand::contentChanged,
        unique);
    connect(replaceDefaultEditor_, &ExpressionEditor::increaseReference, this,
        &FileBuildCommand::increaseReferences, unique);
    connect(replaceDefaultEditor_, &ExpressionEditor::decreaseReference, this,
        &FileBuildCommand::decreaseReferences, unique);
    refresh();
}

void FileBuildCommand::refresh()
{
    // The pointer is shared with the file, not a copy. If the file has no command, a new one is
    // made here but not given to the file, so merely showing the editor does not alter the file.
    buildCommand_ = file_->getBuildCommand();
    if (!buildCommand_)
    {
        buildCommand_ = QSharedPointer<BuildCommand>(new BuildCommand());
    }
    commandEdit_->setText(buildCommand_->getCommand());
    flagsEdit_->setText(buildCommand_->getFlags());
    // Loading an expression is not a user edit: with signals blocked it cannot report a change or
    // count references again. The earlier blocking state is put back afterwards instead of a plain
    // false, so a block set by a caller survives.
    const bool blocked = replaceDefaultEditor_->blockSignals(true);
    replaceDefaultEditor_->setExpression(buildCommand_->getReplaceDefaultFlags());
    replaceDefaultEditor_->setToolTip(expressionValue(buildCommand_->getReplaceDefaultFlags()));
    replaceDefaultEditor_->blockSignals(blocked);
    targetEdit_->setText(buildCommand_->getTargetName());
}

QLineEdit* FileBuildCommand::targetEdit() const
{
    return targetEdit_;
}

QLineEdit* FileBuildCommand::commandEdit() const
{
    return commandEdit_;
}

QLineEdit* FileBuildCommand::flagsEdit() const
{
    return flagsEdit_;
}

ExpressionEditor* FileBuildCommand::replaceDefaultEditor() const
{
    return replaceDefaultEditor_;
}

QPushButton* FileBuildCommand::browseButton() const
{
    return browseButton_;
}

void FileBuildCommand::onCommandChanged()
{
    buildCommand_->setCommand(commandEdit_->text());
    // The value is written before this call, so a command that gets attached here already carries
    // the edit.
    updateFileBuildCommand();
    emit contentChanged();
}

void FileBuildCommand::onFlagsChanged()
{
    buildCommand_->setFlags(flagsEdit_->text());
    updateFileBuildCommand();
    emit contentChanged();
}

// Leaving the field with nothing typed is no edit.
void FileBuildCommand::onTargetChanged()
{
    if (targetEdit_->text() == buildCommand_->getTargetName())
    {
        return;
    }
    buildCommand_->setTargetName(targetEdit_->text());
    updateFileBuildCommand();
    emit contentChanged();
}

void FileBuildCommand::onReplaceDefaultChanged()
{
    // Commits the word still being typed first, so that getExpression includes it. This slot emits
    // no contentChanged, as the constructor connects editingFinished to that signal directly.
    replaceDefaultEditor_->commitCurrentWord();
    buildCommand_->setReplaceDefaultFlags(replaceDefaultEditor_->getExpression());
    replaceDefaultEditor_->setToolTip(expressionValue(buildCommand_->getReplaceDefaultFlags()));
    updateFileBuildCommand();
}

// Goes by the text in the fields. Typing "g" into an empty editor attaches the free command;
// typing "cc" after it finds the command in place and sets nothing; deleting all three letters
// detaches it, provided the other three fields are empty too.
void FileBuildCommand::updateFileBuildCommand()
{
    const bool empty = commandEdit_->text().isEmpty() && flagsEdit_->text().isEmpty()
        && targetEdit_->text().isEmpty() && replaceDefaultEditor_->getExpression().isEmpty();
    if (empty)
    {
        // The free command stays here for later edits; the file keeps no empty one.
        file_->setBuildcommand(QSharedPointer<BuildCommand>());
    }
    else if (!file_->getBuildCommand())
    {
        file_->setBuildcommand(buildCommand_);
    }
}

void FileBuildCommand::onBrowseTarget()
{
    const QString chosen =
        UserDialogs::instance().openFileName(this, tr("Set a target file"), componentPath_, QString());
    // Cancelling the dialog gives an empty name and leaves the target as it was.
    if (chosen.isEmpty())
    {
        return;
    }
    targetEdit_->setText(General::getRelativeSavePath(componentPath_, chosen));
    // setText does not emit editingFinished, so the slot is called by hand. Choosing the current
    // target again ends there without a change signal.
    onTargetChanged();
}

// Gives the tool tip text: the formatted result of a valid expression, a plain value as it stands,
// or "n/a" for anything else. Without a parser the expression is returned unevaluated.
QString FileBuildCommand::expressionValue(const QString& expression) const
{
    if (!expressionParser_)
    {
        return expression;
    }
    if (expressionParser_->isValidExpression(expression))
    {
        // The result is shown in the number base that the parser finds for the expression.
        return ValueFormatter().format(expressionParser_->parseExpression(expression),
            expressionParser_->baseForExpression(expression));
    }
    if (expressionParser_->isPlainValue(expression))
    {
        return expression;
    }
    return QStringLiteral("n/a");
}
