// A layer between SQLite and the system's files that gathers what a commit writes to the
// write-ahead log into few writes of the system. SQLite writes each frame of the log as two writes,
// its header and its page, and on this system each write costs about as much as its pages, so
// that a commit of a hundred pages spends more in the system's writes than in anything else. Only
// the writes of a commit made while a `GatheredLogCommit` lives on the same thread are gathered;
// every other read and write goes to the system as SQLite makes it.
#pragma once

namespace hasol {

/// The name under which the layer is known to SQLite, for a connection to be opened with; it is
/// made known on the first call.
const char* GatheringFileLayer();

/// While one lives, the log's writes of a connection on the layer that this thread uses are held
/// back, in order, and the flush that SQLite asks for as the commit ends only hands them to the
/// system, before any other connection can see the commit: for a writer whose log is flushed by a
/// thread of its own. SQLite must be asked to flush its commits, or nothing hands them over before
/// others see them. A write that the system refuses fails that flush, and so the commit.
class GatheredLogCommit {
 public:
  GatheredLogCommit();
  GatheredLogCommit(const GatheredLogCommit&) = delete;
  GatheredLogCommit& operator=(const GatheredLogCommit&) = delete;
  ~GatheredLogCommit();
};

}  // namespace hasol
