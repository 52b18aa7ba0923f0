/*
 * Holds two lists of account reward ids: a goal that accepts any one reward from the first list
 * and one that needs every reward in the second. The lists move between a versioned form on disk,
 * the editor's selection lists and validation against AccountRewardTable. Each list lives in its
 * own chunk with no count, and the reader takes strings until that chunk ends.
 */
#include "shared/goal/task/AccountRewardGoalTask.h"

#include "shared/AccountRewardTable.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/goal/GoalTaskFactory.h"

#include <algorithm>

namespace AccountRewardGoalTaskNamespace
{
	Tag const cs_anyOfRewardsTag = makeTag("ANYR");
	Tag const cs_allOfRewardsTag = makeTag("ALLR");

	// The number of ids is implied by the chunk's length. Strings are appended, so ids already in
	// the vector are kept.
	void readIds(DataFileReadInterface & reader, Tag const chunk, std::vector<CrcString> & ids)
	{
		reader.enterChunk(chunk);
		while (!reader.isAtEndOfChunk())
			reader.readString(ids.emplace_back());
		reader.exitChunk();
	}

	// Writes no count, only the ids themselves; readIds relies on the end of the chunk instead. An
	// empty list gives an empty chunk.
	void writeIds(DataFileWriteInterface & writer, Tag const chunk, std::vector<CrcString> const & ids)
	{
		writer.insertChunk(chunk);
		for (CrcString const & id : ids)
			writer.writeString(id.getString(), "reward id");
		writer.exitChunk();
	}
}

using namespace AccountRewardGoalTaskNamespace;

Tag AccountRewardGoalTask::getStaticTag()
{
	return makeTag("ARGT");
}

void AccountRewardGoalTask::install()
{
	GoalTaskFactory::installKind<AccountRewardGoalTask>("AccountRewardGoalTask");
}

AccountRewardGoalTask::AccountRewardGoalTask() = default;

AccountRewardGoalTask::AccountRewardGoalTask(DataFileReadInterface & reader)
{
	Tag const version = makeTag("0000");
	reader.enterForm(getStaticTag());
	if (reader.getCurrentTag() != version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);
	// "ANYR" must be read before "ALLR", the same order write uses.
	readIds(reader, cs_anyOfRewardsTag, m_anyOfRewards);
	readIds(reader, cs_allOfRewardsTag, m_allOfRewards);
	reader.exitForm();
	reader.exitForm();
}

std::vector<CrcString> const & AccountRewardGoalTask::getAnyOfRewards() const
{
	return m_anyOfRewards;
}

std::vector<CrcString> const & AccountRewardGoalTask::getAllOfRewards() const
{
	return m_allOfRewards;
}

Tag AccountRewardGoalTask::getTag() const
{
	return getStaticTag();
}

void AccountRewardGoalTask::validate(CrcString const & sequenceName, CrcString const & goalId) const
{
	CrcString const context = makeValidationContext(sequenceName, goalId);
	// Takes a copy of the known ids once per call. Each id is then found by a linear search, so a
	// duplicate unknown id warns once for each time it appears.
	std::vector<CrcString> const known = AccountRewardTable::getRewardIds();
	// Checks both lists with the same rule. An id that appears in both lists is checked, and
	// warned about, twice.
	for (std::vector<CrcString> const * const ids : {&m_anyOfRewards, &m_allOfRewards})
		for (CrcString const & id : *ids)
			WARNING(std::find(known.begin(), known.end(), id) == known.end(), ("%s: invalid account reward id '%s'", context.getString(), id.getString()));
}

void AccountRewardGoalTask::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(getStaticTag());
	writer.insertForm(makeTag("0000"));
	writeIds(writer, cs_anyOfRewardsTag, m_anyOfRewards);
	writeIds(writer, cs_allOfRewardsTag, m_allOfRewards);
	writer.exitForm();
	writer.exitForm();
}

void AccountRewardGoalTask::encodeData(DataEncoder & encoder) const
{
	std::vector<CrcString> const ids = AccountRewardTable::getRewardIds();
	// Offers every known reward id as a choice for both lists. The current lists mark which ids
	// are selected.
	encoder.setStringSelectionList("any of rewards", "reward id", ids, m_anyOfRewards);
	encoder.setStringSelectionList("all of rewards", "reward id", ids, m_allOfRewards);
}

void AccountRewardGoalTask::decodeData(DataEncoder const & encoder)
{
	// Fills both lists from the editor under the same labels that encodeData used.
	encoder.getStringSelectionList("any of rewards", "reward id", m_anyOfRewards);
	encoder.getStringSelectionList("all of rewards", "reward id", m_allOfRewards);
}
