#pragma once
// Folders of a test's own under the system's temporary folder, so that tests running side by side
// never share a save file.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testing_support {

/// A new, empty folder whose name starts with `prefix`; throws when none can be made.
inline std::filesystem::path MakeScratchFolder(std::string_view prefix) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    return pattern;
}

/// A scratch folder that is removed, with all it holds, when its owner ends.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view prefix) : _path(MakeScratchFolder(prefix)) {}
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace testing_support
