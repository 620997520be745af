#pragma once

// Makes a failing drive (one without a medium, say) fail the file call that
// touched it instead of putting up the system's own critical-error box.
// Only Windows shows such boxes; elsewhere there is nothing to switch off.
void SetFailCriticalErrorsMode();
