/*
 * Installs a Qt accessibility factory that describes the project's self-painting widgets, choosing
 * by the class name Qt passes in. The multi-row tab widget becomes a page-tab list. Its children
 * are one small interface per tab, made on demand and registered with Qt, followed by the widget's
 * page stack. The 3-D label, the timer drums and the credits become static text named by what they
 * paint. The gradient bar becomes a progress bar with a value interface.
 */
#include "platform/widgets/Accessibility.h"

#include "platform/widgets/DrumTimer.h"
#include "platform/widgets/GradientProgressBar.h"
#include "platform/widgets/Label3D.h"
#include "platform/widgets/MultiRowTabWidget.h"
#include "platform/widgets/ScrollingCredits.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QStackedWidget>

#include <functional>

namespace {

// One tab of a MultiRowTabWidget: named by its caption, selected when its page is shown, and
// pressed (as a click on it would) to show its page.
class AccessibleTab final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleTab(MultiRowTabWidget* tabs, int index) : tabs_(tabs), index_(index) {}

    // tabs_ is a QPointer, so it becomes null when the widget is deleted. An index past the
    // current count, after tabs are removed, also marks the tab invalid. While invalid, every
    // query returns an empty answer.
    bool isValid() const override { return tabs_ && index_ < tabs_->count(); }
    // The tab has no QObject of its own. Qt knows it only through the id it was registered under.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(tabs_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        // Ampersands mark mnemonics in the caption, so "Fi&le" is read out as "File".
        return QString(tabs_->tabText(index_)).remove(QLatin1Char('&'));
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = tabs_->tabRect(index_);
        // tabRect is in the widget's coordinates, and accessibility clients expect screen
        // coordinates.
        return QRect(tabs_->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.selectable = true;
        s.focusable = true;
        s.selected = tabs_->currentIndex() == index_;
        // Only the selected tab can be focused, and only while the tab widget itself has focus.
        s.focused = s.selected && tabs_->hasFocus();
        s.invisible = !tabs_->isVisible();
        s.disabled = !tabs_->isEnabled();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered. Other interface types get nullptr.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (isValid() && name == pressAction())
            tabs_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<MultiRowTabWidget> tabs_;
    int index_;
};

// The tabs first, then the pages: a listener hears the tabs as a tab list, as Qt's own tab
// widget gives them.
class AccessibleTabList final : public QAccessibleWidget {
public:
    explicit AccessibleTabList(MultiRowTabWidget* tabs) : QAccessibleWidget(tabs, QAccessible::PageTabList) {}
    ~AccessibleTabList() override
    {
        // Qt owns the registered tab interfaces. Deleting them by id frees them when the list
        // interface goes.
        for (QAccessible::Id id : std::as_const(tabIds_))
            QAccessible::deleteAccessibleInterface(id);
    }

    // Tabs come first, and the page stack follows as one more child when it exists. Three tabs
    // plus a stack give four children, with the stack at index 3.
    int childCount() const override { return tabs()->count() + (stack() ? 1 : 0); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0)
            return nullptr;
        if (index < tabs()->count()) {
            // A tab interface is made once per index and cached. Repeated queries get the same
            // pointer, which indexOfChild relies on when it compares pointers.
            if (const auto found = tabIds_.constFind(index); found != tabIds_.constEnd())
                return QAccessible::accessibleInterface(*found);
            auto* tab = new AccessibleTab(tabs(), index);
            tabIds_.insert(index, QAccessible::registerAccessibleInterface(tab));
            return tab;
        }
        // The index just past the tabs is the stack. Any later index has no child.
        return index == tabs()->count() ? QAccessible::queryAccessibleInterface(stack()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr)
            return -1;
        // A tab is found by comparing pointers among the cached interfaces. The cache key is the
        // tab's index.
        if (child->role() == QAccessible::PageTab) {
            for (auto it = tabIds_.constBegin(); it != tabIds_.constEnd(); ++it)
                if (QAccessible::accessibleInterface(it.value()) == child)
                    return it.key();
            return -1;
        }
        // The stack is recognised by its widget object.
        return child->object() == stack() ? tabs()->count() : -1;
    }

private:
    MultiRowTabWidget* tabs() const { return static_cast<MultiRowTabWidget*>(widget()); }
    QStackedWidget* stack() const
    {
        // Only a direct child stack counts. Without one, stack() is nullptr and childCount leaves
        // it out.
        return tabs()->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // The cache is mutable because child() is const yet fills it.
    mutable QHash<int, QAccessible::Id> tabIds_;
};

// A widget that paints a text of its own: heard as that text.
class AccessibleText final : public QAccessibleWidget {
public:
    AccessibleText(QWidget* widget, std::function<QString()> text)
        : QAccessibleWidget(widget, QAccessible::StaticText), text_(std::move(text))
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString own = widget()->accessibleName();
            // An accessible name set on the widget takes precedence over the painted text.
            return own.isEmpty() ? text_() : own;
        }
        return QAccessibleWidget::text(t);
    }

private:
    std::function<QString()> text_;
};

// The gauge: a progress bar whose value is read out as the percentage it shows.
class AccessibleGauge final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleGauge(GradientProgressBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    QString text(QAccessible::Text t) const override
    {
        // The value text is the bar's own percentage string. Every other text comes from the base
        // class.
        if (t == QAccessible::Value)
            return bar()->percentText();
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return bar()->value(); }
    // The value is read-only, and attempts to set it are ignored.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    GradientProgressBar* bar() const { return static_cast<GradientProgressBar*>(widget()); }
};

// The entries' texts are joined one per line. No entries give an empty string.
QString CreditsText(const ScrollingCredits* credits)
{
    QStringList lines;
    for (const ScrollingCredits::Entry& entry : credits->entries())
        lines << entry.text;
    return lines.join(QLatin1Char('\n'));
}

// Non-widgets and unknown class names get nullptr, so Qt goes on to its other factories or its
// default description. Each static_cast relies on the class name matching the object's real type.
QAccessibleInterface* Describe(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("MultiRowTabWidget"))
        return new AccessibleTabList(static_cast<MultiRowTabWidget*>(object));
    if (className == QLatin1String("Label3D")) {
        auto* label = static_cast<Label3D*>(object);
        return new AccessibleText(label, [label] { return label->text(); });
    }
    if (className == QLatin1String("DrumTimer")) {
        auto* drums = static_cast<DrumTimer*>(object);
        return new AccessibleText(drums, [drums] { return drums->text(); });
    }
    if (className == QLatin1String("ScrollingCredits")) {
        auto* credits = static_cast<ScrollingCredits*>(object);
        return new AccessibleText(credits, [credits] { return CreditsText(credits); });
    }
    if (className == QLatin1String("GradientProgressBar"))
        return new AccessibleGauge(static_cast<GradientProgressBar*>(object));
    return nullptr;
}

} // namespace

void EnsureAccessibleWidgets()
{
    // The static is initialised once, thread-safely by the language rules. The factory is
    // installed a single time however many widgets call this.
    static const bool installed = [] {
        QAccessible::installFactory(&Describe);
        return true;
    }();
    (void)installed;
}
