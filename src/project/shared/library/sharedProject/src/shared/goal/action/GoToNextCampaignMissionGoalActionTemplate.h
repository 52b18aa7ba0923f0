#ifndef INCLUDED_GoToNextCampaignMissionGoalActionTemplate_H
#define INCLUDED_GoToNextCampaignMissionGoalActionTemplate_H

#include "shared/goal/action/GoalActionTemplate.h"

// Goes to the next mission of a campaign.
//
//   FORM "NCMA" > CHUNK "0000": string campaign (a dungeon category name)
class GoToNextCampaignMissionGoalActionTemplate : public GoalActionTemplate
{
public:
	static Tag const & getStaticTag();
	static CrcString const & getStaticName();
	// Binds "NCMA" in the action factory; the exit chain unbinds it.
	static void install();

	GoToNextCampaignMissionGoalActionTemplate();
	explicit GoToNextCampaignMissionGoalActionTemplate(DataFileReadInterface & reader);
	explicit GoToNextCampaignMissionGoalActionTemplate(DataEncoder const & encoder);

	CrcString const & getCampaign() const;

	Tag const & getTag() const override;
	CrcString const & getName() const override;
	// The campaign must be one of the campaigns table's.
	void validate(CrcString const & context) const override;
	void write(DataFileWriteInterface & writer) const override;
	// The choices are the visible campaigns.
	void encodeData(DataEncoder & encoder) const override;

private:
	CrcString m_campaign;
};

#endif
