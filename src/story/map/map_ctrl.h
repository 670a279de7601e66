#pragma once

#include <vector>

#include "engine/prelude.h"
#include "shell/widgets/animators.h"

// The painted map: it lights one of its pieces, and zooms and pans to an anchor.
class MapCtrl : public Component {
public:
    Color MapBrightColor, MapDarkColor;
    std::vector<Ref<Object>> MapObj;
    Ref<Object> MapScale, MapPos;
    std::vector<Ref<Object>> MapPoint;

    // A negative `sel_map` leaves every piece dark.
    void StartMoveMap(float map_scale, int map_point, int sel_map);
    // To the place that a table's record names.
    template <class Place>
    void MoveMapTo(const Place& place) {
        StartMoveMap(place.MapScale, place.MapPoint, place.SelMap);
    }

protected:
    void OnWake() override;

private:
    std::vector<Ref<DGMapColor>> DGMapColorArray;

    ENGINE_MEMBERS(MapCtrl, Component, MapBrightColor, MapDarkColor, MapObj, MapScale, MapPos, MapPoint)
};
