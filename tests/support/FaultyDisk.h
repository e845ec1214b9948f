#pragma once
// A file system layer under SQLite that fails on cue: registered as the default, so that both the
// direct connection and the ODBC driver (which runs on the same SQLite) go through it.
namespace fixture {

// Registers the layer as SQLite's default file system (once).
void installFaultyDisk();
// Arms one failure: the first sync of the write-ahead log after a commit frame has been written
// to it syncs the file and then reports an I/O error. The commit is then on the disk although
// SQLite was told it failed.
void failNextCommitSync();
// How many failures the layer has given since it was installed.
int faultsGiven();

} // namespace fixture
