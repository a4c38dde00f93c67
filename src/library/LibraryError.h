#pragma once
/// Why a configuration or localization document could not be loaded: malformed JSON, a value of
/// the wrong kind, an unknown enumeration name, nesting beyond the reader's bound, or a resource
/// that exists but cannot be read. Nothing of the document is kept; start-up reports the message
/// and stops.

#include <stdexcept>
#include <string>

class LibraryError final : public std::runtime_error {
public:
    /// `place` is the path of the offending value in the document ("enemies[3].logics[1].type",
    /// empty for the document itself); `reason` says what is wrong, with line and column where
    /// the parser knows them.
    LibraryError(std::string resource, std::string place, std::string reason);

    const std::string& resource() const { return _resource; }
    const std::string& place() const { return _place; }
    const std::string& reason() const { return _reason; }

private:
    std::string _resource;
    std::string _place;
    std::string _reason;
};
