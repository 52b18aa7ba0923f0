/*
 * Stores the status window reference, settings, session, object, a text-entry flag pointer and a
 * join callback, and returns each unchanged through getters.
 */
#include "shared/window/standIn/GuildUiHelper.h"

// The window and the flag are held by reference and raw pointer, not owned, so both must outlive
// this helper. Nothing here dereferences the flag pointer.
GuildUiHelper::GuildUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object, bool * const textEntryOpen, JoinGame const & joinGame) :
	UiParameterInterfaceHelper(),
	m_window(window),
	m_staticData(staticData),
	m_session(session),
	m_object(object),
	m_textEntryOpen(textEntryOpen),
	m_joinGame(joinGame)
{
}

StatusWindow & GuildUiHelper::getWindow() const
{
	return m_window;
}

std::shared_ptr<GameSettings> const & GuildUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & GuildUiHelper::getSession() const
{
	return m_session;
}

std::shared_ptr<Object> const & GuildUiHelper::getObject() const
{
	return m_object;
}

bool * GuildUiHelper::getTextEntryOpen() const
{
	return m_textEntryOpen;
}

// Returns the stored copy of the callback, which may be empty. Calling an empty std::function
// throws std::bad_function_call.
GuildUiHelper::JoinGame const & GuildUiHelper::getJoinGame() const
{
	return m_joinGame;
}
