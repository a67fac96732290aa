#pragma once

namespace Server {

// The name of SQLite's file layer that the server's databases use: the system's own, through which a test's simulated
// full disk or read-only folder (Files::SimulateFullDisk, Files::SimulateReadOnly) reaches the database as a real one
// would. Registered at the first call.
const char* DiskLayer();

} // namespace Server
