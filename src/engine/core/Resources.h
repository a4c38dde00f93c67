#pragma once
/// The read-only resource folder that the content compiler fills. Resources are named by paths
/// relative to it ("Localization/English.json"); no name can reach outside the folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources final {
public:
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& root() const { return _root; }

    /// The file of a resource, or none when the name is empty, absolute, climbs with "..",
    /// leads through a link out of the folder, or names no regular file.
    std::optional<std::filesystem::path> Locate(std::string_view name) const;
    bool Exists(std::string_view name) const { return Locate(name).has_value(); }
    /// The whole resource; none when Locate finds nothing or it can't be read.
    std::optional<std::string> Read(std::string_view name, std::string* error = nullptr) const;

private:
    std::filesystem::path _root;  // canonical
};

}  // namespace engine
