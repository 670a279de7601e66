#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/client/story_tables.h"
#include "story/character_ctrl.h"

// The cast of a conversation. One figure is on stage at a time: it enters with its speaker's first row and leaves
// after the last of those that follow each other. A speaker without a figure is only heard.
class ConCharactersCtrl : public Component {
public:
    Ref<Object> Characters;  // the figures' parent

    void StartLoadChapter(const std::vector<std::string>& character_ids);
    void Initialize(JsonCollection::CharacterSetCollection placements,
                    JsonCollection::ChapterConversationCollection script);

    // Puts the speaker of that row on stage.
    void StartNewChapter(int order);
    // Takes the figure out, then runs the action. The figure lasts until ifChapterIsOut.
    void ChapterMoveOut(Action on_move_out);
    bool CkChapterIsOut() const;  // whether the figure leaves after its row
    void ifChapterIsOut();        // destroys it if so
    void DestroyFigure();
    void StopTweens();

    Ref<Object> ChapterObj() const { return chapter_obj_; }

private:
    using Row = JsonCollection::ChapterConversation;

    const Row& CurrentRow() const { return rows_.at(order_); }
    bool HasSameSpeaker(int order) const;
    bool PlaceFigure(const Row& row);
    bool Enter(const Row& row);
    void Perform(const Row& row);
    void Pop(Action on_end);
    Ref<CharacterCtrl> Character() const { return chapter_obj_->Get<CharacterCtrl>(); }

    JsonCollection::CharacterSetCollection placements_;
    std::vector<Row> rows_;
    std::map<std::string, Ref<Object>> templates_;
    int order_ = 0;
    Ref<Object> chapter_obj_;
    bool is_out_ = false;
    std::optional<std::string> approach_out_;
    Action on_move_out_;

    ENGINE_MEMBERS(ConCharactersCtrl, Component, Characters)
};
