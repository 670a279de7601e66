/*
 * Lights one map piece and darkens the rest, while the map scales and slides towards the chosen
 * anchor.
 */
#include "story/map/map_ctrl.h"

#include "shell/application/speed_manager.h"

void MapCtrl::OnWake() {
    for (const Ref<Object>& piece : MapObj) DGMapColorArray.push_back(piece->Add<DGMapColor>());
}

void MapCtrl::StartMoveMap(float map_scale, int map_point, int sel_map) {
    constexpr float kSeconds = 3 * SpeedManager::MapSceneSpeed;
    for (int piece = 0; piece < std::ssize(DGMapColorArray); ++piece) {
        DGMapColorArray[piece]->SetDGColor(piece == sel_map ? MapBrightColor : MapDarkColor);
    }
    ScaleTo(MapScale, {map_scale, map_scale, 1}, kSeconds);
    const Vec2 anchor = MapPoint.at(map_point)->LocalPosition();
    // The map goes to the anchor's negated position, so (120, -40) sends it to (-120, 40).
    MoveLocalTo(MapPos, {-anchor, 0}, kSeconds).SetEase(Ease::OutBack);
}
