/*
 * Lays out and fills the results dialog: nineteen plain-text labels stacked down the left, two
 * «Подробнее» buttons that open the horoscope and the biorhythm chart, and a bottom panel whose
 * buttons close the dialog, open the diagnosis or open help. FillResultWindow asks ResultLines for
 * the lines of a profile, state and metrics, finds each line's label by object name through
 * ResultLabel, and sets its text. The main window's Calculate does this before showing the dialog.
 * While the global result dialog does not exist, filling does nothing.
 */
#include "calc/Unit2.h"

#include "app/CommandRules.h"
#include "app/Version.h"
#include "app/main.h"
#include "calc/Analyz.h"
#include "calc/Diagnosis.h"
#include "chart/aboutbio.h"
#include "data/Horo.h"
#include "platform/qt/Application.h"
#include "platform/qt/Locale.h"
#include "platform/qt/DeferredControls.h"
#include "platform/qt/Modal.h"
#include "platform/qt/WindowLayout.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Hints.h"
#include "platform/widgets/Pictures.h"

#include <QLabel>

QPointer<Tresult> result;

namespace {

// Each top pairs with the name at the same index in kLabelOrder: Label2 at y 2, Label1 at 18,
// Label4 at 72. Both tables must keep 19 entries, the bound of the build loop.
constexpr int kLabelTops[19] = {2, 18, 35, 51, 72, 88, 104, 122, 139, 155, 171, 187, 203, 219, 235, 251, 267, 283, 299};
// The labels from top to bottom, as the result lines come.
constexpr const char* kLabelOrder[19] = {"Label2",  "Label1",  "Label17", "Label3",  "Label4",
                                         "Label5",  "Label6",  "Label18", "Label19", "Label7",
                                         "Label8",  "Label9",  "Label10", "Label11", "Label12",
                                         "Label13", "Label14", "Label15", "Label16"};

QFont ButtonFont()
{
    return PixelFont(QStringLiteral("Comic Sans MS"), 13, true);
}

FlatButton* Button(QWidget* parent, const char* name, const QString& caption, const QString& hint, QRect place)
{
    return PlaceFlatButton(parent, name, caption, hint, place, ButtonFont(), Qt::blue);
}

} // namespace

Tresult::Tresult(QWidget* parent) : QDialog(parent)
{
    SetUpFixedDialog(*this, "result", QStringLiteral("Итого..."), {525, 370});
    BuildWhenNeeded(this, [this] { BuildControls(); });
}

void Tresult::BuildControls()
{
    // The labels get a position but no size; FillResultWindow sizes each one with adjustSize once
    // its text is set.
    for (int i = 0; i < 19; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(kLabelOrder[i]));
        label->setFont(ButtonFont());
        label->setTextFormat(Qt::PlainText);
        SetTextColor(label, QColor(128, 0, 0));
        label->move(8, kLabelTops[i]);
    }

    SpeedButton5 = Button(this, "SpeedButton5", QStringLiteral("Подробнее"),
                          QStringLiteral("Больше информации, о Вас"), {325, 35, 141, 21});
    SpeedButton4 = Button(this, "SpeedButton4", QStringLiteral("Подробнее"),
                          QStringLiteral("Ну, \"типа\", графички биоритмов"), {325, 70, 141, 51});
    // Two buttons of one caption: a listener hears what each tells more about.
    SpeedButton5->setAccessibleName(QStringLiteral("Подробнее: гороскоп"));
    SpeedButton4->setAccessibleName(QStringLiteral("Подробнее: биоритмы"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(280, 70, 36, 51);
    Image1->setAlignment(Qt::AlignCenter);
    // A missing or unreadable picture leaves Image1 empty; otherwise it is scaled to fit the 36 by
    // 51 box without distortion.
    const QPixmap picture = ReadPicture(QStringLiteral(":/result-picture"));
    if (!picture.isNull())
        Image1->setPixmap(picture.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    panel1 = BottomPanel(*this, 41);
    SpeedButton1 = Button(panel1, "SpeedButton1", QStringLiteral("Угу"),
                          QStringLiteral("Лучше нажмите на \"Диагноз\""), {136, 8, 65, 25});
    SpeedButton2 = Button(panel1, "SpeedButton2", QStringLiteral("Диагноз"), QStringLiteral("Правильно, вам сюда"),
                          {208, 8, 65, 25});
    SpeedButton3 = Button(panel1, "SpeedButton3", QStringLiteral("Справка"),
                          QStringLiteral("Чавото не понятно? Пишите на ") + QLatin1String(AuthorMail),
                          {280, 8, 65, 25});
    // The keyboard starts on «Угу», not on the first «Подробнее» above it.
    SpeedButton1->setFocus();
    connect(SpeedButton1, &FlatButton::clicked, this, Guarded([this] { SpeedButton1Click(); }));
    connect(SpeedButton2, &FlatButton::clicked, this, Guarded([this] { SpeedButton2Click(); }));
    connect(SpeedButton3, &FlatButton::clicked, this, Guarded([this] { SpeedButton3Click(); }));
    connect(SpeedButton4, &FlatButton::clicked, this, Guarded([this] { SpeedButton4Click(); }));
    connect(SpeedButton5, &FlatButton::clicked, this, Guarded([this] { SpeedButton5Click(); }));
}

void Tresult::showEvent(QShowEvent* event)
{
    // The window lives from start to end: without this each opening would start where the
    // last one was left.
    SpeedButton1->setFocus();
    QDialog::showEvent(event);
}

QLabel* Tresult::ResultLabel(const char* name) const
{
    // Calculate fills the window before showing it: the labels are made now if not yet.
    ensurePolished();
    // Only widgets placed directly on the dialog are searched, not the buttons on the bottom
    // panel. A name with no matching label gives null, which FillResultWindow skips.
    return findChild<QLabel*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

void Tresult::SpeedButton1Click()
{
    close();
}

void Tresult::SpeedButton2Click()
{
    ShowFreshModal(Analys, this);
}

void Tresult::SpeedButton3Click()
{
    OpenHelp();
}

void Tresult::SpeedButton4Click()
{
    // The chart's hints come as standard hints: the main window's balloons are off meanwhile.
    const QPointer<BalloonHints> balloons = Form1 ? Form1->DanHint1 : nullptr;
    // The earlier state is kept, so balloons that were already off stay off after the chart
    // closes.
    const bool wereActive = balloons && balloons->hintActive();
    if (balloons)
        balloons->setHintActive(false);
    // The destructor restores the state however the function is left, including by an exception
    // from ShowFreshModal. It holds a reference to the guarded pointer, so a balloon object
    // deleted in the meantime is skipped.
    struct Restore {
        const QPointer<BalloonHints>& balloons;
        bool active;
        ~Restore()
        {
            if (balloons)
                balloons->setHintActive(active);
        }
    } restore{balloons, wereActive};
    ShowFreshModal(Bio, this);
}

void Tresult::SpeedButton5Click()
{
    ShowFreshModal(Horoscop, this);
}

void FillResultWindow(const ProfileRecord& profile, const CalcState& state, const BodyMetrics& metrics)
{
    if (!result)
        return;
    for (const ResultLine& line : ResultLines(profile, state, metrics, DecimalSeparator())) {
        // A line whose label name matches no label is dropped without notice.
        if (QLabel* label = result->ResultLabel(line.Label)) {
            label->setText(QString::fromStdString(line.Text));
            // The labels were only moved, never sized, so without this a label keeps its earlier
            // size and can cut off longer text.
            label->adjustSize();
        }
    }
}
