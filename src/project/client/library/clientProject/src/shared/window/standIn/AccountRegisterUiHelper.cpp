/*
 * Keeps the status window, the settings, the session, two pointers into its owner and the
 * after-notice callback, and returns each through a getter; its header declares no label
 * overrides, so every label is handled by UiParameterInterfaceHelper.
 */
#include "shared/window/standIn/AccountRegisterUiHelper.h"

// The window reference and the two raw pointers must outlive the helper; the callback is held as a
// member copy, so it may be called later.
AccountRegisterUiHelper::AccountRegisterUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 * const requestState, bool * const textEntryOpen, OpenStatusAfterNotice const & openStatusAfterNotice) :
	UiParameterInterfaceHelper(),
	m_window(window),
	m_staticData(staticData),
	m_session(session),
	m_requestState(requestState),
	m_textEntryOpen(textEntryOpen),
	m_openStatusAfterNotice(openStatusAfterNotice)
{
}

StatusWindow & AccountRegisterUiHelper::getWindow() const
{
	return m_window;
}

std::shared_ptr<GameSettings> const & AccountRegisterUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & AccountRegisterUiHelper::getSession() const
{
	return m_session;
}

int32 * AccountRegisterUiHelper::getRequestState() const
{
	return m_requestState;
}

bool * AccountRegisterUiHelper::getTextEntryOpen() const
{
	return m_textEntryOpen;
}

AccountRegisterUiHelper::OpenStatusAfterNotice const & AccountRegisterUiHelper::getOpenStatusAfterNotice() const
{
	return m_openStatusAfterNotice;
}
