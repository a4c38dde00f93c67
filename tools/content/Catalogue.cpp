/*
 * Stores content entries by kind and then by name, and looks them up again for the readers. Add is
 * where conflicts are found: a repeated name is dropped, while a repeated id is reported but kept.
 * The pointers that Find and InIdOrder give point into the map's own nodes, so later additions
 * leave them valid for as long as the catalogue lives.
 */
#include "content/Catalogue.h"

#include <fmt/format.h>

#include <algorithm>

namespace content {

void Catalogue::Add(Entry entry, Diagnostics& diagnostics) {
    auto& entries = _kinds[entry.kind];
    if (auto same = entries.find(entry.name); same != entries.end()) {
        diagnostics.Error(entry.where,
                          fmt::format("{} '{}' is defined twice; the first is at {}:{}", entry.kind,
                                      entry.name, same->second.where.file, same->second.where.line));
        return;
    }
    for (const auto& [name, other] : entries)
        if (other.id == entry.id) {
            // Still known by its name, so that what names it reports nothing more.
            diagnostics.Error(entry.where, fmt::format("{} '{}' has id {}, which {} '{}' ({}:{}) already has",
                                                       entry.kind, entry.name, entry.id, entry.kind, name,
                                                       other.where.file, other.where.line));
            break;
        }
    // The key is a separate copy because the entry, which keeps its own name, is moved into the
    // map.
    std::string name = entry.name;
    entries.emplace(std::move(name), std::move(entry));
}

const Entry* Catalogue::Find(std::string_view kind, std::string_view name) const {
    auto entries = _kinds.find(kind);
    if (entries == _kinds.end()) return nullptr;
    auto found = entries->second.find(name);
    return found == entries->second.end() ? nullptr : &found->second;
}

std::vector<const Entry*> Catalogue::InIdOrder(std::string_view kind) const {
    std::vector<const Entry*> list;
    if (auto entries = _kinds.find(kind); entries != _kinds.end())
        for (const auto& [name, entry] : entries->second) list.push_back(&entry);
    // The map yields entries by name, so they are sorted here; equal ids can only follow a
    // reported mistake.
    std::sort(list.begin(), list.end(), [](const Entry* a, const Entry* b) { return a->id < b->id; });
    return list;
}

}  // namespace content
