#include "author/FotoAutor.h"

// Placeholder until the watcher lands.
void StartKeyWatcher() {}
