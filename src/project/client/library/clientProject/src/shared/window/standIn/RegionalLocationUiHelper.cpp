/*
 * Keeps a reference to the status window plus the settings and session, returning each from a
 * getter. The window is held by reference, not owned, so it must outlive this helper.
 */
#include "shared/window/standIn/RegionalLocationUiHelper.h"

RegionalLocationUiHelper::RegionalLocationUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	UiParameterInterfaceHelper(),
	m_window(window),
	m_staticData(staticData),
	m_session(session)
{
}

StatusWindow & RegionalLocationUiHelper::getWindow() const
{
	return m_window;
}

std::shared_ptr<GameSettings> const & RegionalLocationUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & RegionalLocationUiHelper::getSession() const
{
	return m_session;
}
