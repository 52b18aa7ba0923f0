#ifndef INCLUDED_QuickJoinWindow_H
#define INCLUDED_QuickJoinWindow_H

#include "shared/window/GameWindow.h"

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/core/Types.h"

#include <memory>
#include <string>

class GameJoinResponseMessage;
class MessageBase;
class UiPage;

// Puts the player into a game without a list: at once it sends one quick-join request of its
// kind (0 a named dungeon, "dungeon" or "dungeon:spawn location"; 1 capture the flag; 2 team
// deathmatch; any other any game) and shows the static data's default page (its second) until
// the zone server answers. Success opens the lobby game window; a first refusal asks to enter the town
// of the "lastMapCategory" preference instead, whose refusal shows its notice over the lobby
// main window; a lost connection leaves for the sign-in window.
class QuickJoinWindow : public GameWindow, public UiParameterInterface
{
public:
	QuickJoinWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 joinKind, std::string const & dungeonName);
	~QuickJoinWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	// For whoever drives the window from outside.
	std::shared_ptr<GameSettings> const & getStaticData() const { return m_staticData; }
	std::shared_ptr<DynamicData> const & getSession() const { return m_session; }
	int32 getJoinKind() const { return m_joinKind; }
	std::string const & getDungeonName() const { return m_dungeonName; }
	bool isTownFallbackSent() const { return m_townFallbackSent; }

private:
	QuickJoinWindow(QuickJoinWindow const &) = delete;
	QuickJoinWindow & operator=(QuickJoinWindow const &) = delete;

	UiPage * getDefaultPage() const;
	void sendRequest();
	void send(MessageBase const & message);
	void onGameJoinResponse(GameJoinResponseMessage const & message);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	int32 const m_joinKind;
	std::string const m_dungeonName;
	UiRenderer m_renderer;
	bool m_townFallbackSent;
};

#endif
