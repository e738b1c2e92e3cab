#pragma once
// Where the program keeps what it writes: the preset folder "Tarvo" and the communication log.
// A portable copy keeps them beside its executable; an installed program, or one whose folder
// somebody else could write into, keeps them in the user's own data folder instead.

#include <QString>

namespace vt {

// programFolder when the program may write beside itself there, otherwise the per-user
// application data folder (created when missing). The program folder is used only when the
// program runs without an administrator's rights, the folder is not an installed program's
// (a "bin" folder), belongs to the user, nobody else may write into it, and a file can be
// created in it. Empty only when no per-user folder is known either.
QString ProgramDataFolder(const QString& programFolder);

// The preset folder "Tarvo" inside dataFolder (not created here).
QString PresetFolder(const QString& dataFolder);

} // namespace vt
