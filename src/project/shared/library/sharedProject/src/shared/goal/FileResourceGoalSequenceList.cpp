/*
 * Owns the one FileResourceList of goal sequences behind static install, fetch and remove, with a
 * plain pointer as the only shared state. Order: install, then any number of fetches, then remove
 * from the ExitChain.
 */
#include "shared/goal/FileResourceGoalSequenceList.h"

#include "shared/goal/FileResourceGoalSequence.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace FileResourceGoalSequenceListNamespace
{
	// A plain pointer: the list unregisters from services that static destruction may
	// already have taken down.
	FileResourceList<FileResourceGoalSequence> * ms_goalSequenceList = nullptr;
}

using namespace FileResourceGoalSequenceListNamespace;

char const * const FileResourceGoalSequenceList::cms_defaultFileName = "goal/default.gol";

void FileResourceGoalSequenceList::install()
{
	// A second install is fatal rather than leaking the first list.
	FATAL(ms_goalSequenceList, ("FileResourceGoalSequenceList already installed"));
	ms_goalSequenceList = new FileResourceList<FileResourceGoalSequence>("FileResourceGoalSequenceList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "FileResourceGoalSequenceList");
}

void FileResourceGoalSequenceList::remove()
{
	delete ms_goalSequenceList;
	// Nulling the pointer makes a later fetch report "not installed" and lets install run again.
	ms_goalSequenceList = nullptr;
}

std::shared_ptr<FileResourceGoalSequence const> FileResourceGoalSequenceList::fetch(CrcString const & fileName)
{
	FATAL(!ms_goalSequenceList, ("not installed"));
	return ms_goalSequenceList->fetch(fileName);
}
