// Damaged save files: each one starts a working game that the bot can play on, and a file that
// does not load whole is kept aside byte for byte before anything is written over it.

#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "library/LibraryManager.h"
#include "profile/save/SaveFile.h"
#include "profile/save/SaveRepair.h"
#include "profile/save/SaveSerializer.h"
#include "reliability/Harness.h"

#include <gtest/gtest.h>

#include <msgpack.hpp>

#include <limits>

namespace reliability {
namespace {

const std::filesystem::path RESOURCES = ResourceFolder();

/// A played profile: the first launch's run played on for a while, then left in mid-run, so that
/// the file holds items, statistics, tutorials and an unfinished run.
std::string PlayedSave() {
    Folder data("played");
    {
        Game game(data.path(), RESOURCES, 7);
        for (const char* line : {"until scene START 5", "bot 90"}) {
            std::string failure;
            if (!game.Play(line, &failure)) throw std::runtime_error(std::string(line) + ": " + failure);
        }
    }
    return engine::Files::ReadAll(data.path() / SaveFile::FILE_NAME).value_or("");
}

void CollectValues(msgpack::object& node, std::vector<msgpack::object*>& places) {
    places.push_back(&node);
    if (node.type == msgpack::type::ARRAY) {
        for (std::uint32_t i = 0; i < node.via.array.size; ++i) CollectValues(node.via.array.ptr[i], places);
    } else if (node.type == msgpack::type::MAP) {
        for (std::uint32_t i = 0; i < node.via.map.size; ++i) {
            CollectValues(node.via.map.ptr[i].key, places);
            CollectValues(node.via.map.ptr[i].val, places);
        }
    }
}

/// Damage that keeps the file decodable: one value of the decoded document made nil, an edge
/// number or a shorter or reordered list, then encoded again.
std::string MutateValues(const std::string& bytes, std::mt19937_64& random, std::string* what) {
    msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size());
    msgpack::object root = handle.get();
    std::vector<msgpack::object*> places;
    CollectValues(root, places);
    const std::size_t index = random() % places.size();
    msgpack::object& place = *places[index];
    switch (random() % 5) {
        case 0:
            place.type = msgpack::type::NIL;
            *what = "nil";
            break;
        case 1: {
            static constexpr std::int64_t EDGES[] = {0, 1, -1, 2147483647, -2147483648LL, 4294967296LL};
            const std::int64_t edge = EDGES[random() % std::size(EDGES)];
            place = msgpack::object(edge);
            *what = "integer " + std::to_string(edge);
            break;
        }
        case 2: {
            static constexpr double EDGES[] = {-1.0, 0.0, 1e30, std::numeric_limits<double>::quiet_NaN()};
            place = msgpack::object(EDGES[random() % std::size(EDGES)]);
            *what = "float";
            break;
        }
        case 3:
            if (place.type == msgpack::type::ARRAY && place.via.array.size > 0) {
                --place.via.array.size;
                *what = "shorter list";
                break;
            }
            place = msgpack::object(true);
            *what = "bool";
            break;
        default:
            if (place.type == msgpack::type::ARRAY && place.via.array.size > 1) {
                std::swap(place.via.array.ptr[0], place.via.array.ptr[place.via.array.size - 1]);
                *what = "swapped list";
                break;
            }
            place.type = msgpack::type::NIL;
            *what = "nil";
            break;
    }
    *what += " at value " + std::to_string(index);
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, root);
    return {buffer.data(), buffer.size()};
}

/// Whether the game would load these bytes as they are, without keeping a damaged copy.
bool LoadsWhole(const std::string& bytes, const LibraryData& library) {
    try {
        SaveSerializer::Document document = SaveSerializer::Deserialize(bytes);
        if (document.trailingBytes > 0 || !document.root) return false;
        return SaveRepair::Fit(*document.root, library).empty();
    } catch (const std::exception&) {
        return false;
    }
}

bool KeptAside(const std::filesystem::path& folder, const std::string& bytes) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(SaveFile::DAMAGED_NAME, 0) == 0 && engine::Files::ReadAll(entry.path()) == bytes)
            return true;
    }
    return false;
}

TEST(SaveMutationTest, EveryDamagedSaveStartsAPlayableGameAndTheOriginalIsKept) {
    const LibraryData library = LibraryManager::Load(engine::Resources(RESOURCES));
    const std::string played = PlayedSave();
    ASSERT_FALSE(played.empty());
    ASSERT_TRUE(LoadsWhole(played, library));

    std::mt19937_64 random(20261229);
    const int cases = Cases(100);
    int whole = 0;
    for (int i = 0; i < cases; ++i) {
        std::string what;
        const std::string damaged =
            random() % 2 == 0 ? MutateBytes(played, random, &what) : MutateValues(played, random, &what);
        const bool loadsWhole = LoadsWhole(damaged, library);
        whole += loadsWhole ? 1 : 0;
        Folder data("damaged-save");
        ASSERT_TRUE(engine::Files::WriteAll(data.path() / SaveFile::FILE_NAME, damaged));
        SCOPED_TRACE("case " + std::to_string(i) + ": " + what);
        try {
            Game game(data.path(), RESOURCES, static_cast<std::uint64_t>(i));
            std::string failure;
            EXPECT_TRUE(game.Play("wait 0.5", &failure)) << failure;
            EXPECT_TRUE(game.Play("bot 4", &failure)) << failure;
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the game stopped: " << error.what();
        }
        if (!loadsWhole) {
            EXPECT_TRUE(KeptAside(data.path(), damaged)) << "the damaged file is lost";
        }
        // Whatever the game wrote since is a whole save of its own.
        const auto written = engine::Files::ReadAll(data.path() / SaveFile::FILE_NAME);
        if (written && *written != damaged) {
            EXPECT_TRUE(LoadsWhole(*written, library));
        }
        if (HasFailure()) break;
    }
    RecordProperty("cases", cases);
    RecordProperty("loadedWhole", whole);
    // The mutations reach both sides: some files still load whole, most do not.
    EXPECT_GT(whole, 0);
    EXPECT_LT(whole, cases);
}

}  // namespace
}  // namespace reliability
