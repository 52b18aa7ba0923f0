#ifndef INCLUDED_MissionCompleteUiHelper_H
#define INCLUDED_MissionCompleteUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>

class DynamicData;
class MissionProgress;

// Stand-in for the helper of the mission-completion and mission-navigation pop-ups: it keeps
// what it was made with (the mission's progress and whether its rewards were scaled) and
// answers nothing, so every label goes on. The shared user-interface helpers replace it.
class MissionCompleteUiHelper : public UiParameterInterfaceHelper
{
public:
	MissionCompleteUiHelper(std::shared_ptr<DynamicData> const & session, std::shared_ptr<MissionProgress> const & missionProgress, bool fromReadyState);

	std::shared_ptr<DynamicData> const & getSession() const;
	std::shared_ptr<MissionProgress> const & getMissionProgress() const;
	bool isFromReadyState() const;

private:
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<MissionProgress> const m_missionProgress;
	bool const m_fromReadyState;
};

#endif
