#pragma once
/// Turns the label on the same object into a localized one: it holds the hash of a text key and
/// shows that key's string in the current language, again whenever the language changes (while
/// enabled). A key with no string shows nothing, and is logged once.

#include "ecs/state/GlobalListeners.h"
#include "engine/scene/Behaviour.h"

#include <optional>
#include <string>

namespace engine {
class Label;
}

class LocalizationText final : public engine::Behaviour, public ILanguageListener {
public:
    LocalizationText() = default;
    explicit LocalizationText(std::string key) : stringKey(std::move(key)) {}

    std::optional<std::string> stringKey;  // setting: the key as written, or none
    int hash = 0;                          // the key shown

    /// Shows the key of this hash; the same hash again does nothing.
    void Text(int keyHash);
    /// Shows this key.
    void TextString(std::string_view key);

    void OnLanguage(GlobalEntity& entity, SystemLanguage language) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    engine::Label* _text = nullptr;
    GlobalContext* _global = nullptr;
};
