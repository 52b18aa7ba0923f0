/*
 * Stores the status window by reference, the static data and session by shared pointer, the host's
 * request-state integer by unowned pointer and a copy of the page argument; the getters return
 * them unchanged.
 */
#include "shared/window/standIn/CraftingUiHelper.h"

// pageArgument is copied, so later changes to the caller's string do not reach it.
CraftingUiHelper::CraftingUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 * const requestState, std::string const & pageArgument) :
	UiParameterInterfaceHelper(),
	m_window(window),
	m_staticData(staticData),
	m_session(session),
	m_requestState(requestState),
	m_pageArgument(pageArgument)
{
}

StatusWindow & CraftingUiHelper::getWindow() const
{
	return m_window;
}

std::shared_ptr<GameSettings> const & CraftingUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & CraftingUiHelper::getSession() const
{
	return m_session;
}

int32 * CraftingUiHelper::getRequestState() const
{
	return m_requestState;
}

std::string const & CraftingUiHelper::getPageArgument() const
{
	return m_pageArgument;
}
