/*
 * Watches items the player receives and posts a notice when the item's rarity is one of the
 * rarities listed in the kind's data. The serializer holds that list: it reads and writes it in a
 * "DATA" chunk and exchanges it with the encoder as a selection among the item rarity table's
 * rows. The controller keeps the notices it posted, keyed by item template. A second item of the
 * same template is ignored while its notice is held.
 */
#include "shared/gameNotification/controller/RareItemGameNotificationController.h"

#include "shared/game/SessionEvents.h"
#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"
#include "shared/gameNotification/GameNotificationManagementInterface.h"

#include "shared/inventory/Item.h"
#include "shared/inventory/ItemRarityTable.h"
#include "shared/inventory/ItemTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/object/Object.h"

#include <algorithm>

namespace RareItemGameNotificationControllerNamespace
{
	Tag const cs_rareItemTag = makeTag("RARN");
	Tag const cs_rareItemDataTag = makeTag("DATA");
	char const * const cs_rareItemName = "RareItemGameNotificationController";
	char const * const cs_rareItemGroupName = "RarityData";
	char const * const cs_rareItemListName = "rarities";
	char const * const cs_rareItemEntryName = "rarity";

	std::shared_ptr<ControllerSerializer> s_rareItemSerializer;
}

using namespace RareItemGameNotificationControllerNamespace;

RareItemGameNotificationControllerNamespace::ControllerSerializer::ControllerSerializer() :
	ShowStatusWindowControllerSerializer(cs_rareItemTag, cs_rareItemName, makeTag("0000"))
{
}

// The names are gathered into a local vector and swapped in only after the chunk is exited, so
// rarities is replaced as a whole.
void RareItemGameNotificationControllerNamespace::ControllerSerializer::readOwnData(DataFileReadInterface & reader)
{
	std::vector<CrcString> read;
	reader.enterChunk(cs_rareItemDataTag);
	// Each name takes at least its terminating byte, so the chunk's end comes.
	while (!reader.isAtEndOfChunk())
	{
		CrcString name;
		reader.readString(name);
		read.push_back(name);
	}
	reader.exitChunk();
	rarities.swap(read);
}

void RareItemGameNotificationControllerNamespace::ControllerSerializer::writeOwnData(DataFileWriteInterface & writer) const
{
	writer.insertChunk(cs_rareItemDataTag);
	for (CrcString const & rarity : rarities)
		writer.writeString(rarity, cs_rareItemEntryName);
	writer.exitChunk();
}

void RareItemGameNotificationControllerNamespace::ControllerSerializer::decodeData(DataEncoder const & encoder)
{
	DataEncoder group;
	// With no group in the encoder, the current rarities stay as they are. The base data is
	// decoded either way.
	if (encoder.getSubEncoder(cs_rareItemGroupName, group))
		group.getStringSelectionList(cs_rareItemListName, cs_rareItemEntryName, rarities);
	ShowStatusWindowControllerSerializer::decodeData(encoder);
}

void RareItemGameNotificationControllerNamespace::ControllerSerializer::encodeData(DataEncoder & encoder) const
{
	DataEncoder group;
	// The rarity table's rows are offered as the choices, and the current list as the selection.
	group.setStringSelectionList(cs_rareItemListName, cs_rareItemEntryName, ItemRarityTable::getRows(), rarities);
	encoder.setSubEncoder(cs_rareItemGroupName, group);
	ShowStatusWindowControllerSerializer::encodeData(encoder);
}

void RareItemGameNotificationControllerNamespace::ControllerSerializer::validate() const
{
	// A listed rarity the table does not know stays in the list; no item's rarity name can match
	// it, so it never posts.
	std::vector<CrcString> const & known = ItemRarityTable::getRows();
	for (CrcString const & rarity : rarities)
		WARNING(std::find(known.begin(), known.end(), rarity) == known.end(), ("RareItemGameNotificationController:  Specified rarity [%s] which does not exist in the ItemRarityTable", rarity.getString()));
	ShowStatusWindowControllerSerializer::validate();
}

// ======================================================================

void RareItemGameNotificationController::install()
{
	ExitChain::add(remove, cs_rareItemName);
	s_rareItemSerializer = std::make_shared<RareItemGameNotificationControllerNamespace::ControllerSerializer>();
	GameNotificationControllerTable::registerController(cs_rareItemTag, CrcString(cs_rareItemName), &GameNotificationControllerTable::createPlayerNotificationController<RareItemGameNotificationController>, s_rareItemSerializer);
}

void RareItemGameNotificationController::remove()
{
	GameNotificationControllerTable::unregisterController(cs_rareItemTag);
	s_rareItemSerializer.reset();
}

// Each instance keeps its own reference to the serializer, so remove resetting the static one does
// not leave a live instance without its data.
RareItemGameNotificationController::RareItemGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	GameNotificationController(notificationTemplate, player, manager),
	m_serializer(s_rareItemSerializer),
	m_notifications()
{
}

RareItemGameNotificationController::~RareItemGameNotificationController() = default;

Tag RareItemGameNotificationController::getTag() const
{
	return cs_rareItemTag;
}

CrcString RareItemGameNotificationController::getName() const
{
	return CrcString(cs_rareItemName);
}

void RareItemGameNotificationController::activate()
{
	ReceivedItemEvent::get().subscribe(*getPlayer(), this, &RareItemGameNotificationController::onReceivedItem);
}

void RareItemGameNotificationController::deactivate()
{
	ReceivedItemEvent::get().unsubscribe(*getPlayer(), this, &RareItemGameNotificationController::onReceivedItem);
	// Only the map is cleared; notices already posted are not withdrawn.
	m_notifications.clear();
}

void RareItemGameNotificationController::onReceivedItem(std::shared_ptr<Object> const &, std::shared_ptr<Item> const & item, bool const received, bool, bool, std::string const &)
{
	// Items given by another player or purchased are not told of.
	if (!received || !item || !item->getItemTemplate())
		return;
	ItemTemplate const & itemTemplate = *item->getItemTemplate();
	// The item's numeric rarity is turned into its table name, which is then matched against the
	// listed names.
	CrcString const rarity = ItemRarityTable::getRarityName(itemTemplate.getRarity());
	// An empty list of rarities means no item is ever noticed.
	if (std::find(m_serializer->rarities.begin(), m_serializer->rarities.end(), rarity) == m_serializer->rarities.end())
		return;
	// Keyed by the template's resource name, so two items of one template share a single notice.
	uint32 const key = itemTemplate.getResourceName().getCrc();
	if (m_notifications.count(key) != 0)
		return;
	GameNotification::Placeholders const placeholders{{CrcString("%ITEM%"), CrcString(itemTemplate.getName())}, {CrcString("%RARITY%"), rarity}};
	std::vector<CrcString> const & slots = itemTemplate.getEquipmentSlots();
	// The status page opens on the first equipment slot. An item with no slots gets an empty
	// context.
	std::string const context = slots.empty() ? std::string() : slots.front().getStdString();
	std::shared_ptr<GameNotification> const notification = std::make_shared<GameNotification>(getTemplate(), m_serializer->createAction(getPlayer(), context, 0), placeholders, Timestamp());
	m_notifications[key] = notification;
	getManager()->post(cs_rareItemTag, notification);
}

void RareItemGameNotificationController::onNotificationDismissed(std::shared_ptr<GameNotification> const & notification)
{
	// Both dismissal and expiry drop the entry, so the next item of that template is noticed
	// again.
	GameNotificationControllerSupport::eraseNotification(m_notifications, notification);
}

void RareItemGameNotificationController::onNotificationExpired(std::shared_ptr<GameNotification> const & notification)
{
	onNotificationDismissed(notification);
}
