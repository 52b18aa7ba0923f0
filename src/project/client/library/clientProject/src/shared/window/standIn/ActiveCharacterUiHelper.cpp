/*
 * Keeps the session model it was built with and hands back that same shared pointer on request.
 */
#include "shared/window/standIn/ActiveCharacterUiHelper.h"

ActiveCharacterUiHelper::ActiveCharacterUiHelper(std::shared_ptr<DynamicData> const & session) :
	UiParameterInterfaceHelper(),
	m_session(session)
{
}

std::shared_ptr<DynamicData> const & ActiveCharacterUiHelper::getSession() const
{
	return m_session;
}
