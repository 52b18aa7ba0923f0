#ifndef INCLUDED_ReplayMissionGoalActionTemplate_H
#define INCLUDED_ReplayMissionGoalActionTemplate_H

#include "shared/goal/action/GoalActionTemplate.h"

// Replays a mission: the client's action needs nothing but the kind.
//
//   FORM "RMSA" > CHUNK "0000" (empty)
class ReplayMissionGoalActionTemplate : public GoalActionTemplate
{
public:
	static Tag const & getStaticTag();
	static CrcString const & getStaticName();
	// Binds "RMSA" in the action factory; the exit chain unbinds it.
	static void install();

	ReplayMissionGoalActionTemplate();
	explicit ReplayMissionGoalActionTemplate(DataFileReadInterface & reader);
	explicit ReplayMissionGoalActionTemplate(DataEncoder const & encoder);

	Tag const & getTag() const override;
	CrcString const & getName() const override;
	void validate(CrcString const & context) const override;
	void write(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
};

#endif
