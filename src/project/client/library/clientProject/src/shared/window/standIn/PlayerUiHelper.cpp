/*
 * Stores the session given at construction and returns it by const reference from getSession.
 */
#include "shared/window/standIn/PlayerUiHelper.h"

PlayerUiHelper::PlayerUiHelper(std::shared_ptr<DynamicData> const & session) :
	UiParameterInterfaceHelper(),
	m_session(session)
{
}

std::shared_ptr<DynamicData> const & PlayerUiHelper::getSession() const
{
	return m_session;
}
