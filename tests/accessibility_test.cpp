// Every window as a screen reader meets it: each control the user can work has a name, and no
// two controls of one window that a listener would hear alike share one.
#include "app/main.h"
#include "calc/Analyz.h"
#include "calc/Unit2.h"
#include "chart/aboutbio.h"
#include "data/Horo.h"
#include "data/Tools.h"
#include "extras/Loading.h"
#include "extras/MyFoto.h"
#include "extras/SysUnit.h"
#include "extras/Thanks.h"
#include "extras/ThanksBox.h"
#include "extras/Timer.h"
#include "extras/TipOfTheDay.h"
#include "extras/Uarclock.h"
#include "extras/aboutmenu.h"
#include "nameday/NameDayForm.h"
#include "platform/qt/QtServices.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/MultiRowTabWidget.h"
#include "profiles/OpenForm.h"
#include "profiles/Options.h"
#include "support/NameDaysFixture.h"
#include "support/QtTestSupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The roles a listener works with, rather than only hears. A tab list is the frame of its tabs,
// a scroll bar part of the view it scrolls: neither is named on its own.
bool Interactive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

std::string RoleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton: return "button";
    case QAccessible::CheckBox: return "check box";
    case QAccessible::RadioButton: return "radio button";
    case QAccessible::ComboBox: return "combo box";
    case QAccessible::EditableText: return "edit";
    case QAccessible::SpinBox: return "spin box";
    case QAccessible::Slider: return "slider";
    case QAccessible::List: return "list";
    case QAccessible::PageTab: return "tab";
    case QAccessible::PageTabList: return "tab list";
    case QAccessible::MenuItem: return "menu item";
    default: return "role " + std::to_string(static_cast<int>(role));
    }
}

// Where a control sits: the object names from the window down, for the failure message. A
// part without an object of its own (a tab, an item of the menu bar) is its owner's, numbered.
std::string PathOf(QAccessibleInterface* iface)
{
    std::string path;
    for (QAccessibleInterface* at = iface; at != nullptr; at = at->parent()) {
        const QObject* object = at->object();
        QAccessibleInterface* parent = at->parent();
        std::string step = object && !object->objectName().isEmpty() ? object->objectName().toStdString()
                                                                      : std::string("?");
        if (parent != nullptr && (object == nullptr || parent->object() == object))
            step = "#" + std::to_string(parent->indexOfChild(at));
        path = path.empty() ? step : step + "/" + path;
        if (object && object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow() &&
            !(parent != nullptr && parent->object() == object))
            break;
    }
    return path;
}

struct Control {
    std::string path;
    QAccessible::Role role;
    QString name;
    // Where the name must be unique: the window, or for a menu item its menu.
    const QAccessibleInterface* scope;
};

// The name a listener hears. Qt on Linux gives a combo box its current text as its name and
// leaves the naming to the label that points at it; elsewhere the name is the label's anyway.
QString HeardName(QAccessibleInterface* iface)
{
    if (iface->role() == QAccessible::ComboBox) {
        for (const auto& [label, relation] : iface->relations(QAccessible::Label))
            if (label != nullptr && !label->text(QAccessible::Name).isEmpty())
                return label->text(QAccessible::Name);
    }
    return iface->text(QAccessible::Name);
}

void Collect(QAccessibleInterface* iface, std::vector<Control>& found, int depth = 0)
{
    ASSERT_LT(depth, 64) << "the accessible tree does not end";
    if (iface == nullptr || !iface->isValid())
        return;
    const QAccessible::Role role = iface->role();
    if (depth > 0 && Interactive(role))
        found.push_back({PathOf(iface) + " (" + RoleName(role) + ")", role, HeardName(iface),
                         role == QAccessible::MenuItem ? iface->parent() : nullptr});
    // The rows of a list are its content, named by their own text, not controls of the window.
    if (role == QAccessible::List || role == QAccessible::ComboBox)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        Collect(iface->child(i), found, depth + 1);
}

// Every unnamed interactive control and every name that two controls of one kind share.
std::vector<std::string> Problems(QWidget& window)
{
    window.show();
    QApplication::processEvents();
    std::vector<Control> controls;
    Collect(QAccessible::queryAccessibleInterface(&window), controls);
    std::vector<std::string> problems;
    // Two controls are heard alike when they share a name and a kind in one scope.
    std::map<std::tuple<const QAccessibleInterface*, int, QString>, std::vector<std::string>> byName;
    for (const Control& control : controls) {
        if (control.name.trimmed().isEmpty())
            problems.push_back("no name: " + control.path);
        else
            byName[{control.scope, static_cast<int>(control.role), control.name}].push_back(control.path);
    }
    for (const auto& [key, paths] : byName) {
        if (paths.size() < 2)
            continue;
        std::string line = "«" + std::get<2>(key).toStdString() + "» is shared by";
        for (const std::string& path : paths)
            line += " " + path;
        problems.push_back(line);
    }
    return problems;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

// The windows' data files, enough for each window to fill itself.
const char* const kSign = "Знак\tЛев\nДата\t23 июля - 23 августа\nЛичность\tЛев - прирождённый руководитель.\n";
const char* const kNames = "11 декабря\tАндрей, Анна, Даниил\n12 декабря\tАвив, Анна\n";

class AccessibilityTest : public ::testing::Test {
protected:
    AccessibilityTest()
    {
        std::filesystem::create_directories(env.folder / "Data");
        WriteBytes(env.folder / "Data" / "Lev.dat", ScrambleSource(kSign, kSignFileKey, "Lev.txt"));
        WriteNameDays(env.folder / "names.dat", kNames);
        std::string phrases;
        for (int k = 1; k <= 1000; ++k)
            phrases += std::to_string(k) + "\n" + std::to_string(k) + " Утро вечера мудренее.\n";
        WriteBytes(env.folder / "Prikol.dat", ScrambleSource(phrases, "Wimbervex", "phrases.txt"));
        result = &resultWindow;
        env.cdDrives.drives = {{"d:", 'd'}};
        form = std::make_unique<TForm1>();
        FillIvan(*form, env.clock);
    }
    ~AccessibilityTest() override
    {
        form.reset();
        result = nullptr;
        CurrentProfile = ProfileRecord{};
    }

    WindowTestEnvironment env{At(2026, 12, 11, 14, 25, 54)};
    Tresult resultWindow;
    std::unique_ptr<TForm1> form;
};

TEST_F(AccessibilityTest, EveryControlOfEveryWindowHasANameOfItsOwn)
{
    // The result and diagnosis windows as Calculate opens them.
    std::map<std::string, std::vector<std::string>> problems;
    env.onModal = [&](QDialog& dialog) { problems[dialog.objectName().toStdString()] = Problems(dialog); };
    form->SpeedButton1Click();
    resultWindow.SpeedButton2Click();
    ASSERT_EQ(problems.size(), 2u) << "the result and diagnosis windows were not opened";
    env.log.clear();

    problems["Form1"] = Problems(*form);
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> windows = {
        {"Bio", [] { return std::make_unique<TBio>(); }},
        {"Horoscop", [] { return std::make_unique<THoroscop>(); }},
        {"NameDay", [] { return std::make_unique<TNameDay>(); }},
        {"Opt", [this] { return std::make_unique<TOpt>(form.get()); }},
        {"Open", [this] { return std::make_unique<TOpen>(form.get()); }},
        {"Tip", [] { return std::make_unique<TTip>(); }},
        {"Clock1", [] { return std::make_unique<TClock1>(); }},
        {"kTime", [] { return std::make_unique<TkTime>(); }},
        {"Syst", [] { return std::make_unique<TSyst>(); }},
        {"AboutBox", [] { return std::make_unique<TAboutBox>(); }},
        {"OKBottomDlg", [] { return std::make_unique<TOKBottomDlg>(); }},
        {"Assistance", [] { return std::make_unique<TAssistance>(); }},
        {"Me", [] { return std::make_unique<TMe>(); }},
        {"LOADD", [] { return std::make_unique<TLOADD>(); }},
        {"information box", [] { return std::unique_ptr<QWidget>(MakeInformationBox("Проверка").release()); }},
    };
    for (const auto& [name, make] : windows) {
        const std::unique_ptr<QWidget> window = make();
        problems[name] = Problems(*window);
    }
    EXPECT_TRUE(env.log.empty()) << env.log.front();
    for (const auto& [window, lines] : problems)
        EXPECT_TRUE(lines.empty()) << window << ":" << Joined(lines);
}

TEST_F(AccessibilityTest, TheDateFieldsAreNamedDayMonthAndYear)
{
    const auto name = [](QWidget* control) { return HeardName(QAccessible::queryAccessibleInterface(control)); };
    EXPECT_EQ(name(form->Edit1), QStringLiteral("День"));
    EXPECT_EQ(name(form->ComboBox1), QStringLiteral("Месяц"));
    EXPECT_EQ(name(form->Edit3), QStringLiteral("Год"));
}

TEST_F(AccessibilityTest, AFlatButtonIsAPushButtonNamedByItsCaptionAndPressedByItsAction)
{
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(form->SpeedButton7);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::PushButton);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Именины"));
    QAccessibleActionInterface* actions = button->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy clicked(form->SpeedButton7, &FlatButton::clicked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(clicked.count() == 1 || clicked.wait(1000));
}

TEST_F(AccessibilityTest, TheHoroscopesTabsAreATabListWhoseTabsShowTheirPages)
{
    THoroscop window;
    window.show();
    QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(window.PageControl1);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->role(), QAccessible::PageTabList);
    QStringList names;
    QAccessibleInterface* traits = nullptr;
    for (int i = 0; i < tabs->childCount(); ++i) {
        QAccessibleInterface* tab = tabs->child(i);
        if (tab->role() != QAccessible::PageTab)
            continue;
        EXPECT_EQ(tabs->indexOfChild(tab), i);
        names << tab->text(QAccessible::Name);
        if (tab->text(QAccessible::Name) == QStringLiteral("Черты"))
            traits = tab;
    }
    EXPECT_EQ(names.size(), 16);
    EXPECT_EQ(names.value(0), QStringLiteral("Общая информация"));
    ASSERT_NE(traits, nullptr);
    EXPECT_FALSE(traits->state().selected);
    traits->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window.PageControl1->currentIndex(), 7);
    EXPECT_TRUE(traits->state().selected);
}

} // namespace
