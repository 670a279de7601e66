#pragma once

#include <string>

#include "battle_board/detail_hold.h"

// The marker of a field effect on a cell. It explains itself for as long as it is pressed.
class ClientFieldControl : public Component, public Engine::PressHandler {
public:
    Ref<Object> posTF;
    std::string filedID;

    void InitSet(std::string fieldId) { filedID = std::move(fieldId); }

    void OnPointerDown(const PointerEvent&) override {
        auto below = [this](float distance) {
            return static_cast<int>(std::nearbyint(posTF->Position().y - distance));
        };
        detail_.Open().SetFiled(filedID, 0, below(150), below(100));
    }
    void OnPointerUp(const PointerEvent&) override { detail_.Release(); }

protected:
    void OnDisable() override { detail_.Release(); }

private:
    DetailHold detail_;

    ENGINE_MEMBERS(ClientFieldControl, Component, posTF, filedID)
};
