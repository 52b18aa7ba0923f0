#ifndef INCLUDED_LeaderboardWindow_H
#define INCLUDED_LeaderboardWindow_H

#include "shared/window/GameWindow.h"

#include "shared/core/CrcString.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include <memory>
#include <string>
#include <vector>

// The full-screen ranking: it pages through the leaderboard table's boards and, within each,
// through all classes and then each visible class, asking the zone server for every choice.
// The rows arrive in the session, whose valid flag tells the page whether they answer the
// current choice. Back returns to the status screen's page it came from, or to the main lobby.
// While open it keeps the zone connection and the world going. A table without boards shows
// empty texts and asks for nothing.
class LeaderboardWindow : public GameWindow, public UiParameterInterface
{
public:
	static char const * const cms_pageName;

	// The return page is the status screen's page name (empty from the lobby); the return
	// window the status screen's return-window name, or "lobby_main".
	LeaderboardWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnPage, std::string const & returnWindow);
	~LeaderboardWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	bool getBoolean(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<UiPage> const & getPage() const override;
	int32 getCategoryIndex() const;
	int32 getClassFilter() const;

private:
	void request();
	void back();

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::string const m_returnPage;
	std::string const m_returnWindow;
	std::shared_ptr<UiPage> const m_page;
	UiRenderer m_renderer;
	int32 m_categoryIndex;
	std::vector<CrcString> const m_classNames;
	int32 m_classFilter;
	std::string m_text;
};

#endif
