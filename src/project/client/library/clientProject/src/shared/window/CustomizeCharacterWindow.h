#ifndef INCLUDED_CustomizeCharacterWindow_H
#define INCLUDED_CustomizeCharacterWindow_H

#include "shared/window/GameWindow.h"

#include "shared/core/CrcString.h"
#include "shared/message/ParameterPair.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/utility/CharacterCustomization.h"

#include <memory>
#include <string>
#include <vector>

class ItemTemplate;
class ObjectTemplate;
class UiScene;

// The full-screen window that changes the looks of the current character: the player steps or
// randomises each customisation category of the character's class, sees the result on the
// copy in the scene behind the page, and sends the choice to the zone server. One request is
// in flight at a time. Success leads on, at the next frame, to the renaming window (a paid
// change of looks continues with the name); a refusal shows its notice, then renaming.
class CustomizeCharacterWindow : public GameWindow, public UiParameterInterface
{
public:
	static char const * const cms_pageName;

	CustomizeCharacterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnWindow);
	~CustomizeCharacterWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;
	std::shared_ptr<UiPage> const & getPage() const override;

	void processUiEvent(CrcString const & label, float value) override;

	std::string const & getReturnWindow() const;
	int32 getRequestState() const { return m_requestState; }
	CharacterCustomization::Selections const & getSelection() const { return m_selection; }
	UiScene & getScene() const { return *m_scene; }

private:
	CustomizeCharacterWindow(CustomizeCharacterWindow const &) = delete;
	CustomizeCharacterWindow & operator=(CustomizeCharacterWindow const &) = delete;

	// The class of the player's character; null without a player.
	CharacterCreationTable::Entry const * findClass() const;
	void step(CrcString const & category, int delta);
	void preview();
	void submit();
	void updateFrame(float elapsedSeconds);
	void onCustomizeResponse(CrcString const & noticeName, std::vector<ParameterPair> const & parameters);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::string const m_returnWindow;
	std::shared_ptr<UiPage> const m_page;
	UiRenderer m_renderer;
	std::unique_ptr<UiScene> const m_scene;
	CharacterCustomization::Selections m_selection;
	int32 m_requestState;
	std::vector<std::shared_ptr<ItemTemplate const>> m_preloadedItemTemplates;
	std::vector<std::shared_ptr<ObjectTemplate const>> m_preloadedObjectTemplates;
};

#endif
