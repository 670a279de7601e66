/*
 * Fills the language-dependent folders and holds the one shared table, which is built with the
 * default language on the first call of Instance.
 */
#include "data/resources_load_path_manager.h"

ResourcesLoadPathManager& ResourcesLoadPathManager::Instance() {
    static ResourcesLoadPathManager instance;
    return instance;
}

void ResourcesLoadPathManager::LanguageChange(std::string_view language) {
    // For "cn" this is "/language/cn/", so the card folder ends in "card/language/cn/". An empty
    // language is not refused and gives "/language//".
    const std::string folder = "/language/" + std::string(language) + "/";
    CardLanguageJsonPath = JsonResourceHeadPath + "card" + folder;
    TagLanguageJsonPath = JsonResourceHeadPath + "tag" + folder;
    SkillLanguageJsonPath = JsonResourceHeadPath + "skill" + folder;
    EducationHintLanguageJsonPath = JsonResourceHeadPath + "educationhint" + folder;
    StageLanguageJsonPath = JsonResourceHeadPath + "stage" + folder;
    FieldLanguageJsonPath = JsonResourceHeadPath + "field" + folder;
    UILanguageJsonPath = JsonResourceHeadPath + "ui" + folder;
    TamrelLanguageJsonFolderPath = JsonResourceHeadPath + "tamrelproject" + folder;
    // Relative to no JSON head, unlike the eight folders above.
    LogoLanguageMatPath = "public/common/logo/material" + folder;
}
