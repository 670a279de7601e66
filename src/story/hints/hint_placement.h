#pragma once

// The numbers are fixed: the hint tables hold them.
namespace HintPlacement {

// On which side of the highlighted rectangle the box stands.
enum class DirectionPos { Up = 0, Left = 1, Right = 2, Down = 3, Center = 4 };

// The point of the screen from which a hint's position is measured.
enum class SeatPos { UL = 0, Up = 1, UR = 2, Left = 3, Center = 4, Right = 5, DL = 6, Down = 7, DR = 8 };

// What ends a hint.
enum class ClickSet {
    OnlyVisibleArea = 0,     // a tap through the hole
    OnlyDescription = 1,     // a tap on the box
    AreaAndDescription = 2,  // either
    All = 3,                 // a tap anywhere
    Press = 4,               // a hold in the hole
    NoPress = 5,             // a short tap in the hole
    Null = 6,                // only the caller
};

}  // namespace HintPlacement
