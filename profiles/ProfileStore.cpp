/*
 * Reads and rewrites users.dat, a file of fixed-size profile records, to list, load, delete and
 * save profiles. Reads go through ReadUsersFile and ParseUsersFile. Each change builds the
 * complete record list in memory and hands it to ReplaceUsersFile, which writes a temporary file,
 * syncs it and renames it over users.dat, or removes users.dat when no records remain. File
 * failures arrive as IoError and become a dialog message plus a false or Failed result. An
 * optional step hook is told about each file operation before it happens, as an action word and
 * the file name.
 */
#include "profiles/ProfileStore.h"

#include "data/Tools.h"
#include "platform/Errors.h"
#include "platform/FileIo.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Empty by default, so Step does nothing. SetStoreStepHook swaps it.
StoreStepHook g_hook;

void Step(const char* action, const char* file)
{
    if (g_hook)
        g_hook(std::string(action) + " " + file);
}

fs::path UsersPath()
{
    return PathFromUtf8(ProgramFilePath(kUsersFileName));
}

fs::path TempPath()
{
    return PathFromUtf8(ProgramFilePath(kUsersTempFileName));
}

// An IoError from the open, read or close goes to the caller; each public function below catches
// it.
UsersFileContent ReadUsersFile()
{
    Step("open", kUsersFileName);
    File in = File::OpenRead(UsersPath());
    Step("read", kUsersFileName);
    const std::string bytes = in.ReadAll();
    Step("close", kUsersFileName);
    in.Close();
    return ParseUsersFile(bytes);
}

// The one way users.dat changes: the new content is complete and on the disk under another
// name before it takes the old one's place.
void ReplaceUsersFile(const std::vector<ProfileRecord>& records)
{
    const fs::path users = UsersPath();
    // No records means no file, so UsersFileExists reports it absent afterwards rather than
    // finding a zero-length file.
    if (records.empty()) {
        Step("remove", kUsersFileName);
        RemoveFile(users);
        return;
    }

    std::string content;
    // Records are laid back to back, kFileSize bytes each, in vector order. ParseUsersFile reads
    // them back in the same order.
    content.reserve(records.size() * ProfileRecord::kFileSize);
    for (const ProfileRecord& record : records) {
        const ProfileRecord::Bytes bytes = record.ToBytes();
        content.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    const fs::path temp = TempPath();
    // The catch removes only a temporary file this call created. Its removal errors go to an
    // error_code, so the original IoError is the one rethrown.
    bool created = false;
    try {
        Step("create", kUsersTempFileName);
        File out = File::CreateWrite(temp);
        created = true;
        Step("write", kUsersTempFileName);
        out.Write(content);
        Step("sync", kUsersTempFileName);
        out.Sync();
        Step("close", kUsersTempFileName);
        out.Close();
        Step("rename", kUsersTempFileName);
        RenameFile(temp, users);
    } catch (const IoError&) {
        if (created) {
            std::error_code ec;
            fs::remove(temp, ec);
        }
        throw;
    }
}

// Keeps the order of the remaining records and drops every record with that name, not only the
// first.
std::vector<ProfileRecord> Without(const std::vector<ProfileRecord>& records, const ShortName& name)
{
    std::vector<ProfileRecord> kept;
    kept.reserve(records.size());
    for (const ProfileRecord& record : records)
        if (!SameProfileName(record.Name, name))
            kept.push_back(record);
    return kept;
}

// Turns a typed name into ShortName form, so it is compared with the stored names by
// SameProfileName.
ShortName NameKey(const std::string& name)
{
    ShortName key;
    key.Assign(name);
    return key;
}

} // namespace

bool UsersFileExists()
{
    // Anything but a plain "not there" counts as present, so that the open that follows
    // reports what is wrong.
    std::error_code ec;
    return fs::status(UsersPath(), ec).type() != fs::file_type::not_found;
}

UsersFileContent ParseUsersFile(std::string_view bytes)
{
    UsersFileContent content;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // Only whole records are parsed. A file of 2 × kFileSize + 1 bytes gives two records, and
    // Damaged is set for the one stray byte.
    const std::size_t whole = bytes.size() / ProfileRecord::kFileSize;
    content.Records.reserve(whole);
    for (std::size_t i = 0; i < whole; ++i)
        content.Records.push_back(
            ProfileRecord::FromBytes(std::span<const std::uint8_t, ProfileRecord::kFileSize>(
                data + i * ProfileRecord::kFileSize, ProfileRecord::kFileSize)));
    content.Damaged = bytes.size() % ProfileRecord::kFileSize != 0;
    return content;
}

bool IsLoadableRecord(const ProfileRecord& record)
{
    // A record outside these ranges is refused by LoadProfile, which would otherwise put
    // impossible values into the inputs.
    return record.Name.Length <= ShortName::kCapacity && record.Month >= 1 && record.Month <= 12 &&
           record.Height >= 100 && record.Height <= 220 && record.Weight >= 20 && record.Weight <= 180;
}

bool SameProfileName(const ShortName& stored, const ShortName& wanted)
{
    // The stored length is clamped to the capacity, so a corrupt length never reads past Chars. A
    // longer stored length then compares as the capacity and cannot equal a shorter wanted length.
    const std::size_t length = std::min<std::size_t>(stored.Length, ShortName::kCapacity);
    return length == wanted.Length &&
           std::equal(stored.Chars.begin(), stored.Chars.begin() + static_cast<std::ptrdiff_t>(length),
                      wanted.Chars.begin());
}

bool FillProfileList(ProfileList& list, Dialogs& dialogs)
{
    // The list is cleared first, so a failed read leaves it empty. A damaged file still lists its
    // whole records before the message, even though the result is false.
    list.Clear();
    // A missing file is an empty list and a success, not an error.
    if (!UsersFileExists())
        return true;
    UsersFileContent content;
    try {
        content = ReadUsersFile();
    } catch (const IoError&) {
        dialogs.Message(ProfileText::kLoadFailed);
        return false;
    }
    for (const ProfileRecord& record : content.Records)
        list.Add(record.Name.Text());
    if (content.Damaged) {
        dialogs.Message(ProfileText::kLoadFailed);
        return false;
    }
    return true;
}

bool LoadProfile(const std::string& name, PersonInputsWriter& inputs, Dialogs& dialogs)
{
    if (!UsersFileExists())
        return true;
    UsersFileContent content;
    try {
        content = ReadUsersFile();
    } catch (const IoError&) {
        dialogs.Message(ProfileText::kLoadFailed);
        return false;
    }
    const ShortName key = NameKey(name);
    const auto found = std::find_if(content.Records.begin(), content.Records.end(),
                                    [&](const ProfileRecord& r) { return SameProfileName(r.Name, key); });
    // A damaged record is refused whole rather than put into the inputs half-way.
    if (found == content.Records.end() || !IsLoadableRecord(*found)) {
        dialogs.Message(ProfileText::kLoadFailed);
        return false;
    }
    const ProfileRecord& record = *found;
    // A sex byte other than 'M' or 'F' leaves the sex choice as it was.
    if (record.Sex == 'M')
        inputs.CheckMale();
    if (record.Sex == 'F')
        inputs.CheckFemale();
    inputs.SetNameText(record.Name.Text());
    inputs.SetDayText(std::to_string(record.Day));
    inputs.SetYearText(std::to_string(record.Year));
    inputs.SetHeight(record.Height);
    inputs.SetWeight(record.Weight);
    // Month is 1..12 here, checked by IsLoadableRecord, so the month index is 0..11.
    inputs.SelectMonth(record.Month - 1);
    inputs.SetNameText(record.Name.Text());
    return true;
}

// An unknown name rewrites the same records, and the result is still true.
bool DeleteProfile(const std::string& name, Dialogs& dialogs)
{
    try {
        const UsersFileContent content = ReadUsersFile();
        // Rewriting a damaged file would throw its tail away.
        if (content.Damaged) {
            dialogs.Message(ProfileText::kFileFailed);
            return false;
        }
        ReplaceUsersFile(Without(content.Records, NameKey(name)));
        return true;
    } catch (const IoError&) {
        dialogs.Message(ProfileText::kFileFailed);
        return false;
    }
}

SaveOutcome StoreProfile(const ProfileRecord& record, Dialogs& dialogs)
{
    try {
        std::vector<ProfileRecord> records;
        if (UsersFileExists()) {
            UsersFileContent content = ReadUsersFile();
            // Appending after a partial record would shift every record that follows.
            if (content.Damaged) {
                dialogs.Message(ProfileText::kSaveFailed);
                return SaveOutcome::Failed;
            }
            // Confirm is asked once for each stored record with the name. Declining any of them
            // returns before anything is written.
            bool overwrite = false;
            for (const ProfileRecord& stored : content.Records) {
                if (!SameProfileName(stored.Name, record.Name))
                    continue;
                if (!dialogs.Confirm(ProfileText::kOverwrite))
                    return SaveOutcome::Declined;
                overwrite = true;
            }
            // When overwriting, every record with the name is dropped and the new one is appended,
            // so an overwritten profile moves to the end of the file.
            records = overwrite ? Without(content.Records, record.Name) : std::move(content.Records);
        }
        records.push_back(record);
        ReplaceUsersFile(records);
        return SaveOutcome::Saved;
    } catch (const IoError&) {
        dialogs.Message(ProfileText::kSaveFailed);
        return SaveOutcome::Failed;
    }
}

// Validation comes first. CollectProfile updates current even when the store then fails or is
// declined.
SaveOutcome SaveProfile(PersonInputs& inputs, ProfileRecord& current, Dialogs& dialogs, const Clock& clock)
{
    if (!ValidatePersonInput(inputs, dialogs, clock))
        return SaveOutcome::Refused;
    CollectProfile(inputs, current);
    return StoreProfile(current, dialogs);
}

// Returning the previous hook lets a caller put it back afterwards.
StoreStepHook SetStoreStepHook(StoreStepHook hook)
{
    StoreStepHook previous = std::move(g_hook);
    g_hook = std::move(hook);
    return previous;
}
