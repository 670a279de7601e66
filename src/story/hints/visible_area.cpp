/*
 * Cuts the extent into a three by three grid around the hole and lays one piece over each cell. A
 * new position or size recomputes the whole grid in reAreaData(), which leaves the placing to
 * PlacePiece() of the derived class. OnWake() makes the pieces, so it must run before a setter is
 * called.
 */
#include "story/hints/visible_area.h"

namespace {

// Each piece's column from the left and row from the bottom.
constexpr std::array<std::pair<int, int>, VisibleAreaBase::kPieceCount> kCells = {
    {{1, 1}, {0, 2}, {1, 2}, {2, 2}, {0, 1}, {2, 1}, {0, 0}, {1, 0}, {2, 0}}};

}  // namespace

void VisibleAreaBase::OnWake() {
    for (int piece = 0; piece < kPieceCount; ++piece) {
        areaObjArray[piece] = Object::Copy(piece == kCenter ? VisibleObj : BlackObj, Owner());
        areaObjArray[piece]->SetActive(true);
    }
}

void VisibleAreaBase::SetVisiblePos(Vec2 position) {
    visible_pos_ = position;
    reAreaData();
}

void VisibleAreaBase::SetVisibleSize(Vec2 size) {
    visible_size_ = size;
    reAreaData();
}

void VisibleAreaBase::SetAreaColor(Color color) {
    area_color_ = color;
    for (const Ref<Object>& piece : areaObjArray) piece->Get<Graphic>()->Tint = color;
}

void VisibleAreaBase::SetWHMix(int width, int height) {
    WMix = width;
    HMix = height;
}

void VisibleAreaBase::StartVisibleArea(Vec2 position, Vec2 size, Color color) {
    SetVisiblePos(position);
    SetVisibleSize(size);
    SetAreaColor(color);
}

void VisibleAreaBase::reAreaData() {
    const Vec2 half_extent(WMix / 2, HMix / 2);
    // Four cut lines for each axis, from left to right and from bottom to top. With the default
    // extent, a position of (100, 0) and a size of (200, 300), x is cut at -540, 0, 200 and 540,
    // and y at -960, -150, 150 and 960. The upper left piece, column 0 and row 2, then gets the
    // centre (-270, 555) and the size (540, 810).
    const Vec2 edges[] = {-half_extent, visible_pos_ - visible_size_ * 0.5f, visible_pos_ + visible_size_ * 0.5f,
                          half_extent};
    for (int piece = 0; piece < kPieceCount; ++piece) {
        const auto [column, row] = kCells[piece];
        const Engine::Rect area{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
        PlacePiece(*areaObjArray[piece], area.Center(), area.Size());
    }
}

void VisibleArea::OnWake() {
    // The base makes the pieces, so it goes first.
    VisibleAreaBase::OnWake();
    for (const Ref<Object>& piece : areaObjArray) piece->Get<Graphic>()->SortingOrder = OrderLayer;
}

void VisibleArea::PlacePiece(Object& piece, Vec2 centre, Vec2 size) {
    piece.SetLocalPosition({centre, 0});
    piece.SetLocalScale({size, 1});
}

void VisibleAreaUI::PlacePiece(Object& piece, Vec2 centre, Vec2 size) {
    piece.SetAnchoredPosition(centre);
    piece.SetSizeDelta(size);
}
