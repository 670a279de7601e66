/*
 * Gives engine tests a running world with stepped frames. Load stores a scene text in Files, asks
 * for the scene and steps once, so the loaded objects are there when it returns. World fetches
 * resources through Read.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "core/files.h"
#include "engine/prelude.h"
#include "support/temp_folder.h"
#include "tools/drive/driver.h"

// A world whose resources are the test's own texts, over the fixtures, over the built tree.
class EngineTest : public testing::Test {
protected:
    Ref<Object> Load(const std::string& name, std::string scene) {
        Files["scenes/" + name + ".scene"] = std::move(scene);
        Scenes::Load(name);
        Drive.Step();
        return Scenes::Roots().empty() ? nullptr : Scenes::Roots().back();
    }

    std::optional<std::string> Read(const std::string& path) const {
        if (Files.contains(path)) return Files.at(path);
        const auto fixture = Kyth::ReadFile(std::filesystem::path(KYTH_SOURCE_DIR) / "tests/fixtures" / path);
        return fixture ? fixture : Kyth::ReadFile(Kyth::ResourceFolder() / path);
    }

    // The order matters: World takes Home's path and Drive takes World, and destruction runs the
    // other way round.
    std::map<std::string, std::string> Files;
    Testing::TempFolder Home;
    Engine::World World{{[this](const std::string& path) { return Read(path); }, Home.Path(), Home.Path()}};
    Drive::Driver Drive{World};
};
