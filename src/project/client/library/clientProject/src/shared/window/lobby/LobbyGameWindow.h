#ifndef INCLUDED_LobbyGameWindow_H
#define INCLUDED_LobbyGameWindow_H

#include "shared/window/GameWindow.h"

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include <memory>
#include <string>

// The short window after the zone server accepted a host, join, quick join or town entry: its
// page "ui/lobby/game.uip" while the session awaits the player object the zone creates (the
// session's flag, set here, is cleared by the session when the player arrives), the shared
// waiting page taking input first meanwhile. Once the player is there it leaves at once for
// the dungeon's story, or, in a tutorial or beginner dungeon, for the premium character's
// offer or the tutorial's skip. A lost zone connection leaves for the sign-in window under the
// notice "disconnect". It answers no labels of its own.
class LobbyGameWindow : public GameWindow, public UiParameterInterface
{
public:
	static char const * const cms_pageName;

	enum Decision
	{
		D_story,
		D_premiumCharacter,
		D_skipTutorial
	};

	// Where the player goes from the session's current dungeon: a dungeon template whose file
	// name holds "/tutorial/" or "/newbie/" offers the premium character (switched on, the
	// character without its flag), else the tutorial's skip (switched on, an account that
	// completed the tutorial, a fresh character at level 1 without experience); every other
	// way leads to the story.
	static Decision decide(DynamicData const & session);

	LobbyGameWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);
	~LobbyGameWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;
	std::shared_ptr<UiPage> const & getPage() const override;

	std::shared_ptr<DynamicData> const & getSession() const { return m_session; }

private:
	void updateFrame(float elapsedSeconds);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<UiPage> const m_page;
	UiRenderer m_renderer;
};

#endif
