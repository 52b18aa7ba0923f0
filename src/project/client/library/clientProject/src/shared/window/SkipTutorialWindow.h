#ifndef INCLUDED_SkipTutorialWindow_H
#define INCLUDED_SkipTutorialWindow_H

#include "shared/window/GameWindow.h"

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include <memory>
#include <string>

class GameJoinResponseMessage;

// The tutorial offer to a new character: "skipTutorial|DoNotSkip" plays the tutorial story;
// the page's other choice sends a slash command to the zone server, whose join answer leads
// on (the game at once, or the main lobby under the notice of a refusal). While open it
// keeps the zone connection and the world going and serves the session's window requests.
class SkipTutorialWindow : public GameWindow, public UiParameterInterface
{
public:
	static char const * const cms_pageName;

	SkipTutorialWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);
	~SkipTutorialWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;
	void processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<UiPage> const & getPage() const override;

private:
	void onGameJoinResponse(GameJoinResponseMessage const & message);
	void onSlashCommand(std::string const & text);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<UiPage> const m_page;
	UiRenderer m_renderer;
};

#endif
