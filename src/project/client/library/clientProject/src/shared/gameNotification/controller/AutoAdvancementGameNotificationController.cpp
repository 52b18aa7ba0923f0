/*
 * Posts a notice when the player reaches one configured level while one configured character
 * option is set, and withdraws it when that option is switched off. The shared
 * ControllerSerializer holds the level, the option name and the button action, taken from the data
 * file or from the editing encoder. install creates the serializer and registers it with the
 * controller table, and each controller built afterwards keeps its own reference to it. activate
 * and deactivate pair the two player event subscriptions, and m_notification holds the one notice
 * currently posted so that dismissal, expiry and withdrawal can recognise it.
 */
#include "shared/gameNotification/controller/AutoAdvancementGameNotificationController.h"

#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"
#include "shared/gameNotification/GameNotificationManagementInterface.h"
#include "shared/gameNotification/controller/GameNotificationControllerSupport.h"

#include "shared/player/CharacterOptionTable.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/object/Object.h"

namespace AutoAdvancementGameNotificationControllerNamespace
{
	// Key for the controller table and for each post to the manager, and also the outer form tag
	// in the data file.
	Tag const cs_autoAdvancementTag = makeTag("ADVN");
	// The only version read accepts; read reports any other tag before it enters this one.
	Tag const cs_autoAdvancementVersion = makeTag("0000");
	Tag const cs_autoAdvancementDataTag = makeTag("DATA");
	char const * const cs_autoAdvancementName = "AutoAdvancementGameNotificationController";
	// These names must match between decodeData and encodeData; the level and option names also
	// label the fields written into the chunk.
	char const * const cs_autoAdvancementGroupName = "ControllerData";
	char const * const cs_autoAdvancementLevelName = "level";
	char const * const cs_autoAdvancementOptionName = "characterOption";

	// Created by install and released by remove; controllers copy it when they are constructed, so
	// install must run before any controller is built.
	std::shared_ptr<ControllerSerializer> s_autoAdvancementSerializer;
}

using namespace AutoAdvancementGameNotificationControllerNamespace;

void AutoAdvancementGameNotificationControllerNamespace::ControllerSerializer::read(DataFileReadInterface & reader)
{
	// The nesting must mirror write exactly: outer form, version form, data chunk, then the
	// action's own form inside the version form.
	reader.enterForm(cs_autoAdvancementTag);
	if (reader.getCurrentTag() != cs_autoAdvancementVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cs_autoAdvancementVersion);
	reader.enterChunk(cs_autoAdvancementDataTag);
	level = reader.readInt32();
	reader.readString(characterOption);
	reader.exitChunk();
	OpenInformationWindowGameNotificationActionSerializer::read(action, reader);
	reader.exitForm();
	reader.exitForm();
}

void AutoAdvancementGameNotificationControllerNamespace::ControllerSerializer::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cs_autoAdvancementTag);
	writer.insertForm(cs_autoAdvancementVersion);
	writer.insertChunk(cs_autoAdvancementDataTag);
	writer.writeInt32(level, cs_autoAdvancementLevelName);
	writer.writeString(characterOption, cs_autoAdvancementOptionName);
	writer.exitChunk();
	OpenInformationWindowGameNotificationActionSerializer::write(action, writer);
	writer.exitForm();
	writer.exitForm();
}

void AutoAdvancementGameNotificationControllerNamespace::ControllerSerializer::decodeData(DataEncoder const & encoder)
{
	DataEncoder group;
	// With no group at all, level and option keep their current values and only the action is
	// decoded.
	if (encoder.getSubEncoder(cs_autoAdvancementGroupName, group))
	{
		// Seeded with the current level, so a missing "level" entry leaves it unchanged; for
		// example, level 5 with no entry stays 5.
		int value = level;
		if (group.getInteger(cs_autoAdvancementLevelName, value))
			level = value;
		group.getString(cs_autoAdvancementOptionName, characterOption);
	}
	// Decoded from the outer encoder, not the group, to match encodeData.
	OpenInformationWindowGameNotificationActionSerializer::decodeData(action, encoder);
}

void AutoAdvancementGameNotificationControllerNamespace::ControllerSerializer::encodeData(DataEncoder & encoder) const
{
	DataEncoder group;
	group.setInteger(cs_autoAdvancementLevelName, level);
	group.setString(cs_autoAdvancementOptionName, characterOption);
	encoder.setSubEncoder(cs_autoAdvancementGroupName, group);
	OpenInformationWindowGameNotificationActionSerializer::encodeData(action, encoder);
}

void AutoAdvancementGameNotificationControllerNamespace::ControllerSerializer::validate() const
{
	// Only the action is checked; level and option are not validated here.
	OpenInformationWindowGameNotificationActionSerializer::validate(action, CrcString(cs_autoAdvancementName));
}

// ======================================================================

void AutoAdvancementGameNotificationController::install()
{
	// The removal is queued before anything is registered, so it pairs with this install.
	ExitChain::add(remove, cs_autoAdvancementName);
	s_autoAdvancementSerializer = std::make_shared<AutoAdvancementGameNotificationControllerNamespace::ControllerSerializer>();
	GameNotificationControllerTable::registerController(cs_autoAdvancementTag, CrcString(cs_autoAdvancementName), &GameNotificationControllerTable::createPlayerNotificationController<AutoAdvancementGameNotificationController>, s_autoAdvancementSerializer);
}

void AutoAdvancementGameNotificationController::remove()
{
	GameNotificationControllerTable::unregisterController(cs_autoAdvancementTag);
	// Existing controllers hold their own copies of the serializer, so their settings stay usable
	// after this reset.
	s_autoAdvancementSerializer.reset();
}

AutoAdvancementGameNotificationController::AutoAdvancementGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	GameNotificationController(notificationTemplate, player, manager),
	m_serializer(s_autoAdvancementSerializer),
	m_notification()
{
}

AutoAdvancementGameNotificationController::~AutoAdvancementGameNotificationController() = default;

Tag AutoAdvancementGameNotificationController::getTag() const
{
	return cs_autoAdvancementTag;
}

CrcString AutoAdvancementGameNotificationController::getName() const
{
	return CrcString(cs_autoAdvancementName);
}

void AutoAdvancementGameNotificationController::activate()
{
	// Both subscriptions are bound to this player; deactivate must remove the same pairs before
	// the controller goes away.
	CharacterOptionChangedEvent::get().subscribe(*getPlayer(), this, &AutoAdvancementGameNotificationController::onCharacterOptionChanged);
	PlayerAdvancedLevelEvent::get().subscribe(*getPlayer(), this, &AutoAdvancementGameNotificationController::onPlayerAdvancedLevel);
}

void AutoAdvancementGameNotificationController::deactivate()
{
	CharacterOptionChangedEvent::get().unsubscribe(*getPlayer(), this, &AutoAdvancementGameNotificationController::onCharacterOptionChanged);
	PlayerAdvancedLevelEvent::get().unsubscribe(*getPlayer(), this, &AutoAdvancementGameNotificationController::onPlayerAdvancedLevel);
	// Drops the held reference only; withdraw is not called here.
	m_notification.reset();
}

void AutoAdvancementGameNotificationController::onPlayerAdvancedLevel()
{
	Object & player = *getPlayer();
	// Posts only on an exact match: with level 10, advancing to 10 posts and advancing to 11 does
	// not. The option is matched by the CRC of its configured name.
	if (GetLevelQuery::query(player, 0) != m_serializer->level || !CharacterOptionTable::isOptionSet(player, Crc::calculate(m_serializer->characterOption.c_str())))
		return;
	// The one held before, if any, is replaced without a withdrawal.
	m_notification = std::make_shared<GameNotification>(getTemplate(), OpenInformationWindowGameNotificationActionSerializer::create(m_serializer->action, getPlayer()), GameNotification::Placeholders(), Timestamp());
	getManager()->post(cs_autoAdvancementTag, m_notification);
}

void AutoAdvancementGameNotificationController::onCharacterOptionChanged(uint32 const optionId, int32 const value)
{
	// Only switching the configured option off, with value 0, withdraws the notice; turning any
	// option on, or turning another option off, is ignored.
	if (value == 0 && optionId == Crc::calculate(m_serializer->characterOption.c_str()))
		GameNotificationControllerSupport::withdraw(*getManager(), m_notification);
}

void AutoAdvancementGameNotificationController::onNotificationDismissed(std::shared_ptr<GameNotification> const & notification)
{
	forget(notification);
}

void AutoAdvancementGameNotificationController::onNotificationExpired(std::shared_ptr<GameNotification> const & notification)
{
	forget(notification);
}

void AutoAdvancementGameNotificationController::forget(std::shared_ptr<GameNotification> const & notification)
{
	// Only the held notice is dropped; a notice this controller no longer holds leaves the current
	// one in place.
	if (notification == m_notification)
		m_notification.reset();
}
