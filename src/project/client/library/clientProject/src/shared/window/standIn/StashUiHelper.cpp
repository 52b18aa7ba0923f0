/*
 * Keeps the status window, settings, session and two host-owned pointers, returning each
 * unchanged, and counts clearSelection calls. The pointers are stored but never dereferenced here,
 * so null is accepted.
 */
#include "shared/window/standIn/StashUiHelper.h"

StashUiHelper::StashUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * const textEntryOpen, int32 * const requestState) :
	UiParameterInterfaceHelper(),
	m_window(window),
	m_staticData(staticData),
	m_session(session),
	m_textEntryOpen(textEntryOpen),
	m_requestState(requestState),
	m_selectionClearCount(0)
{
}

StatusWindow & StashUiHelper::getWindow() const
{
	return m_window;
}

std::shared_ptr<GameSettings> const & StashUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & StashUiHelper::getSession() const
{
	return m_session;
}

bool * StashUiHelper::getTextEntryOpen() const
{
	return m_textEntryOpen;
}

int32 * StashUiHelper::getRequestState() const
{
	return m_requestState;
}

void StashUiHelper::clearSelection()
{
	// Counting is the whole effect: the count starts at zero, so after three calls
	// getSelectionClearCount returns 3.
	++m_selectionClearCount;
}

int StashUiHelper::getSelectionClearCount() const
{
	return m_selectionClearCount;
}
