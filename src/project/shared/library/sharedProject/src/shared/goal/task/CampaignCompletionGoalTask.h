#ifndef INCLUDED_CampaignCompletionGoalTask_H
#define INCLUDED_CampaignCompletionGoalTask_H

#include "shared/core/Types.h"
#include "shared/goal/GoalTask.h"

// CCGT: completing a rank of a campaign (ranks count from 1).
//
//   FORM "CCGT" > CHUNK "0000" (campaign name, rank int32)
class CampaignCompletionGoalTask : public GoalTask
{
public:
	static Tag getStaticTag();
	static void install();

	CampaignCompletionGoalTask();
	explicit CampaignCompletionGoalTask(DataFileReadInterface & reader);

	CrcString const & getCampaign() const;
	int32 getRank() const;

	Tag getTag() const override;
	// The campaign must exist and have the rank; a rank of 0 or less passes.
	void validate(CrcString const & sequenceName, CrcString const & goalId) const override;
	void write(DataFileWriteInterface & writer) const override;
	// The visible campaigns, then the ranks "1" to the campaign's count.
	void encodeData(DataEncoder & encoder) const override;
	// Without a "rank" entry the rank is 1.
	void decodeData(DataEncoder const & encoder) override;

private:
	CrcString m_campaign;
	int32 m_rank;
};

#endif
