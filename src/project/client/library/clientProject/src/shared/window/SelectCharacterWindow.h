#ifndef INCLUDED_SelectCharacterWindow_H
#define INCLUDED_SelectCharacterWindow_H

#include "shared/window/GameWindow.h"

#include "shared/core/CrcString.h"
#include "shared/message/ParameterPair.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Object;
class UiImage;
class UiScene;
class CharacterListEntry;

// The full-screen window in which the player sees the account's characters in pages of slots,
// makes another one the current character, opens creation on an empty slot, buys a further
// slot, deletes or renames the current character, and opens the status screen, the platinum
// store or a vendor. The current character (the session's player) stands in a scene over
// the page (the scene's object behind it), turned by horizontal drags and rebuilt whenever
// the player changes. Choosing another character asks the zone server; its new player ends
// the wait and leads, as the first choice after signing in does, to the lobby's main window
// with that character. Choosing the current character goes there at once.
//
// Numbered labels ("selectCharacter|name_" N) take N relative to the page when the static
// data says so; an index below 0 names no row.
class SelectCharacterWindow : public GameWindow, public UiParameterInterface
{
public:
	static char const * const cms_pageName;

	SelectCharacterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 pageIndex, int32 selectedIndex);
	~SelectCharacterWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;
	std::shared_ptr<UiPage> const & getPage() const override;

	void deactivate() override;
	bool getBoolean(CrcString const & label) override;
	std::shared_ptr<UiImage const> getImage(CrcString const & label) override;
	int32 getInteger(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	// For whoever drives the window from outside.
	int32 getPageIndex() const { return m_pageIndex; }
	int32 getSelectedIndex() const { return m_selectedIndex; }
	int32 getRequestState() const { return m_requestState; }
	UiScene & getScene() const { return *m_scene; }

private:
	SelectCharacterWindow(SelectCharacterWindow const &) = delete;
	SelectCharacterWindow & operator=(SelectCharacterWindow const &) = delete;

	int32 getCharactersPerPage() const;
	int64 getCharacterCount() const;
	int64 getSlotCount() const;
	int64 getRowCount() const;
	// The character index a numbered label names, -1 when the number is none or below 0.
	int64 indexOf(char const * number) const;
	CharacterListEntry const * findCharacter(int64 index) const;
	void chooseSlot(int64 index);
	void goBack();
	void deleteCurrent();
	void openStatusPage(std::string const & text);
	void updateFrame(float elapsedSeconds);
	void showPlayer();
	std::string const & answer(std::string const & text);

	void onPlayerChanged(std::shared_ptr<Object> const & player);
	void onRenameBegin();
	void onRenameEnd(CrcString const & noticeName, std::vector<ParameterPair> const & parameters);
	bool canAct() const;

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<UiPage> const m_page;
	UiRenderer m_renderer;
	std::map<CrcString, std::shared_ptr<UiImage const>> m_portraits;
	int32 m_pageIndex;
	int32 m_selectedIndex;
	std::unique_ptr<UiScene> const m_scene;
	bool m_renameInputOpen;
	int32 m_requestState;
	// A character was chosen and its player has not come yet.
	bool m_characterChosen;
	std::string m_answer;
};

#endif
