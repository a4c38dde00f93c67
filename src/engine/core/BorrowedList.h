#pragma once
/// The lists of borrowed pointers that engine modules keep of the behaviours registered with them
/// (cameras, renderers, canvases): joining twice keeps one entry, leaving an absent one does nothing.

#include <algorithm>
#include <vector>

namespace engine {

template <typename T>
void Join(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <typename T>
void Leave(std::vector<T*>& list, T& item) {
    std::erase(list, &item);
}

}  // namespace engine
