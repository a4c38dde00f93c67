/*
 * Turns the index text into entries in file order, all or nothing: one bad sprite discards the
 * whole list, because any JSON failure leaves the loop as an exception and is turned into a
 * message here.
 */
#include "engine/render/SpriteIndex.h"

#include <nlohmann/json.hpp>

namespace engine {

std::optional<std::vector<SpriteEntry>> ReadSpriteIndex(std::string_view text, std::string* error) {
    using nlohmann::json;
    try {
        const json in = json::parse(text);
        std::vector<SpriteEntry> entries;
        // Throws when "sprites" is missing or not an array; an empty array gives an empty list,
        // which is still a success.
        for (const json& sprite : in.at("sprites").get_ref<const json::array_t&>()) {
            SpriteEntry entry;
            entry.name = sprite.at("name").get<std::string>();
            entry.file = sprite.at("file").get<std::string>();
            entry.hash = sprite.at("hash").get<int>();
            const auto size = sprite.at("size").get<std::array<int, 2>>();
            entry.size = {size[0], size[1]};
            // Optional: without it the border stays all 0.
            if (auto border = sprite.find("border"); border != sprite.end()) {
                const auto sides = border->get<std::array<int, 4>>();
                entry.border = {sides[0], sides[1], sides[2], sides[3]};
            }
            entries.push_back(std::move(entry));
        }
        return entries;
    } catch (const json::exception& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

}  // namespace engine
