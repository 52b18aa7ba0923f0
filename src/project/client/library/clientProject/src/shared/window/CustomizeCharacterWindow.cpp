/*
 * Lets the player change the customisation options of the selected character: the player's class
 * is looked up in the creation table, its assets are preloaded, and the player is shown in a 3-D
 * scene under the page. UI labels step, randomise or submit the selections, and each change
 * rebuilds the scene's preview items. m_requestState is 0 while idle, 1 once a request has been
 * sent (the shared waiting page then shows), and 2 after success. The next update turns state 2
 * into the rename window, and a refusal notice also leads there.
 */
#include "shared/window/CustomizeCharacterWindow.h"

#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/game/SessionEvents.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/scene/UiScene.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/RenameCharacterWindow.h"
#include "shared/ui/WaitUiHelper.h"
#include "shared/ui/TutorialUiHelper.h"

#include "shared/inventory/ItemTemplateList.h"
#include "shared/message/CharacterMessages.h"

#include "shared/event/EventContext.h"
#include "shared/object/Object.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"
#include "shared/window/WindowPages.h"

#include <cstring>

namespace CustomizeCharacterWindowNamespace
{
	CrcString const cs_randomize("customizeCharacter|RandomizeCustomizations");
	CrcString const cs_submit("customizeCharacter|SubmitCustomizations");
	// The category name follows these prefixes; "customizeCharacter|NextCustomization_hair", for
	// example, steps category "hair" by +1.
	char const * const cs_previous = "customizeCharacter|PreviousCustomization_";
	char const * const cs_next = "customizeCharacter|NextCustomization_";

	// The text after the prefix, or null when the label does not start with it.
	char const * afterPrefix(CrcString const & label, char const * const prefix)
	{
		// Only the prefix's length is compared, so any label that begins with the prefix matches.
		size_t const length = std::strlen(prefix);
		return std::strncmp(label.getString(), prefix, length) == 0 ? label.getString() + length : nullptr;
	}
}

using namespace CustomizeCharacterWindowNamespace;

char const * const CustomizeCharacterWindow::cms_pageName = "ui/customizecharacter.uip";

CustomizeCharacterWindow::CustomizeCharacterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnWindow) :
	GameWindow("CustomizeCharacterWindow", 0),
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session),
	m_returnWindow(returnWindow),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_renderer(),
	m_scene(std::make_unique<UiScene>(staticData, session, session->getPlayer(), staticData ? staticData->getSceneName(GameSettings::USN_characterCustomizationScene) : CrcString::empty)),
	m_selection(),
	m_requestState(0),
	m_preloadedItemTemplates(),
	m_preloadedObjectTemplates()
{
	// With no player there is no class, and nothing is preloaded.
	if (CharacterCreationTable::Entry const * const entry = findClass())
		CharacterCustomization::preloadAssets(*entry, m_preloadedItemTemplates, m_preloadedObjectTemplates);
	addHelper(std::make_shared<TutorialUiHelper>(m_staticData, m_session, nullptr, m_page));
	// The shared waiting page that this window draws asks the wait helper's labels.
	addHelper(std::make_shared<WaitUiHelper>(m_session));
	// Paired with the unsubscribe in the destructor, so no response reaches a destroyed window.
	CustomizeCharacterResponseEvent::get().subscribe(*m_session->getSessionContext(), this, &CustomizeCharacterWindow::onCustomizeResponse);
	WindowManager::addWindow(this);
}

CustomizeCharacterWindow::~CustomizeCharacterWindow()
{
	// Deactivated before unsubscribing, while the session is still reachable.
	deactivate();
	CustomizeCharacterResponseEvent::get().unsubscribe(*m_session->getSessionContext(), this, &CustomizeCharacterWindow::onCustomizeResponse);
}

CharacterCreationTable::Entry const * CustomizeCharacterWindow::findClass() const
{
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	return player ? &CharacterCreationTable::findEntry(player->getObjectTemplateName()) : nullptr;
}

int CustomizeCharacterWindow::handleEvent(WindowEvent & event)
{
	if (!isTransitioning())
	{
		// The waiting page is offered only while a request is outstanding and static data exists;
		// otherwise null is passed.
		std::shared_ptr<UiPage> const waitingPage = m_requestState == 1 && m_staticData ? m_staticData->getWaitingPage() : nullptr;
		if (WindowPages::offerOverScene(event, *this, waitingPage.get(), m_page.get(), *m_scene))
			return A_consumed;
	}
	if (event.kind == WindowEvent::K_update)
		updateFrame(event.elapsedSeconds);
	return GameWindow::handleEvent(event);
}

void CustomizeCharacterWindow::updateFrame(float const elapsedSeconds)
{
	if (isTransitioning())
		return;
	// Updating the connection can deliver the response, and a refusal notice starts a transition,
	// hence the check after it.
	if (m_session->getZoneConnection())
		m_session->getZoneConnection()->update(elapsedSeconds);
	if (isTransitioning())
		return;
	alter(elapsedSeconds);
	// A success is only recorded by the response handler and is turned into the move to the rename
	// window here, once per frame, when no transition is under way.
	if (m_requestState == 2 && !isTransitioning())
		transition(new RenameCharacterWindow(m_staticData, m_session, m_returnWindow));
}

void CustomizeCharacterWindow::draw(RenderInterface & renderInterface)
{
	clearFrame(renderInterface);
	// Same rule as handleEvent, so what is drawn matches what receives input.
	std::shared_ptr<UiPage> const waitingPage = m_requestState == 1 && m_staticData ? m_staticData->getWaitingPage() : nullptr;
	WindowPages::renderOverScene(renderInterface, *m_scene, m_page.get(), waitingPage.get(), m_renderer, *this);
}

std::shared_ptr<UiPage> const & CustomizeCharacterWindow::getPage() const
{
	return m_page;
}

std::string const & CustomizeCharacterWindow::getReturnWindow() const
{
	return m_returnWindow;
}

void CustomizeCharacterWindow::processUiEvent(CrcString const & label, float const value)
{
	if (label == cs_randomize)
	{
		// Randomising needs the class; without a player the label does nothing.
		if (CharacterCreationTable::Entry const * const entry = findClass())
		{
			CharacterCustomization::randomizeAll(*entry, m_selection);
			preview();
		}
	}
	else if (label == cs_submit)
		submit();
	else if (char const * const previous = afterPrefix(label, cs_previous))
		step(CrcString(previous), -1);
	else if (char const * const next = afterPrefix(label, cs_next))
		step(CrcString(next), 1);
	else
		UiParameterInterface::processUiEvent(label, value);
}

void CustomizeCharacterWindow::step(CrcString const & category, int const delta)
{
	// Without a player there is no class to step in.
	CharacterCreationTable::Entry const * const entry = findClass();
	if (!entry)
		return;
	CharacterCustomization::stepCategory(category, delta, *entry, m_selection);
	preview();
}

void CustomizeCharacterWindow::preview()
{
	CharacterCreationTable::Entry const * const entry = findClass();
	if (!entry)
		return;
	UiScene::ItemTemplates items;
	for (auto const & [categoryName, chosen] : m_selection)
	{
		auto const category = entry->customizationCategories.find(categoryName);
		// Categories the class does not have, and option indices outside the category's option
		// list, such as -1, add no items.
		if (category == entry->customizationCategories.end() || chosen.option < 0 || chosen.option >= static_cast<int>(category->second.size()))
			continue;
		// Every item template of the chosen option is fetched, and names that fail to fetch are
		// skipped.
		for (CrcString const & itemName : category->second[static_cast<size_t>(chosen.option)].itemTemplates)
			if (std::shared_ptr<ItemTemplate const> const item = ItemTemplateList::fetch(itemName))
				items.insert(item);
	}
	// The whole preview set is replaced each time, so an earlier choice leaves nothing behind.
	m_scene->setPreviewItems(items);
}

void CustomizeCharacterWindow::submit()
{
	// One request at a time: a second touch while waiting would ask (and pay) twice.
	if (m_requestState == 1)
		return;
	// Set before sending, so the waiting page shows and repeated submits are ignored.
	m_requestState = 1;
	MessageMap customizations;
	for (auto const & [category, chosen] : m_selection)
		customizations[category] = chosen.option;
	if (m_session->getZoneConnection())
		m_session->getZoneConnection()->send(CustomizeCharacterMessage(m_session->getSelectedCharacterId(), customizations));
}

void CustomizeCharacterWindow::onCustomizeResponse(CrcString const & noticeName, std::vector<ParameterPair> const & parameters)
{
	// An empty notice means success; only the state is recorded, and updateFrame performs the
	// move.
	if (noticeName.isEmpty())
	{
		m_requestState = 2;
		return;
	}
	if (isTransitioning())
		return;
	// After the notice is dismissed, the player still goes on to the rename window with the same
	// return window.
	Window const * const followUp = new RenameCharacterWindow(m_staticData, m_session, m_returnWindow);
	transition(new NotifyWindow(noticeName, followUp, NotifyWindow::substitutionsOf(parameters)));
}
