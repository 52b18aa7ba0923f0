/*
 * Keeps the session model it was given and returns it by reference; the base helper is
 * default-constructed.
 */
#include "shared/window/standIn/SystemMessageUiHelper.h"

SystemMessageUiHelper::SystemMessageUiHelper(std::shared_ptr<DynamicData> const & session) :
	UiParameterInterfaceHelper(),
	m_session(session)
{
}

std::shared_ptr<DynamicData> const & SystemMessageUiHelper::getSession() const
{
	return m_session;
}
