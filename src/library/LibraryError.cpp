/*
 * Joins the three parts into the text of what(), putting "configuration" for an empty resource and
 * leaving out an empty place.
 */
#include "library/LibraryError.h"

namespace {

std::string Message(const std::string& resource, const std::string& place, const std::string& reason) {
    std::string message = resource.empty() ? std::string("configuration") : resource;
    if (!place.empty()) message += ": " + place;
    return message + ": " + reason;
}

}  // namespace

// The base is initialised first, so Message reads the strings before they are moved from.
LibraryError::LibraryError(std::string resource, std::string place, std::string reason)
    : std::runtime_error(Message(resource, place, reason)),
      _resource(std::move(resource)),
      _place(std::move(place)),
      _reason(std::move(reason)) {}
