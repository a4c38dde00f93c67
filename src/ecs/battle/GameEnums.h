#pragma once
/// Enumerations of the battle world that several layers use.

/// The hero's movement animation, chosen from his facing and his direction of travel.
enum class PlayerMoveState : int { IDLE = 0, RUN = 1, RUN_LEFT = 2, RUN_RIGHT = 3, RUN_BACK = 4 };

/// Which status effects a view shows; the views test single bits.
enum class EffectViewType : int { NONE = 0, FIRE = 1, POISON = 2, FROST = 4, SHIELD = 8, FREEZE = 16 };

/// The cells of a 3 x 3 block around a cell; north is the row above (smaller row index), west the
/// column to the left. H, V and IN are the named unions.
enum class Side : int {
    NONE = 0,
    NW = 1,
    N = 2,
    NE = 4,
    W = 8,
    C = 16,
    E = 32,
    H = 56,
    SW = 64,
    S = 128,
    V = 146,
    IN = 186,
    SE = 256,
    ALL = 511,
};
