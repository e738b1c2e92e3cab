#pragma once
// Where the program keeps what it writes: the preset folder "Tarvo" and the communication log.
// A portable copy keeps them beside its executable; an installed program, whose folder the user
// cannot write, keeps them in the user's own data folder instead.

#include <QString>

namespace vt {

// programFolder when a file can be created in it, otherwise the per-user application data
// folder (created when missing). Never empty: falls back to programFolder when neither works.
QString ProgramDataFolder(const QString& programFolder);

// The preset folder "Tarvo" inside dataFolder (not created here).
QString PresetFolder(const QString& dataFolder);

} // namespace vt
