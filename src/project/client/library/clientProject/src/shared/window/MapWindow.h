#ifndef INCLUDED_MapWindow_H
#define INCLUDED_MapWindow_H

#include "shared/window/GameWindow.h"

#include "shared/dungeon/DungeonCategoryTable.h"

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <memory>
#include <string>

class GameJoinResponseMessage;
class MessageBase;
class UiPage;

// The full-screen world map, "ui/map.uip": the dungeon categories (campaigns) with their access,
// recommended levels and the character's completed quests, on a page the player drags around.
// A selected category leads on: its town, hosting, joining or quick-joining a game, buying its
// access, a status page, a trial account's registration or a prepared e-mail. "map|Back" goes to
// the window of the return name, else into the world, else asks for the town.
//
// The drag moves the page's top-level "scroll_area" controls within the screen; its offset is
// the program's, shared by every map, so a map opened again shows the page where it was left.
// While a request that replaces the map is pending, or the session awaits its player, the
// static data's waiting page lies on top and takes input first. Labels of the domain "map" are
// its own.
class MapWindow : public GameWindow, public UiParameterInterface
{
public:
	static char const * const cms_pageName;
	static char const * const cms_scrollAreaName;

	MapWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnName);
	~MapWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;
	std::shared_ptr<UiPage> const & getPage() const override;

	void deactivate() override;
	bool getBoolean(CrcString const & label) override;
	std::shared_ptr<UiImage const> getImage(CrcString const & label) override;
	int32 getInteger(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	// The program's pan offset, in screen pixels (0 or less).
	static int32 getPanX();
	static int32 getPanY();
	// Back to (0, 0), for a fresh start of the program's state.
	static void resetPan();

	// For whoever drives the window from outside.
	std::shared_ptr<GameSettings> const & getStaticData() const { return m_staticData; }
	std::shared_ptr<DynamicData> const & getSession() const { return m_session; }
	std::string const & getReturnName() const { return m_returnName; }
	CrcString const & getSelected() const { return m_selected; }
	bool isWaiting() const;

private:
	MapWindow(MapWindow const &) = delete;
	MapWindow & operator=(MapWindow const &) = delete;

	void updateFrame(float elapsedSeconds);
	void pan(int32 dx, int32 dy);
	void goBack();
	void enterTowne();
	// The checks before hosting or joining; true when the command's own step may follow.
	bool checkHostOrJoin();
	void send(MessageBase const & message);
	void leaveDungeonInGame();
	void onGameJoinResponse(GameJoinResponseMessage const & message);

	// Category facts.
	bool hasAccess(DungeonCategoryTable::Category const & category) const;
	bool hasCompletedQuests() const;
	int32 getCompletedQuests(CrcString const & category) const;
	static int32 getTotalQuests(CrcString const & category);
	DungeonCategoryTable::Category const & getSelectedCategory() const;

	std::string const & answer(std::string const & text);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::string const m_returnName;
	std::shared_ptr<UiPage> const m_page;
	UiRenderer m_renderer;
	int32 m_waiting;
	CrcString m_selected;
	bool m_dragging;
	int32 m_lastTouchX;
	int32 m_lastTouchY;
	std::string m_answer;
};

#endif
