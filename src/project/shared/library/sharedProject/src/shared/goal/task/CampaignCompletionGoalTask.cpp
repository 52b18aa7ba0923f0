/*
 * Holds a campaign name and a rank, counted from 1, for a goal of completing that rank. The values
 * move between a versioned chunk, the editor and a validation step that
 * DungeonCategoryMissionsTable performs. The editor shows the rank as text chosen from "1" up to
 * the campaign's number of ranks, and decodeData converts the chosen text back to a number.
 */
#include "shared/goal/task/CampaignCompletionGoalTask.h"

#include "shared/core/StringUtilities.h"
#include "shared/data/DataEncoder.h"
#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/goal/GoalTaskFactory.h"

#include <string>
#include <vector>

Tag CampaignCompletionGoalTask::getStaticTag()
{
	return makeTag("CCGT");
}

void CampaignCompletionGoalTask::install()
{
	GoalTaskFactory::installKind<CampaignCompletionGoalTask>("CampaignCompletionGoalTask");
}

// The rank starts at 1 because ranks count from 1. That is also the value used when the editor
// gives no rank.
CampaignCompletionGoalTask::CampaignCompletionGoalTask() :
	m_campaign(),
	m_rank(1)
{
}

CampaignCompletionGoalTask::CampaignCompletionGoalTask(DataFileReadInterface & reader) :
	CampaignCompletionGoalTask()
{
	// The campaign must come before the rank, the same order write uses.
	readVersionChunk(reader, getStaticTag(), [this, &reader] {
		reader.readString(m_campaign);
		m_rank = reader.readInt32();
	});
}

CrcString const & CampaignCompletionGoalTask::getCampaign() const
{
	return m_campaign;
}

int32 CampaignCompletionGoalTask::getRank() const
{
	return m_rank;
}

Tag CampaignCompletionGoalTask::getTag() const
{
	return getStaticTag();
}

void CampaignCompletionGoalTask::validate(CrcString const & sequenceName, CrcString const & goalId) const
{
	DungeonCategoryMissionsTable::validateCampaignRank(m_campaign, m_rank, makeValidationContext(sequenceName, goalId));
}

void CampaignCompletionGoalTask::write(DataFileWriteInterface & writer) const
{
	writeVersionChunk(writer, getStaticTag(), [this, &writer] {
		writer.writeString(m_campaign.getString(), "campaign");
		writer.writeInt32(m_rank, "rank");
	});
}

void CampaignCompletionGoalTask::encodeData(DataEncoder & encoder) const
{
	std::vector<CrcString> campaigns;
	// The false passed to getCategoryNames picks which category names are offered as campaigns.
	DungeonCategoryMissionsTable::getCategoryNames(campaigns, false);
	encoder.setStringSelection("campaign", campaigns, m_campaign);
	std::vector<CrcString> ranks;
	// The rank list depends on the current campaign. For example, a campaign with 3 ranks offers
	// "1", "2" and "3", and a count of 0 or less offers an empty list.
	int32 const numberOfRanks = DungeonCategoryMissionsTable::getNumberOfRanks(m_campaign);
	for (int32 rank = 1; rank <= numberOfRanks; ++rank)
		ranks.emplace_back(std::to_string(rank));
	// The current rank is selected by its decimal text. For example, rank 2 selects "2".
	encoder.setStringSelection("rank", ranks, CrcString(std::to_string(m_rank)));
}

void CampaignCompletionGoalTask::decodeData(DataEncoder const & encoder)
{
	encoder.getStringSelection("campaign", m_campaign);
	// Starts at "1" so that a missing "rank" entry decodes to rank 1.
	std::string rank = "1";
	encoder.getStringSelection("rank", rank);
	m_rank = StringUtilities::toInt(rank.c_str());
}
