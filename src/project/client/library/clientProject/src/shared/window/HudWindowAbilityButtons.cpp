/*
 * Drives the ability buttons. refresh copies an ability's name, icon, range, charge and recharge
 * ratios and readiness into a button. press, release and cancelCharge turn the page's button
 * events into events fired on the player and messages sent over the session's zone connection.
 * HudWindow::refreshAbilityButtons re-reads the main-hand ability, the static button's kept
 * ability and each skill slot at every call, and decides whether the skill book shows. pressButton
 * and releaseButton set or clear the pressed flag before the free functions run.
 * onSetAbilityCastHighlight matches an ability name CRC against every button.
 */
#include "shared/window/HudWindow.h"

#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"

#include "shared/ability/Ability.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/GetAbilityQuery.h"
#include "shared/ability/GetChargingAbilityQuery.h"
#include "shared/core/MainHandAbility.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/message/AbilityMessages.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/skill/Skill.h"
#include "shared/player/skill/SkillEvents.h"

#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/animation/HasAnimationStateModifierQuery.h"
#include "shared/core/Crc.h"
#include "shared/math/Vector.h"
#include "shared/object/Object.h"
#include "shared/objectPrerequisite/ObjectLinearVelocityObjectPrerequisite.h"

namespace HudWindowAbilityButtonsNamespace
{
	char const * const cs_castWhileMovingText = "Can't cast while moving";
	char const * const cs_noCastModifier = "_nocast";
	// The first four skill slots sit on the page; a later one that holds an ability shows the book.
	size_t const cs_skillSlotsOnPage = 4;

	// Messages go out only while the session has a zone connection; without one they are dropped
	// with no error.
	void send(DynamicData & session, MessageBase const & message)
	{
		if (std::shared_ptr<ZoneConnection> const & connection = session.getZoneConnection())
			connection->send(message);
	}
}

using namespace HudWindowAbilityButtonsNamespace;

// Readiness needs four things: the ability reports ready, a player exists, mana covers the mana
// cost (equal is enough), and health strictly exceeds the health cost. So with 30 health and a
// health cost of 30 the button is not ready. Both costs come from the current template, evaluated
// on the player.
void HudWindowNamespace::refresh(AbilityButton & button, std::shared_ptr<Ability> const & ability, Object * const player, float const mana, float const health)
{
	std::shared_ptr<AbilityTemplate const> const abilityTemplate = ability ? ability->getCurrentAbilityTemplate() : nullptr;
	if (!abilityTemplate)
	{
		// The reset leaves the name empty and ready at its default true, so press and release on
		// this button then do nothing.
		bool const pressed = button.pressed;
		button = AbilityButton();
		button.pressed = pressed;
		return;
	}
	// Name, display name, icon and highlight change only when the ability's name changes. The same
	// ability keeps its highlight from one refresh to the next.
	if (button.name != ability->getName())
	{
		button.name = ability->getName();
		button.displayName = abilityTemplate->getDisplayName();
		// A new ability without an icon shows none, not the previous ability's.
		std::shared_ptr<Icon const> const icon = abilityTemplate->getIcon().isEmpty() ? nullptr : IconList::fetch(abilityTemplate->getIcon());
		button.icon = icon ? icon->getImage() : nullptr;
		button.highlighted = false;
	}
	// Range, ratios and readiness are rewritten on every call, even when the ability has not
	// changed.
	button.targetRange = abilityTemplate->getRange();
	button.chargeRatio = ability->getChargeRatio();
	button.rechargeRatio = ability->getRechargeRatio();
	button.ready = ability->isReady() && player && mana >= abilityTemplate->getManaCost(*player) && health > abilityTemplate->getHealthCost(*player);
}

// Does nothing unless the button holds a name and the player currently has that ability. The local
// ChargeAbilityEvent fires first, then the message carrying the player's network id cast to 32
// bits.
void HudWindowNamespace::press(AbilityButton & button, DynamicData & session)
{
	std::shared_ptr<Object> const & player = session.getPlayer();
	if (button.name.isEmpty() || !player || !GetAbilityQuery::ask(*player, button.name, nullptr))
		return;
	ChargeAbilityEvent::fire(*player, button.name);
	send(session, ChargeAbilityMessage(static_cast<uint32>(player->getNetworkId()), button.name));
}

void HudWindowNamespace::cancelCharge(AbilityButton & button, DynamicData & session)
{
	// pressed is cleared first, so even with no player or no ability the button ends up released.
	button.pressed = false;
	std::shared_ptr<Object> const & player = session.getPlayer();
	if (!player || button.name.isEmpty())
		return;
	std::shared_ptr<Ability> const ability = GetAbilityQuery::ask(*player, button.name, nullptr);
	// Only a charge in progress is cancelled; an idle ability sends nothing and fires nothing.
	if (!ability || !ability->isCharging())
		return;
	CancelChargeAbilityEvent::fire(*player, button.name);
	send(session, CancelChargeAbilityMessage(static_cast<uint32>(player->getNetworkId()), button.name));
}

void HudWindowNamespace::release(AbilityButton & button, DynamicData & session)
{
	std::shared_ptr<Object> const player = session.getPlayer();
	if (button.name.isEmpty() || !player)
		return;
	std::shared_ptr<Ability> const ability = GetAbilityQuery::ask(*player, button.name, nullptr);
	std::shared_ptr<AbilityTemplate const> const abilityTemplate = ability ? ability->getCurrentAbilityTemplate() : nullptr;
	// A missing ability or template, an ability that is not ready, or the player's "_nocast"
	// animation modifier each turn the release into a charge cancel instead of a cast.
	if (!ability || !abilityTemplate || !ability->isReady() || HasAnimationStateModifierQuery::query(*player, Crc::calculate(cs_noCastModifier), false))
	{
		cancelCharge(button, session);
		return;
	}
	// The player's movement velocity is compared exactly with the zero vector, so any nonzero
	// velocity blocks the cast. The charge is left as it is and a system message is shown instead.
	if (!abilityTemplate->getAllowCastWhileMoving() && ObjectLinearVelocityObjectPrerequisite::getMovementVelocityQuery().ask(*player, Vector()) != Vector())
	{
		SystemMessageEvent::fire(*session.getSessionContext(), cs_castWhileMovingText, true, false);
		return;
	}
	// The cast highlight is fired on the session context before the cast message is sent.
	SetAbilityCastHighlightEvent::fire(*session.getSessionContext(), button.name.getCrc(), true);
	// The charge level and world transform are read once. The same values go to the server message
	// and to the local activation events below.
	int const chargeLevel = ability->getChargeLevel();
	Transform const transform = player->getTransform_o2w();
	send(session, CastAbilityMessage(static_cast<uint32>(player->getNetworkId()), transform, button.name, chargeLevel));
	// Another ability still charging ends here, without a message of its own.
	if (std::shared_ptr<Ability> const charging = GetChargingAbilityQuery::ask(*player, nullptr))
		if (charging->isCharging())
			CancelChargeAbilityEvent::fire(*player, charging->getName());
	// Only abilities activated locally get the charge-level, setup and activate events on the
	// client, in that order; any other ability goes out through the cast message alone.
	if (ability->isActivatedLocally())
	{
		SetAbilityChargeLevelEvent::fire(*player, button.name, chargeLevel);
		SetupAbilityActivationEvent::fire(*player, button.name, transform, nullptr);
		ActivateAbilityEvent::fire(*player, button.name);
	}
}

// ----------------------------------------------------------------------

void HudWindow::refreshAbilityButtons()
{
	// Without a player, mana and health stay 0 and the primary ability stays empty, so the primary
	// button is cleared. The static button is then left untouched and the skill buttons are not
	// refreshed.
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	float mana = 0.0f;
	float health = 0.0f;
	std::shared_ptr<Ability> primary;
	if (player)
	{
		mana = GetCurrentManaQuery::ask(*player, 0.0f);
		health = GetCurrentHealthQuery::ask(*player, 0.0f);
		primary = getMainHandAbility(*player);
	}
	refresh(m_primaryAbility, primary, player.get(), mana, health);
	// The static button keeps its ability; its progress and readiness follow it.
	if (player && !m_staticAbility.name.isEmpty())
		refresh(m_staticAbility, GetAbilityQuery::ask(*player, m_staticAbility.name, nullptr), player.get(), mana, health);
	// Reset on every call and set again only by the loop, so the book hides as soon as no later
	// slot holds an ability.
	m_showSkillBook = false;
	if (!player)
		return;
	for (size_t index = 0; index < m_skillButtons.size(); ++index)
	{
		// Slot index i feeds skill button i. A slot's skill resolves to its clamped rank's
		// template, and the button only gets an ability the player actually has under that
		// template's name.
		GetSkillSlotQuery::Answer const slot = GetSkillSlotQuery::ask(*player, static_cast<int32>(index));
		std::shared_ptr<Ability> ability;
		if (slot.first)
			if (std::shared_ptr<AbilityTemplate const> const & abilityTemplate = slot.first->getClampedRank(slot.second).abilityTemplate)
				ability = GetAbilityQuery::ask(*player, abilityTemplate->getName(), nullptr);
		refresh(m_skillButtons[index], ability, player.get(), mana, health);
		// With cs_skillSlotsOnPage at 4, an ability in slot 4 or higher shows the book; slots 0 to
		// 3 never do.
		if (index >= cs_skillSlotsOnPage && ability)
			m_showSkillBook = true;
	}
}

void HudWindow::onSetAbilityCastHighlight(uint32 const abilityNameCrc, bool const highlighted)
{
	// An empty button holds no ability to highlight.
	if (abilityNameCrc == 0)
		return;
	// Every button holding that ability is set, so the same ability on both the primary and a
	// skill button highlights both.
	if (m_primaryAbility.name.getCrc() == abilityNameCrc)
		m_primaryAbility.highlighted = highlighted;
	if (m_staticAbility.name.getCrc() == abilityNameCrc)
		m_staticAbility.highlighted = highlighted;
	for (HudWindowNamespace::AbilityButton & button : m_skillButtons)
		if (button.name.getCrc() == abilityNameCrc)
			button.highlighted = highlighted;
}

// Runs on every button. Each cancelCharge clears pressed but sends a cancel only for an ability
// that is charging.
void HudWindow::cancelAllCharges()
{
	cancelCharge(m_primaryAbility, *m_session);
	cancelCharge(m_staticAbility, *m_session);
	for (HudWindowNamespace::AbilityButton & button : m_skillButtons)
		cancelCharge(button, *m_session);
}

// In bank mode the number is a column in the current row. With a row length of 4 and the
// "-shared:skills" state at row 2, number 1 names button 2*4+1 = 9. A row length of 0, as without
// settings, puts every bank number outside the row.
HudWindowNamespace::AbilityButton * HudWindow::findSkillButton(int32 const number, bool const inBank)
{
	int32 index = number;
	if (inBank)
	{
		int32 const rowLength = m_staticData ? m_staticData->getDataInteger(GameSettings::DI_skillBankRowLength) : 0;
		// Outside the row the number names no button of the bank.
		if (number < 0 || number >= rowLength)
			return nullptr;
		index = rowLength * UiStateRegistry::getStateIndex(CrcString("-shared:skills")) + number;
	}
	// Both modes end in the same bounds check against the button list, so a direct number past the
	// list answers null.
	if (index < 0 || index >= static_cast<int32>(m_skillButtons.size()))
		return nullptr;
	return &m_skillButtons[static_cast<size_t>(index)];
}

// pressed is set even when press finds nothing to charge, so the pressed label follows the touch,
// not the ability.
void HudWindow::pressButton(HudWindowNamespace::AbilityButton & button)
{
	button.pressed = true;
	press(button, *m_session);
}

// pressed is cleared before release runs, and release may itself go on to call cancelCharge.
void HudWindow::releaseButton(HudWindowNamespace::AbilityButton & button)
{
	button.pressed = false;
	release(button, *m_session);
}

HudWindowNamespace::AbilityButton const & HudWindow::getStaticAbilityButton() const
{
	return m_staticAbility;
}

HudWindowNamespace::AbilityButton const & HudWindow::getPrimaryAbilityButton() const
{
	return m_primaryAbility;
}

std::vector<HudWindowNamespace::AbilityButton> const & HudWindow::getSkillButtons() const
{
	return m_skillButtons;
}

bool HudWindow::isSkillBookShown() const
{
	return m_showSkillBook;
}
