#pragma once

// Makes the game's icon, in its drawn sizes up to 64 pixels, the icon of every window
// of the application, those built later included.
void InstallGameIcon();
