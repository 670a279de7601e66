/*
 * Shows the speaking figure of each conversation row and plays its entry, expression, animation
 * and exit. StartLoadChapter and Initialize come first, as they supply the figures to copy, the
 * placements and the rows. StartNewChapter then shows one row, ChapterMoveOut plays the way out
 * and runs the caller's action, and ifChapterIsOut destroys the figure if the next row has another
 * speaker. As long as the speaker stays the same, one figure object is carried from row to row.
 */
#include "story/conversation/con_characters_ctrl.h"

#include "shell/application/assets.h"
#include "shell/application/speed_manager.h"

namespace {

constexpr float kSpeed = SpeedManager::ChapterConversationSceneSpeed;

// The ways of entering and leaving that are not slides.
constexpr std::string_view kPop = "Attack_EffectA";
constexpr std::string_view kInjured = "Injured_EffectA";
constexpr std::string_view kInPlace = "null";

constexpr char kMoveInTween[] = "ChapterMoveIn";
constexpr char kMoveOutTween[] = "ChapterMoveOut";
constexpr char kPopTween[] = "ChapterAttack";

// Perform looks up CharacterAniID here and falls back to OnIdle for other names. Only methods
// without parameters fit the pointer type, so OnInjuredColor, which takes an action, cannot be
// listed.
const std::map<std::string, void (CharacterCtrl::*)()> kBodyAnimations = {
    {"Attack", &CharacterCtrl::OnAttack},
    {"Sick", &CharacterCtrl::OnSick},
    {"Hit", &CharacterCtrl::OnBeAttack},
    {"Hide", &CharacterCtrl::OnHide},
    {"StopGrayscale", &CharacterCtrl::OnStopGrayscale},
};

// Serves both directions: with "Left" a figure enters from x = -1000 and leaves towards it. An
// unknown side gives the centre.
Vec3 GetApproachV3(std::string_view side) {
    if (side == "Right") return {1000, 0, 0};
    if (side == "Left") return {-1000, 0, 0};
    if (side == "Up") return {0, 512, 0};
    if (side == "Down") return {0, -512, 0};
    return Vec3(0);
}

Vec3 LocationOf(const JsonCollection::ChapterConversation& row) { return {row.LocationX, row.LocationY, 0}; }

bool SpawnSwordEffect() {
    const std::string name = "conversation_use/conver_sword2x4_uv_1";
    const Ref<Object> effect = Assets::Effect.Find(name);
    if (!effect) {
        Log::Error("Not Found Effect Prefab: {}{}", ResourcesLoadPathManager::Instance().EffectPrefabPath, name);
        return false;
    }
    Object::CopyAt(effect, {0, 0, -100});
    return true;
}

}  // namespace

void ConCharactersCtrl::StartLoadChapter(const std::vector<std::string>& character_ids) {
    for (const std::string& id : character_ids) templates_[id] = Assets::Character.Load(id);
}

void ConCharactersCtrl::Initialize(JsonCollection::CharacterSetCollection placements,
                                   JsonCollection::ChapterConversationCollection script) {
    placements_ = std::move(placements);
    rows_ = std::move(script.ConverList);
}

bool ConCharactersCtrl::HasSameSpeaker(int order) const {
    // Orders outside the script count as another speaker. The row after the last one therefore
    // never matches, which marks the last figure as due to leave.
    return order >= 0 && order < std::ssize(rows_) && rows_[order].CharacterID == CurrentRow().CharacterID;
}

void ConCharactersCtrl::StartNewChapter(int order) {
    // Set first, because Enter finds the previous row through it.
    order_ = order;
    const Row& row = CurrentRow();
    if (!PlaceFigure(row)) return;
    is_out_ = !HasSameSpeaker(order + 1);
    if (!Enter(row)) return;
    approach_out_ = row.ApproachOut;
    Guarded("row", [&] { Perform(row); });
}

bool ConCharactersCtrl::PlaceFigure(const Row& row) {
    const JsonCollection::Character* found = placements_.GetCharacter(row.CharacterID);
    // A character without a placement gets scale 1, since a scale of 0 would make it invisible.
    const JsonCollection::Character place = found ? *found : JsonCollection::Character{.ConversationScale = 1};
    // Position and horizontal scale are set only on a new figure. A further row of the same
    // speaker changes just the overall scale here.
    if (!chapter_obj_) {
        const Ref<Object> figure = templates_[row.CharacterID];
        if (!figure) return false;
        chapter_obj_ = Object::Copy(figure, Characters);
        // A new figure has no way out until its entry has succeeded. If the entry stops halfway,
        // ChapterMoveOut logs that and finishes at once.
        approach_out_.reset();
        Character()->setPos({place.ConversationPosX, place.ConversationPosY});
        Character()->setPosScaleX(row.CharacterXScale);
    }
    Character()->setScale(place.ConversationScale, row.CharacterScalePlus);
    return true;
}

// False when the entry had to stop halfway.
bool ConCharactersCtrl::Enter(const Row& row) {
    // The place where each entry ends. Pop and injury play on the spot, while a slide first moves
    // the figure to its starting point below.
    chapter_obj_->SetLocalPosition(LocationOf(row));
    if (row.ApproachIn == kPop) {
        Pop({});
    } else if (row.ApproachIn == kInjured) {
        Character()->OnInjuredColor();
        // If the effect is not found, StartNewChapter stops here, without an expression or a body
        // animation.
        return SpawnSwordEffect();
    } else if (row.ApproachIn != kInPlace) {
        // A speaker who goes on talking slides from the previous row's location, whatever side
        // ApproachIn names. A new speaker with "Right" starts at x = 1000.
        chapter_obj_->SetLocalPosition(HasSameSpeaker(order_ - 1) ? LocationOf(rows_[order_ - 1])
                                                                  : GetApproachV3(row.ApproachIn));
        MoveLocalTo(chapter_obj_, LocationOf(row), row.InTime * kSpeed)
            .SetDelay(0.2f * kSpeed)
            .SetEase(Ease::OutCubic)
            .SetId(kMoveInTween);
    }
    return true;
}

void ConCharactersCtrl::Perform(const Row& row) {
    Log::Info(row.ExpressionID);
    Character()->OnExpression(row.ExpressionID);
    const auto animation = kBodyAnimations.find(row.CharacterAniID);
    std::invoke(animation == kBodyAnimations.end() ? &CharacterCtrl::OnIdle : animation->second, *Character());
}

void ConCharactersCtrl::Pop(Action on_end) {
    // A reference of its own, because chapter_obj_ may be cleared or replaced before the second
    // half starts. The figure grows to 1.25 and shrinks back to 1, and both halves share an id so
    // that StopTweens catches either.
    const Ref<Object> figure = chapter_obj_;
    ScaleTo(figure, {1.25f, 1.25f, 1}, 0.2f * kSpeed)
        .SetEase(Ease::InCubic)
        .SetId(kPopTween)
        .OnComplete([this, figure, on_end] {
            ScaleTo(figure, Vec3(1), 0.2f * kSpeed).SetEase(Ease::OutCubic).SetId(kPopTween).OnComplete(on_end);
        });
}

void ConCharactersCtrl::ChapterMoveOut(Action on_move_out) {
    on_move_out_ = std::move(on_move_out);
    // Empties the member before running the action, so the action may itself start the next move
    // out.
    const Action finish = [this] { Invoke(std::exchange(on_move_out_, {})); };
    if (!approach_out_) Log::Error("The figure of \"{}\" has no way out", CurrentRow().CharacterID);

    // Finishing at once, even without a known way out, keeps the caller from waiting for an action
    // that would not come.
    if (!approach_out_ || approach_out_ == kInPlace) {
        finish();
    } else if (approach_out_ == kPop) {
        Pop(finish);
    } else if (approach_out_ == kInjured) {
        Character()->OnInjuredColor(finish);
        SpawnSwordEffect();
    } else {
        MoveLocalTo(chapter_obj_, GetApproachV3(*approach_out_), CurrentRow().OutTime * kSpeed)
            .SetEase(Ease::InCubic)
            .SetId(kMoveOutTween)
            .OnComplete(finish);
    }
}

bool ConCharactersCtrl::CkChapterIsOut() const {
    Log::Info("{}", is_out_);
    return is_out_;
}

void ConCharactersCtrl::ifChapterIsOut() {
    // When the next row has the same speaker, the figure stays and PlaceFigure uses it again.
    if (is_out_) DestroyFigure();
}

void ConCharactersCtrl::DestroyFigure() {
    // The member is cleared as well, which is how PlaceFigure knows to copy a new figure.
    if (chapter_obj_) std::exchange(chapter_obj_, nullptr)->Destroy();
}

void ConCharactersCtrl::StopTweens() {
    // The injury's tween has none of the ids below and runs on. With the action emptied, its end
    // no longer reaches the caller.
    on_move_out_ = nullptr;
    for (const char* id : {kMoveInTween, kMoveOutTween, kPopTween}) KillTweens(id);
}
