#pragma once

// Cards, tags, heroes, skills and board fields as the table files hold them. JSON keys are the field names.

#include "core/guid.h"
#include "data/tables/table.h"

namespace KythCore {

// Values of a card's Type, DetailType and AttackType that the rules tell apart.
inline constexpr std::string_view kCreature = "Creature";
inline constexpr std::string_view kSpell = "Spell";
inline constexpr std::string_view kBuilding = "Build";
inline constexpr std::string_view kRangedAttack = "IgnoreDistance";
inline constexpr std::string_view kCommonAttack = "CommonAttack";
// Stands for the id of a card or skill that the reader may not know.
inline constexpr std::string_view kSecretId = "secret";
// The skill of a hero who has none.
inline constexpr std::string_view kNoSkillId = "empty";

// A card as stored, without its texts.
struct CardData {
    std::string ID;
    std::string DefultID;  // the base design, which selects texts and scripts
    std::string PSID;      // picture id
    int PorS = 0;          // 1: drawn with the five-star materials
    int Rarity = 0;
    int Attack = 0;
    int Health = 0;
    int Cost = 0;
    std::string AttackEffectID;
    std::string Type;        // "Creature" or "Spell"
    std::string DetailType;  // "Creature" or "Build" for what stands on the board
    std::string Race;
    std::string AttackType;
    std::string OutTheCardType;  // id of the script that says where it may be played
    int HaveAppendEffect = 0;    // 1: a secret; 2: it has an open append script
    std::string Heros;           // the hero type that may use it, or "Neutral"
    std::string Patch;
};
BOOST_DESCRIBE_STRUCT(CardData, (),
                      (ID, DefultID, PSID, PorS, Rarity, Attack, Health, Cost, AttackEffectID, Type, DetailType, Race,
                       AttackType, OutTheCardType, HaveAppendEffect, Heros, Patch))
KYTH_TABLE(CardDataCollection, CardDataList, CardData, ID)

// The texts of one base design in one language.
struct CardLanguage {
    std::string ID;
    std::string Name;
    int NameSize = 0;
    std::string Ability;
    int AbillitySize = 0;
    std::string Appendeffect;
    int AppendeffectSize = 0;
};
BOOST_DESCRIBE_STRUCT(CardLanguage, (), (ID, Name, NameSize, Ability, AbillitySize, Appendeffect, AppendeffectSize))
KYTH_TABLE(CardLanguageCollection, CardLanguageList, CardLanguage, ID)

struct CardRacial {
    std::string ID;
};
BOOST_DESCRIBE_STRUCT(CardRacial, (), (ID))
KYTH_TABLE(CardRacialCollection, CardRacialList, CardRacial, ID)

struct CardRacialLanguage {
    std::string ID;
    std::string Name;
    std::string Single_Name;  // the short form, for filter buttons
};
BOOST_DESCRIBE_STRUCT(CardRacialLanguage, (), (ID, Name, Single_Name))
KYTH_TABLE(CardRacialLanguageCollection, CardRacialLanguageList, CardRacialLanguage, ID)

// A card merged with its texts and its race's name.
struct Card {
    std::string Id;
    std::string DefaultId;
    std::string PSID;
    int PorS = 0;
    int Rarity = 0;
    int Attack = 0;
    int Health = 0;
    int Cost = 0;
    std::string AttackEffectId;
    std::string Type;
    std::string DetailType;
    std::string Race;
    std::string AttackType;
    std::string OutTheCardType;
    int HaveAppendEffect = 0;
    std::string Heros;
    std::string Patch;
    std::string Name;
    int NameSize = 0;
    std::string EffectDescribe;
    int EffectDescribeSize = 0;
    std::string AppendEffectDescribe;
    int AppendEffectDescribeSize = 0;
    std::string RaceName;
};
BOOST_DESCRIBE_STRUCT(Card, (),
                      (Id, DefaultId, PSID, PorS, Rarity, Attack, Health, Cost, AttackEffectId, Type, DetailType, Race,
                       AttackType, OutTheCardType, HaveAppendEffect, Heros, Patch, Name, NameSize, EffectDescribe,
                       EffectDescribeSize, AppendEffectDescribe, AppendEffectDescribeSize, RaceName))

struct CardCollection {
    std::vector<Card> CardList;

    const Card* Find(std::string_view id) const { return FindBy(CardList, &Card::Id, id); }
    std::optional<Card> GetCard(std::string_view id) const { return CopyOf(Find(id)); }
    // For a card that must exist: throws std::out_of_range when it does not.
    const Card& At(std::string_view id) const;
};
BOOST_DESCRIBE_STRUCT(CardCollection, (), (CardList))

// A keyword shown in the detail of a card, skill or field.
struct Tag {
    std::string ID;
    int Type = 0;  // 0: explained by a text; any other: shown as an icon
};
BOOST_DESCRIBE_STRUCT(Tag, (), (ID, Type))
KYTH_TABLE(TagCollection, TagList, Tag, ID)

struct TagLanguage {
    std::string ID;
    std::string Name;
    std::string Describe;
};
BOOST_DESCRIBE_STRUCT(TagLanguage, (), (ID, Name, Describe))
KYTH_TABLE(TagLanguageCollection, TagLanguageList, TagLanguage, ID)

struct CardTagClass {
    std::string Tag;
};
BOOST_DESCRIBE_STRUCT(CardTagClass, (), (Tag))

// The tags of one base design, skill or field.
struct CardTag {
    std::string ID;
    std::vector<CardTagClass> TagList;
};
BOOST_DESCRIBE_STRUCT(CardTag, (), (ID, TagList))
KYTH_TABLE(CardTagCollection, TagList, CardTag, ID)

struct Hero {
    std::string ID;
    std::string SetBoard;
    std::string Hero_Type;  // matches the Heros of the cards that the hero may use
    std::string SpSkillID;
};
BOOST_DESCRIBE_STRUCT(Hero, (), (ID, SetBoard, Hero_Type, SpSkillID))
KYTH_TABLE(HeroCollection, HeroList, Hero, ID)

struct HeroLanguage {
    std::string ID;
    std::string Name;
};
BOOST_DESCRIBE_STRUCT(HeroLanguage, (), (ID, Name))
KYTH_TABLE(HeroLanguageCollection, HeroLanguageList, HeroLanguage, ID)

// Where a hand card or the hero skill may be played at this moment.
struct CardAssignResultClass {
    static constexpr int kAnywhere = 0, kListedFields = 1, kNowhere = 3;  // AssignType
    static constexpr int kForCard = 0, kForSkill = 1;                     // UseType

    int AssignType = 0;
    int UseType = 0;
    Kyth::Guid CardUniqueId;
    std::string SkillId;
    std::vector<int> FieldAssignResult;  // in the receiving player's view
};
BOOST_DESCRIBE_STRUCT(CardAssignResultClass, (), (AssignType, UseType, CardUniqueId, SkillId, FieldAssignResult))

// The latest answer for each card instance and skill. The getters give the stored entry, good until the next Add.
struct CardAssignResultCollection {
    std::vector<CardAssignResultClass> CardAssignResultList;

    CardAssignResultClass* GetCardAssign(Kyth::Guid card);
    CardAssignResultClass* GetSkillAssign(std::string_view skill);
    void Add(CardAssignResultClass answer);
};

struct Skill {
    std::string Id;
    int Cost = 0;
    std::string OutTheCardID;  // id of the script that says where it may be used
    int HaveAppendEffect = 0;
    std::optional<CardAssignResultClass> SkillAssignResult;

    bool CheckSkillAssign() const { return true; }
};
BOOST_DESCRIBE_STRUCT(Skill, (), (Id, Cost, OutTheCardID, HaveAppendEffect, SkillAssignResult))
KYTH_TABLE(SkillCollection, SkillList, Skill, Id)

struct SkillLanguage {
    std::string ID;
    std::string Name;
    std::string Effect;
    std::string AppendEffect;
    std::string Type;  // a label shown with the skill
};
BOOST_DESCRIBE_STRUCT(SkillLanguage, (), (ID, Name, Effect, AppendEffect, Type))
KYTH_TABLE(SkillLanguageCollection, SkillLanguageList, SkillLanguage, ID)

// An effect that lies on a cell of the board.
struct Field {
    std::string Id;
    int HaveAppendEffect = 0;
};
BOOST_DESCRIBE_STRUCT(Field, (), (Id, HaveAppendEffect))
KYTH_TABLE(FieldCollection, FieldList, Field, Id)

struct FieldLanguage {
    std::string ID;
    std::string Name;
    std::string Ability;
    std::string Appendeffect;
};
BOOST_DESCRIBE_STRUCT(FieldLanguage, (), (ID, Name, Ability, Appendeffect))
KYTH_TABLE(FieldLanguageCollection, FieldLanguageList, FieldLanguage, ID)

}  // namespace KythCore
