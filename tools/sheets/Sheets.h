#pragma once
// Contact sheets: every model of a resource folder drawn off screen through the room's tilted
// camera, in its idle pose and in poses of each of its clips, and every icon sprite, into PNG
// pages for people to look at. Nothing of the game runs; only the engine draws.

#include <filesystem>
#include <string>
#include <vector>

namespace sheets {

struct Options {
    std::filesystem::path resources;  // a compiled resource folder
    std::filesystem::path out;        // where the pages go; made when missing
};

/// Draws every sheet; the pages written, by path. Throws engine::PlatformError without a GL
/// context; a model, clip or icon that can't be read is logged and left out.
std::vector<std::filesystem::path> DrawSheets(const Options& options);

}  // namespace sheets
