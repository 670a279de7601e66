#pragma once

// Interface texts, the tutorial hints of screens, and lists of resource ids. JSON keys are the field names.

#include "data/tables/stage_records.h"
#include "data/tables/table.h"

namespace KythCore {

struct UILanguage {
    std::string ID;
    std::string Word;
    int Size = 0;
};
BOOST_DESCRIBE_STRUCT(UILanguage, (), (ID, Word, Size))
KYTH_TABLE(UILanguageCollection, UILanguageList, UILanguage, ID)

// A tutorial hint bound to a scene or window.
struct EducationHintContent : HintContent {
    std::string Scene;
    int AcessNum = 0;
};
BOOST_DESCRIBE_STRUCT(EducationHintContent, (HintContent), (Scene, AcessNum))

struct EducationHintCollection {
    std::vector<EducationHintContent> EducationHintList;
};
BOOST_DESCRIBE_STRUCT(EducationHintCollection, (), (EducationHintList))

using EducationHintContentLanguage = InitHintContentLanguage;

struct EducationHintLanguageCollection {
    std::vector<EducationHintContentLanguage> EducationHintList;
};
BOOST_DESCRIBE_STRUCT(EducationHintLanguageCollection, (), (EducationHintList))

struct AssetResource {
    std::string ID;
};
BOOST_DESCRIBE_STRUCT(AssetResource, (), (ID))
KYTH_TABLE(AssetResourceCollection, AssetResourceList, AssetResource, ID)

}  // namespace KythCore
