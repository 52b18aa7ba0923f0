/*
 * Keeps goal sequences in two pairs of containers: a vector in order and a map by the CRC of each
 * sequence's name, one pair for sequences named in the table file and one for generated sequences.
 * load reads the file's names, fetches each sequence through FileResourceGoalSequenceList and
 * swaps in the new data pair, emptying the generated pair. Generated sequences must therefore be
 * added after each load. Lookups try the data map first, then the generated map.
 */
#include "shared/goal/GoalTable.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/goal/FileResourceGoalSequence.h"
#include "shared/goal/FileResourceGoalSequenceList.h"
#include "shared/goal/GoalId.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"

#include <map>

namespace GoalTableNamespace
{
	typedef std::map<uint32, std::shared_ptr<GoalSequence const>> GoalSequenceMap;

	Tag const cms_goalTableTag = makeTag("GOLT");
	Tag const cms_goalTableVersion = makeTag("0000");

	std::vector<std::shared_ptr<FileResourceGoalSequence const>> ms_dataGoalSequences;
	GoalSequenceMap ms_dataGoalSequenceMap;
	std::vector<std::shared_ptr<GoalSequence const>> ms_generatedGoalSequences;
	GoalSequenceMap ms_generatedGoalSequenceMap;
}

using namespace GoalTableNamespace;

char const * const GoalTable::cms_fileName = "system/goal_table.xml";

void GoalTable::install()
{
	ProjectInitializeChain::add(load, "GoalTable");
	ExitChain::add(remove, "GoalTable");
}

void GoalTable::remove()
{
	ms_dataGoalSequences.clear();
	ms_dataGoalSequenceMap.clear();
	ms_generatedGoalSequences.clear();
	ms_generatedGoalSequenceMap.clear();
}

void GoalTable::load()
{
	std::vector<std::shared_ptr<FileResourceGoalSequence const>> sequences;
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(CrcString(cms_fileName), false, true);
	// Without a reader the local list stays empty, and the swaps below then empty the data
	// sequences.
	if (reader)
	{
		reader->enterForm(cms_goalTableTag);
		if (reader->getCurrentTag() != cms_goalTableVersion)
			DataFileUtilities::reportUnknownVersionTag(*reader);
		reader->enterChunk(cms_goalTableVersion);
		while (!reader->isAtEndOfChunk())
		{
			CrcString fileName;
			reader->readString(fileName);
			// fetch is fatal until FileResourceGoalSequenceList is installed, so that must happen
			// before this load runs on the chain.
			sequences.push_back(FileResourceGoalSequenceList::fetch(fileName));
		}
		reader->exitChunk();
		reader->exitForm();
	}

	GoalSequenceMap sequenceMap;
	for (std::shared_ptr<FileResourceGoalSequence const> const & sequence : sequences)
		sequenceMap.emplace(sequence->getName().getCrc(), sequence);

	ms_dataGoalSequences.swap(sequences);
	ms_dataGoalSequenceMap.swap(sequenceMap);
	// Generated sequences are dropped because their ids were only checked against the old data
	// map.
	ms_generatedGoalSequences.clear();
	ms_generatedGoalSequenceMap.clear();
}

std::shared_ptr<GoalSequence const> GoalTable::getGoalSequence(uint32 const sequenceId)
{
	auto const data = ms_dataGoalSequenceMap.find(sequenceId);
	if (data != ms_dataGoalSequenceMap.end())
		return data->second;
	auto const generated = ms_generatedGoalSequenceMap.find(sequenceId);
	if (generated != ms_generatedGoalSequenceMap.end())
		return generated->second;
	return std::shared_ptr<GoalSequence const>();
}

std::shared_ptr<GoalTemplate const> GoalTable::getGoalTemplate(GoalId const & goalId)
{
	std::shared_ptr<GoalSequence const> const sequence = getGoalSequence(goalId.getSequenceId());
	return sequence ? sequence->getGoalTemplate(goalId.getGoalId()) : std::shared_ptr<GoalTemplate const>();
}

void GoalTable::addGeneratedGoalSequence(std::shared_ptr<GoalSequence const> const & sequence)
{
	// The sequence must be non-null; its name's CRC is the key both maps use.
	uint32 const id = sequence->getName().getCrc();
	// Both maps are checked before either container changes, so a fatal leaves the map and the
	// vector in step.
	FATAL(ms_dataGoalSequenceMap.count(id) != 0, ("Attempted to add goal sequence %u that already exists in data.", id));
	FATAL(ms_generatedGoalSequenceMap.count(id) != 0, ("Attempted to add goal sequence %u that has already been added as a generated sequence.", id));
	ms_generatedGoalSequenceMap.emplace(id, sequence);
	ms_generatedGoalSequences.push_back(sequence);
}

std::vector<std::shared_ptr<FileResourceGoalSequence const>> const & GoalTable::getDataSequences()
{
	return ms_dataGoalSequences;
}

std::vector<std::shared_ptr<GoalSequence const>> const & GoalTable::getGeneratedSequences()
{
	return ms_generatedGoalSequences;
}
