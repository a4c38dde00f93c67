#include "library/LibraryCheck.h"

std::string LibraryFinding::ToString() const {
    return place + ": " + reason;
}

std::vector<LibraryFinding> CheckLibrary(const LibraryData&) {
    return {};
}
