#ifndef INCLUDED_AccountRewardGoalTask_H
#define INCLUDED_AccountRewardGoalTask_H

#include "shared/goal/GoalTask.h"

#include <vector>

// ARGT: holding account rewards, any one of the first list and every one of the second.
//
//   FORM "ARGT" > FORM "0000" > CHUNK "ANYR" (ids to the end), CHUNK "ALLR" (ids to the end)
class AccountRewardGoalTask : public GoalTask
{
public:
	static Tag getStaticTag();
	static void install();

	AccountRewardGoalTask();
	explicit AccountRewardGoalTask(DataFileReadInterface & reader);

	std::vector<CrcString> const & getAnyOfRewards() const;
	std::vector<CrcString> const & getAllOfRewards() const;

	Tag getTag() const override;
	// Every id that the account reward table lacks.
	void validate(CrcString const & sequenceName, CrcString const & goalId) const override;
	void write(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;

private:
	std::vector<CrcString> m_anyOfRewards;
	std::vector<CrcString> m_allOfRewards;
};

#endif
