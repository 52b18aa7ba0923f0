/*
 * Keeps a reference to the status window and the settings and session it was made with, returning
 * each unchanged. The window is not owned and must outlive the helper.
 */
#include "shared/window/standIn/SkillUiHelper.h"

SkillUiHelper::SkillUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	UiParameterInterfaceHelper(),
	m_window(window),
	m_staticData(staticData),
	m_session(session)
{
}

StatusWindow & SkillUiHelper::getWindow() const
{
	return m_window;
}

std::shared_ptr<GameSettings> const & SkillUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & SkillUiHelper::getSession() const
{
	return m_session;
}
