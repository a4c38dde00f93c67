#pragma once
/// Turns each store purchase that the store binding reported (a Global IapPurchase) into its
/// goods in the next frame, counts it, and confirms it with the store only once a save that holds
/// the goods has been written: right away when the save goes through, or after the first save
/// that does once a tutorial stops blocking saves or the disk takes writes again. Until then the
/// store keeps the purchase pending and delivers it again at the next start, so a crash or a
/// stop before the save loses nothing and grants nothing twice.
///
/// It also raises the TIME_REWARD badge in the frame in which an available timed reward becomes
/// ready (or stops being). Its clean-up destroys every purchase entity, granted or not.

#include <cstdint>
#include <string>
#include <vector>

#include "ecs/Contexts.h"
#include "engine/core/Clock.h"
#include "engine/entities/Systems.h"

class SaveFile;
struct LibSku;

class ShopSystem final : public engine::IExecuteSystem, public engine::ICleanupSystem {
public:
    ShopSystem(Contexts& contexts, SaveFile& saveFile, const engine::LocalClock& clock);
    void Execute() override;
    void Cleanup() override;

    /// Purchases granted whose goods are not yet in the file, so not yet confirmed.
    int unconfirmed() const { return static_cast<int>(_unconfirmed.size()); }

private:
    /// Grants the goods; false (nothing granted) when the product or its offer is unknown.
    const LibSku* Grant(const std::string& productId);
    void ConfirmSaved();
    void RefreshBadges();

    struct Unconfirmed {
        const LibSku* sku;
        std::uint64_t writesAtGrant;  // the save file's write count when the goods were granted
    };

    Contexts& _contexts;
    GlobalContext& _global;
    ProfileContext& _profile;
    SaveFile& _saveFile;
    const engine::LocalClock& _clock;
    engine::Group<GlobalEntity>& _purchases;
    std::vector<Unconfirmed> _unconfirmed;
};
