#ifndef INCLUDED_DeleteCharacterWindow_H
#define INCLUDED_DeleteCharacterWindow_H

#include "shared/window/GameWindow.h"

#include "shared/random/UniqueId.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include <memory>
#include <string>

// The full-screen window that deletes a character once the player has typed its name (in any
// letter case). A wrong name asks again on the next frame, an empty one gives up; after the
// server's answer, or when the player gives up, it goes back to character selection, or to
// creation when no character is left. Each input event reaches its pages once.
class DeleteCharacterWindow : public GameWindow, public UiParameterInterface
{
public:
	static char const * const cms_pageName;

	// Steps.
	enum Step
	{
		S_opened = 0,
		S_askName = 1,
		S_waitingForName = 2,
		S_requested = 3
	};

	DeleteCharacterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, UniqueId const & characterId, std::string const & characterName, int32 characterLevel);
	~DeleteCharacterWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;
	std::shared_ptr<UiPage> const & getPage() const override;

	// Also cancels the name entry this window asked for.
	void deactivate() override;
	int32 getInteger(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	int32 getStep() const { return m_step; }

private:
	DeleteCharacterWindow(DeleteCharacterWindow const &) = delete;
	DeleteCharacterWindow & operator=(DeleteCharacterWindow const &) = delete;

	void leave();
	void updateFrame(float elapsedSeconds);
	void onNameEntered(std::string const & text);
	void onDeleteResponse(UniqueId const & characterId);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	UniqueId const m_characterId;
	std::string const m_characterName;
	int32 const m_characterLevel;
	std::shared_ptr<UiPage> const m_page;
	UiRenderer m_renderer;
	int32 m_step;
	bool m_nameEntryOpen;
	std::string m_answer;
};

#endif
