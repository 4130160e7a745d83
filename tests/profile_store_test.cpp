/*
 * Tests the profile store, which keeps fixed-size person records in users.dat in the program
 * folder. A fixture swaps in FixedPaths aimed at a scratch folder and ScriptedDialogs that log
 * each dialog. Each test then reads the file bytes and the event log to see what SaveProfile,
 * StoreProfile, LoadProfile, DeleteProfile and FillProfileList did. Records are built with Person
 * and turned into expected file images with Bytes. A store step hook sees each file operation, so
 * the fault tests can count the steps, throw at one of them or kill a forked child there, and then
 * check that users.dat still holds exactly the old set or the new set.
 */
#include "profiles/ProfileStore.h"

#include "platform/Errors.h"
#include "platform/services/Paths.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

// The log entry that ScriptedDialogs records when a save would replace a profile of the same name.
const std::string kOverwriteQuestion = std::string("confirm:") + ProfileText::kOverwrite;

// The defaults are 165 cm and 55 kg, which lie inside the height and weight ranges that loading
// accepts, as the damaged-record test probes them. Each value is narrowed to the width of its
// record field.
ProfileRecord Person(const char* name, char sex = 'F', int year = 1990, int month = 3, int day = 5,
                     int height = 165, int weight = 55)
{
    ProfileRecord r;
    r.Year = static_cast<std::uint16_t>(year);
    r.Month = static_cast<std::uint16_t>(month);
    r.Day = static_cast<std::uint16_t>(day);
    r.Height = static_cast<std::uint8_t>(height);
    r.Weight = static_cast<std::uint8_t>(weight);
    r.Sex = sex;
    r.Name.Assign(name);
    return r;
}

// Concatenates each record's ToBytes image in order, giving the exact users.dat layout the tests
// expect; as the tests use it, one record is 22 bytes.
std::string Bytes(const std::vector<ProfileRecord>& records)
{
    std::string out;
    for (const ProfileRecord& r : records) {
        const ProfileRecord::Bytes b = r.ToBytes();
        out.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    return out;
}

// nullopt stands for a missing users.dat, so a missing file and an empty file compare as
// different.
std::optional<std::string> FileBytes(const fs::path& path)
{
    if (!fs::exists(path))
        return std::nullopt;
    return ReadBytes(path);
}

class NameList final : public ProfileList {
  public:
    void Clear() override { names.clear(); }
    void Add(const std::string& name) override { names.push_back(name); }
    // Starts with "stale" so that a test can see FillProfileList cleared the list before adding
    // names.
    std::vector<std::string> names{"stale"};
};

// Writes down every input that loading sets, in order.
class RecordingInputs final : public PersonInputsWriter {
  public:
    explicit RecordingInputs(EventLog& log) : log_(log) {}
    void CheckMale() override { log_.push_back("male"); }
    void CheckFemale() override { log_.push_back("female"); }
    void SetNameText(const std::string& name) override { log_.push_back("name:" + name); }
    void SetDayText(const std::string& day) override { log_.push_back("day:" + day); }
    void SetYearText(const std::string& year) override { log_.push_back("year:" + year); }
    void SetHeight(int cm) override { log_.push_back("height:" + std::to_string(cm)); }
    void SetWeight(int kg) override { log_.push_back("weight:" + std::to_string(kg)); }
    void SelectMonth(int index) override { log_.push_back("month:" + std::to_string(index)); }

  private:
    EventLog& log_;
};

// The constructor installs the fixture's paths and dialogs globally and keeps the previous ones.
// The destructor clears the step hook and restores both in reverse order, so a test that set a
// hook or failed part-way leaves no global state behind.
class ProfileStoreTest : public ::testing::Test {
  protected:
    ProfileStoreTest()
    {
        previousPaths_ = SetPaths(&paths_);
        previousDialogs_ = SetDialogs(&dialogs);
    }
    ~ProfileStoreTest() override
    {
        SetStoreStepHook({});
        SetDialogs(previousDialogs_);
        SetPaths(previousPaths_);
    }

    fs::path Users() const { return folder / "users.dat"; }
    fs::path Temp() const { return folder / "tmp.dat"; }
    void Given(const std::vector<ProfileRecord>& records) { WriteBytes(Users(), Bytes(records)); }

    std::vector<std::string> Listed()
    {
        NameList list;
        FillProfileList(list, dialogs);
        return list.names;
    }

    // log is declared before dialogs and inputs because both keep a reference to it, and folder is
    // declared before paths_ because paths_ is built from folder's path.
    EventLog log;
    ScriptedDialogs dialogs{log};
    TempDir folder;
    FixedClock clock{At(2026, 12, 11, 12)};
    RecordingInputs inputs{log};

  private:
    // The program folder and the temporary folder are the same scratch folder, so users.dat and
    // tmp.dat are created side by side there.
    FixedPaths paths_{folder.Path().string(), folder.Path().string()};
    Paths* previousPaths_ = nullptr;
    Dialogs* previousDialogs_ = nullptr;
};

TEST_F(ProfileStoreTest, SavesAppendWholeRecordsInSaveOrder)
{
    FakePersonInputs anya(log);
    anya.name = "Аня";
    anya.day = "5";
    anya.month = 2;
    anya.year = "1990";
    anya.female = true;
    anya.height = 165;
    anya.weight = 55;
    ProfileRecord current;
    ASSERT_EQ(SaveProfile(anya, current, dialogs, clock), SaveOutcome::Saved);
    // The exact file image expected for this first record, compared byte for byte.
    const std::string first("\xC6\x07\x03\x00\x05\x00\xA5\x37\x46\x03\xC0\xED\xFF\0\0\0\0\0\0\0\0\0", 22);
    EXPECT_EQ(ReadBytes(Users()), first);
    EXPECT_EQ(current, Person("Аня")) << "a save also makes the saved person the current one";

    ASSERT_EQ(StoreProfile(Person("Иван", 'M'), dialogs), SaveOutcome::Saved);
    const std::string both = ReadBytes(Users());
    // Two whole records of 22 bytes each, with the second appended after the first, which is left
    // untouched.
    ASSERT_EQ(both.size(), 44u);
    EXPECT_EQ(both.substr(0, 22), first);
    EXPECT_EQ(both.substr(22), Bytes({Person("Иван", 'M')}));
    // A plain append asks nothing and leaves no tmp.dat behind.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(fs::exists(Temp()));
}

TEST_F(ProfileStoreTest, AnExistingNameIsOverwrittenOnlyAfterYesAndThenComesLast)
{
    Given({Person("Анна"), Person("Борис", 'M'), Person("Вера")});
    const std::string before = ReadBytes(Users());
    const ProfileRecord changed = Person("Борис", 'M', 1980, 7, 1, 190, 90);

    // With no scripted answer, the overwrite question counts as a no, and the file stays byte for
    // byte the same.
    EXPECT_EQ(StoreProfile(changed, dialogs), SaveOutcome::Declined);
    EXPECT_EQ(ReadBytes(Users()), before);
    EXPECT_EQ(log, EventLog{kOverwriteQuestion});

    log.clear();
    dialogs.answers = {true};
    EXPECT_EQ(StoreProfile(changed, dialogs), SaveOutcome::Saved);
    // After a yes, the old record leaves its place and the changed one is appended last, so the
    // other records keep their order.
    EXPECT_EQ(ReadBytes(Users()), Bytes({Person("Анна"), Person("Вера"), changed}));
    EXPECT_EQ(log, EventLog{kOverwriteQuestion});
}

TEST_F(ProfileStoreTest, NamesThatDifferOnlyInLetterCaseAreTwoProfiles)
{
    // Names are compared exactly, so a difference in case gives a second record and no question.
    ASSERT_EQ(StoreProfile(Person("Анна"), dialogs), SaveOutcome::Saved);
    ASSERT_EQ(StoreProfile(Person("анна"), dialogs), SaveOutcome::Saved);
    EXPECT_EQ(ReadBytes(Users()), Bytes({Person("Анна"), Person("анна")}));
    EXPECT_TRUE(log.empty()) << "no overwrite question";
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Анна", "анна"}));
}

TEST_F(ProfileStoreTest, ALongNameIsStoredAndMatchedAsItsFirstTwelveCharacters)
{
    FakePersonInputs typed(log);
    typed.name = "Константинопол";
    typed.day = "1";
    typed.month = 0;
    typed.year = "2000";
    typed.male = true;
    ProfileRecord current;
    ASSERT_EQ(SaveProfile(typed, current, dialogs, clock), SaveOutcome::Saved);
    const std::string stored = ReadBytes(Users());
    // Byte 9 of a record holds the stored name length: the 14-letter name is cut to 12 characters.
    EXPECT_EQ(static_cast<unsigned char>(stored[9]), 12);
    EXPECT_EQ(Listed(), std::vector<std::string>{"Константиноп"});

    // The second save matches the cut name that is already stored, so it asks to overwrite and,
    // with no answer given, declines.
    EXPECT_EQ(SaveProfile(typed, current, dialogs, clock), SaveOutcome::Declined);
    EXPECT_EQ(log, EventLog{kOverwriteQuestion});

    log.clear();
    // Loading by the full long name still finds the record, and the log shows the name set to its
    // 12 stored characters.
    EXPECT_TRUE(LoadProfile("Константинопол", inputs, dialogs));
    EXPECT_EQ(log.front(), "male");
    EXPECT_EQ(log.at(1), "name:Константиноп");
}

TEST_F(ProfileStoreTest, InputsThatFailValidationWriteNothing)
{
    FakePersonInputs empty(log);
    ProfileRecord current = Person("Прежний");
    // Empty inputs fail validation: the user gets a beep and the birth-date message, no file is
    // written, and current keeps its old value.
    EXPECT_EQ(SaveProfile(empty, current, dialogs, clock), SaveOutcome::Refused);
    EXPECT_FALSE(fs::exists(Users()));
    EXPECT_EQ(current, Person("Прежний"));
    EXPECT_EQ(log, (EventLog{"beep", std::string("info:") + ValidationText::kEnterBirthDate}));
}

TEST_F(ProfileStoreTest, DeletingKeepsTheOtherRecordsInTheirOrder)
{
    Given({Person("Анна"), Person("Борис", 'M'), Person("Вера")});
    EXPECT_TRUE(DeleteProfile("Борис", dialogs));
    EXPECT_EQ(ReadBytes(Users()), Bytes({Person("Анна"), Person("Вера")}));

    // Deleting a name that is not in the file still succeeds, leaves the file unchanged and shows
    // no message.
    EXPECT_TRUE(DeleteProfile("Никого", dialogs));
    EXPECT_EQ(ReadBytes(Users()), Bytes({Person("Анна"), Person("Вера")}));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(fs::exists(Temp()));
}

TEST_F(ProfileStoreTest, EveryRecordOfADuplicatedNameIsListedLoadsTheFirstAndIsDeletedWhole)
{
    Given({Person("Анна", 'F', 1990), Person("Борис", 'M'), Person("Анна", 'F', 1970)});
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Анна", "Борис", "Анна"}));
    EXPECT_TRUE(LoadProfile("Анна", inputs, dialogs));
    // The fourth input that loading sets is the year, and 1990 shows that the first of the
    // duplicates was loaded.
    EXPECT_EQ(log.at(3), "year:1990");
    // One delete removes every record with that name.
    EXPECT_TRUE(DeleteProfile("Анна", dialogs));
    EXPECT_EQ(ReadBytes(Users()), Bytes({Person("Борис", 'M')}));
}

TEST_F(ProfileStoreTest, DeletingTheLastProfileLeavesNeitherFile)
{
    Given({Person("Анна")});
    // When no record remains, users.dat is removed instead of being left empty.
    EXPECT_TRUE(DeleteProfile("Анна", dialogs));
    EXPECT_FALSE(fs::exists(Users()));
    EXPECT_FALSE(fs::exists(Temp()));
    EXPECT_EQ(Listed(), std::vector<std::string>{});
    EXPECT_TRUE(log.empty());

    // With no file there is nothing to delete from: the file error.
    EXPECT_FALSE(DeleteProfile("Анна", dialogs));
    EXPECT_EQ(log, EventLog{std::string("message:") + ProfileText::kFileFailed});
    EXPECT_FALSE(fs::exists(Users()));
}

TEST_F(ProfileStoreTest, LoadingSetsTheInputsInTheirOrder)
{
    struct Row {
        const char* name;
        ProfileRecord record;
        EventLog expected;
    };
    // Loading sets the sex box first, then name, day, year, height, weight and month, and the name
    // a second time. The month appears as a zero-based index, so January is 0 and December is 11.
    // A sex other than 'M' or 'F' touches neither box.
    const Row rows[] = {
        {"male, January",
         Person("Иван", 'M', 1975, 1, 9, 180, 80),
         {"male", "name:Иван", "day:9", "year:1975", "height:180", "weight:80", "month:0", "name:Иван"}},
        {"female, December",
         Person("Аня", 'F', 2001, 12, 31, 100, 20),
         {"female", "name:Аня", "day:31", "year:2001", "height:100", "weight:20", "month:11", "name:Аня"}},
        {"no sex touches neither box",
         Person("Никто", 0, 1990, 6, 15),
         {"name:Никто", "day:15", "year:1990", "height:165", "weight:55", "month:5", "name:Никто"}},
        {"an unknown sex touches neither box",
         Person("Икс", 'X', 1990, 6, 15),
         {"name:Икс", "day:15", "year:1990", "height:165", "weight:55", "month:5", "name:Икс"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Another record is put first, so the lookup has to search past it.
        Given({Person("Другой"), row.record});
        log.clear();
        EXPECT_TRUE(LoadProfile(row.record.Name.Text(), inputs, dialogs));
        EXPECT_EQ(log, row.expected);
    }
}

TEST_F(ProfileStoreTest, ANameThatIsNotThereChangesNoInput)
{
    // With no users.dat, loading returns true and shows nothing.
    EXPECT_TRUE(LoadProfile("Анна", inputs, dialogs));
    EXPECT_TRUE(log.empty()) << "no users.dat: nothing happens, no message";

    Given({Person("Анна")});
    EXPECT_FALSE(LoadProfile("Борис", inputs, dialogs));
    // Matching is case-exact and an empty name matches nothing; each miss shows the load-failed
    // message once.
    EXPECT_FALSE(LoadProfile("анна", inputs, dialogs));
    EXPECT_FALSE(LoadProfile("", inputs, dialogs));
    const std::string failed = std::string("message:") + ProfileText::kLoadFailed;
    EXPECT_EQ(log, (EventLog{failed, failed, failed}));
}

TEST_F(ProfileStoreTest, FilesStayInTheProgramFolderWhateverTheCurrentFolder)
{
    TempDir elsewhere;
    const fs::path before = fs::current_path();
    fs::current_path(elsewhere.Path());
    // Back restores the working folder when the test body returns, whichever way it returns, so
    // later tests do not run in a removed folder.
    struct Back {
        fs::path to;
        ~Back() { fs::current_path(to); }
    } back{before};

    dialogs.answers = {true};
    EXPECT_EQ(StoreProfile(Person("Анна"), dialogs), SaveOutcome::Saved);
    EXPECT_EQ(StoreProfile(Person("Борис"), dialogs), SaveOutcome::Saved);
    EXPECT_EQ(StoreProfile(Person("Анна", 'F', 1999), dialogs), SaveOutcome::Saved);
    EXPECT_TRUE(DeleteProfile("Борис", dialogs));
    EXPECT_EQ(ReadBytes(Users()), Bytes({Person("Анна", 'F', 1999)}));
    // Nothing is written to the current folder, because every file goes through the program
    // folder.
    EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
    EXPECT_TRUE(DeleteProfile("Анна", dialogs));
    EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
    // After the last delete the program folder is empty, tmp.dat included.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(ProfileStoreTest, DamagedFilesAreReportedAndNeverRewritten)
{
    const std::string load = std::string("message:") + ProfileText::kLoadFailed;
    const std::string save = std::string("message:") + ProfileText::kSaveFailed;
    const std::string file = std::string("message:") + ProfileText::kFileFailed;

    // A tail shorter than a record: the whole records still list (and load); every change is
    // refused so that nothing after the tail is lost.
    const std::string tailed =
        Bytes({Person("Анна"), Person("Борис", 'M')}) + std::string("\x01\x02\x03\x04\x05", 5);
    WriteBytes(Users(), tailed);
    // Listing shows the whole records and reports the load-failed message once because of the
    // short tail.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Анна", "Борис"}));
    EXPECT_EQ(log, EventLog{load});
    log.clear();
    EXPECT_TRUE(LoadProfile("Борис", inputs, dialogs));
    EXPECT_EQ(log.front(), "male");
    log.clear();
    EXPECT_FALSE(LoadProfile("Вера", inputs, dialogs));
    // Store and delete each refuse with their own message, so a rewrite never drops the tail.
    EXPECT_EQ(StoreProfile(Person("Вера"), dialogs), SaveOutcome::Failed);
    EXPECT_FALSE(DeleteProfile("Анна", dialogs));
    EXPECT_EQ(log, (EventLog{load, save, file}));
    EXPECT_EQ(ReadBytes(Users()), tailed);
    EXPECT_FALSE(fs::exists(Temp()));
}

TEST_F(ProfileStoreTest, ARecordNoInputCouldHoldIsListedButNotLoaded)
{
    struct Row {
        const char* name;
        std::size_t offset;
        unsigned char value;
    };
    const Row rows[] = {
        {"name length above 12", 9, 200}, {"month 0", 2, 0},    {"month 13", 2, 13},    {"height 99", 6, 99},
        {"height 221", 6, 221},           {"weight 19", 7, 19}, {"weight 181", 7, 181},
    };
    // The name is exactly 12 characters long, so only the patched byte makes the record
    // unloadable.
    ProfileRecord damaged = Person("Поломанный12", 'M');
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string bytes = Bytes({Person("Анна"), damaged});
        // The damaged record is the second one and starts at byte 22; row.offset picks the field
        // inside it.
        bytes[22 + row.offset] = static_cast<char>(row.value);
        WriteBytes(Users(), bytes);
        log.clear();
        EXPECT_EQ(Listed(), (std::vector<std::string>{"Анна", "Поломанный12"}));
        EXPECT_FALSE(LoadProfile("Поломанный12", inputs, dialogs));
        EXPECT_EQ(log, EventLog{std::string("message:") + ProfileText::kLoadFailed}) << "and no input set";
        // A record that cannot be loaded can still be deleted by name.
        EXPECT_TRUE(DeleteProfile("Поломанный12", dialogs)) << "but it can be cleared away";
        EXPECT_EQ(ReadBytes(Users()), Bytes({Person("Анна")}));
    }
}

TEST_F(ProfileStoreTest, NewContentIsOnTheDiskBeforeItTakesTheOldOnesPlace)
{
    Given({Person("Анна")});
    std::vector<std::string> steps;
    SetStoreStepHook([&](const std::string& step) { steps.push_back(step); });
    ASSERT_EQ(StoreProfile(Person("Борис"), dialogs), SaveOutcome::Saved);
    // The old file is read whole and closed, then tmp.dat is created, written, synced and closed,
    // and only after that renamed over users.dat, so the new content is on disk before it replaces
    // the old.
    EXPECT_EQ(steps, (std::vector<std::string>{"open users.dat", "read users.dat", "close users.dat",
                                               "create tmp.dat", "write tmp.dat", "sync tmp.dat",
                                               "close tmp.dat", "rename tmp.dat"}));
    steps.clear();
    ASSERT_TRUE(DeleteProfile("Анна", dialogs));
    ASSERT_TRUE(DeleteProfile("Борис", dialogs));
    // Deleting the last record removes users.dat directly.
    EXPECT_EQ(steps.back(), "remove users.dat") << "the last record goes with the file, not through tmp.dat";
}

// Save and delete from a known starting set, and the set they should end with.
struct Change {
    const char* name;
    std::vector<ProfileRecord> before; // empty: no users.dat
    std::function<bool(Dialogs&)> run;
    std::vector<ProfileRecord> after; // empty: no users.dat
    // The message expected exactly once when any step of this change fails.
    const char* failure;
};

std::vector<Change> Changes()
{
    const ProfileRecord anna = Person("Анна"), boris = Person("Борис", 'M'), vera = Person("Вера");
    const ProfileRecord boris2 = Person("Борис", 'M', 1980, 7, 1, 190, 90);
    // A Saved outcome counts as success; Declined and Failed count as failure.
    auto save = [](ProfileRecord r) {
        return [r](Dialogs& d) { return StoreProfile(r, d) == SaveOutcome::Saved; };
    };
    auto remove = [](const char* name) { return [name](Dialogs& d) { return DeleteProfile(name, d); }; };
    return {
        {"first save", {}, save(anna), {anna}, ProfileText::kSaveFailed},
        {"append", {anna, boris}, save(vera), {anna, boris, vera}, ProfileText::kSaveFailed},
        {"overwrite", {anna, boris, vera}, save(boris2), {anna, vera, boris2}, ProfileText::kSaveFailed},
        {"delete the middle", {anna, boris, vera}, remove("Борис"), {anna, vera}, ProfileText::kFileFailed},
        {"delete the last", {boris}, remove("Борис"), {}, ProfileText::kFileFailed},
    };
}

class ProfileStoreFaultTest : public ProfileStoreTest {
  protected:
    void Start(const Change& change)
    {
        // Both files are removed first, so a tmp.dat left by an earlier row cannot affect this
        // one.
        fs::remove(Users());
        fs::remove(Temp());
        if (!change.before.empty())
            Given(change.before);
        log.clear();
        // A single yes lets the overwrite row get past its question.
        dialogs.answers = {true};
    }

    // users.dat holds exactly the old or exactly the new set of records.
    void ExpectOldOrNew(const Change& change)
    {
        const std::optional<std::string> now = FileBytes(Users());
        const auto image = [](const std::vector<ProfileRecord>& records) {
            // An empty record set maps to nullopt, which matches a missing users.dat.
            return records.empty() ? std::nullopt : std::optional<std::string>(Bytes(records));
        };
        EXPECT_TRUE(now == image(change.before) || now == image(change.after))
            << (now ? std::to_string(now->size()) + " bytes" : "no users.dat");
    }

    // Runs the change once with a counting hook and checks that it reaches the expected set. The
    // count sets how many steps the fault loops inject at.
    std::size_t CountSteps(const Change& change)
    {
        Start(change);
        std::size_t count = 0;
        SetStoreStepHook([&](const std::string&) { ++count; });
        EXPECT_TRUE(change.run(dialogs));
        SetStoreStepHook({});
        EXPECT_EQ(FileBytes(Users()),
                  change.after.empty() ? std::nullopt : std::optional(Bytes(change.after)));
        return count;
    }
};

TEST_F(ProfileStoreFaultTest, AFailureAtAnyStepKeepsAWholeSetAndShowsOneMessage)
{
    for (const Change& change : Changes()) {
        const std::size_t steps = CountSteps(change);
        ASSERT_GT(steps, 0u);
        // Each step index fails once when the hook throws IoError: a change of 8 steps, for
        // example, is run 8 times, failing at steps 0 through 7.
        for (std::size_t failing = 0; failing < steps; ++failing) {
            SCOPED_TRACE(std::string(change.name) + ", step " + std::to_string(failing));
            Start(change);
            std::size_t step = 0;
            SetStoreStepHook([&](const std::string& name) {
                if (step++ == failing)
                    throw IoError(5, "injected failure at " + name);
            });
            EXPECT_FALSE(change.run(dialogs));
            SetStoreStepHook({});
            ExpectOldOrNew(change);
            EventLog messages;
            // Only message entries are kept, because other entries such as the overwrite question
            // are expected too; exactly one message, the change's own failure text, must remain.
            for (const std::string& entry : log)
                if (entry.rfind("message:", 0) == 0)
                    messages.push_back(entry);
            EXPECT_EQ(messages, EventLog{std::string("message:") + change.failure});
            EXPECT_FALSE(fs::exists(Temp())) << "a failed write cleans up after itself";
        }
    }
}

TEST_F(ProfileStoreFaultTest, AReadOnlyUsersFileIsNeverReplacedNorDeleted)
{
    for (const Change& change : Changes()) {
        if (change.before.empty())
            continue;
        SCOPED_TRACE(change.name);
        Start(change);
        // Only users.dat loses its write bits, while the folder stays writable; every row still
        // expects the change to refuse rather than replace or remove the file.
        fs::permissions(Users(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        EXPECT_FALSE(change.run(dialogs));
        // The owner write bit is restored before the bytes are checked, so the next row's Start
        // deals with an ordinary file.
        fs::permissions(Users(), fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(FileBytes(Users()), Bytes(change.before));
        EXPECT_EQ(log.empty() ? std::string() : log.back(), std::string("message:") + change.failure);
        EXPECT_FALSE(fs::exists(Temp()));
    }
}

#ifndef _WIN32
TEST_F(ProfileStoreTest, ARewrittenUsersFileKeepsItsPermissions)
{
    Given({Person("Анна")});
    const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::group_write | fs::perms::others_read;
    fs::permissions(Users(), shared);
    ASSERT_EQ(StoreProfile(Person("Борис", 'M'), dialogs), SaveOutcome::Saved);
    // The rewrite goes through tmp.dat, yet the group and others bits set beforehand must survive
    // it.
    EXPECT_EQ(fs::status(Users()).permissions(), shared);
    EXPECT_EQ(FileBytes(Users()), Bytes({Person("Анна"), Person("Борис", 'M')}));
}

TEST_F(ProfileStoreFaultTest, AProgramKilledAtAnyStepLeavesAWholeSet)
{
    for (const Change& change : Changes()) {
        const std::size_t steps = CountSteps(change);
        // killed runs up to and including steps; at that value the hook never exits, so the change
        // completes before the child exits.
        for (std::size_t killed = 0; killed <= steps; ++killed) {
            SCOPED_TRACE(std::string(change.name) + ", killed before step " + std::to_string(killed));
            Start(change);
            // Each run is forked so that _exit can stop the store part-way without unwinding, the
            // way a killed process would. The child also uses _exit at the end, which skips the
            // test framework's teardown in that copy of the process.
            const pid_t child = ::fork();
            ASSERT_NE(child, -1);
            if (child == 0) {
                std::size_t step = 0;
                SetStoreStepHook([&](const std::string&) {
                    if (step++ == killed)
                        ::_exit(0);
                });
                change.run(dialogs);
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            // The child only leaves through _exit(0), so any other kind of end means the store
            // crashed.
            ASSERT_TRUE(WIFEXITED(status));
            ExpectOldOrNew(change);
            // Whatever tmp.dat the dead program left behind does not stand in the way.
            EXPECT_EQ(StoreProfile(Person("Жанна"), dialogs), SaveOutcome::Saved);
            // The new record comes last in the list, so the store appended it to whatever whole
            // set the child left.
            EXPECT_EQ(Listed().back(), "Жанна");
            EXPECT_FALSE(fs::exists(Temp()));
        }
    }
}
#endif

} // namespace
