/*
 * Stores what its creator passes in and returns each item through a getter: the status window by
 * reference, the settings and session as shared pointers, the request state and text-entry flag as
 * raw pointers into their owner, and the callback as a member copy.
 */
#include "shared/window/standIn/AccountModifyUiHelper.h"

// Both pointers are stored as given, null included; any user must check them and keep their
// targets alive.
AccountModifyUiHelper::AccountModifyUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 * const requestState, bool * const textEntryOpen, OpenStatusAfterNotice const & openStatusAfterNotice) :
	UiParameterInterfaceHelper(),
	m_window(window),
	m_staticData(staticData),
	m_session(session),
	m_requestState(requestState),
	m_textEntryOpen(textEntryOpen),
	m_openStatusAfterNotice(openStatusAfterNotice)
{
}

StatusWindow & AccountModifyUiHelper::getWindow() const
{
	return m_window;
}

std::shared_ptr<GameSettings> const & AccountModifyUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & AccountModifyUiHelper::getSession() const
{
	return m_session;
}

int32 * AccountModifyUiHelper::getRequestState() const
{
	return m_requestState;
}

bool * AccountModifyUiHelper::getTextEntryOpen() const
{
	return m_textEntryOpen;
}

AccountModifyUiHelper::OpenStatusAfterNotice const & AccountModifyUiHelper::getOpenStatusAfterNotice() const
{
	return m_openStatusAfterNotice;
}
