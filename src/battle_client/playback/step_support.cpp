/*
 * Plays named effects through the effect catalogue and lets playback steps wait for their hit or
 * end by way of a Cue. It also looks up board cells, where a miss throws BadMessage, and removes
 * cards after a delay.
 */
#include "battle_client/playback/step_support.h"

#include "visual_effects/catalogue/effect_classified_singleton.h"

namespace ClientCore::Playback {

void NamedEffect::Play() const {
    if (Name.empty()) return;
    EffectClassifiedSingleton& catalogue = EffectClassifiedSingleton::Instance();
    if (Summoner)
        return catalogue.Classified(Name, Start, End, *Summoner == Side::Bottom ? 0 : 1, OnStart, OnHit, OnEnd);
    catalogue.Classified(Name, Start, End, OnStart, OnHit, OnEnd);
}

Cue NamedEffect::PlayUntil(Moment moment) const {
    using Callback = EffectClassifiedSingleton::Callback;
    const Cue cue;
    // The cue replaces OnHit or OnEnd in this copy, so an action the caller had set for that same
    // moment does not run.
    NamedEffect cued = *this;
    (moment == Moment::Hit ? cued.OnHit : cued.OnEnd) = cue.Callback();
    cued.Play();
    const Callback awaited = moment == Moment::Hit ? Callback::Hit : Callback::End;
    // A name that does not deliver the awaited moment would leave the step waiting, so the cue is
    // given here instead.
    if (!EffectClassifiedSingleton::Delivers(Name, awaited, Summoner.has_value())) Invoke(cue.Callback());
    return cue;
}

Ref<DeskControl> Cell(int row, int column) {
    if (const Ref<DeskControl> cell = DeskManager::Instance->CellAt(row, column)) return cell;
    throw BadMessage(fmt::format("the board has no cell {}:{}", row, column));
}

Routine RemoveAfter(Ref<Object> card, float seconds) {
    co_await Seconds(seconds);
    card->Destroy();
}

}  // namespace ClientCore::Playback
