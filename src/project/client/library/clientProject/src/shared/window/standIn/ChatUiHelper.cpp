/*
 * Stores the session model and the address of the host's text-input flag, not owned, and returns
 * them unchanged; the flag is never read or written here.
 */
#include "shared/window/standIn/ChatUiHelper.h"

ChatUiHelper::ChatUiHelper(std::shared_ptr<DynamicData> const & session, bool * const textInputPending) :
	UiParameterInterfaceHelper(),
	m_session(session),
	m_textInputPending(textInputPending)
{
}

std::shared_ptr<DynamicData> const & ChatUiHelper::getSession() const
{
	return m_session;
}

bool * ChatUiHelper::getTextInputPending() const
{
	return m_textInputPending;
}
