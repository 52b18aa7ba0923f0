/*
 * Keeps a reference to the status window plus the settings and session pointers it is built with,
 * and returns each unchanged. Only a reference to the window is held, so the window must outlive
 * the helper.
 */
#include "shared/window/standIn/ItemSetUiHelper.h"

ItemSetUiHelper::ItemSetUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	UiParameterInterfaceHelper(),
	m_window(window),
	m_staticData(staticData),
	m_session(session)
{
}

StatusWindow & ItemSetUiHelper::getWindow() const
{
	return m_window;
}

std::shared_ptr<GameSettings> const & ItemSetUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & ItemSetUiHelper::getSession() const
{
	return m_session;
}
