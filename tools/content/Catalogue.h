#pragma once
/// Every named entry of content, by kind ("enemy", "room", ...) and name, with the id written
/// beside it. Content refers to entries by name; the game and its save files by id, so ids are
/// written by hand once and never derived from an order that adding content could change.

#include "content/Diagnostics.h"

#include <toml++/toml.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace content {

struct Entry {
    std::string kind;
    std::string name;
    int id = 0;
    Location where;
    const toml::table* table = nullptr;  // the entry's own table
    const toml::table* file = nullptr;   // the whole file it sits in (rooms read its shared legend)
};

class Catalogue final {
public:
    /// Adds an entry; refuses a second entry of one name or one id within a kind.
    void Add(Entry entry, Diagnostics& diagnostics);

    const Entry* Find(std::string_view kind, std::string_view name) const;
    /// A kind's entries in id order: the order of the game's lists.
    std::vector<const Entry*> InIdOrder(std::string_view kind) const;

private:
    std::map<std::string, std::map<std::string, Entry, std::less<>>, std::less<>> _kinds;
};

}  // namespace content
