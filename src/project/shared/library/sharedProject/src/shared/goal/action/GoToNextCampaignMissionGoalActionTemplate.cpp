/*
 * An action kind holding one campaign name. It is read from and written to a "0000" chunk under
 * "NCMA", checked against the dungeon category table, and edited as a choice among that table's
 * category names under the key "campaign".
 */
#include "shared/goal/action/GoToNextCampaignMissionGoalActionTemplate.h"

#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/goal/action/GoalActionTemplateFactory.h"

#include "shared/data/DataEncoder.h"

#include <vector>

Tag const & GoToNextCampaignMissionGoalActionTemplate::getStaticTag()
{
	// Built on the first call and returned by reference, which lets getTag return a reference.
	static Tag const s_tag = makeTag("NCMA");
	return s_tag;
}

CrcString const & GoToNextCampaignMissionGoalActionTemplate::getStaticName()
{
	static CrcString const s_name("GoToNextCampaignMissionGoalActionTemplate");
	return s_name;
}

void GoToNextCampaignMissionGoalActionTemplate::install()
{
	// Binds under "GoToNextCampaignMissionGoalActionTemplate", which is also the ExitChain entry
	// name.
	GoalActionTemplateFactory::installKind<GoToNextCampaignMissionGoalActionTemplate>();
}

GoToNextCampaignMissionGoalActionTemplate::GoToNextCampaignMissionGoalActionTemplate() :
	m_campaign()
{
}

GoToNextCampaignMissionGoalActionTemplate::GoToNextCampaignMissionGoalActionTemplate(DataFileReadInterface & reader) :
	m_campaign()
{
	// Only "0000" is accepted; the single layout makes the version argument unused.
	readVersionChunk(reader, getStaticTag(), {makeTag("0000")}, [&](Tag) { reader.readString(m_campaign); });
}

GoToNextCampaignMissionGoalActionTemplate::GoToNextCampaignMissionGoalActionTemplate(DataEncoder const & encoder) :
	m_campaign()
{
	// Read as a plain string, unlike the mission kind's file name, because the editor offers a
	// selection rather than a file picker.
	encoder.getString("campaign", m_campaign);
}

CrcString const & GoToNextCampaignMissionGoalActionTemplate::getCampaign() const
{
	return m_campaign;
}

Tag const & GoToNextCampaignMissionGoalActionTemplate::getTag() const
{
	return getStaticTag();
}

CrcString const & GoToNextCampaignMissionGoalActionTemplate::getName() const
{
	return getStaticName();
}

void GoToNextCampaignMissionGoalActionTemplate::validate(CrcString const & context) const
{
	// The table decides whether the campaign exists and reports under the goal's context.
	DungeonCategoryMissionsTable::validateCampaign(m_campaign, context);
}

void GoToNextCampaignMissionGoalActionTemplate::write(DataFileWriteInterface & writer) const
{
	writeVersionChunk(writer, getStaticTag(), makeTag("0000"), [&] { writer.writeString(m_campaign, "campaign"); });
}

void GoToNextCampaignMissionGoalActionTemplate::encodeData(DataEncoder & encoder) const
{
	// The choices are rebuilt from the table on each encode, so they follow its current contents;
	// the stored campaign is passed as the selected value.
	std::vector<CrcString> campaigns;
	DungeonCategoryMissionsTable::getCategoryNames(campaigns, false);
	encoder.setStringSelection("campaign", campaigns, m_campaign);
}
