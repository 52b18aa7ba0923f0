/*
 * Keeps the game settings and session pointers it is built with and hands each back by const
 * reference; nothing checks them, so an empty pointer is returned as given.
 */
#include "shared/window/standIn/GameFlowUiHelper.h"

GameFlowUiHelper::GameFlowUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	UiParameterInterfaceHelper(),
	m_staticData(staticData),
	m_session(session)
{
}

std::shared_ptr<GameSettings> const & GameFlowUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & GameFlowUiHelper::getSession() const
{
	return m_session;
}
