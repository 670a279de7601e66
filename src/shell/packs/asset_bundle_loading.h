#pragma once

#include "engine/prelude.h"

// The scene "AssetBundleLoading": turns the resource packs on, downloads them and goes on to the start scene. After a
// failure it stays where it is.
class AssetBundleLoadingContorl : public Component {
public:
    Ref<Object> LoadingIconSR;

    void OnNext();

protected:
    void OnStart() override;

private:
    Routine DownloadAll();

    ENGINE_MEMBERS(AssetBundleLoadingContorl, Component, LoadingIconSR)
};

// Lends the downloads a label for their progress.
class AssetBundleLoadingManager : public Component {
public:
    Ref<Text> loadingValueText;

    static inline Ref<AssetBundleLoadingManager> Instance;

protected:
    void OnWake() override;

    ENGINE_MEMBERS(AssetBundleLoadingManager, Component, loadingValueText)
};
