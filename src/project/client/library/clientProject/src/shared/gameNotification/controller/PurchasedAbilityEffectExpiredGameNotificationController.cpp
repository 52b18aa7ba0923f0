/*
 * Posts a notice when a purchased ability effect on the player expires, naming the item whose file
 * name matches the effect's. The notice is withdrawn when an effect of the same category is added
 * again. activate subscribes to the player's effect-added and persistent-effect-expired events. On
 * expiry, the handler filters by file name, fetches the effect template for its category, derives
 * the item file name and posts at most one notice per category into m_notifications. Adding an
 * effect withdraws its category's entry through withdrawEntry, dismissal or expiry erases it, and
 * deactivate clears the map so no entry survives to the next activation.
 */
#include "shared/gameNotification/controller/PurchasedAbilityEffectExpiredGameNotificationController.h"

#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"
#include "shared/gameNotification/GameNotificationManagementInterface.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"

#include "shared/core/CallChain.h"
#include "shared/core/StringUtilities.h"
#include "shared/object/Object.h"

#include <string>

namespace PurchasedAbilityEffectExpiredGameNotificationControllerNamespace
{
	Tag const cs_purchasedEffectTag = makeTag("PAEN");
	char const * const cs_purchasedEffectName = "PurchasedAbilityEffectExpiredGameNotificationController";
	// The trailing slash means the prefix check only matches names inside this directory, so a
	// name such as "abilityeffect/purchasedx/..." does not match.
	std::string const cs_purchasedEffectDirectory = "abilityeffect/purchased/";

	// Set by install and cleared by remove; each controller keeps its own copy of the pointer.
	std::shared_ptr<ControllerSerializer> s_purchasedEffectSerializer;
}

using namespace PurchasedAbilityEffectExpiredGameNotificationControllerNamespace;

PurchasedAbilityEffectExpiredGameNotificationControllerNamespace::ControllerSerializer::ControllerSerializer() :
	ShowStatusWindowControllerSerializer(cs_purchasedEffectTag, cs_purchasedEffectName, makeTag("0000"))
{
}

// ======================================================================

void PurchasedAbilityEffectExpiredGameNotificationController::install()
{
	ExitChain::add(remove, cs_purchasedEffectName);
	s_purchasedEffectSerializer = std::make_shared<PurchasedAbilityEffectExpiredGameNotificationControllerNamespace::ControllerSerializer>();
	GameNotificationControllerTable::registerController(cs_purchasedEffectTag, CrcString(cs_purchasedEffectName), &GameNotificationControllerTable::createPlayerNotificationController<PurchasedAbilityEffectExpiredGameNotificationController>, s_purchasedEffectSerializer);
}

void PurchasedAbilityEffectExpiredGameNotificationController::remove()
{
	GameNotificationControllerTable::unregisterController(cs_purchasedEffectTag);
	s_purchasedEffectSerializer.reset();
}

PurchasedAbilityEffectExpiredGameNotificationController::PurchasedAbilityEffectExpiredGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	GameNotificationController(notificationTemplate, player, manager),
	m_serializer(s_purchasedEffectSerializer),
	m_notifications()
{
}

PurchasedAbilityEffectExpiredGameNotificationController::~PurchasedAbilityEffectExpiredGameNotificationController() = default;

Tag PurchasedAbilityEffectExpiredGameNotificationController::getTag() const
{
	return cs_purchasedEffectTag;
}

CrcString PurchasedAbilityEffectExpiredGameNotificationController::getName() const
{
	return CrcString(cs_purchasedEffectName);
}

void PurchasedAbilityEffectExpiredGameNotificationController::activate()
{
	AbilityEffectAddedEvent::get().subscribe(*getPlayer(), this, &PurchasedAbilityEffectExpiredGameNotificationController::onEffectAdded);
	PersistentAbilityEffectExpiredEvent::get().subscribe(*getPlayer(), this, &PurchasedAbilityEffectExpiredGameNotificationController::onEffectExpired);
}

void PurchasedAbilityEffectExpiredGameNotificationController::deactivate()
{
	AbilityEffectAddedEvent::get().unsubscribe(*getPlayer(), this, &PurchasedAbilityEffectExpiredGameNotificationController::onEffectAdded);
	PersistentAbilityEffectExpiredEvent::get().unsubscribe(*getPlayer(), this, &PurchasedAbilityEffectExpiredGameNotificationController::onEffectExpired);
	m_notifications.clear();
}

void PurchasedAbilityEffectExpiredGameNotificationController::onEffectExpired(CrcString const & effectName)
{
	// Only purchased effects are told of; the others are not even fetched.
	std::string fileName = effectName.getStdString();
	// compare returns 0 only when the first characters equal the whole prefix. A name shorter than
	// the prefix compares unequal and returns here.
	if (fileName.compare(0, cs_purchasedEffectDirectory.size(), cs_purchasedEffectDirectory) != 0)
		return;
	std::shared_ptr<AbilityEffectTemplate const> const effectTemplate = AbilityEffectTemplateList::fetch(effectName);
	if (!effectTemplate)
		return;
	CrcString const & category = effectTemplate->getCategory();
	// Entries are keyed by category, so a second expiry in a category that already has a notice
	// posts nothing.
	if (m_notifications.count(category) != 0)
		return;
	// For example, "abilityeffect/purchased/xp_boost.aet" becomes
	// "abilityeffect/purchased/xp_boost.itm" and is fetched as
	// "item/abilityeffect/purchased/xp_boost.itm". Every ".aet" in the name is replaced.
	StringUtilities::replaceAll(fileName, ".aet", ".itm");
	std::shared_ptr<ItemTemplate const> const item = ItemTemplateList::fetch(CrcString("item/" + fileName));
	// If no item is found, nothing is posted or recorded, so a later expiry in this category tries
	// again.
	if (!item)
		return;
	GameNotification::Placeholders const placeholders{{CrcString("%ITEM%"), CrcString(item->getName())}};
	// Each notice gets its own action, made by the shared serializer for this player.
	std::shared_ptr<GameNotification> const notification = std::make_shared<GameNotification>(getTemplate(), m_serializer->createAction(getPlayer(), std::string(), 0), placeholders, Timestamp());
	// The notice is recorded by category so that onEffectAdded can find and withdraw it.
	m_notifications[category] = notification;
	getManager()->post(cs_purchasedEffectTag, notification);
}

void PurchasedAbilityEffectExpiredGameNotificationController::onEffectAdded(std::shared_ptr<AbilityEffect> const & effect)
{
	// The effect and its template are both checked before the category is read. An added effect of
	// any category, purchased or not, withdraws the notice held for that category.
	if (effect && effect->getTemplate())
		GameNotificationControllerSupport::withdrawEntry(*getManager(), m_notifications, effect->getTemplate()->getCategory());
}

void PurchasedAbilityEffectExpiredGameNotificationController::onNotificationDismissed(std::shared_ptr<GameNotification> const & notification)
{
	// Removes the entry holding this notice, which frees its category for the next expiry.
	GameNotificationControllerSupport::eraseNotification(m_notifications, notification);
}

void PurchasedAbilityEffectExpiredGameNotificationController::onNotificationExpired(std::shared_ptr<GameNotification> const & notification)
{
	// Expiry is handled exactly like a dismissal.
	onNotificationDismissed(notification);
}
