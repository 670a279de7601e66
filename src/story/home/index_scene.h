#pragma once

#include <string>

#include "story/character_ctrl.h"

// The scene "ModeSelect": the choice between playing offline and signing in.
class ModeSelectControl : public Component {
public:
    void OnOfflineModePressed();
    void OnOnlineModePressed();

protected:
    void OnStart() override;

    ENGINE_MEMBERS(ModeSelectControl, Component, OnOfflineModePressed, OnOnlineModePressed)
};

// The home scene "Index", with its two ways into a match.
class IndexSceneControl : public Component {
public:
    Ref<Button> bt;  // shown only when signed in

    void OnJourneyModePressed();
    void OnArenaModePressed();

protected:
    void OnStart() override;

    ENGINE_MEMBERS(IndexSceneControl, Component, bt, OnJourneyModePressed, OnArenaModePressed)
};

// A large button with a title, a line below it and a blinking marker.
class indexButton : public Component {
public:
    Ref<Button> thisButton;
    Ref<Text> ButtonTitle;
    Ref<Text> ButtonText;
    Ref<Image> Warning;
    Color WarningColor;

    void StartIndexButton(std::string title, int title_size, std::string text, int text_size, bool warning,
                          bool pressable);

    ENGINE_MEMBERS(indexButton, Component, thisButton, ButtonTitle, ButtonText, Warning, WarningColor)
};

// The home panel: the current chapter's protagonist and background, and the arena and story buttons.
class indexCtrl : public Component {
public:
    Ref<Object> Characters;
    Ref<Graphic> HeroBG;
    Ref<indexButton> VSButton;
    Ref<indexButton> StoryButton;
    std::string CharacterID;
    Ref<CharacterCtrl> characterCtrl;

    void StartCharacterAni();

protected:
    void OnStart() override;

private:
    void PlaceCharacter();

    ENGINE_MEMBERS(indexCtrl, Component, Characters, HeroBG, VSButton, StoryButton, StartCharacterAni)
};

// The single-player panel: the current chapter's background, and the story and raid buttons.
class SinglePlayerCtrl : public Component {
public:
    Ref<indexButton> StoryButton;
    Ref<indexButton> RaidButton;
    Ref<Graphic> SectionBG;

protected:
    void OnStart() override;

    ENGINE_MEMBERS(SinglePlayerCtrl, Component, StoryButton, RaidButton, SectionBG)
};
