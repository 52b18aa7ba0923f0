#ifndef INCLUDED_RenameCharacterWindow_H
#define INCLUDED_RenameCharacterWindow_H

#include "shared/window/GameWindow.h"

#include "shared/core/CrcString.h"
#include "shared/message/ParameterPair.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include <memory>
#include <string>
#include <vector>

class UiScene;

// The full-screen window that renames the current character, shown in a scene behind the
// page; its rename helper takes the new name and sends the request. After a successful
// rename it moves on, at the next frame, to the premium-character purchase when the
// configuration offers it, else to the lobby window it was opened for; a refusal shows its
// notice and then a fresh renaming window.
class RenameCharacterWindow : public GameWindow, public UiParameterInterface
{
public:
	static char const * const cms_pageName;

	RenameCharacterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnWindow);
	~RenameCharacterWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;
	std::shared_ptr<UiPage> const & getPage() const override;

	std::string const & getReturnWindow() const;
	int32 getRequestState() const { return m_requestState; }
	UiScene & getScene() const { return *m_scene; }

private:
	RenameCharacterWindow(RenameCharacterWindow const &) = delete;
	RenameCharacterWindow & operator=(RenameCharacterWindow const &) = delete;

	void updateFrame(float elapsedSeconds);
	void onRenameBegin();
	void onRenameEnd(CrcString const & noticeName, std::vector<ParameterPair> const & parameters);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::string const m_returnWindow;
	std::shared_ptr<UiPage> const m_page;
	UiRenderer m_renderer;
	std::unique_ptr<UiScene> const m_scene;
	int32 m_requestState;
	bool m_renameInputOpen;
};

#endif
