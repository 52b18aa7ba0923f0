/*
 * Plays the current dungeon's cutscene as a timed overlay. The constructor looks the cutscene up
 * and registers the window. Each update adds the frame time and decides whether to end, and draw
 * renders the cutscene at the accumulated time. Every ending is a delete answer to the window
 * manager, and the destructor does the cleanup, so the intro effect starts however the window
 * goes.
 */
#include "shared/window/GameCutsceneWindow.h"

#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"

#include "shared/dungeon/DungeonTable.h"

#include "shared/audio/Audio.h"
#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneHelper.h"
#include "shared/cutscene/CutsceneList.h"

#include "shared/object/Object.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

GameCutsceneWindow::GameCutsceneWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<ClientEffectObjectTemplate const> const & introEffect) :
	GameWindow("GameCutsceneWindow", 0),
	m_staticData(staticData),
	m_session(session),
	m_introEffect(introEffect),
	m_cutscene(),
	m_elapsedTime(0.0f)
{
	DungeonTable::Dungeon const * const dungeon = m_session->getDungeon();
	if (dungeon && !dungeon->getCutscene().isEmpty())
		m_cutscene = CutsceneList::fetch(dungeon->getCutscene());
	WindowManager::addWindow(this);
	// An audio-only cutscene sets sound mode 1. The destructor returns it to 0 only if it is still
	// 1.
	if (m_cutscene && m_cutscene->isAudioOnly())
		Audio::setSoundMode(1);
}

GameCutsceneWindow::~GameCutsceneWindow()
{
	if (Audio::getSoundMode() == 1)
		Audio::setSoundMode(0);
	playIntroEffect(*m_session, m_introEffect);
}

void GameCutsceneWindow::playIntroEffect(DynamicData const & session, std::shared_ptr<ClientEffectObjectTemplate const> const & introEffect)
{
	std::shared_ptr<Object> const & player = session.getPlayer();
	if (!introEffect || !player)
		return;
	// Without the player's client data interface no effect can be created.
	std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientData = GetClientDataInterfaceQuery::query(*player);
	if (!clientData)
		return;
	// The effect is placed at the player's current object-to-world transform.
	std::shared_ptr<Object> const effect = ClientEffectObject::create(*clientData, introEffect, nullptr, player->getTransform_o2w());
	if (effect)
		effect->addToWorld();
}

int GameCutsceneWindow::handleEvent(WindowEvent & event)
{
	switch (event.kind)
	{
	// Any touch end or key release skips the cutscene and is consumed.
	case WindowEvent::K_touchEnded:
	case WindowEvent::K_keyUp:
		return A_delete | A_consumed;
	case WindowEvent::K_update:
	{
		// With a 10 second duration, the update that takes the total past 10 ends the cutscene,
		// and a total of exactly 10 still plays.
		m_elapsedTime += event.elapsedSeconds;
		// Without a cutscene there is nothing to play.
		if (!m_cutscene || m_elapsedTime > m_cutscene->getDuration())
			return A_delete;
		std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
		if (!connection || !connection->isConnected())
			return A_delete;
		return A_pass;
	}
	default:
		return GameWindow::handleEvent(event);
	}
}

void GameCutsceneWindow::draw(RenderInterface & renderInterface)
{
	Window::draw(renderInterface);
	if (m_cutscene)
		CutsceneHelper::render(renderInterface, *m_cutscene, m_elapsedTime);
}

std::shared_ptr<Cutscene const> const & GameCutsceneWindow::getCutscene() const
{
	return m_cutscene;
}

float GameCutsceneWindow::getElapsedTime() const
{
	return m_elapsedTime;
}
