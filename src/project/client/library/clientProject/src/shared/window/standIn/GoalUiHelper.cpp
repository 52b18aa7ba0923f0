/*
 * Keeps the session pointer it is given, unchecked, and returns it by const reference.
 */
#include "shared/window/standIn/GoalUiHelper.h"

GoalUiHelper::GoalUiHelper(std::shared_ptr<DynamicData> const & session) :
	UiParameterInterfaceHelper(),
	m_session(session)
{
}

std::shared_ptr<DynamicData> const & GoalUiHelper::getSession() const
{
	return m_session;
}
