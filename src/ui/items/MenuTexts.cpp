/*
 * Looks every text up in the localization table that the global context holds at the moment of the
 * call. Nothing is cached, so a replaced table takes effect at the next lookup, but texts already
 * copied into labels stay as they were.
 */
#include "ui/items/MenuTexts.h"

#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "library/LibraryData.h"
#include "library/LocalizationRecords.h"
#include "widgets/FormatUtils.h"

namespace MenuTexts {
namespace {

// Null while no table is set. The pointer is borrowed from the component, so use it at once and
// don't store it.
const LibLocalization* Table(Contexts& contexts) {
    GlobalContext& global = contexts.global();
    return global.hasLocalization() ? global.localization()->value.get() : nullptr;
}

}  // namespace

std::string String(Contexts& contexts, std::string_view key) {
    const LibLocalization* table = Table(contexts);
    return table != nullptr ? table->GetString(key).value_or("") : "";
}

std::string String(Contexts& contexts, int keyHash) {
    const LibLocalization* table = Table(contexts);
    return table != nullptr ? table->GetString(keyHash).value_or("") : "";
}

std::string Format(Contexts& contexts, std::string_view key, std::string arg0, std::string arg1) {
    return FormatUtils::FillPattern(String(contexts, key), {std::move(arg0), std::move(arg1), {}});
}

}  // namespace MenuTexts
