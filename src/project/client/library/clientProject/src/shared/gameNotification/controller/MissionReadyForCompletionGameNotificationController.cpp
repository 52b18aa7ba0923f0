/*
 * Posts one notice for each of the player's missions whose current iteration is ready to complete,
 * keyed by the CRC of the mission template's file name. Its serializer keeps settings for a
 * mission campaign action rather than a status page; these are read from a "0001" block, and an
 * older "0000" block is skipped. activate() subscribes to iteration completions and posts for the
 * missions already ready, and each completion withdraws that mission's notice. The action receives
 * the campaign and rank that the dungeon category missions table gives for the mission id.
 * Dismissal or expiry only forgets the entry.
 */
#include "shared/gameNotification/controller/MissionReadyForCompletionGameNotificationController.h"

#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"
#include "shared/gameNotification/GameNotificationManagementInterface.h"
#include "shared/gameNotification/controller/GameNotificationControllerSupport.h"
#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/mission/MissionProgressEvents.h"

#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/mission/MissionProgress.h"
#include "shared/mission/MissionTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/object/Object.h"

namespace MissionReadyForCompletionGameNotificationControllerNamespace
{
	Tag const cs_missionReadyTag = makeTag("MRCN");
	Tag const cs_missionReadyVersion = makeTag("0001");
	Tag const cs_missionReadyOldVersion = makeTag("0000");
	char const * const cs_missionReadyName = "MissionReadyForCompletionGameNotificationController";
	// At activation, only missions whose getState() equals this value get a notice.
	int32 const cs_readyForCompletionState = 2;

	std::shared_ptr<ControllerSerializer> s_missionReadySerializer;

	// The CRC of the file name the template was fetched under; 0 without a template.
	uint32 getMissionId(MissionProgress const & progress)
	{
		std::shared_ptr<MissionTemplate const> const missionTemplate = progress.getMissionTemplate();
		// The qualified call takes FileResource's name, not MissionTemplate::getName, which post()
		// uses for the "%MISSION%" text.
		return missionTemplate ? missionTemplate->FileResource::getName().getCrc() : 0;
	}
}

using namespace MissionReadyForCompletionGameNotificationControllerNamespace;

void MissionReadyForCompletionGameNotificationControllerNamespace::ControllerSerializer::read(DataFileReadInterface & reader)
{
	reader.enterForm(cs_missionReadyTag);
	Tag const version = reader.getCurrentTag();
	// The current layout is FORM "MRCN", then FORM "0001", then the campaign action's settings;
	// any third version tag is reported as unknown.
	if (version == cs_missionReadyVersion)
	{
		reader.enterForm(cs_missionReadyVersion);
		ShowMissionCampaignGameNotificationActionSerializer::read(action, reader);
		reader.exitForm();
	}
	else if (version == cs_missionReadyOldVersion)
	{
		// Held nothing the kind uses: the settings stay as they were.
		reader.enterForm(cs_missionReadyOldVersion);
		// Leaves the old form without reading what it holds.
		reader.exitFormSkipping();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();
}

void MissionReadyForCompletionGameNotificationControllerNamespace::ControllerSerializer::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cs_missionReadyTag);
	writer.insertForm(cs_missionReadyVersion);
	// Always written as "0001", so an old "0000" block is not written back when the table is saved
	// again.
	ShowMissionCampaignGameNotificationActionSerializer::write(action, writer);
	writer.exitForm();
	writer.exitForm();
}

void MissionReadyForCompletionGameNotificationControllerNamespace::ControllerSerializer::decodeData(DataEncoder const & encoder)
{
	ShowMissionCampaignGameNotificationActionSerializer::decodeData(action, encoder);
}

void MissionReadyForCompletionGameNotificationControllerNamespace::ControllerSerializer::encodeData(DataEncoder & encoder) const
{
	ShowMissionCampaignGameNotificationActionSerializer::encodeData(action, encoder);
}

void MissionReadyForCompletionGameNotificationControllerNamespace::ControllerSerializer::validate() const
{
	ShowMissionCampaignGameNotificationActionSerializer::validate(action, CrcString(cs_missionReadyName));
}

// ======================================================================

void MissionReadyForCompletionGameNotificationController::install()
{
	ExitChain::add(remove, cs_missionReadyName);
	s_missionReadySerializer = std::make_shared<MissionReadyForCompletionGameNotificationControllerNamespace::ControllerSerializer>();
	GameNotificationControllerTable::registerController(cs_missionReadyTag, CrcString(cs_missionReadyName), &GameNotificationControllerTable::createPlayerNotificationController<MissionReadyForCompletionGameNotificationController>, s_missionReadySerializer);
}

void MissionReadyForCompletionGameNotificationController::remove()
{
	GameNotificationControllerTable::unregisterController(cs_missionReadyTag);
	s_missionReadySerializer.reset();
}

// Shares the installed serializer, whose action settings are read in post().
MissionReadyForCompletionGameNotificationController::MissionReadyForCompletionGameNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager) :
	GameNotificationController(notificationTemplate, player, manager),
	m_serializer(s_missionReadySerializer),
	m_notifications()
{
}

MissionReadyForCompletionGameNotificationController::~MissionReadyForCompletionGameNotificationController() = default;

Tag MissionReadyForCompletionGameNotificationController::getTag() const
{
	return cs_missionReadyTag;
}

CrcString MissionReadyForCompletionGameNotificationController::getName() const
{
	return CrcString(cs_missionReadyName);
}

void MissionReadyForCompletionGameNotificationController::activate()
{
	MissionIterationCompletedEvent::get().subscribe(*getPlayer(), this, &MissionReadyForCompletionGameNotificationController::onMissionIterationCompleted);
	// A copy: posting may change the player's records.
	GetMissionsReadyForIterationCompletionQuery::Missions const missions = GetMissionsReadyForIterationCompletionQuery::ask(*getPlayer());
	// A null entry, or one in another state, is passed over.
	for (std::shared_ptr<MissionProgress> const & progress : missions)
		if (progress && progress->getState() == cs_readyForCompletionState)
			post(*progress);
}

void MissionReadyForCompletionGameNotificationController::deactivate()
{
	MissionIterationCompletedEvent::get().unsubscribe(*getPlayer(), this, &MissionReadyForCompletionGameNotificationController::onMissionIterationCompleted);
	// Only the entries are forgotten; a later activate() posts again for missions that are still
	// ready.
	m_notifications.clear();
}

void MissionReadyForCompletionGameNotificationController::post(MissionProgress const & progress)
{
	std::shared_ptr<MissionTemplate const> const missionTemplate = progress.getMissionTemplate();
	// Without a template there is neither an id nor a name, so nothing is posted.
	if (!missionTemplate)
		return;
	uint32 const missionId = getMissionId(progress);
	// One notice per mission: a second post for the same id changes nothing, including the texts.
	if (m_notifications.count(missionId))
		return;
	GameNotification::Placeholders const placeholders{{CrcString("%MISSION%"), CrcString(missionTemplate->getName())}};
	// This mission's campaign and rank go to the campaign action's create() together with the
	// player.
	DungeonCategoryMissionsTable::MissionRank const rank = DungeonCategoryMissionsTable::getMissionRank(missionId);
	std::shared_ptr<GameNotification> const notification = std::make_shared<GameNotification>(getTemplate(), ShowMissionCampaignGameNotificationActionSerializer::create(m_serializer->action, getPlayer(), rank.campaign, rank.rank), placeholders, Timestamp());
	// Stored under the same file-name CRC that a completion event computes from its progress, so
	// the withdrawal finds it.
	m_notifications[missionId] = notification;
	getManager()->post(cs_missionReadyTag, notification);
}

void MissionReadyForCompletionGameNotificationController::onMissionIterationCompleted(std::shared_ptr<MissionProgress> const & progress, bool)
{
	if (!progress)
		return;
	// A completed mission with no notice held withdraws nothing.
	GameNotificationControllerSupport::withdrawEntry(*getManager(), m_notifications, getMissionId(*progress));
}

void MissionReadyForCompletionGameNotificationController::onNotificationDismissed(std::shared_ptr<GameNotification> const & notification)
{
	// The manager has already ended this notice itself, so the entry is only erased, matched by
	// address, and a later completion for that mission finds nothing to withdraw.
	GameNotificationControllerSupport::eraseNotification(m_notifications, notification);
}

void MissionReadyForCompletionGameNotificationController::onNotificationExpired(std::shared_ptr<GameNotification> const & notification)
{
	GameNotificationControllerSupport::eraseNotification(m_notifications, notification);
}
