/*
 * Builds the advisers dialog: two centred blue headings, twenty adviser names in two columns of
 * ten, a wrapped blue note, and a flat button that closes the window. Controls are created through
 * BuildWhenNeeded, and the global Assistance handle is the one the thanks dialog passes to
 * ShowFreshModal.
 */
#include "extras/Thanks.h"

#include "platform/qt/Application.h"
#include "platform/qt/DeferredControls.h"
#include "platform/qt/WindowLayout.h"
#include "platform/widgets/FlatButton.h"

#include <QLabel>

// Global handle, null whenever no dialog object exists.
QPointer<TAssistance> Assistance;

namespace {

// Communities, not persons: their advice is in their documentation, answers and code.
const char* const kAdvisers[] = {
    "участникам форума Qt",
    "авторам cppreference.com",
    "участникам Stack Overflow",
    "разработчикам KDE",
    "разработчикам GNOME",
    "авторам Debian Wiki",
    "авторам ArchWiki",
    "проекту freedesktop.org",
    "разработчикам FreeType",
    "разработчикам HarfBuzz",
    "разработчикам Fontconfig",
    "проекту Unicode CLDR",
    "хранителям базы часовых поясов",
    "разработчикам zlib",
    "разработчикам libpng",
    "сообществу ISO C++",
    "разработчикам Valgrind",
    "авторам AddressSanitizer",
    "проекту X.Org",
    "проекту Wayland",
};

// The dialog's regular font: 11-pixel MS Sans Serif, bold on request.
QFont Plain(bool bold = false)
{
    return PixelFont(QStringLiteral("MS Sans Serif"), 11, bold);
}

// Plain-text format keeps any text from being read as rich-text markup.
QLabel* Text(QWidget* parent, const char* name, const QString& text, QRect place, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(Plain(bold));
    label->setGeometry(place);
    return label;
}

} // namespace

TAssistance::TAssistance(QWidget* parent) : QDialog(parent)
{
    // Fixed at 420 by 330, enough for both columns (x 16 and 220, each 200 wide) and the button at
    // y 288.
    SetUpFixedDialog(*this, "Assistance", QStringLiteral("Советчики..."), {420, 330});
    setFont(Plain());
    BuildWhenNeeded(this, [this] { BuildLines(); });
}

void TAssistance::BuildLines()
{
    QLabel* heading1 =
        Text(this, "Label1", QStringLiteral("Также выражаю благодарность"), {8, 8, 404, 17}, true);
    QLabel* heading2 =
        Text(this, "Label2", QStringLiteral("за дельные советы следующим людям:"), {8, 25, 404, 17}, true);
    // Both headings get the same centring and blue colour.
    for (QLabel* heading : {heading1, heading2}) {
        heading->setAlignment(Qt::AlignCenter);
        SetTextColor(heading, Qt::blue);
    }

    constexpr int rows = 10;
    // The bound of 20 matches the twenty entries of kAdvisers; changing one without the other
    // overruns or leaves names out. For example, i = 13 gives column 1 and row 3, so the label
    // sits at (220, 101) and is named Label16.
    for (int i = 0; i < 20; ++i) {
        const int column = i / rows;
        const int row = i % rows;
        // Names run Label3 through Label22, between the headings Label1 and Label2 and the note
        // Label23.
        Text(this, QStringLiteral("Label%1").arg(i + 3).toLatin1().constData(),
             QString::fromUtf8(kAdvisers[i]), {16 + column * 204, 50 + row * 17, 200, 16});
    }

    // Placed at y 228, just below the last row, which ends at 50 + 9·17 + 16 = 219.
    QLabel* note =
        Text(this, "Label23",
             QStringLiteral("Также хочу выразить не меньшую благодарность людям, чьи фамилии, при наличии, "
                            "с удовольствием вписал бы :)))"),
             {8, 228, 404, 48});
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    SetTextColor(note, Qt::blue);

    SpeedButton1 =
        PlaceFlatButton(this, "SpeedButton1", QStringLiteral("СПАСИБОЧКИ!!!"), QString(), {135, 288, 150, 30},
                        PixelFont(QStringLiteral("Comic Sans MS"), 14, true), Qt::blue);
    connect(SpeedButton1, &FlatButton::clicked, this, Guarded([this] { SpeedButton1Click(); }));
}

void TAssistance::SpeedButton1Click()
{
    // Closing is the button's only action.
    close();
}
