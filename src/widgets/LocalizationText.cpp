#include "widgets/LocalizationText.h"

#include "ecs/Contexts.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "library/LocalizationRecords.h"
#include "library/StringHash.h"

#include <unordered_set>

namespace {

/// Each missing key is reported once a run, so a screen redrawn every frame does not flood the log.
void ReportMissing(int hash) {
    static std::unordered_set<int> reported;
    if (reported.insert(hash).second) engine::Log::Warning("No text for the key of hash {}", hash);
}

}  // namespace

void LocalizationText::OnCreate() {
    _global = &Contexts::sharedInstance().global();
    if (stringKey) hash = StringHash(*stringKey);
    _text = gameObject().Get<engine::Label>();
}

void LocalizationText::OnEnable() {
    Show();
    if (GlobalEntity* entity = _global->languageEntity()) entity->AddLanguageListener(*this);
}

void LocalizationText::OnDisable() {
    if (GlobalEntity* entity = _global->languageEntity()) entity->RemoveLanguageListener(*this);
}

void LocalizationText::OnLanguage(GlobalEntity&, SystemLanguage) {
    Show();
}

void LocalizationText::Text(int keyHash) {
    if (keyHash == hash) return;
    stringKey.reset();
    hash = keyHash;
    if (_text != nullptr) Show();
}

void LocalizationText::TextString(std::string_view key) {
    Text(StringHash(key));
}

void LocalizationText::Show() {
    if (_text == nullptr || _global == nullptr) return;
    LibString text;
    if (_global->hasLocalization() && _global->localization()->value) {
        text = _global->localization()->value->GetString(hash);
    }
    // Hash 0 is a label whose screen gives it its key later: blank until then, and no fault.
    if (!text && hash != 0) ReportMissing(hash);
    _text->text = text.value_or(std::string());
}
