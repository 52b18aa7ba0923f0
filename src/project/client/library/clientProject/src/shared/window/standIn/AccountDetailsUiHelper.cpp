/*
 * Keeps the status window, the settings, the session and a caller's flag pointer, and hands each
 * back through a getter; its header declares no label overrides, so every label is handled as
 * UiParameterInterfaceHelper handles it.
 */
#include "shared/window/standIn/AccountDetailsUiHelper.h"

// The window is held by reference and the flag by raw pointer, so both must outlive the helper.
AccountDetailsUiHelper::AccountDetailsUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * const textEntryOpen) :
	UiParameterInterfaceHelper(),
	m_window(window),
	m_staticData(staticData),
	m_session(session),
	m_textEntryOpen(textEntryOpen)
{
}

StatusWindow & AccountDetailsUiHelper::getWindow() const
{
	return m_window;
}

std::shared_ptr<GameSettings> const & AccountDetailsUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & AccountDetailsUiHelper::getSession() const
{
	return m_session;
}

bool * AccountDetailsUiHelper::getTextEntryOpen() const
{
	return m_textEntryOpen;
}
