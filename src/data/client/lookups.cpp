// The finders and edits of the client's tables and of the server's answers.

#include "core/log.h"
#include "data/client/server_answers.h"
#include "data/client/story_tables.h"
#include "data/tables/counted_list.h"

namespace JsonCollection {
namespace {

namespace Log = Kyth::Log;
using KythCore::FindBy;

// Tells the counting helper which member is the key and which is the count. The deck methods below
// share it, so they all count by the same rule.
constexpr KythCore::CountedBy<MyDeckArrayClass> kDeckCards{&MyDeckArrayClass::id, &MyDeckArrayClass::card_count};

// Gives a pointer into the list, or null after logging an error. The log names only the kind of
// key, not the value that was looked for, so a caller who needs the value has to log it.
template <class T>
const T* FindOrLog(const std::vector<T>& list, std::string T::*field, std::string_view key, std::string_view what) {
    const T* found = FindBy(list, field, key);
    if (!found) Log::Error("讀取不到 {}", what);
    return found;
}

// The outer index is the chapter, the inner one the section within it; both start at 0.
template <class T>
using Chapters = std::vector<std::vector<T>>;

template <class T>
struct Place {
    // The three defaults together mean that nothing was found. Locate sets all of them or none.
    const T* Entry = nullptr;
    int Chapter = -1;
    int Section = -1;
};

// Searches chapter by chapter and stops at the first match, so of two entries with the same key
// the earlier one wins. Field may point to a string or a number. Unlike FindOrLog it stays silent
// when nothing matches.
template <class T, class Field, class Key>
Place<T> Locate(const Chapters<T>& chapters, Field field, const Key& key) {
    for (int chapter = 0; chapter < std::ssize(chapters); ++chapter) {
        if (const T* entry = FindBy(chapters[chapter], field, key)) {
            // The distance from the start of the vector is the section. With chapters of 3 and 2
            // entries, a match on the last entry gives chapter 1 and section 1.
            return {entry, chapter, static_cast<int>(entry - chapters[chapter].data())};
        }
    }
    return {};
}

// The checks only log; it is at() that stops a bad index, by throwing std::out_of_range. A
// negative index passes the checks without a log entry, but turns into a huge unsigned number and
// makes at() throw as well.
template <class T>
const T& SectionAt(const Chapters<T>& chapters, int chapter, int section) {
    if (chapter >= std::ssize(chapters)) Log::Error("Chapter 超過上限");
    const std::vector<T>& sections = chapters.at(chapter);
    if (section >= std::ssize(sections)) Log::Error("Section 超過上限");
    return sections.at(section);
}

}  // namespace

const CharacterData* CharacterDataCollection::GetCharacter(std::string_view id) const {
    // The member CharacterData hides the type of the same name here, hence the namespace in front
    // of it.
    return FindOrLog(CharacterData, &JsonCollection::CharacterData::CharacterID, id, "CharacterID");
}

const Character* CharacterSetCollection::GetCharacter(std::string_view id) const {
    return FindOrLog(CharacterSet, &Character::CharacterID, id, "CharacterID");
}

const SectionClass* ChapterSectionCollection::GetTrget(std::string_view chapter_id) const {
    // A miss gives null without a log entry, unlike most finders in this file that take an id.
    return Locate(ChapterSection, &SectionClass::ChapterID, chapter_id).Entry;
}

const SectionClass& ChapterSectionCollection::GetSection(int chapter, int section) const {
    return SectionAt(ChapterSection, chapter, section);
}

const FrontChapterSection* FrontChapterSectionCollection::GetCharacter(std::string_view chapter_id) const {
    return FindOrLog(ChapterSection, &FrontChapterSection::ChapterID, chapter_id, "ChapterID");
}

const StoryData* StoryDataCollection::GetStoryData(std::string_view chapter_id) const {
    return FindOrLog(StoryDataList, &StoryData::ChapterID, chapter_id, "ChapterID");
}

const UnitClass* RaidUnitCollection::GetTrget(std::string_view raid_id) const {
    return FindOrLog(RaidUnit, &UnitClass::RaidID, raid_id, "RaidID");
}

const RaidUnitWord* RaidUnitWordCollection::GetRaidUnitWord(std::string_view raid_id) const {
    // These two lines log every lookup, found or not, so that the id stands in the log before a
    // possible error.
    Log::Info("增加比對除錯");
    Log::Info(raid_id);
    return FindOrLog(RaidUnitList, &RaidUnitWord::RaidID, raid_id, "RaidID");
}

// The result can be changed in place, which edits the stored list. It dangles once the list grows
// or is replaced.
MyAllCardArrayClass* GetMyAllCardClass::GetCard(std::string_view card_id) {
    return FindBy(user_all_card, &MyAllCardArrayClass::c_cid, card_id);
}

const MyAllCardArrayClass* GetMyAllCardClass::GetCard(std::string_view card_id) const {
    return FindBy(user_all_card, &MyAllCardArrayClass::c_cid, card_id);
}

// Counts copies, not entries: a deck with 3 of one card and 2 of another has size 5.
int GetMyDeckClass::GetSize() const { return kDeckCards.Total(deck_content); }

void GetMyDeckClass::AddCard(std::string_view card_id) { kDeckCards.Add(deck_content, card_id, 1); }

void GetMyDeckClass::RemoveCard(std::string_view card_id) { kDeckCards.Subtract(deck_content, card_id, 1); }

// Overwrites the count through a reference, so it neither adds to the old value nor goes through
// the removal in Subtract. The count is stored as given, without a range check.
void GetMyDeckClass::SetCardCount(std::string_view card_id, int count) { kDeckCards.Of(deck_content, card_id) = count; }

const SectionArrayClass* DegreeClass::GetTrget(std::string_view chapter_id) const {
    return Locate(chapter_section_array, &SectionArrayClass::chapter_id, chapter_id).Entry;
}

const SectionArrayClass* DegreeClass::GetOrder(int order) const {
    return Locate(chapter_section_array, &SectionArrayClass::order, order).Entry;
}

// Uses the same search as GetSectionByOrder, so for one order the two results belong together. The
// -1 of a miss must be tested before it goes to GetSection, which would throw.
int DegreeClass::GetChapterByOrder(int order) const {
    return Locate(chapter_section_array, &SectionArrayClass::order, order).Chapter;
}

int DegreeClass::GetSectionByOrder(int order) const {
    Log::Info("{}", order);
    return Locate(chapter_section_array, &SectionArrayClass::order, order).Section;
}

// Throws for a bad index, while the searches above answer with null or -1.
const SectionArrayClass& DegreeClass::GetSection(int chapter, int section) const {
    return SectionAt(chapter_section_array, chapter, section);
}

const SubUnitClass* MainUnitClass::GetSubUnitClassByID(std::string_view raid_id) const {
    // The log says sub_unit_id, though the member compared is raid_id.
    return FindOrLog(sub_unit_array, &SubUnitClass::raid_id, raid_id, "sub_unit_id");
}

const MainUnitClass* RaidClass::GetMainUnitClassByID(std::string_view main_raid_id) const {
    return FindOrLog(main_unit_array, &MainUnitClass::main_raid_id, main_raid_id, "main_unit_id");
}

}  // namespace JsonCollection
