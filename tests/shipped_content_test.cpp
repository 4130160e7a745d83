// The data files the build put into the program folder, read back with the program's own
// readers: a file that decodes but does not parse completely would show empty pages or an
// empty greeting to a person, not an error.
#include "data/SignFile.h"
#include "data/Tools.h"
#include "extras/PhraseFile.h"
#include "nameday/KVL_Interface.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

const fs::path kProgramFolder = ORTAVI_PROGRAM_FOLDER;

// Characters, not bytes: the texts are UTF-8.
std::size_t Length(const std::string& text)
{
    std::size_t n = 0;
    for (const unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

class ShippedSignFile : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedSignFile, FillsEveryShownEntry)
{
    const std::string name = GetParam();
    TempDir temp;
    DecodeFile((kProgramFolder / "Data" / (name + ".dat")).string(), (temp / name).string(), kSignFileKey);
    const SignTexts entries = ReadSignFile((temp / name).string());

    for (int n = 1; n <= 29; ++n)
        EXPECT_FALSE(entries[n].empty()) << name << " entry " << n;
    // The memo pages are meant to be read at length; the general facts sit in two-line labels.
    for (const int n : {15, 16, 17, 20, 21})
        EXPECT_GE(Length(entries[n]), 600u) << name << " entry " << n;
    for (int n = 2; n <= 13; ++n)
        EXPECT_LE(Length(entries[n]), 100u) << name << " entry " << n;
}

INSTANTIATE_TEST_SUITE_P(AllSigns, ShippedSignFile,
                         ::testing::Values("Oven", "Telets", "Twins", "Rak", "Lev", "Deva", "Vesi", "Scorpion",
                                           "Strelets", "Kozerog", "Vodoley", "Ribi"));

// Every number the window can pick finds its phrase, and the phrases are all different.
TEST(ShippedPhrases, EveryNumberThatCanBePickedHasItsOwnPhrase)
{
    TempDir temp;
    DecodeFile((kProgramFolder / "Prikol.dat").string(), (temp / "kemel.txt").string(), kSignFileKey);
    const std::string plain = ReadBytes(temp / "kemel.txt");

    std::set<std::string> phrases;
    for (int k = 1; k <= 999; ++k) {
        MemorySource source(plain);
        const std::string phrase = CutPhrasePrefix(FindPhrase(source, k, "kemel.txt"), k);
        EXPECT_FALSE(phrase.empty()) << "phrase " << k;
        // About 140 characters fit the phrase label (one byte a character in the file).
        EXPECT_LE(phrase.size(), 140u) << "phrase " << k;
        phrases.insert(phrase);
    }
    EXPECT_EQ(phrases.size(), 999u);
}

// The library opens names.dat from the current folder, as the program does from its own.
class ShippedNameDays : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::copy_file(kProgramFolder / "names.dat", folder / "names.dat");
        fs::current_path(folder.Path());
        ASSERT_TRUE(InitNameDays());
    }
    void TearDown() override
    {
        KVL_Done();
        fs::current_path(previous);
    }

    TempDir folder;
    fs::path previous = fs::current_path();
};

TEST_F(ShippedNameDays, ListsEveryNameOnceAndEveryDateOfTheYear)
{
    const std::vector<std::string> names = ListNames();
    EXPECT_EQ(names.size(), 999u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());

    // Every day of a leap year has its line: a name on it finds the day back.
    const char* const months[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                  "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
    const unsigned lengths[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int daysWithNames = 0;
    for (unsigned month = 1; month <= 12; ++month)
        for (unsigned day = 1; day <= lengths[month - 1]; ++day) {
            const std::vector<std::string> onDay = DayToNames(day, month);
            if (onDay.empty())
                continue;
            ++daysWithNames;
            const std::string date = std::to_string(day) + " " + months[month - 1];
            const std::vector<std::string> dates = NameToDays(onDay.front());
            EXPECT_NE(std::find(dates.begin(), dates.end(), date), dates.end()) << onDay.front() << " on " << date;
        }
    // 19 January (the Theophany) is the one day of the calendar without a name day.
    EXPECT_EQ(daysWithNames, 365);
    EXPECT_TRUE(DayToNames(19, 1).empty());
}

// The search finds a name inside longer names too («Марк» in «Маркелл»), and a list full with
// 29 dates may have lost later ones; so every name, found by itself, finds at most 29 dates,
// and with them every day it is on.
TEST_F(ShippedNameDays, EverySearchByANameFindsEachOfItsDaysWithinTheLimit)
{
    const char* const months[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                  "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
    const unsigned lengths[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::map<std::string, std::vector<std::string>> daysOf;
    std::vector<std::string> namesParts; // each date's names as the search sees them, one text
    for (unsigned month = 1; month <= 12; ++month)
        for (unsigned day = 1; day <= lengths[month - 1]; ++day) {
            std::string part;
            for (const std::string& name : DayToNames(day, month)) {
                daysOf[name].push_back(std::to_string(day) + " " + months[month - 1]);
                part += (part.empty() ? "" : ", ") + name;
            }
            namesParts.push_back(part);
        }
    ASSERT_EQ(daysOf.size(), 999u);

    for (const auto& [name, days] : daysOf) {
        const auto found = std::count_if(namesParts.begin(), namesParts.end(),
                                         [&](const std::string& part) { return part.find(name) != std::string::npos; });
        EXPECT_LE(found, KVL_DATE_ENTRIES - 1) << name;
        const std::vector<std::string> dates = NameToDays(name);
        for (const std::string& day : days)
            EXPECT_NE(std::find(dates.begin(), dates.end(), day), dates.end()) << name << " on " << day;
    }

    // The best-known days of the most common names stay.
    struct Row {
        const char* name;
        const char* other; // a second name for the coincidence search, or none
        const char* day;
    };
    const Row rows[] = {
        {"Александр", nullptr, "12 сентября"}, // Александр Невский
        {"Александр", nullptr, "6 декабря"},
        {"Николай", "Максим", "19 декабря"},
        {"Николай", nullptr, "22 мая"},
        {"Марк", nullptr, "8 мая"},
        {"Кирилл", nullptr, "24 мая"}, // Кирилл и Мефодий
        {"Кир", nullptr, "13 февраля"},   // Кир и Иоанн, though «Кир» finds every «Кирилл» too
    };
    for (const Row& row : rows) {
        std::vector<std::string> dates = NameToDays(row.name);
        if (row.other) {
            const std::vector<std::string> others = NameToDays(row.other);
            std::erase_if(dates, [&](const std::string& d) { return std::find(others.begin(), others.end(), d) == others.end(); });
        }
        EXPECT_NE(std::find(dates.begin(), dates.end(), row.day), dates.end())
            << row.name << (row.other ? std::string("+") + row.other : std::string()) << " on " << row.day;
    }
}

} // namespace
