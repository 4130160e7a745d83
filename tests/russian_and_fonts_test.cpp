// What the program sets up before its first window (platform/qt/QtPlatform.h), done here by the
// tests' shared main exactly as the program's main does it: Qt's own texts in Russian, and one
// typeface, Comic Relief, for every letter the windows write in «Comic Sans MS».
#include "extras/SysUnit.h"
#include "platform/qt/QtPlatform.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/ShadowTitleGroupBox.h"
#include "support/QtTestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <memory>

namespace {

QStringList ActionTexts(QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << QString(action->text()).remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    return texts;
}

TEST(RussianQt, QuestionBoxesAnswerDaAndNet)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Ortavi"), QStringLiteral("Выйти?"),
                    QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')).toStdString(), "Да");
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')).toStdString(), "Нет");
    QMessageBox message(QMessageBox::Information, QStringLiteral("Ortavi"), QStringLiteral("Текст"),
                        QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(message.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')).toStdString(), "Отмена");
}

TEST(RussianQt, EditFieldMenusAreRussian)
{
    QLineEdit field(QStringLiteral("Иван"));
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    const QStringList texts = ActionTexts(*menu);
    EXPECT_TRUE(texts.contains(QStringLiteral("Копировать"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Выделить всё"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Вставить"))) << texts.join(u'|').toStdString();
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << text.toStdString();

    // A read-only memo, as the horoscope's: copying and selecting, in Russian.
    QPlainTextEdit memo(QStringLiteral("Текст"));
    memo.setReadOnly(true);
    const std::unique_ptr<QMenu> memoMenu(memo.createStandardContextMenu());
    const QStringList memoTexts = ActionTexts(*memoMenu);
    EXPECT_TRUE(memoTexts.contains(QStringLiteral("Копировать"))) << memoTexts.join(u'|').toStdString();
    EXPECT_TRUE(memoTexts.contains(QStringLiteral("Выделить всё"))) << memoTexts.join(u'|').toStdString();
}

TEST(RussianQt, TheTranslationIsCarriedInTheResources)
{
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/bundled/qtbase_ru.qm")));
    // Loading it again, as the program does, works from the resources alone.
    EXPECT_TRUE(InstallQtTranslation());
}

// ---- The typeface

TEST(ComicStandIn, OnlyWhereTheSystemLacksComicSansMs)
{
    EXPECT_TRUE(NeedsComicStandIn({QStringLiteral("DejaVu Sans"), QStringLiteral("Comic Neue")}));
    EXPECT_FALSE(NeedsComicStandIn({QStringLiteral("Arial"), QStringLiteral("Comic Sans MS")}));
    EXPECT_FALSE(NeedsComicStandIn({QStringLiteral("comic sans ms")}));
}

// Every character the windows write in «Comic Sans MS»: the Russian and Latin alphabets, the
// digits and punctuation, the phrases of the day, and every character of the sources of the
// windows and messages (their texts are written there).
QSet<char32_t> ComicCharacters()
{
    QString text = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"
                                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                                  " !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~«»—–…№°²³·");
    const QString root = QStringLiteral(ORTAVI_SOURCE_DIR);
    const QStringList files{
        "content/phrases.txt", "app/main.cpp", "app/MainCommands.cpp", "app/CommandRules.h", "app/Version.h",
        "calc/Unit2.cpp", "calc/Analyz.cpp", "calc/Diagnosis.cpp", "calc/PersonInput.cpp", "chart/aboutbio.cpp",
        "data/Horo.cpp", "extras/aboutmenu.cpp", "extras/Loading.cpp", "extras/MyFoto.cpp", "extras/SysUnit.cpp",
        "extras/SystemInfoText.cpp", "extras/Thanks.cpp", "extras/ThanksBox.cpp", "extras/Timer.cpp",
        "extras/TipOfTheDay.cpp", "extras/Uarclock.cpp", "nameday/NameDayForm.cpp", "profiles/OpenForm.cpp",
        "profiles/Options.cpp", "platform/qt/QtServices.cpp"};
    for (const QString& name : files) {
        QFile file(root + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << name.toStdString();
            continue;
        }
        text += QString::fromUtf8(file.readAll());
    }
    QSet<char32_t> characters;
    for (const char32_t c : text.toUcs4())
        if (c >= 0x20 && c != 0xFEFF)
            characters.insert(c);
    return characters;
}

class ComicFont : public ::testing::TestWithParam<bool> {};

TEST_P(ComicFont, TheCarriedFileHasEveryLetterTheWindowsWrite)
{
    const bool bold = GetParam();
    QFile file(bold ? QStringLiteral(":/bundled/ComicRelief-Bold.ttf") : QStringLiteral(":/bundled/ComicRelief-Regular.ttf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QRawFont font(file.readAll(), 16);
    ASSERT_TRUE(font.isValid());
    EXPECT_EQ(font.familyName().toStdString(), "Comic Relief");
    EXPECT_EQ(font.weight(), bold ? QFont::Bold : QFont::Normal);
    QString missing;
    for (const char32_t c : ComicCharacters())
        if (!font.supportsCharacter(c))
            missing += QString::fromUcs4(&c, 1);
    EXPECT_TRUE(missing.isEmpty()) << "missing: " << missing.toStdString();
}

// No letter reaches into the next one (Comic Relief Bold's own «о» and «ю» did, and a full stop
// after «ю» vanished in its ring; the build repairs their advances): at one pixel a font unit,
// the outline ends within 5% of the em past the advance.
TEST_P(ComicFont, NoLetterRunsIntoTheNext)
{
    QFile file(GetParam() ? QStringLiteral(":/bundled/ComicRelief-Bold.ttf") : QStringLiteral(":/bundled/ComicRelief-Regular.ttf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QRawFont font(file.readAll(), 2048, QFont::PreferNoHinting);
    ASSERT_TRUE(font.isValid());
    QString letters = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя0123456789");
    for (char c = 'A'; c <= 'Z'; ++c) {
        letters += QLatin1Char(c);
        letters += QLatin1Char(static_cast<char>(c + ('a' - 'A')));
    }
    const QList<quint32> glyphs = font.glyphIndexesForString(letters);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    ASSERT_EQ(glyphs.size(), letters.size());
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        EXPECT_LE(font.boundingRect(glyphs[i]).right(), advances[i].x() + 102.4)
            << QString(letters[i]).toStdString() << " advance " << advances[i].x();
}

TEST_P(ComicFont, ComicSansMsIsDrawnByComicReliefAloneWhereTheSystemLacksIt)
{
    if (!NeedsComicStandIn(QFontDatabase::families()))
        GTEST_SKIP() << "this system has «Comic Sans MS» itself";
    const QFont requested = PixelFont(QStringLiteral("Comic Sans MS"), 13, GetParam());
    EXPECT_EQ(QFontInfo(requested).family().toStdString(), "Comic Relief");
    EXPECT_EQ(QFontInfo(requested).bold(), GetParam());
    // The font Qt draws with holds every character itself: Qt's fallback never brings in a
    // second typeface.
    const QRawFont drawn = QRawFont::fromFont(requested);
    // (The engine keeps the family as the substitution named it, in lower case.)
    EXPECT_EQ(drawn.familyName().toLower().toStdString(), "comic relief");
    QString missing;
    for (const char32_t c : ComicCharacters())
        if (!drawn.supportsCharacter(c))
            missing += QString::fromUcs4(&c, 1);
    EXPECT_TRUE(missing.isEmpty()) << "missing: " << missing.toStdString();
}

INSTANTIATE_TEST_SUITE_P(RegularAndBold, ComicFont, ::testing::Bool());

// A Windows family the system lacks is asked for by its look-alike's own name (Qt then finds it
// at once instead of having fontconfig sort every font for the missing name), and that draws
// exactly what Qt's substitution of the missing name would.
TEST(WindowsFamilies, AMissingFamilyIsAskedForByTheLookAlikeThatQtWouldDrawItWith)
{
    const QStringList system = QFontDatabase::families();
    for (const char* name : {"Comic Sans MS", "MS Sans Serif", "Arial"}) {
        const QString family = QString::fromLatin1(name);
        SCOPED_TRACE(name);
        const QFont font = PixelFont(family, 11, true);
        if (system.contains(family, Qt::CaseInsensitive)) {
            EXPECT_EQ(DrawingFamily(family), family);
            continue;
        }
        EXPECT_NE(DrawingFamily(family), family);
        EXPECT_EQ(font.family(), DrawingFamily(family));
        EXPECT_EQ(QFontInfo(font).family(), DrawingFamily(family));
        QFont bySubstitution(family);
        bySubstitution.setPixelSize(11);
        bySubstitution.setBold(true);
        EXPECT_EQ(QFontInfo(bySubstitution).family(), QFontInfo(font).family());
        EXPECT_EQ(QFontInfo(bySubstitution).styleName(), QFontInfo(font).styleName());
    }
}

// The monitor's group titles fit the strip they are drawn in, shadow and all (issue row 12).
TEST(ComicFontInWindows, TheMonitorsGroupTitlesFitTheirStrips)
{
    WindowTestEnvironment env{At(2026, 12, 11, 9, 0, 0)};
    TSyst window;
    const auto boxes = window.findChildren<ShadowTitleGroupBox*>();
    ASSERT_FALSE(boxes.isEmpty());
    for (const ShadowTitleGroupBox* box : boxes) {
        if (box->title().isEmpty())
            continue;
        const QFontMetrics metrics(box->font());
        const QRect ink = metrics.tightBoundingRect(box->title());
        // The strip: rows 0 to height (one line and a row for the shadow) from the top of the
        // box, the title's advance wide plus its padding; the base line lies at the ascent, and
        // the shadow one pixel right and down.
        EXPECT_GE(ink.top() + metrics.ascent(), 0) << box->title().toStdString();
        EXPECT_LE(ink.bottom() + metrics.ascent() + 1, metrics.height()) << box->title().toStdString();
        EXPECT_LE(ink.right() + 1, metrics.horizontalAdvance(box->title()) + 4) << box->title().toStdString();
        if (NeedsComicStandIn(QFontDatabase::families())) {
            EXPECT_EQ(QFontInfo(box->font()).family().toStdString(), "Comic Relief");
        }
    }
}

} // namespace
