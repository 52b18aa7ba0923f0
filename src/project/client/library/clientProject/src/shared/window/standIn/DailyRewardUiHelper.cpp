/*
 * Keeps a shared reference to the session model and returns it unchanged on request.
 */
#include "shared/window/standIn/DailyRewardUiHelper.h"

DailyRewardUiHelper::DailyRewardUiHelper(std::shared_ptr<DynamicData> const & session) :
	UiParameterInterfaceHelper(),
	m_session(session)
{
}

std::shared_ptr<DynamicData> const & DailyRewardUiHelper::getSession() const
{
	return m_session;
}
