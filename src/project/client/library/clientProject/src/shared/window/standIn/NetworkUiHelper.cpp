/*
 * Stores the session it was given and returns it unchanged by const reference from getSession.
 */
#include "shared/window/standIn/NetworkUiHelper.h"

NetworkUiHelper::NetworkUiHelper(std::shared_ptr<DynamicData> const & session) :
	UiParameterInterfaceHelper(),
	m_session(session)
{
}

std::shared_ptr<DynamicData> const & NetworkUiHelper::getSession() const
{
	return m_session;
}
