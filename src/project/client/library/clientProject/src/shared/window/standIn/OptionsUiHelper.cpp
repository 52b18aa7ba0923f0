/*
 * Stores the game settings and session given at construction and returns each by const reference.
 * Either may be empty, and neither is read here.
 */
#include "shared/window/standIn/OptionsUiHelper.h"

OptionsUiHelper::OptionsUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	UiParameterInterfaceHelper(),
	m_staticData(staticData),
	m_session(session)
{
}

std::shared_ptr<GameSettings> const & OptionsUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & OptionsUiHelper::getSession() const
{
	return m_session;
}
