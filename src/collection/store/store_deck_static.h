#pragma once

// What the store's screens share.

#include <optional>
#include <vector>

#include "data/client/server_answers.h"
#include "engine/prelude.h"

using PackageCards = std::vector<JsonCollection::PackageContent>;

inline constexpr int kPaidInDiamonds = 0, kPaidInGold = 1;  // package_type

// Remembers the package that was chosen in the store.
struct StoreDeckStatic {
    static JsonCollection::StorePackage& SelectStoreDeck() { return Engine::Shared<StoreDeckStatic>().chosen_; }
    // The chosen package, or else the first on offer, if there is any.
    static std::optional<JsonCollection::StorePackage> ShownPackage();

private:
    JsonCollection::StorePackage chosen_;
};

// Buys the shown package, unless a purchase is under way. Offline it succeeds at once, with the stored answer.
void BuyShownPackage(Action on_bought, Action on_refused = {});
// The cards of the latest purchase.
PackageCards BoughtCards();

// The base of the components that show a package's wrapper.
class PackageModel : public Component {
public:
    MaterialPtr StopMaterial, AniMaterial;

    // A `shader_switch` of 1 takes the animated material.
    void SetDeckPic(const std::string& picture_name, int shader_switch);

protected:
    virtual Mesh& Wrapper() const = 0;

    ENGINE_MEMBERS(PackageModel, Component, StopMaterial, AniMaterial)
};
