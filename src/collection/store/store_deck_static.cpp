/*
 * Settles which package is on display, buys it and dresses a wrapper in its picture. The purchase
 * asks ShownPackage just as the screens do, so the fallback to the first offer applies to both.
 */
#include "collection/store/store_deck_static.h"

#include "online/websocket_bridge.h"
#include "shell/game.h"

std::optional<JsonCollection::StorePackage> StoreDeckStatic::ShownPackage() {
    // An empty id means that nothing has been chosen yet.
    if (!SelectStoreDeck().package_id.empty()) return SelectStoreDeck();
    const auto& offered = AppConfig().StoreGetPackage.getpackage.data.package_list;
    return offered.empty() ? std::nullopt : std::optional(offered.front());
}

void BuyShownPackage(Action on_bought, Action on_refused) {
    const auto package = StoreDeckStatic::ShownPackage();
    // A press during a pending purchase is dropped, and neither callback runs for it.
    if (!package || WebSocketBridge::IsPending("Store.BuyCard")) return;
    Log::Info("傳送購買事件給後端並要資料.");
    if (MySingleton::Instance().IsNetAPIOfflineMode) return Invoke(on_bought);
    WebSocketBridge::BuyCardAsk({.package_id = package->package_id, .package_type = package->package_type},
                                std::move(on_bought), std::move(on_refused));
}

PackageCards BoughtCards() { return AppConfig().StoreBuyCard.buycard.data.package_content; }

void PackageModel::SetDeckPic(const std::string& picture_name, int shader_switch) {
    TexturePtr picture = Assets::DeckImage.Find(picture_name);
    if (!picture) picture = Assets::DeckImage.Find("deck_img_default");
    // The material is chosen first, because the texture has to go onto the one that will be drawn.
    Wrapper().SetMaterial(shader_switch == 1 ? AniMaterial : StopMaterial);
    Wrapper().OwnMaterial()->SetTexture("_PackagePic", picture);
}
