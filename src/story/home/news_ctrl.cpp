/*
 * Shows the news entries one after another, moving on when the picture is pressed. ShowEntry()
 * copies the addresses of entry newsOrder and starts LoadPicture(), which keeps the picture
 * covered until the download has ended, well or badly. After the last entry, on a skip or with no
 * entries at all, End() leaves the cover on.
 */
#include "story/home/news_ctrl.h"

#include "net/http_client.h"
#include "net/url.h"
#include "shell/game.h"

namespace {

const std::vector<JsonCollection::NewsData>& Entries() { return AppConfig().News.news.news_array; }

}  // namespace

void NewsCtrl::NewsStart() {
    newsOrder = 0;
    ShowEntry();
}

void NewsCtrl::NewsNext() {
    // With three entries the orders are 0 to 2, and a call at 2 ends the news.
    if (newsOrder + 1 >= std::ssize(Entries())) return End();
    ++newsOrder;
    ShowEntry();
}

void NewsCtrl::SkipNews() {
    SkipBtn->Interactable = false;
    End();
}

void NewsCtrl::OnLinkButton() { Net::OpenWebAddress(linkUrl); }

void NewsCtrl::OnPointerDown(const PointerEvent& event) {
    if (event.Hit == &NewRawImage->Owner()) NewsNext();
}

void NewsCtrl::ShowEntry() {
    if (Entries().empty()) return End();
    imageUrl = Entries().at(newsOrder).news_image;
    linkUrl = Entries().at(newsOrder).news_url;
    // Drops a download still under way, so that a late picture cannot replace the new entry's.
    StopRoutines();
    StartRoutine(LoadPicture());
}

Routine NewsCtrl::LoadPicture() {
    KillTweens(NewRawImage);  // the previous picture may still be fading in
    NewRawImage->Tint = Engine::kBlack;
    NoClick->SetActive(true);
    LoadingIcon->SetActive(true);
    LinkButton->SetActive(false);

    // The news data may name its pictures by a path on the resource server, wherever that runs.
    Net::HttpTransfer transfer(
        Net::HttpRequest::Get(Net::ResolveAddress(MySingleton::Instance().AssetBundlePath, imageUrl)));
    co_await Until([&] { return transfer.IsDone(); });
    Net::HttpResponse& response = transfer.Response();
    const TexturePtr picture = response.Error.empty() ? Texture::FromImageFile(std::move(response.Body)) : nullptr;
    // An empty error in this message means that the download succeeded but its body gave no
    // picture.
    if (!picture) Log::Error("No news picture at {}: {}", imageUrl, response.Error);

    NewRawImage->Picture = picture ? picture : Placeholder;
    TintTo(NewRawImage, Engine::kWhite, 1).SetEase(Ease::InQuad);
    LoadingIcon->SetActive(false);
    NoClick->SetActive(false);
    LinkButton->SetActive(!linkUrl.empty());
}

void NewsCtrl::End() {
    Log::Info("The news has ended");
    StopRoutines();
    LoadingIcon->SetActive(false);
    NoClick->SetActive(true);
}
