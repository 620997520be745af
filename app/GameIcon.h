#pragma once

// Makes the game's icon, in each of its drawn sizes, the icon of every window
// of the application, those built later included.
void InstallGameIcon();
