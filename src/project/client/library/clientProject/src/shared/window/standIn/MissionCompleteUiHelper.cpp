/*
 * Keeps the session, the mission progress and the ready-state flag it is built with, and returns
 * each unchanged. Nothing here reads or checks them, so empty pointers pass through as given.
 */
#include "shared/window/standIn/MissionCompleteUiHelper.h"

MissionCompleteUiHelper::MissionCompleteUiHelper(std::shared_ptr<DynamicData> const & session, std::shared_ptr<MissionProgress> const & missionProgress, bool const fromReadyState) :
	UiParameterInterfaceHelper(),
	m_session(session),
	m_missionProgress(missionProgress),
	m_fromReadyState(fromReadyState)
{
}

std::shared_ptr<DynamicData> const & MissionCompleteUiHelper::getSession() const
{
	return m_session;
}

std::shared_ptr<MissionProgress> const & MissionCompleteUiHelper::getMissionProgress() const
{
	return m_missionProgress;
}

bool MissionCompleteUiHelper::isFromReadyState() const
{
	return m_fromReadyState;
}
