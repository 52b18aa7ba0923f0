/*
 * A pop-up over the respawn page. It reports platinum, costs, affordability, whether the dungeon
 * is PvE and whether a revive is available, and turns the page's buttons into respawn messages.
 * The four respawn choices differ only in the flags of RespawnMessage: entrance sets atEntrance,
 * purchase revive sets purchase, purchase revenge sets purchase and revenge, and accepting a
 * revive sets none. Nothing is sent without a player object and a zone connection.
 */
#include "shared/window/RespawnWindow.h"

#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/GameFlowUiHelper.h"
#include "shared/ui/MissionUiHelper.h"
#include "shared/window/PlatinumPurchaseWindow.h"
#include "shared/ui/TutorialUiHelper.h"

#include "shared/ability/AbilityEffectInterface.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/message/ZoneMessages.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerProperty.h"


namespace RespawnWindowNamespace
{
	// The page's label names, compared by CrcString equality.
	struct RespawnLabels
	{
		CrcString const hasPlatForRevenge{"respawn|hasPlatForRevenge"};
		CrcString const hasPlatForRevive{"respawn|hasPlatForRevive"};
		CrcString const isPve{"respawn|isPve"};
		CrcString const reviveAvailable{"respawn|reviveAvailable"};
		CrcString const platinum{"respawn|platinum"};
		CrcString const purchaseRevengeCost{"respawn|purchaseRevengeCost"};
		CrcString const purchaseReviveCost{"respawn|purchaseReviveCost"};
		CrcString const acceptRevive{"respawn|AcceptRevive"};
		CrcString const purchaseRevenge{"respawn|PurchaseRevenge"};
		CrcString const purchaseRevive{"respawn|PurchaseRevive"};
		CrcString const respawnAtEntrance{"respawn|RespawnAtEntrance"};
		CrcString const purchasePlatinum{"respawn|PurchasePlatinum"};
	};

	RespawnLabels const & getRespawnLabels()
	{
		// Built on the first call and shared afterwards.
		static RespawnLabels const labels;
		return labels;
	}

	// A cost of 0 or less is no purchase at all.
	bool canAffordRespawn(int32 const platinum, int32 const cost)
	{
		// For example, a cost of 0 is false even with 500 platinum, while a cost of 50 with
		// exactly 50 platinum is true.
		return cost >= 1 && platinum >= cost;
	}
}

using namespace RespawnWindowNamespace;

char const * const RespawnWindow::cms_pageName = "ui/respawn.uip";

RespawnWindow::RespawnWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	PagePopUpWindow("RespawnWindow", cms_pageName),
	m_staticData(staticData),
	m_session(session)
{
	addHelper(std::make_shared<GameFlowUiHelper>(m_staticData, m_session));
	addHelper(std::make_shared<MissionUiHelper>(m_staticData, m_session, std::shared_ptr<UiScene>()));
	addHelper(std::make_shared<TutorialUiHelper>(m_staticData, m_session, std::shared_ptr<UiPage>(), getPage()));
}

RespawnWindow::~RespawnWindow()
{
	deactivate();
}

bool RespawnWindow::getBoolean(CrcString const & label)
{
	RespawnLabels const & labels = getRespawnLabels();
	if (label == labels.hasPlatForRevenge)
		return canAffordRespawn(m_session->getPlatinumAvailable(), SharedGameConfig::getRevengePlatinumCost());
	if (label == labels.hasPlatForRevive)
		return canAffordRespawn(m_session->getPlatinumAvailable(), SharedGameConfig::getRevivePlatinumCost());
	// Without a dungeon the answer is false.
	if (label == labels.isPve)
		return m_session->getDungeon() && m_session->getDungeon()->isPve();
	if (label == labels.reviveAvailable)
		return isReviveAvailable();
	return UiParameterInterface::getBoolean(label);
}

int32 RespawnWindow::getInteger(CrcString const & label)
{
	RespawnLabels const & labels = getRespawnLabels();
	if (label == labels.platinum)
		return m_session->getPlatinumAvailable();
	// The configured cost as it is, even when it is 0 or less.
	if (label == labels.purchaseRevengeCost)
		return SharedGameConfig::getRevengePlatinumCost();
	if (label == labels.purchaseReviveCost)
		return SharedGameConfig::getRevivePlatinumCost();
	return UiParameterInterface::getInteger(label);
}

void RespawnWindow::processUiEvent(CrcString const & label, float const value)
{
	RespawnLabels const & labels = getRespawnLabels();
	if (label == labels.acceptRevive)
	{
		// Only accepting a revive is checked here. The purchase events send without consulting the
		// hasPlatFor labels.
		if (isReviveAvailable())
			sendRespawn(false, false, false);
	}
	else if (label == labels.purchaseRevenge)
		sendRespawn(false, true, true);
	else if (label == labels.purchaseRevive)
		sendRespawn(false, true, false);
	else if (label == labels.respawnAtEntrance)
		sendRespawn(true, false, false);
	else if (label == labels.purchasePlatinum)
		PlatinumPurchaseWindow::open(m_staticData, m_session);
	else
		UiParameterInterface::processUiEvent(label, value);
}

void RespawnWindow::sendRespawn(bool const atEntrance, bool const purchase, bool const revenge) const
{
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	// The player's network id is narrowed to uint32 for the message.
	if (player && m_session->getZoneConnection())
		m_session->getZoneConnection()->send(RespawnMessage(static_cast<uint32>(player->getNetworkId()), atEntrance, purchase, revenge));
}

bool RespawnWindow::isReviveAvailable() const
{
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	std::shared_ptr<AbilityEffectTemplate const> const & revive = PlayerProperty::getReviveAbilityEffectTemplate();
	// True only with a player, a configured revive effect template, and that effect present on the
	// player.
	return player && revive && AbilityEffectInterface::hasAbilityEffect(*player, *revive);
}
