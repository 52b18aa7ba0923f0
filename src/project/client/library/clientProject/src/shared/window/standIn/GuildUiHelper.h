#ifndef INCLUDED_GuildUiHelper_H
#define INCLUDED_GuildUiHelper_H

#include "shared/random/UniqueId.h"
#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <functional>
#include <memory>
#include <string>

class DynamicData;
class GameSettings;
class Object;
class StatusWindow;

// Stand-in for the guild's helper on the status screen: it keeps what it was made with and
// answers nothing, so every label goes on. The status-screen helpers replace it.
class GuildUiHelper : public UiParameterInterfaceHelper
{
public:
	// The host's game join (game id, text).
	typedef std::function<void(UniqueId const &, std::string const &)> JoinGame;

	GuildUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object, bool * textEntryOpen, JoinGame const & joinGame);

	StatusWindow & getWindow() const;
	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	std::shared_ptr<Object> const & getObject() const;
	bool * getTextEntryOpen() const;
	JoinGame const & getJoinGame() const;

private:
	StatusWindow & m_window;
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<Object> const m_object;
	bool * const m_textEntryOpen;
	JoinGame const m_joinGame;
};

#endif
