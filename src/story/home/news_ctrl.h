#pragma once

#include <string>

#include "engine/prelude.h"

// Pages through the news. Each entry is a downloaded picture, and may have a link.
class NewsCtrl : public Component, public Engine::PressHandler {
public:
    Ref<Object> NoClick;  // covers the picture while it loads, and once the news has ended
    Ref<Image> NewRawImage;
    TexturePtr Placeholder;  // for a picture that cannot be had
    Ref<Object> LoadingIcon, LinkButton;
    Ref<Button> SkipBtn;
    std::string imageUrl, linkUrl;
    int newsOrder = 0;

    void NewsStart();
    void NewsNext();
    void SkipNews();
    void OnLinkButton();
    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnStart() override { NewsStart(); }

private:
    void ShowEntry();
    Routine LoadPicture();
    void End();

    ENGINE_MEMBERS(NewsCtrl, Component, NoClick, NewRawImage, Placeholder, LoadingIcon, LinkButton, SkipBtn, NewsStart,
                   NewsNext, SkipNews, OnLinkButton)
};
