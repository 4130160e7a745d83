/*
 * Runs the name-day window over the name-day library: the constructor has the controls built
 * through BuildWhenNeeded and calls FormCreate right away, which may be before those controls
 * exist. FormCreate loads the data file, then fills the greeting, the date page and the name lists
 * for today. If the pages are not built yet, it only stores today's date in pending_, and
 * BuildPages does that filling once it builds them. After that, each search page calls one lookup
 * and writes its result into a list. The event filter clears the combo boxes' prompts and picks
 * the item under a right click, so that the context menu's copy actions work on the focused list.
 * The destructor ends the library's session through FormDestroy.
 */
#include "nameday/NameDayForm.h"

#include "data/Tools.h"
#include "nameday/KVL_Interface.h"
#include "nameday/NameDayRules.h"
#include "platform/qt/Application.h"
#include "platform/qt/DeferredControls.h"
#include "platform/qt/WindowLayout.h"
#include "platform/services/Clock.h"
#include "platform/widgets/DatePanel.h"
#include "platform/widgets/FlatButton.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>
#include <utility>
#include <chrono>

// QPointer turns null by itself when the dialog is destroyed, so code that holds this global can
// test it before use.
QPointer<TNameDay> NameDay;

namespace {

// The client area's size; the greeting width, the tab control's width (345) and the centring of
// the captions are all derived from it.
constexpr int kClientWidth = 353;
constexpr int kClientHeight = 405;
// The greeting wraps within the window and keeps to three lines; a longer list of names
// ends in «…» there and is shown whole in the label's hint.
constexpr int kGreetingWidth = kClientWidth - 16;
constexpr int kGreetingLines = 3;

// fromStdString reads the bytes as UTF-8, which is what the lookups return after their conversion
// from CP1251.
QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Plain text keeps a name or caption from being read as rich text. adjustSize fits the label to
// its text, so callers can centre it by its width right after.
QLabel* Caption(QWidget* parent, const char* name, const QString& text, QPoint at)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->move(at);
    label->adjustSize();
    return label;
}

// Each of the three pages gets a box of the same place and size, so switching tabs does not shift
// the layout.
QGroupBox* Group(QWidget* page, const QString& caption)
{
    auto* box = new QGroupBox(caption, page);
    box->setGeometry(4, 2, 327, 228);
    return box;
}

QStringList TextList(const std::vector<std::string>& texts)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts)
        list << Text(text);
    return list;
}

void Fill(QListWidget* list, const std::vector<std::string>& texts)
{
    list->clear();
    list->addItems(TextList(texts));
}

// stable_sort keeps names that NameOrderLess counts as equal in the order the library gave them.
// The vector is taken by value and returned sorted.
std::vector<std::string> Sorted(std::vector<std::string> names)
{
    std::stable_sort(names.begin(), names.end(), NameOrderLess);
    return names;
}

// The place a text takes when wrapped within the greeting's width.
QRect Wrapped(const QFontMetrics& metrics, const QString& text)
{
    // The height of 100000 is only there so that the width alone limits the text; the rectangle
    // that comes back gives the full wrapped height.
    return metrics.boundingRect(QRect(0, 0, kGreetingWidth, 100000), Qt::TextWordWrap, text);
}

// A wrapped line is a little taller than the font's line spacing says.
int LineHeight(const QFontMetrics& metrics)
{
    // The sample is wrapped the same way as real texts, so its height matches one line of what
    // Wrapped reports for them.
    return Wrapped(metrics, QStringLiteral("Ёу")).height();
}

// The longest run of the caption's names that fits the greeting's lines, ended by «…».
QString FitGreeting(const QString& caption, const QFont& font)
{
    const QFontMetrics metrics(font);
    // With a line height of 16 pixels the room is 48, so the caption may take at most three
    // wrapped lines.
    const int room = LineHeight(metrics) * kGreetingLines;
    auto fits = [&](const QString& text) { return Wrapped(metrics, text).height() <= room; };
    if (fits(caption))
        return caption;
    // If even the text up to the first comma does not fit, only «…» is shown. Example: with "Анна,
    // Борис, Вера" too tall, "Анна…" fits and "Анна, Борис…" does not, so the loop stops and
    // returns "Анна…". Prefixes only grow, so the first one that fails ends the search.
    QString best = QStringLiteral("…");
    for (qsizetype comma = caption.indexOf(QLatin1Char(',')); comma > 0;
         comma = caption.indexOf(QLatin1Char(','), comma + 1)) {
        const QString candidate = caption.left(comma) + QStringLiteral("…");
        if (!fits(candidate))
            break;
        best = candidate;
    }
    return best;
}

} // namespace

// FormCreate cannot count on the controls existing, and it tests abfDatePanel1 for that.
TNameDay::TNameDay(QWidget* parent) : QDialog(parent)
{
    SetUpFixedDialog(*this, "NameDay", QStringLiteral("Именины"), {kClientWidth, kClientHeight});
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));

    BuildWhenNeeded(this, [this] {
        BuildGreeting();
        BuildPages();
    });

    RunGuarded([this] { FormCreate(); });
}

void TNameDay::BuildPages()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(4, 110, kClientWidth - 8, 256);
    BuildDatePage();
    BuildNamePage();
    BuildCommonPage();

    // The flat OK button only closes the window.
    SpeedButton1 = PlaceFlatButton(this, "SpeedButton1", QStringLiteral("ОК"), QString(), {139, 372, 75, 27},
                                   PixelFont(QStringLiteral("Comic Sans MS"), 13, true), Qt::blue);
    connect(SpeedButton1, &FlatButton::clicked, this, Guarded([this] { SpeedButton1Click(); }));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QStringLiteral("Копировать"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = PopupMenu1->addAction(QStringLiteral("Копировать Все"));
    N2->setObjectName(QStringLiteral("N2"));
    // N1 copies the selected item of the focused list; N2 copies every row of it.
    connect(N1, &QAction::triggered, this, Guarded([this] { N1Click(); }));
    connect(N2, &QAction::triggered, this, Guarded([this] { N2Click(); }));

    // pending_ is set only by FormCreate when the panel did not exist yet. It is taken and reset
    // here, so the deferred filling happens once. The date is set with the panel's signals
    // blocked, because the lambda below fills ListBox3 itself from the same lookup it uses for the
    // greeting.
    if (pending_) {
        const PendingPages pending = std::move(*pending_);
        pending_.reset();
        {
            const QSignalBlocker quiet(abfDatePanel1);
            abfDatePanel1->setDate(pending.Date);
        }
        RunGuarded([this, date = pending.Date] {
            const std::vector<std::string> names =
                DayToNames(static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()));
            Fill(ListBox3, Sorted(names));
            ShowGreeting(Text(GreetingText(names)));
            FillNameLists(TextList(Sorted(ListNames())));
        });
    }
}

// FormDestroy ends the library's session with KVL_Done, the counterpart of the KVL_Init that
// InitNameDays calls in FormCreate.
TNameDay::~TNameDay()
{
    FormDestroy();
}

void TNameDay::BuildGreeting()
{
    // Each caption is sized to its text first and then moved to the middle of the client width.
    Label1 = Caption(this, "Label1", QStringLiteral("От всего сердца, хочу поздравить c днем ангела тех"), {0, 6});
    Label1->move((kClientWidth - Label1->width()) / 2, Label1->y());
    Label6 = Caption(this, "Label6", QStringLiteral("счастливчиков, которых родители наделили именами:"), {0, 22});
    Label6->move((kClientWidth - Label6->width()) / 2, Label6->y());

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11, true));
    SetTextColor(Label2, Qt::red);
    // Only a starting place: ShowGreeting resizes and re-centres the label on every call. The rows
    // from 40 to Label3 at 90 hold the three lines that the greeting may use.
    Label2->move(Label1->x(), 40);

    Label3 = Caption(this, "Label3", QStringLiteral("ПОЗДРАВЛЯЮ!!!!"), {0, 90});
    Label3->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11, true));
    Label3->adjustSize();
    Label3->move((kClientWidth - Label3->width()) / 2, Label3->y());
}

// Mouse presses arrive at the viewport, not the list, so the filter is installed there. The menu's
// position is mapped from viewport coordinates to match. ListBox3, ListBox2 and ListBox4 are made
// here, and ListBox1 is not.
QListWidget* TNameDay::ResultList(QWidget* parent, const char* name, QRect place)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(place);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->viewport()->installEventFilter(this);
    connect(list, &QListWidget::customContextMenuRequested, this,
            [this, list](const QPoint& at) { PopupMenu1->popup(list->viewport()->mapToGlobal(at)); });
    return list;
}

void TNameDay::BuildDatePage()
{
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Поиск по дате"));
    auto* box = Group(TabSheet1, QStringLiteral("Поиск по дате..."));
    abfDatePanel1 = new DatePanel(box);
    abfDatePanel1->setObjectName(QStringLiteral("abfDatePanel1"));
    abfDatePanel1->setGeometry(8, 20, 311, 24);
    // The panel reads as a date, «11 Декабря 2026».
    abfDatePanel1->setMonthNames({QStringLiteral("Января"), QStringLiteral("Февраля"), QStringLiteral("Марта"),
                                  QStringLiteral("Апреля"), QStringLiteral("Мая"), QStringLiteral("Июня"),
                                  QStringLiteral("Июля"), QStringLiteral("Августа"), QStringLiteral("Сентября"),
                                  QStringLiteral("Октября"), QStringLiteral("Ноября"), QStringLiteral("Декабря")});
    // Each date change refills the list of that day's names; only the day and month reach the
    // lookup.
    connect(abfDatePanel1, &DatePanel::changed, this, Guarded([this] { abfDatePanel1Change(); }));
    ListBox3 = ResultList(box, "ListBox3", {8, 50, 311, 170});
    ListBox3->setAccessibleName(QStringLiteral("Имена этого дня"));
}

void TNameDay::BuildNamePage()
{
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Поиск по имени"));
    auto* box = Group(TabSheet2, QStringLiteral("Поиск по имени..."));
    Label5 = Caption(box, "Label5", QStringLiteral("Выберите имя:"), {8, 18});
    ListBox1 = new QListWidget(box);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(8, 36, 150, 184);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // itemSelectionChanged also fires when the selection is cleared; ListBox1Click returns early
    // then.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, Guarded([this] { ListBox1Click(); }));
    ListBox2 = ResultList(box, "ListBox2", {166, 36, 153, 184});
    ListBox1->setAccessibleName(QStringLiteral("Выберите имя"));
    ListBox2->setAccessibleName(QStringLiteral("Дни этого имени"));
}

void TNameDay::BuildCommonPage()
{
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Поиск совпадений"));
    auto* box = Group(TabSheet3, QStringLiteral("Поиск по нескольким именам..."));
    Label4 = Caption(box, "Label4", QStringLiteral("А вот здесь можно найти дни, в которые именины"), {8, 18});
    Label7 = Caption(box, "Label7", QStringLiteral(" празднуют сразу 2 человека... :)"), {8, 33});
    auto combo = [&](const char* name, const QString& prompt, QRect place) {
        auto* box3 = new QComboBox(box);
        box3->setObjectName(QLatin1String(name));
        // NoInsert keeps a typed name out of the drop-down list. The prompt is shown as edit text,
        // and the event filter decides when it goes.
        box3->setEditable(true);
        box3->setInsertPolicy(QComboBox::NoInsert);
        box3->setMaxVisibleItems(16);
        box3->setGeometry(place);
        box3->setEditText(prompt);
        box3->installEventFilter(this);
        return box3;
    };
    dxfComboBox1 = combo("dxfComboBox1", QStringLiteral("Имя1"), {8, 54, 150, 24});
    dxfComboBox2 = combo("dxfComboBox2", QStringLiteral("Имя2"), {166, 54, 153, 24});
    // The boxes are told apart by their prompts, which go once a name is typed. A screen reader
    // needs a name that stays; on Linux it takes a combo box's name from a label pointing at it,
    // and these two have none on the form, so each gets one that is never shown.
    for (const auto& [box3, name] : {std::pair{dxfComboBox1, QStringLiteral("Первое имя")},
                                     std::pair{dxfComboBox2, QStringLiteral("Второе имя")}}) {
        box3->setAccessibleName(name);
        auto* label = new QLabel(name, box);
        label->setObjectName(box3->objectName() + QStringLiteral("Label"));
        label->setBuddy(box3);
        label->hide();
    }
    BitBtn1 = new QPushButton(QStringLiteral("Поехали!!!"), box);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(8, 84, 311, 26);
    connect(BitBtn1, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
    ListBox4 = ResultList(box, "ListBox4", {8, 116, 311, 104});
    ListBox4->setAccessibleName(QStringLiteral("Общие дни"));
}

// InitNameDays throws IoError when the library reports an error, so nothing below runs then. Its
// result for whether the data was loaded is not used here.
void TNameDay::FormCreate()
{
    InitNameDays();

    const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(CurrentClock().Now())};
    if (abfDatePanel1 != nullptr) {
        {
            // The handler runs below either way, also when the panel already showed today.
            const QSignalBlocker quiet(abfDatePanel1);
            abfDatePanel1->setDate(today);
        }
        abfDatePanel1Change();
    } else {
        // The calendar is decoded now, so that a missing file is reported now; the controls,
        // built when the window is first shown, look up the start-up's day and all the names
        // in the decoded copy then, as the date page does at any time.
        pending_.emplace();
        pending_->Date = today;
    }

    // Label2 and the lists may not exist yet; in that case BuildPages shows the greeting and fills
    // the lists from pending_.
    if (!pending_)
        ShowGreeting(Text(GreetingText(
            DayToNames(static_cast<unsigned>(today.day()), static_cast<unsigned>(today.month())))));

    if (!pending_)
        FillNameLists(TextList(Sorted(ListNames())));
}

// Clearing a combo box also wipes its edit text, so the prompt or typed name is saved and put
// back. Index -1 leaves no name chosen.
void TNameDay::FillNameLists(const QStringList& names)
{
    ListBox1->clear();
    ListBox1->addItems(names);
    for (QComboBox* combo : {dxfComboBox1, dxfComboBox2}) {
        const QString prompt = combo->currentText();
        combo->clear();
        combo->addItems(names);
        combo->setCurrentIndex(-1);
        combo->setEditText(prompt);
    }
}

// The hint holds the whole caption only when the shown text was cut to fit. Word wrap is turned on
// only when more than one line is needed. The width gets 2 pixels of slack but never more than the
// greeting's width. The height is at least one line, so an empty caption keeps its row.
void TNameDay::ShowGreeting(const QString& caption)
{
    const QString shown = FitGreeting(caption, Label2->font());
    Label2->setText(shown);
    Label2->setToolTip(shown == caption ? QString() : caption);
    const QFontMetrics metrics(Label2->font());
    const QRect needed = Wrapped(metrics, shown);
    const int line = LineHeight(metrics);
    Label2->setWordWrap(needed.height() > line);
    Label2->resize(std::min(needed.width() + 2, kGreetingWidth), std::max(needed.height(), line));
    Label2->move(CentredLeft(Label1->x(), Label1->width(), Label2->width()), Label2->y());
}

void TNameDay::FormDestroy()
{
    KVL_Done();
}

void TNameDay::SpeedButton1Click()
{
    close();
}

// The year on the panel plays no part in the lookup.
void TNameDay::abfDatePanel1Change()
{
    const std::chrono::year_month_day date = abfDatePanel1->date();
    Fill(ListBox3, Sorted(DayToNames(static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()))));
}

void TNameDay::ListBox1Click()
{
    const QList<QListWidgetItem*> chosen = ListBox1->selectedItems();
    if (chosen.isEmpty())
        return;
    // toStdString gives UTF-8, which NameToDays converts back to CP1251 for the library.
    Fill(ListBox2, NameToDays(chosen.front()->text().toStdString()));
}

void TNameDay::BitBtn1Click()
{
    // Both lookups run before the fill, so if the second one throws, ListBox4 keeps its earlier
    // result.
    const std::vector<std::string> a = NameToDays(dxfComboBox1->currentText().toStdString());
    const std::vector<std::string> b = NameToDays(dxfComboBox2->currentText().toStdString());
    Fill(ListBox4, CommonDates(a, b));
}

// Taking the focus lets FocusedList find this list when the menu's actions run. The selection is
// cleared first, so a right click below the last item leaves nothing selected and Copy does
// nothing. Example: an item at y 0 with height 16 covers rows 0 to 15, and a click at y 16 belongs
// to the next item.
void TNameDay::ListBoxMouseDown(QListWidget* list, const QMouseEvent& event)
{
    list->setFocus(Qt::MouseFocusReason);
    if (event.button() != Qt::RightButton || list->count() == 0)
        return;
    list->clearSelection();
    const QPoint at = event.position().toPoint();
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        const QRect r = list->visualItemRect(item);
        // As the system gives an item's rectangle: right and bottom lie just outside it.
        if (PointInsideRect(at.x(), at.y(), r.x(), r.y(), r.x() + r.width(), r.y() + r.height()))
            list->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    }
}

// The menu actions work on whichever result or name list has the focus. They get null, and do
// nothing, when the focus is on any other control.
QListWidget* TNameDay::FocusedList() const
{
    for (QListWidget* list : {ListBox3, ListBox1, ListBox2, ListBox4})
        if (list == focusWidget())
            return list;
    return nullptr;
}

void TNameDay::N1Click()
{
    QListWidget* list = FocusedList();
    if (list == nullptr)
        return;
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    if (!chosen.isEmpty())
        CopyTextToClipboard(chosen.front()->text().toStdString());
}

// This copies every row whether or not one is selected, joined by AllItemsText.
void TNameDay::N2Click()
{
    QListWidget* list = FocusedList();
    if (list == nullptr)
        return;
    std::vector<std::string> items;
    for (int row = 0; row < list->count(); ++row)
        items.push_back(list->item(row)->text().toStdString());
    CopyTextToClipboard(AllItemsText(items));
}

// Only a text that ShowsNamePrompt counts as a prompt is cleared, so a name already typed stays
// when the user comes back to the box.
void TNameDay::ComboEnter(QComboBox* combo)
{
    if (ShowsNamePrompt(combo->currentText().toStdString()))
        combo->setEditText(QString());
}

namespace {

// Focus that arrives for other reasons, such as a tab switch or the window becoming active, leaves
// the prompt in place.
bool EnteredByUser(Qt::FocusReason reason)
{
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

} // namespace

bool TNameDay::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Turning to the page hands the focus to its first box as well; the prompt stays until
        // the user comes into the box, or starts typing into it.
        if ((watched == dxfComboBox1 || watched == dxfComboBox2) &&
            EnteredByUser(static_cast<QFocusEvent*>(event)->reason()))
            RunGuarded([this, watched] { ComboEnter(static_cast<QComboBox*>(watched)); });
    } else if (event->type() == QEvent::KeyPress) {
        // The prompt is cleared before the key reaches the box. The event still goes on, because
        // the base filter below does not stop it, so the typed character lands in the emptied
        // edit.
        if ((watched == dxfComboBox1 || watched == dxfComboBox2) &&
            !static_cast<QKeyEvent*>(event)->text().isEmpty() &&
            static_cast<QKeyEvent*>(event)->text().at(0).isPrint())
            RunGuarded([this, watched] { ComboEnter(static_cast<QComboBox*>(watched)); });
    } else if (event->type() == QEvent::MouseButtonPress) {
        // Only these three viewports carry the filter. A list may still be null here if the filter
        // sees events before every page exists.
        for (QListWidget* list : {ListBox3, ListBox2, ListBox4}) {
            if (list != nullptr && watched == list->viewport()) {
                const auto& press = static_cast<const QMouseEvent&>(*event);
                // The left button is passed on, so the view's usual selection still happens after
                // the focus is taken.
                RunGuarded([this, list, &press] { ListBoxMouseDown(list, press); });
                // The right button's choice is ours alone; the view would pick by its own rules.
                if (press.button() == Qt::RightButton)
                    return true;
            }
        }
    }
    // Every event that was not consumed above goes on to the base filter, so the watched widget
    // still handles it.
    return QDialog::eventFilter(watched, event);
}
