#pragma once
// What the other features use of this one: the ways into the arena.
namespace vestrano {

// The arena main screen, as the city's arena building, the name dialog and the go-to buttons
// open it: the open level checked, the arena fetched, then the screen.
void openArena();
// The arena store filled ahead of the first visit (the city's build); nothing opens.
void fetchArena();
// The honour shop, after its request (the defeat screen's link).
void openHonourShop();

}  // namespace vestrano
