/*
 * Keeps the status window, the session and a copy of the page argument, and returns each through a
 * getter; the header declares no label overrides, so labels are handled by the base.
 */
#include "shared/window/standIn/AchievementsUiHelper.h"

AchievementsUiHelper::AchievementsUiHelper(StatusWindow & window, std::shared_ptr<DynamicData> const & session, std::string const & pageArgument) :
	UiParameterInterfaceHelper(),
	m_window(window),
	m_session(session),
	m_pageArgument(pageArgument)
{
}

StatusWindow & AchievementsUiHelper::getWindow() const
{
	return m_window;
}

std::shared_ptr<DynamicData> const & AchievementsUiHelper::getSession() const
{
	return m_session;
}

std::string const & AchievementsUiHelper::getPageArgument() const
{
	return m_pageArgument;
}
