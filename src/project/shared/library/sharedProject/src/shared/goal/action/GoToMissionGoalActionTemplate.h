#ifndef INCLUDED_GoToMissionGoalActionTemplate_H
#define INCLUDED_GoToMissionGoalActionTemplate_H

#include "shared/goal/action/GoalActionTemplate.h"

// Opens a mission's page.
//
//   FORM "MISA" > CHUNK "0000": string mission (a mission template file name)
class GoToMissionGoalActionTemplate : public GoalActionTemplate
{
public:
	static Tag const & getStaticTag();
	static CrcString const & getStaticName();
	// Binds "MISA" in the action factory; the exit chain unbinds it.
	static void install();

	GoToMissionGoalActionTemplate();
	explicit GoToMissionGoalActionTemplate(DataFileReadInterface & reader);
	explicit GoToMissionGoalActionTemplate(DataEncoder const & encoder);
	explicit GoToMissionGoalActionTemplate(CrcString const & mission);

	CrcString const & getMission() const;

	Tag const & getTag() const override;
	CrcString const & getName() const override;
	// The mission through the file validator.
	void validate(CrcString const & context) const override;
	void write(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;

private:
	CrcString m_mission;
};

#endif
