/*
 * Provides the frame and the shared services for pages that edit one memory element. A derived
 * page creates its expression editors here, hands its widgets over to be laid out once, and
 * connects the editors' reference signals to its own. The finder and parser given to the
 * constructor serve the editors, the completion and the tooltips alike. Static helpers turn an
 * expression into tooltip text and a combo box choice into a property change, and dropped
 * expressions are turned into reference signals.
 */
#include "SingleElementEditor.h"

#include <common/NameGroupEditor.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/ValueFormatter.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/ParameterFinder.h>
#include <expressions/editors/ComponentParameterModel.h>
#include <expressions/editors/ExpressionEditor.h>
#include <expressions/editors/ParameterCompleter.h>

#include <QFrame>
#include <QGroupBox>
#include <QSet>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSplitter>
#include <QSplitterHandle>
#include <QVBoxLayout>

namespace
{
constexpr int EXPRESSION_EDITOR_HEIGHT = 20;
}

SingleElementEditor::SingleElementEditor(QSharedPointer<Component> component, LibraryInterface* handler,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
    const QString& helpUrl) :
    ItemEditor(component, handler),
    parameterFinder_(parameterFinder),
    expressionParser_(expressionParser),
    helpUrl_(helpUrl)
{
}

// Runs each time the page is shown, so the help request follows the user from page to page.
void SingleElementEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit helpUrlRequested(helpUrl_);
}

// The name editor is aligned to the top, so it keeps its own height when the definition box beside
// it is taller. The widgets get their parent when the layout is set on topWidget.
void SingleElementEditor::layOutFrame(QWidget* nameEditor, QGroupBox* definitionBox, QWidget* childTable,
    bool expandingTop)
{
    auto* topLayout = new QHBoxLayout();
    topLayout->addWidget(nameEditor, 0, Qt::AlignTop);
    topLayout->addWidget(definitionBox);

    auto* topWidget = new QWidget();
    topWidget->setLayout(topLayout);
    topWidget->setContentsMargins(0, 0, 0, 0);
    if (expandingTop)
    {
        topWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    layOutSplitFrame(topWidget, childTable);
}

// A widget takes only one layout, so this may run once per page, either directly or through
// layOutFrame().
void SingleElementEditor::layOutSplitFrame(QWidget* upperWidget, QWidget* lowerWidget)
{
    auto* scrollArea = new QScrollArea(this);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    auto* pageLayout = new QHBoxLayout(this);
    pageLayout->addWidget(scrollArea);
    pageLayout->setContentsMargins(0, 0, 0, 0);

    auto* splitter = new QSplitter(Qt::Vertical, scrollArea);
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    splitter->addWidget(upperWidget);
    splitter->addWidget(lowerWidget);
    // Index 1 is the lower widget. It gets the extra height when the page grows, as long as the
    // upper one keeps the default stretch of 0.
    splitter->setStretchFactor(1, 1);

    // Handle 1 lies between the two widgets, while Qt keeps handle 0 hidden. It exists only after
    // both widgets are in the splitter, so this part has to follow the addWidget() calls. The line
    // drawn on it shows the user where to drag.
    auto* handleLayout = new QVBoxLayout(splitter->handle(1));
    handleLayout->setSpacing(0);
    handleLayout->setContentsMargins(0, 0, 0, 0);
    auto* line = new QFrame(splitter->handle(1));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setLineWidth(2);
    line->setMidLineWidth(2);
    handleLayout->addWidget(line);
    splitter->setHandleWidth(10);

    scrollArea->setWidget(splitter);
}

void SingleElementEditor::forwardNameEditor(NameGroupEditor* nameEditor)
{
    connect(nameEditor, &NameGroupEditor::contentChanged, this, &ItemEditor::contentChanged, Qt::UniqueConnection);
    connect(nameEditor, &NameGroupEditor::nameChanged, this, &ItemEditor::graphicsChanged, Qt::UniqueConnection);
}

ExpressionEditor* SingleElementEditor::createCompletingExpressionEditor()
{
    // The first call creates the model and later calls reuse it, so all completers of a page offer
    // the same parameters. The page owns it as its parent.
    if (!parameterModel_)
    {
        parameterModel_ = new ComponentParameterModel(parameterFinder_, this);
        parameterModel_->setExpressionParser(expressionParser_);
    }
    ExpressionEditor* editor = createExpressionEditor();
    // Each editor needs its own completer, because a QCompleter serves one widget at a time.
    auto* completer = new ParameterCompleter(this);
    completer->setModel(parameterModel_);
    // The editor becomes the completer's widget and takes its completions.
    editor->setCompleter(completer);
    return editor;
}

ExpressionEditor* SingleElementEditor::createExpressionEditor()
{
    auto* editor = new ExpressionEditor(parameterFinder_, this);
    editor->setFixedHeight(EXPRESSION_EDITOR_HEIGHT);
    return editor;
}

void SingleElementEditor::forwardReferences(ExpressionEditor* editor)
{
    connect(editor, &ExpressionEditor::increaseReference, this, &ItemEditor::increaseReferences,
        Qt::UniqueConnection);
    connect(editor, &ExpressionEditor::decreaseReference, this, &ItemEditor::decreaseReferences,
        Qt::UniqueConnection);
}

QString SingleElementEditor::formattedValueFor(const QString& expression) const
{
    return formattedValueFor(expressionParser_, expression);
}

// The parser must not be null. The order of the tests matters: text that is both a valid
// expression and a plain value is evaluated and formatted, and only text that fails the first test
// can come back unchanged.
QString SingleElementEditor::formattedValueFor(QSharedPointer<ExpressionParser> parser,
    const QString& expression)
{
    if (parser->isValidExpression(expression))
    {
        return ValueFormatter().format(parser->parseExpression(expression),
            parser->baseForExpression(expression));
    }
    if (parser->isPlainValue(expression))
    {
        return expression;
    }
    return QStringLiteral("n/a");
}

// Exactly one callback runs per call. The comparison is exact, so "True" or an empty choice clears
// the property just as an unknown word does.
void SingleElementEditor::applyBooleanChoice(const QString& choice, const std::function<void(bool)>& set,
    const std::function<void()>& clear)
{
    if (choice == QLatin1String("true"))
    {
        set(true);
    }
    else if (choice == QLatin1String("false"))
    {
        set(false);
    }
    else
    {
        clear();
    }
}

// Works on the text alone and changes no expression, so the caller must pass the old text before
// it overwrites it. If the text holds id A twice and id B once, A is signalled twice and B once.
void SingleElementEditor::releaseReferencesIn(const QString& droppedExpression)
{
    if (droppedExpression.isEmpty() || !parameterFinder_)
    {
        return;
    }
    // Remembers the ids already handled, so that an id the finder lists twice is not released
    // twice over.
    QSet<QString> released;
    for (const QString& id : parameterFinder_->getAllParameterIds())
    {
        if (id.isEmpty() || released.contains(id))
        {
            continue;
        }
        released.insert(id);
        for (int count = ExpressionFormatter::countIdOccurrences(droppedExpression, id); count > 0; --count)
        {
            emit decreaseReferences(id);
        }
    }
}

QSharedPointer<ParameterFinder> SingleElementEditor::parameterFinder() const
{
    return parameterFinder_;
}

QSharedPointer<ExpressionParser> SingleElementEditor::expressionParser() const
{
    return expressionParser_;
}
