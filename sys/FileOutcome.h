#pragma once

// How an attempt on a file ended. Only a file that another process holds is
// worth another attempt a moment later; any other refusal (no permission, a
// read-only file system, no such file or folder, not a plain file) stays.
enum class FileOutcome { Done, Held, Refused };
