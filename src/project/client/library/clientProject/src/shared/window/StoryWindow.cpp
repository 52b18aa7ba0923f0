/*
 * Shows a dungeon's story page before the world view and answers the page's labels for the dungeon
 * name, the icons and the description lines. The constructor finds the dungeon row by the
 * session's template file name and loads the page, the icons and the intro effect. handleEvent
 * offers events to the default and story pages and drives updateFrame on each update event.
 * updateFrame runs any pending window command and updates the zone connection. It then enters the
 * world at once when there is no story page, leaves on disconnect, or advances the world. Entering
 * switches to the game server window and adds a cutscene window above it when the dungeon has one.
 */
#include "shared/window/StoryWindow.h"

#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/window/ClientGameServerWindow.h"
#include "shared/window/GameCutsceneWindow.h"
#include "shared/ui/SystemMessageUiHelper.h"
#include "shared/ui/WaitUiHelper.h"

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/ClientEffectObjectTemplate.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"
#include "shared/window/WindowPages.h"

#include <string_view>
#include <vector>

namespace StoryWindowNamespace
{
	// Label names the story page asks for or sends, read through getStoryLabels.
	struct StoryLabels
	{
		CrcString dungeonIcon{"story|dungeonIcon"};
		CrcString dungeonFictionIcon{"story|dungeonFictionIcon"};
		CrcString dungeonName{"story|dungeonName"};
		CrcString continueLabel{"story|Continue"};
	};

	// A function-local static, so the CrcStrings are built on the first call and shared
	// afterwards.
	StoryLabels const & getStoryLabels()
	{
		static StoryLabels const labels;
		return labels;
	}

	// Prefixes of numbered labels; UiHelperLabels::getIndex reads the rest of the label as the
	// line index.
	std::string_view const cs_storyDungeonDescription = "story|dungeonDescription_";
	std::string_view const cs_storyDungeonFictionDescription = "story|dungeonFictionDescription_";

	// Returns null for an empty icon name or for an icon IconList cannot fetch, so the page gets
	// no image in either case.
	std::shared_ptr<UiImage const> fetchStoryIconImage(CrcString const & iconName)
	{
		if (iconName.isEmpty())
			return nullptr;
		std::shared_ptr<Icon const> const icon = IconList::fetch(iconName);
		return icon ? icon->getImage() : nullptr;
	}

	// Line n of a description, empty outside its lines.
	std::string getStoryLine(std::vector<CrcString> const & lines, int32 const index)
	{
		// isInList checks the index against the vector's size before the cast, so negative or
		// too-large indices give an empty line.
		return UiHelperLabels::isInList(index, lines.size()) ? lines[static_cast<size_t>(index)].getStdString() : std::string();
	}
}

using namespace StoryWindowNamespace;

StoryWindow::StoryWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	GameWindow("StoryWindow", 0),
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session),
	m_renderer(),
	m_dungeon(),
	m_storyPage(),
	m_dungeonIcon(),
	m_fictionIcon(),
	m_introEffect(),
	m_answer()
{
	// Entering a zone plays its once-per-entry effects again.
	ClientEffectObject::clearPlayedOncePerZoneEntry();
	// Linear search for the first row whose name matches. With an empty name or no match,
	// m_dungeon stays empty: there is then no story page, icon or intro effect.
	CrcString const & templateName = m_session->getDungeonTemplateFileName();
	if (!templateName.isEmpty())
		for (DungeonTable::Dungeon const & row : DungeonTable::getRows())
			if (row.getName() == templateName)
			{
				// Copies the row into the optional, so the window does not depend on the table
				// afterwards.
				m_dungeon = row;
				break;
			}
	if (m_dungeon)
	{
		// Icons are fetched only when the dungeon names a story page.
		if (!m_dungeon->getStoryPage().isEmpty())
		{
			m_storyPage = UiPageList::fetch(m_dungeon->getStoryPage());
			m_dungeonIcon = fetchStoryIconImage(m_dungeon->getLobbyIcon());
			m_fictionIcon = fetchStoryIconImage(m_dungeon->getFictionIcon());
		}
		// The intro effect is loaded whether or not there is a story page. dynamic_pointer_cast
		// yields null if the fetched template is not a client effect template.
		if (!m_dungeon->getIntroClientEffect().isEmpty())
			m_introEffect = std::dynamic_pointer_cast<ClientEffectObjectTemplate const>(ObjectTemplateList::fetch(m_dungeon->getIntroClientEffect()));
	}
	addHelper(std::make_shared<SystemMessageUiHelper>(m_session));
	// The default page may be the waiting page (the kit's is), which asks the wait helper's
	// labels.
	addHelper(std::make_shared<WaitUiHelper>(m_session));
	// Registers the window with the manager, which handles its events from here on.
	WindowManager::addWindow(this);
}

StoryWindow::~StoryWindow()
{
	deactivate();
	// With a cutscene the cutscene window plays the effect instead.
	if (!hasCutscene())
		GameCutsceneWindow::playIntroEffect(*m_session, m_introEffect);
}

bool StoryWindow::hasCutscene() const
{
	return m_dungeon && !m_dungeon->getCutscene().isEmpty();
}

int StoryWindow::handleEvent(WindowEvent & event)
{
	// While a transition is pending, the pages get no events, but update events still reach
	// updateFrame and the base class.
	if (!isTransitioning())
	{
		// The default page is the static data's second page; it is null when there is no static
		// data.
		UiPage * const defaultPage = m_staticData ? m_staticData->getSecondUiPage().get() : nullptr;
		// An event a page consumes skips both the frame update and the base handling.
		if (WindowPages::offer(event, *this, {defaultPage, m_storyPage.get()}))
			return A_consumed;
	}
	if (event.kind == WindowEvent::K_update)
		updateFrame(event.elapsedSeconds);
	return GameWindow::handleEvent(event);
}

void StoryWindow::updateFrame(float const elapsedSeconds)
{
	// A handled window command ends the frame before the connection is updated.
	if (isTransitioning() || handleWindowCommand(m_staticData, m_session))
		return;
	std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
	if (connection)
		connection->update(elapsedSeconds);
	// Updating the connection can start a transition, so this is checked again before acting on
	// the connection's state.
	if (isTransitioning())
		return;
	// Without a story page there is nothing to show, so the world is entered on the first update
	// that gets this far.
	if (!m_storyPage)
		enterWorld();
	else if (!connection || !connection->isConnected())
		leaveForAccountWindow(CrcString("disconnect"));
	else
		m_session->alterWorld(elapsedSeconds);
}

void StoryWindow::enterWorld()
{
	if (isTransitioning())
		return;
	// The world view window replaces this one. The cutscene window is created after it so that it
	// sits on top.
	transition(new ClientGameServerWindow(m_staticData, m_session));
	// Made after the world view, so that it lies on top.
	if (hasCutscene())
		new GameCutsceneWindow(m_staticData, m_session, m_introEffect);
}

void StoryWindow::draw(RenderInterface & renderInterface)
{
	// Falls back to clearing the frame when neither the story page nor the default page exists.
	if (UiPage * const page = getPage().get())
		drawPage(renderInterface, *page, m_renderer, *this);
	else
		clearFrame(renderInterface);
}

std::shared_ptr<UiPage> const & StoryWindow::getPage() const
{
	// The static empty pointer lets the method return a reference even when there is no page at
	// all.
	static std::shared_ptr<UiPage> const s_none;
	if (m_storyPage)
		return m_storyPage;
	return m_staticData ? m_staticData->getSecondUiPage() : s_none;
}

// ----------------------------------------------------------------------

std::string const & StoryWindow::answer(std::string const & text)
{
	// getString returns a reference, so the text is stored in m_answer to outlive the call; each
	// answer overwrites the previous one.
	m_answer = text;
	return m_answer;
}

std::shared_ptr<UiImage const> StoryWindow::getImage(CrcString const & label)
{
	StoryLabels const & l = getStoryLabels();
	if (label == l.dungeonIcon)
		return m_dungeonIcon;
	if (label == l.dungeonFictionIcon)
		return m_fictionIcon;
	return UiParameterInterface::getImage(label);
}

std::string const & StoryWindow::getString(CrcString const & label)
{
	if (label == getStoryLabels().dungeonName)
		return answer(m_dungeon ? m_dungeon->getDisplayName() : std::string());
	if (UiHelperLabels::hasPrefix(label, cs_storyDungeonDescription))
		return answer(m_dungeon ? getStoryLine(m_dungeon->getLobbyDescription(), UiHelperLabels::getIndex(label, cs_storyDungeonDescription)) : std::string());
	if (UiHelperLabels::hasPrefix(label, cs_storyDungeonFictionDescription))
		return answer(m_dungeon ? getStoryLine(m_dungeon->getFictionDescription(), UiHelperLabels::getIndex(label, cs_storyDungeonFictionDescription)) : std::string());
	return UiParameterInterface::getString(label);
}

void StoryWindow::processUiEvent(CrcString const & label, float const value)
{
	// Continue goes through enterWorld, which ignores the press while a transition is already
	// pending.
	if (label == getStoryLabels().continueLabel)
		enterWorld();
	else
		UiParameterInterface::processUiEvent(label, value);
}
