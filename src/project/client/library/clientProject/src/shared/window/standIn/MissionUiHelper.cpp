/*
 * Holds the settings, session and scene pointers it is built with and returns each by const
 * reference. None is checked, so an empty scene is kept and returned as is.
 */
#include "shared/window/standIn/MissionUiHelper.h"

MissionUiHelper::MissionUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<UiScene> const & scene) :
	UiParameterInterfaceHelper(),
	m_staticData(staticData),
	m_session(session),
	m_scene(scene)
{
}

std::shared_ptr<GameSettings> const & MissionUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & MissionUiHelper::getSession() const
{
	return m_session;
}

std::shared_ptr<UiScene> const & MissionUiHelper::getScene() const
{
	return m_scene;
}
