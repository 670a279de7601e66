/*
 * Shows one hint at a time and decides which press ends it. The four kinds of hint share Begin,
 * which takes over from the hint before, and then lay out the box, set the hole and the click
 * rule, and pop the box up. OnPointerDown judges where a press landed and keeps the verdict in
 * act_go_; ThisUpdate joins it with the timing of the press and calls CloseAreaDescription. That
 * hides the overlay and runs the hint's action, which may begin the next hint.
 */
#include "story/hints/area_description_ctrl.h"

#include "shell/application/assets.h"

namespace {

constexpr double kGuardSeconds = 0.4;
constexpr double kHoldSeconds = 0.5;
constexpr double kTapMarginSeconds = 0.1;  // a release this close to a hold is neither
constexpr float kPopSeconds = 0.5f;
constexpr Color kDark{0, 0, 0, 0.8f};
constexpr int kSpeechWidth = 300;
constexpr float kHeadSize = 160;

constexpr char kBoxScaleTween[] = "DescriptionPos.localScale";
constexpr char kHoleSizeTween[] = "VisibleArea.VisibleSize";

// By SeatPos, in half screens from the centre. UR lies where DR does, and hint tables are written for that.
const std::array<Vec2, 9> kAnchors = {{{-1, 1}, {0, 1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

struct HintEvents {
    Event<> Begins;
};

Ref<AreaDescriptionManager> instance;

}  // namespace

Event<>& AreaDescriptionCtrl::OnHintBegins() { return Engine::Shared<HintEvents>().Begins; }

void AreaDescriptionCtrl::SetVisibleArea(const std::string& text, int word_size, int width, DirectionPos side,
                                         Vec2 position, Vec2 size, SeatPos anchor, ClickSet rule, Action action) {
    Begin(Look::Plain, std::move(action));
    LayOutBox(text, word_size, width, side, size);
    Highlight(RePos(position, anchor), size, rule);
}

void AreaDescriptionCtrl::SetHeroSay(const std::string& text, int word_size, int width, DirectionPos side,
                                     Vec2 position, Vec2 size, SeatPos anchor, ClickSet rule, Action action) {
    Begin(Look::Speech, std::move(action));
    LayOutBox(text, word_size, width, side, size);
    Highlight(RePos(position, anchor), size, rule);
}

void AreaDescriptionCtrl::SetDescription(const std::string& text, int word_size, int width, ClickSet rule,
                                         Action action) {
    Begin(Look::Plain, std::move(action));
    LayOutBox(text, word_size, width, DirectionPos::Center, Vec2(0));
    DarkenAll();
    SetClickRule(rule);
    DescriptionPos->SetLocalPosition(Vec3(0));
    DescriptionScale();
}

void AreaDescriptionCtrl::SetGameSay(const std::string& text, int word_size, const std::string& head_id,
                                     DirectionPos side, Action action) {
    Begin(Look::Speech, std::move(action));
    SayImg->Picture = Assets::SpeakerHead.Find(head_id);
    // Begin has hidden the head, so it is switched on here, and only when a picture was found for
    // the id.
    SayImg->Owner().SetActive(SayImg->Picture != nullptr);
    // Any side other than Left counts as Right. Left puts the box's position at x = 160, the rest
    // at x = -160.
    const bool box_on_left = side == DirectionPos::Left;
    LayOutBox(text, word_size, kSpeechWidth, box_on_left ? side : DirectionPos::Right, Vec2(kHeadSize));
    DarkenAll();
    SetClickRule(ClickSet::All);
    DescriptionPos->SetLocalPosition({box_on_left ? kHeadSize : -kHeadSize, 0, 0});
    DescriptionScale(0.5f);
}

// Turns the table's plain numbers into the enums without checking them. RePos copes with an anchor
// beyond its table, and SetClickRule with a rule beyond the known ones.
void AreaDescriptionCtrl::ShowHint(const KythCore::HintContent& hint, Action action) {
    const auto side = static_cast<DirectionPos>(hint.WordDirection);
    const auto anchor = static_cast<SeatPos>(hint.Alignment);
    const auto rule = static_cast<ClickSet>(hint.ClickSet);
    const Vec2 position(hint.CircularPosX, hint.CircularPosY);
    const Vec2 size(hint.CircularSizeX, hint.CircularSizeY);
    switch (hint.Type) {
        case 0:
            return SetVisibleArea(hint.Word, hint.WordSize, hint.WordWidth, side, position, size, anchor, rule, action);
        case 1:
            return SetDescription(hint.Word, hint.WordSize, hint.WordWidth, rule, action);
        case 2:
            return SetHeroSay(hint.Word, hint.WordSize, hint.WordWidth, side, position, size, anchor, rule, action);
        case 3:
            return SetGameSay(hint.Word, hint.WordSize, hint.HeadImgID, side, action);
        default:
            Log::Error("The hint \"{}\" has the unknown type {}", hint.WordID, hint.Type);
            Invoke(action);
    }
}

void AreaDescriptionCtrl::Begin(Look look, Action action) {
    // Tweens of the replaced hint would go on changing the scale and the hole of this one.
    KillTweens(kBoxScaleTween);
    KillTweens(kHoleSizeTween);
    look_ = look;
    go_action_ = std::move(action);
    // A hint begun at 10.0 cannot be ended until after 10.4, so a tap meant for what was there
    // before does not dismiss it unread.
    wait_time_ = Time::Now() + kGuardSeconds;
    AllObject->SetActive(true);
    SayImg->Owner().SetActive(false);
    OnHintBegins()();
    DescriptionBG->Picture = look == Look::Speech ? BGSprite : nullptr;
    DescriptionLine->Owner().SetActive(look == Look::Plain);
}

void AreaDescriptionCtrl::LayOutBox(const std::string& text, int word_size, int width, DirectionPos side, Vec2 size) {
    const bool speech = look_ == Look::Speech;
    Description->SetDescription(text, word_size, speech ? HeroSayBGColor : DescriptionBGColor,
                                speech ? HeroSayWordColor : DescriptionWordColor, width, side, size);
}

void AreaDescriptionCtrl::Highlight(Vec2 centre, Vec2 size, ClickSet rule) {
    // The hole jumps to the new centre at the size it had, and the tween below brings it to the
    // new size. From one highlight to the next it therefore grows or shrinks instead of opening
    // from nothing.
    VisibleArea->StartVisibleArea(centre, VisibleArea->VisibleSize(), kDark);
    SetClickRule(rule);
    DescriptionPos->SetLocalPosition({centre, 0});
    DescriptionScale();
    TweenValue(VisibleArea->VisibleSize(), size, kPopSeconds, [this](Vec2 now) { VisibleArea->SetVisibleSize(now); })
        .SetEase(Ease::OutBack)
        .SetId(kHoleSizeTween);
}

void AreaDescriptionCtrl::DarkenAll() { VisibleArea->StartVisibleArea(Vec2(0), Vec2(0), kDark); }

void AreaDescriptionCtrl::SetClickRule(ClickSet rule) {
    click_set_ = rule;
    VisibleArea->SetCenterObjRaycast(rule == ClickSet::All);
    // From Null upwards the two click objects keep the state that the hint before gave them.
    if (rule >= ClickSet::Null) return;
    // OnlyDescription and All take clicks on the box alone, AreaAndDescription on both objects,
    // and the remaining rules on the circle alone.
    const bool on_box_only = rule == ClickSet::OnlyDescription || rule == ClickSet::All;
    ClickCircle->SetActive(!on_box_only);
    DescriptionClick->SetActive(on_box_only || rule == ClickSet::AreaAndDescription);
}

void AreaDescriptionCtrl::DescriptionScale(float from) {
    KillTweens(kBoxScaleTween);
    DescriptionPos->SetLocalScale({from, from, 1});
    ScaleTo(DescriptionPos, Vec3(1), kPopSeconds).SetEase(Ease::OutBack).SetId(kBoxScaleTween);
}

// A desktop window has no notch, so the safe area is the whole screen.
Vec2 AreaDescriptionCtrl::RePos(Vec2 position, SeatPos anchor) const {
    if (!Camera2d_v) {
        Log::Error("Camera2d_v 找不到");
        return position;
    }
    const auto index = static_cast<std::size_t>(anchor);
    // An anchor outside the table gives the centre of the screen, and the position is dropped with
    // it.
    if (index >= kAnchors.size()) return Vec2(0);
    // The world position of the screen's far corner serves as half its size, which holds while the
    // view is centred on the origin. With a half size of (640, 360), the anchor {-1, 1} and the
    // position (100, -50) give (-540, 310).
    const Vec2 half_screen = Camera2d_v->GetView().ScreenToWorld(Engine::Screen::Size());
    return position + kAnchors[index] * half_screen;
}

// A press through the hole never comes here, and so leaves act_go_ set.
void AreaDescriptionCtrl::OnPointerDown(const PointerEvent& event) {
    const bool on_box = event.Hit->IsWithin(*DescriptionBox);
    // The pieces are the dark parts around the hole, so a press on one of them is a press beside
    // the highlighted area.
    const bool on_piece = std::ranges::count(VisibleArea->areaObjArray, event.Hit) > 0;
    switch (click_set_) {
        case ClickSet::OnlyDescription:
            act_go_ = on_box;
            break;
        case ClickSet::AreaAndDescription:
            act_go_ = !on_piece;
            break;
        case ClickSet::All:
            act_go_ = true;
            break;
        case ClickSet::OnlyVisibleArea:
        case ClickSet::Press:
        case ClickSet::NoPress:
            act_go_ = !on_piece && !on_box;
            break;
        // The verdict does not matter here, as ThisUpdate closes nothing under this rule.
        case ClickSet::Null:
            break;
    }
}

// Reads act_go_ in the same frame as the press, so OnPointerDown has to run first; otherwise the
// press would be judged by the default, true.
void AreaDescriptionCtrl::ThisUpdate() {
    const double now = Time::Now();
    if (Engine::Pointer::WentDown()) {
        if (WaitsForRelease()) {
            // A press at 10.0 becomes a hold at 10.5. Under NoPress a release before 10.4 ends the
            // hint; under Press the hint ends once 10.5 has passed with the pointer still down. A
            // release in between does neither.
            press_time_ = now + kHoldSeconds;
        } else if (click_set_ != ClickSet::Null && act_go_) {
            CloseAreaDescription();
        }
    }
    if (Engine::Pointer::WentUp()) {
        if (click_set_ == ClickSet::NoPress && now < press_time_ - kTapMarginSeconds && act_go_) CloseAreaDescription();
        press_time_ = 0;
        // The box pops again to answer a press that was refused or that did not fit the timing.
        if (!act_go_ || WaitsForRelease()) DescriptionScale();
        // Back to the default for the next press, which may go through the hole and set no
        // verdict.
        act_go_ = true;
    }
    if (press_time_ > 0 && click_set_ == ClickSet::Press && now > press_time_) {
        Log::Info("Time={}", now);
        if (act_go_) CloseAreaDescription();
        // Cleared even when the press was refused, so one hold is judged once.
        press_time_ = 0;
    }
}

void AreaDescriptionCtrl::CloseAreaDescription() {
    // A tap that comes too early is dropped, not kept for later.
    if (Time::Now() <= wait_time_) return;
    AllObject->SetActive(false);
    // The action is taken out before it runs, because it may begin another hint and store a new
    // one. Hiding comes first for the same reason: afterwards it would hide that new hint.
    Invoke(std::exchange(go_action_, {}));
}

AreaDescriptionManager& AreaDescriptionManager::Instance() {
    if (!instance) {
        Log::Warning("No singleton exists! Creating new AreaDescriptionManager.");
        // The copy's OnWake has to set `instance` before the return below uses it.
        Object::Copy(Engine::BuiltInResources().Require<Object>("Prefab/AreaDescriptionManager"));
    }
    return *instance;
}

void AreaDescriptionManager::OnWake() {
    if (instance) {
        Log::Warning("A singleton already exists! Destroying new AreaDescriptionManager.");
        // Returns before the lines below, so a duplicate neither replaces the first overlay nor
        // outlives its scene.
        return DestroyComponent();
    }
    instance = this;
    Initialize();
    Owner().MakePersistent();
}
