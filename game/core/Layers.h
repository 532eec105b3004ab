#pragma once

// What the scene's layers are for.
namespace game::layers {

constexpr int Occluder = 0; ///< Hides what is behind it from the player's aim.
constexpr int Interactable = 6;
constexpr int Furniture = 7; ///< Solid, but the aim passes through it to the shelves.
constexpr int Player = 8;
constexpr int Barrier = 10; ///< Keeps the player and the boxes on the pavement; people walk through it.
constexpr int Floor = 11;
constexpr int Wall = 12;
constexpr int PassiveInterface = 13;    ///< Widgets that let a touch through to the world.
constexpr int RayOnlyInteractable = 14; ///< Can be aimed at, but collides with nothing.

} // namespace game::layers
