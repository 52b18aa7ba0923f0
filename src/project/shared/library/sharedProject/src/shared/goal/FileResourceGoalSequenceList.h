#ifndef INCLUDED_FileResourceGoalSequenceList_H
#define INCLUDED_FileResourceGoalSequenceList_H

#include <memory>

class CrcString;
class FileResourceGoalSequence;

// The goal sequence files by name, "FileResourceGoalSequenceList", cached while anybody holds
// them; a missing file gives "goal/default.gol" under the requested name, with a warning. The
// default must exist when the list is made.
class FileResourceGoalSequenceList
{
public:
	static char const * const cms_defaultFileName;

	// Puts the remove step "FileResourceGoalSequenceList" on the ExitChain.
	static void install();
	// Fatal before install.
	static std::shared_ptr<FileResourceGoalSequence const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
