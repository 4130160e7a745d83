#include "platform/services/Paths.h"

#include "platform/TempFolder.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

std::string ExecutableFolder()
{
    std::string buffer(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size())
        return "./";
    buffer.resize(static_cast<std::size_t>(n));
    const auto slash = buffer.rfind('/');
    return slash == std::string::npos ? "./" : buffer.substr(0, slash + 1);
}

class PosixPaths final : public Paths {
public:
    std::string ProgramFolder() const override
    {
        // Installed for all users, the executable's folder is not the user's to write in:
        // the launcher then names a folder of the user's own, where users.dat, settings.ini
        // and ortavi.ini go and the shipped files are linked. Only an absolute folder counts.
        if (const char* own = std::getenv("ORTAVI_PROGRAM_FOLDER"); own != nullptr && own[0] == '/') {
            std::string folder = own;
            if (folder.back() != '/')
                folder += '/';
            return folder;
        }
        static const std::string folder = ExecutableFolder();
        return folder;
    }
    std::string TempFolder() const override
    {
        static const std::string folder = SystemTempFolder();
        return folder;
    }
};

} // namespace

Paths& SystemPaths()
{
    static PosixPaths paths;
    return paths;
}
