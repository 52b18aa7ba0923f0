#ifndef INCLUDED_StoryWindow_H
#define INCLUDED_StoryWindow_H

#include "shared/window/GameWindow.h"

#include "shared/dungeon/DungeonTable.h"

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include <memory>
#include <optional>
#include <string>

class ClientEffectObjectTemplate;
class UiImage;

// The story of the dungeon the player enters, on the dungeon's own story page: its name, its
// lobby and fiction icons and the lines of its lobby and fiction descriptions (domain "story").
// "story|Continue" enters the world view; a dungeon without a story page (or a zone no dungeon
// row names) enters it at the first frame, loading no icon. A dungeon with a cutscene plays it
// over the world view with the dungeon's intro effect; otherwise the intro effect plays on the
// player when the story window goes. Opening it forgets which effects played since the last
// zone entry, so that once-per-entry effects play again here. A lost zone connection leaves
// for the sign-in window under the notice "disconnect".
class StoryWindow : public GameWindow, public UiParameterInterface
{
public:
	StoryWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);
	~StoryWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;
	// The story page, or the shared default page without one.
	std::shared_ptr<UiPage> const & getPage() const override;

	std::shared_ptr<UiImage const> getImage(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<DynamicData> const & getSession() const { return m_session; }
	std::shared_ptr<ClientEffectObjectTemplate const> const & getIntroEffect() const { return m_introEffect; }

private:
	void updateFrame(float elapsedSeconds);
	void enterWorld();
	bool hasCutscene() const;
	std::string const & answer(std::string const & text);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	UiRenderer m_renderer;
	// A copy: the table's rows are built again each time it loads.
	std::optional<DungeonTable::Dungeon> m_dungeon;
	std::shared_ptr<UiPage> m_storyPage;
	std::shared_ptr<UiImage const> m_dungeonIcon;
	std::shared_ptr<UiImage const> m_fictionIcon;
	std::shared_ptr<ClientEffectObjectTemplate const> m_introEffect;
	std::string m_answer;
};

#endif
