/*
 * Holds the client's state for one game session: the world and its objects by network id, the
 * player, camera, account and zone flags, the dungeon, and the session's helpers. Construction
 * builds the world, its list notifications and the camera, then subscribes a fixed list of
 * handlers. Zone messages create and destroy objects through onCreateObject and onDestroyObject,
 * which register per-object query answers, track them by weak pointer, and promote the object with
 * the player's id to the player. The destructor takes everything off again: player, objects,
 * world, then the session list.
 */
#include "shared/game/DynamicData.h"

#include "shared/game/DynamicDataNamespace.h"
#include "shared/game/DynamicData_Snapshot.h"
#include "shared/game/SocialManager.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/property/DeferredDeathProperty.h"
#include "shared/window/GameWindow.h"
#include "shared/window/ClientGameServerWindow.h"

#include "shared/core/CameraTable.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneEvents.h"
#include "shared/cutscene/CutsceneWindow.h"
#include "shared/network/ZoneConnection.h"
#include "shared/userInterface/UiParameterTable.h"

#include "shared/core/SharedGameConfig.h"

#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/FatalContainment.h"
#include "shared/core/Os.h"
#include "shared/message/AbilityMessages.h"
#include "shared/message/ZoneMessages.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/Property.h"
#include "shared/world/World.h"
#include "shared/world/WorldObjectNotification.h"

#include "shared/AuthAccountFlagTable.h"
#include "shared/motion/MotionProperty.h"
#include "shared/player/IntendedForPlayerProperty.h"
#include "shared/player/PlayerProperty.h"
#include "shared/player/SubscriptionAccountFlagTable.h"
#include "shared/property/DeathEffectPropertyTemplate.h"

#include <algorithm>

namespace DynamicDataStatics
{
	// The section under which the debug flag is registered.
	char const * const cms_dynamicDataSection = "ClientProject/DynamicData";

	// Live models, read by isInstantiated; each constructor adds one and each destructor takes one
	// away.
	int32 ms_instanceCount = 0;
	bool ms_dynamicDataInstalled = false;
	bool ms_renderTargetBox = false;

	// The vector must already be sorted; setAccountFlags and setZoneFlags sort theirs.
	bool holds(std::vector<uint32> const & sorted, uint32 const value)
	{
		return std::binary_search(sorted.begin(), sorted.end(), value);
	}

	// True on the first listed property the object has; an empty list gives false.
	bool hasAny(Object & object, std::initializer_list<uint32> const propertyIds)
	{
		for (uint32 const id : propertyIds)
			if (object.getProperty(id))
				return true;
		return false;
	}
}

using namespace DynamicDataStatics;
using DynamicDataNamespace::IdNotification;

// ======================================================================

void DynamicData::install()
{
	// A second install without remove in between is fatal.
	FATAL(ms_dynamicDataInstalled, ("DynamicData::install: already installed"));
	ms_dynamicDataInstalled = true;
	DebugFlags::registerFlag(ms_renderTargetBox, cms_dynamicDataSection, "renderTargetBox");
	SessionGraphics::setFactory(&DynamicDataNamespace::WorldGraphics::create);
	ExitChain::add(DynamicData::remove, "DynamicData");
}

void DynamicData::remove()
{
	// Does nothing unless installed, so a second call has no effect.
	if (!ms_dynamicDataInstalled)
		return;
	DebugFlags::unregisterFlag(ms_renderTargetBox);
	SessionGraphics::setFactory(nullptr);
	ms_dynamicDataInstalled = false;
}

bool DynamicData::isInstantiated()
{
	return ms_instanceCount != 0;
}

bool DynamicData::getRenderTargetBox()
{
	return ms_renderTargetBox;
}

// ======================================================================

DynamicData::DynamicData(std::shared_ptr<LocalEventContext> const & sessionContext) :
	m_sessionContext(sessionContext),
	m_zoneConnection(std::make_shared<ZoneConnection>(sessionContext)),
	m_lastAlterFrame(0),
	m_graphics(SessionGraphics::create("DynamicData")),
	m_cameraDistances(),
	m_cameraYaw(0.0f),
	m_cameraPitch(0.0f),
	m_cameraFarPlane(0.0f),
	m_cameraFieldOfView(0.0f),
	m_cameraOffset(),
	m_zoneInstanceId(),
	m_player(),
	m_collision(),
	m_objectsById(),
	m_characterSlotCount(0),
	m_stashSlotsMaximum(0),
	m_stashGold(0),
	m_stashHealthPotions(0),
	m_stashManaPotions(0),
	m_accountId(),
	m_selectedCharacterId(),
	m_respecCountAvailable(0),
	m_zoneStatusValue(0),
	m_clearColor(0),
	m_minimapColor(0),
	m_dungeon(nullptr),
	m_followupRequested(false),
	m_platinumPurchaseWindowRequested(false),
	m_platinumVendorWindowRequested(false),
	m_statusWindowValue(0),
	m_isHost(false),
	m_leaderboardReceived(false),
	m_platinumLogValue(0),
	m_platinumLogPending(false),
	m_guildRosterReceiving(false),
	m_playerId(0),
	m_world(std::make_shared<World>("DynamicData", true, false)),
	m_statisticsTimer(1.0f),
	m_countdown(0.0f),
	m_targetBoxPadding(20.0f),
	m_motionTimer(ClientGameConfig::getSessionStartTimerSeconds()),
	m_completedQuestsOwner(0),
	m_platinumTotalReceived(0),
	m_platinumTotalSpent(0),
	m_accountDataFlag(false),
	m_accountVerificationRequested(false),
	m_cutsceneElapsed(0.0f),
	m_usableData(0),
	m_usableObjectId(0),
	m_nameplateValueA(0.0f),
	m_nameplateValueB(0.0f),
	m_questManager(sessionContext),
	m_zoneCompleted(false),
	m_idNotification(std::make_shared<IdNotification>(m_objectsById)),
	m_dungeonAccessDataCache(m_sessionContext),
	m_dailyRewardManager(sessionContext),
	m_socialManager(),
	m_singlePlayerMode(false),
	m_dealOfTheDayPending(false),
	m_dealOfTheDayValue(0),
	m_cameraYawSetting(0.0f),
	m_authenticationFlag(false),
	m_awaitingPlayer(false),
	m_worldDrawingSuspended(false)
{
	// Counted first, so isInstantiated is true while the rest of construction runs.
	++ms_instanceCount;

	// Four notifications, one per world list 0 to 3; objects from the zone use list 2, and the
	// target marker and client data use list 3.
	for (int list = 0; list < 4; ++list)
		m_worldListNotifications.push_back(std::make_shared<WorldObjectNotification>(m_world.get(), list));

	// Built after the notifications because it takes list 3's.
	m_clientDataInterface = std::make_shared<DynamicDataNamespace::ClientDataInterface>(m_worldListNotifications[3].get(), *m_graphics, m_player, m_world);

	// The camera joins the world before it becomes the audio listener.
	getCamera()->addToWorld();
	Audio::setListenerObjects(getCamera(), nullptr, nullptr);
	m_graphics->setColor(PackedArgb(0xFFFFFFFFu));

	// Made in the body because SocialManager takes the whole model.
	m_socialManager = std::make_shared<SocialManager>(*this);

	// Subscribed last, once every member a handler uses exists.
	subscribe(true);
}

DynamicData::~DynamicData()
{
	// The notification context learns the player is gone before anything is torn down.
	std::shared_ptr<LocalEventContext> const notificationContext = GameNotificationManager::getLocalEventContext();
	if (notificationContext)
		PlayerChangedEvent::fire(*notificationContext, std::shared_ptr<Object>());

	std::shared_ptr<Object> const & camera = getCamera();
	if (camera->isInWorld())
		camera->removeFromWorld();
	if (m_targetMarker && m_targetMarker->isInWorld())
		m_targetMarker->removeFromWorld();

	// The player may outlive the model: its answers must not reach a dead model.
	if (m_player)
		subscribePlayer(*m_player, false);
	// Takes the model's query answers off every object still alive, before the world drops them.
	unsubscribeAllObjects();

	m_world->removeAllObjects();
	releaseAttachedObjects();

	// In reverse of construction, the session list goes after the player and the objects.
	subscribe(false);
	m_snapshot.reset();
	// The name tags' settings name this model's context: a check after the session ends
	// finds no player.
	ZoneServices::get().configurePlayerNames(PackedArgb(), std::shared_ptr<LocalEventContext>(), 0.0f, 0.0f);
	--ms_instanceCount;
}

void DynamicData::initialize(GameData const & gameData)
{
	// Must run after construction and before the camera is used: until it fills m_cameraDistances,
	// getCameraDistance returns 0 for every zone type.
	m_chatSound = gameData.chatSound;
	m_systemMessageSound = gameData.systemMessageSound;
	m_targetBoxPadding = gameData.targetBoxPadding;
	m_nameplateValueA = gameData.nameplateValueA;
	m_nameplateValueB = gameData.nameplateValueB;

	// The configuration names no marker by default: then no target is marked.
	CrcString const & markerTemplate = ClientGameConfig::getSessionObjectTemplate();
	if (!markerTemplate.isEmpty())
	{
		// The marker uses the same list 3 as the client data, plus the graphics notification.
		m_targetMarker = ObjectTemplateList::createObject(markerTemplate);
		m_targetMarker->addNotification(m_worldListNotifications[3].get(), false);
		m_targetMarker->addNotification(&m_graphics->getObjectNotification(), false);
	}

	m_questManager.initialize();

	bool const cameraLocked = GameWindow::getCameraLockedPreference();
	m_cameraDistances.clear();
	// One initial zoom per zone type in index order, from the locked or unlocked column chosen by
	// the preference at this moment.
	for (int zoneType = 0; zoneType < CameraTable::cms_numberOfZoneTypes; ++zoneType)
		m_cameraDistances.push_back(CameraTable::getEntry(static_cast<uint32>(zoneType), cameraLocked).initialZoom);
}

DungeonAccessDataCache & DynamicData::getDungeonAccessDataCache()
{
	return m_dungeonAccessDataCache;
}

QuestManager const & DynamicData::getQuestManager() const
{
	return m_questManager;
}

std::shared_ptr<SocialManager> const & DynamicData::getSocialManager() const
{
	return m_socialManager;
}

EventContext *& DynamicData::getEventContext()
{
	// A reference to the context's own pointer, so a caller can see or change it in place.
	return m_sessionContext->getEventContext();
}

// ======================================================================

void DynamicData::subscribe(bool const on)
{
	// One list, in this order both ways: the handlers of one event run in the order they
	// subscribed, so where the model joins an event's subscribers is part of its behaviour.
	LocalEventContext & session = *m_sessionContext;
	LocalEventContext & userInterface = UiParameterTable::getLocalEventContext();
	subscribeHandler(on, AccountDataEvent::get(), &DynamicData::onAccountData, session);
	subscribeHandler(on, AddAccountFlagsEvent::get(), &DynamicData::onAddAccountFlags, session);
	subscribeHandler(on, AddItemToStashEvent::get(), &DynamicData::onAddItemToStash, session);
	subscribeHandler(on, AddZoneFlagEvent::get(), &DynamicData::onAddZoneFlag, session);
	subscribeHandler(on, CharacterNameChangedEvent::get(), &DynamicData::onCharacterNameChanged, session);
	subscribeHandler(on, ChatEvent::get(), &DynamicData::onChat, session);
	subscribeHandler(on, CompletedQuestsReceivedEvent::get(), &DynamicData::onCompletedQuestsReceived, session);
	subscribeHandler(on, CreateObjectEvent::get(), &DynamicData::onCreateObject, session);
	subscribeHandler(on, CutsceneEvent::get(), &DynamicData::onCutscene, session);
	subscribeHandler(on, CutsceneStartEvent::get(), &DynamicData::onCutsceneStart, session);
	subscribeHandler(on, CutsceneStopEvent::get(), &DynamicData::onCutsceneStop, session);
	subscribeHandler(on, DeleteCharacterResponseEvent::get(), &DynamicData::onDeleteCharacterResponse, session);
	subscribeHandler(on, DestroyObjectEvent::get(), &DynamicData::onDestroyObject, session);
	subscribeHandler(on, GetCollisionQuery::get(), &DynamicData::answerGetCollision, session);
	subscribeHandler(on, GetDungeonTemplateQuery::get(), &DynamicData::answerGetDungeonTemplate, session);
	subscribeHandler(on, GetObjectByIdQuery::get(), &DynamicData::answerGetObjectById, session);
	subscribeHandler(on, GetPlayerQuery::get(), &DynamicData::answerGetPlayer, session);
	subscribeHandler(on, GuildAddInviteEvent::get(), &DynamicData::onGuildAddInvite, session);
	subscribeHandler(on, GuildRemoveInviteEvent::get(), &DynamicData::onGuildRemoveInvite, session);
	subscribeHandler(on, GuildMemberStatusEvent::get(), &DynamicData::onGuildMemberStatus, session);
	subscribeHandler(on, GuildRosterBeginEvent::get(), &DynamicData::onGuildRosterBegin, session);
	subscribeHandler(on, GuildRosterClearEvent::get(), &DynamicData::onGuildRosterClear, session);
	subscribeHandler(on, GuildRosterEndEvent::get(), &DynamicData::onGuildRosterEnd, session);
	subscribeHandler(on, GuildRosterSegmentEvent::get(), &DynamicData::onGuildRosterSegment, session);
	// These three are subscribed on the user interface's context, not the session's.
	subscribeHandler(on, HandleAccountFirstEventEvent::get(), &DynamicData::onHandleAccountFirstEvent, userInterface);
	subscribeHandler(on, HandleGameEventEvent::get(), &DynamicData::onHandleGameEvent, userInterface);
	subscribeHandler(on, HandleServerTrackedEvent::get(), &DynamicData::onHandleServerTrackedEvent, userInterface);
	subscribeHandler(on, HasZoneFlagQuery::get(), &DynamicData::answerHasZoneFlag, session);
	subscribeHandler(on, PlayerLeveledEvent::get(), &DynamicData::onPlayerLeveled, session);
	subscribeHandler(on, ReceivedCharacterListEvent::get(), &DynamicData::onReceivedCharacterList, session);
	subscribeHandler(on, ReceivedItemEvent::get(), &DynamicData::onReceivedItem, session);
	subscribeHandler(on, ReceivedLeaderboardDataEvent::get(), &DynamicData::onReceivedLeaderboardData, session);
	subscribeHandler(on, ReceivedMotionEvent::get(), &DynamicData::onReceivedMotion, session);
	subscribeHandler(on, ReceivedMoveToEvent::get(), &DynamicData::onReceivedMoveTo, session);
	subscribeHandler(on, ReceivedPlatinumLogDataEvent::get(), &DynamicData::onReceivedPlatinumLogData, session);
	subscribeHandler(on, RemoveAccountFlagsEvent::get(), &DynamicData::onRemoveAccountFlags, session);
	subscribeHandler(on, RemoveItemFromStashEvent::get(), &DynamicData::onRemoveItemFromStash, session);
	subscribeHandler(on, RemoveZoneFlagEvent::get(), &DynamicData::onRemoveZoneFlag, session);
	// The same handler is also joined on the notification context below and on the player in
	// subscribePlayer.
	subscribeHandler(on, SendMessageToZoneServiceEvent::get(), &DynamicData::onSendMessageToZoneService, session);
	subscribeHandler(on, ServerTrackingRequestEvent::get(), &DynamicData::onServerTrackingRequest, session);
	subscribeHandler(on, SetAccountIdEvent::get(), &DynamicData::onSetAccountId, session);
	subscribeHandler(on, SetDealOfTheDayEvent::get(), &DynamicData::onSetDealOfTheDay, session);
	subscribeHandler(on, SetUsableDataEvent::get(), &DynamicData::onSetUsableData, session);
	subscribeHandler(on, ShowPlatinumPurchaseWindowEvent::get(), &DynamicData::onShowPlatinumPurchaseWindow, session);
	subscribeHandler(on, ShowPlatinumVendorWindowEvent::get(), &DynamicData::onShowPlatinumVendorWindow, session);
	subscribeHandler(on, ShowStatusWindowEvent::get(), &DynamicData::onShowStatusWindow, session);
	subscribeHandler(on, StashContentsEvent::get(), &DynamicData::onStashContents, session);
	subscribeHandler(on, SystemMessageEvent::get(), &DynamicData::onSystemMessage, session);
	subscribeHandler(on, TellEvent::get(), &DynamicData::onTell, session);
	subscribeHandler(on, TradeBeginEvent::get(), &DynamicData::onTradeBegin, session);
	subscribeHandler(on, TradeCancelEvent::get(), &DynamicData::onTradeCancel, session);
	subscribeHandler(on, TradeConfirmEvent::get(), &DynamicData::onTradeConfirm, session);
	subscribeHandler(on, TradeModifyEvent::get(), &DynamicData::onTradeModify, session);
	subscribeHandler(on, ZoneCompletedEvent::get(), &DynamicData::onZoneCompleted, session);
	subscribeHandler(on, ZoneSetupEvent::get(), &DynamicData::onZoneSetup, session);
	subscribeHandler(on, ZoneStatusEvent::get(), &DynamicData::onZoneStatus, session);

	// The notification manager's context and the camera of construction are kept, so that
	// the same ones are left again.
	if (on)
		m_notificationContext = GameNotificationManager::getLocalEventContext();
	// Only the context stored when subscribing is left, even if the manager's context has changed
	// since.
	if (m_notificationContext)
		subscribeHandler(on, SendMessageToZoneServiceEvent::get(), &DynamicData::onSendMessageToZoneService, *m_notificationContext);
	if (!on)
		m_notificationContext.reset();

	// Game events come through the camera.
	if (on)
		m_gameEventCamera = getCamera();
	// The camera of construction, kept so that the same object is left even if the graphics'
	// camera changes.
	if (m_gameEventCamera)
		subscribeHandler(on, GameEventEvent::get(), &DynamicData::onGameEvent, *m_gameEventCamera);
	if (!on)
		m_gameEventCamera.reset();
}

void DynamicData::unsubscribeAllObjects()
{
	// Swapped out first: with the list empty, unsubscribeObject's pruning test (0 entries against
	// at least 64) never fires during the loop.
	SubscribedObjects objects;
	objects.swap(m_subscribedObjects);
	m_subscribedObjectsLive = 0;
	for (std::weak_ptr<Object> const & entry : objects)
	{
		std::shared_ptr<Object> const object = entry.lock();
		if (object)
			unsubscribeObject(*object);
	}
}

void DynamicData::pruneSubscribedObjects()
{
	// Drops entries whose object has died or no longer carries the model's collision answer, then
	// counts the rest as live.
	std::erase_if(m_subscribedObjects, [this](std::weak_ptr<Object> const & entry) {
		std::shared_ptr<Object> const object = entry.lock();
		return !object || !isSubscribedOn(*object);
	});
	m_subscribedObjectsLive = m_subscribedObjects.size();
}

void DynamicData::releaseAttachedObjects()
{
	// The camera-attached, player-attached and shadow blob objects each leave the world if they
	// are in it, and are released.
	for (std::shared_ptr<Object> * const object : {&m_cameraAttachedObject, &m_playerAttachedObject, &m_shadowBlobObject})
	{
		if (*object && (*object)->isInWorld())
			(*object)->removeFromWorld();
		object->reset();
	}
}

void DynamicData::subscribePlayer(Object & player, bool const on)
{
	// What the player answers, subscribed and unsubscribed in one list so both directions match.
	subscribeHandler(on, SendMessageToZoneServiceEvent::get(), &DynamicData::onSendMessageToZoneService, player);
	subscribeHandler(on, ShowStatusWindowEvent::get(), &DynamicData::onShowStatusWindow, player);
	subscribeHandler(on, GetAccountIdQuery::get(), &DynamicData::answerGetAccountId, player);
	subscribeHandler(on, GetGuildInvitationsQuery::get(), &DynamicData::answerGetGuildInvitations, player);
	subscribeHandler(on, GetPlatinumAvailableQuery::get(), &DynamicData::answerGetPlatinumAvailable, player);
	subscribeHandler(on, GetPlayerInPveDungeonQuery::get(), &DynamicData::answerGetPlayerInPveDungeon, player);
	subscribeHandler(on, HasAdminAccessQuery::get(), &DynamicData::answerHasAdminAccess, player);
}

bool DynamicData::isSubscribedOn(Object & object) const
{
	// The collision answer goes on every object the model answers on.
	return GetCollisionQuery::get().isSubscribed(object, this, &DynamicData::answerGetCollision);
}

void DynamicData::subscribeNewObject(Object & object)
{
	// Only objects with a motion property answer object-by-id lookups, and only those with
	// IntendedForPlayerProperty answer the player query; every object answers collision and zone
	// flags.
	if (object.getProperty(MotionProperty::getClassPropertyId()))
		GetObjectByIdQuery::get().subscribe(object, this, &DynamicData::answerGetObjectById);
	if (object.getProperty(IntendedForPlayerProperty::getPropertyClassId()))
		GetPlayerQuery::get().subscribe(object, this, &DynamicData::answerGetPlayer);
	GetCollisionQuery::get().subscribe(object, this, &DynamicData::answerGetCollision);
	HasZoneFlagQuery::get().subscribe(object, this, &DynamicData::answerHasZoneFlag);

	// Remembered, so that the model can take its answers off every one that still lives when
	// it goes. Objects that died without leaving through the model (a deferred death) are
	// found once the list has doubled.
	m_subscribedObjects.push_back(object.weak_from_this());
	++m_subscribedObjectsLive;
	// If a prune at 64 entries leaves 40, the next threshold is max(64, 2 × 40) = 80.
	if (m_subscribedObjects.size() >= m_subscribedObjectsPruneSize)
	{
		pruneSubscribedObjects();
		m_subscribedObjectsPruneSize = std::max<size_t>(64, 2 * m_subscribedObjects.size());
	}
}

void DynamicData::unsubscribeObject(Object & object)
{
	// What goes is read from the object's own context, so that exactly the model's answers
	// go, and only once.
	if (!isSubscribedOn(object))
		return;
	// These two are checked one at a time because subscribeNewObject adds them only to some
	// objects.
	if (GetObjectByIdQuery::get().isSubscribed(object, this, &DynamicData::answerGetObjectById))
		GetObjectByIdQuery::get().unsubscribe(object, this, &DynamicData::answerGetObjectById);
	if (GetPlayerQuery::get().isSubscribed(object, this, &DynamicData::answerGetPlayer))
		GetPlayerQuery::get().unsubscribe(object, this, &DynamicData::answerGetPlayer);
	GetCollisionQuery::get().unsubscribe(object, this, &DynamicData::answerGetCollision);
	HasZoneFlagQuery::get().unsubscribe(object, this, &DynamicData::answerHasZoneFlag);

	// The entries of objects taken off go where objects leave, once they are the most.
	m_subscribedObjectsLive -= m_subscribedObjectsLive != 0 ? 1 : 0;
	// With 10 live objects, the list is pruned once it holds 84 entries or more.
	if (m_subscribedObjects.size() >= 2 * m_subscribedObjectsLive + 64)
		pruneSubscribedObjects();
}

// ======================================================================

void DynamicData::onCreateObject(uint32 const networkId, CrcString const & objectTemplateName, Transform const & transform, MessageReader & baselines)
{
	// An id already in use: the old object leaves first, so that its later departure cannot
	// take the new one's entry. Re-creating the player is normal flow and goes unreported.
	// Ids mostly grow: one above every id in use needs no search.
	auto const inUse = m_objectsById.empty() || networkId > m_objectsById.rbegin()->first ? m_objectsById.end() : m_objectsById.find(networkId);
	if (inUse != m_objectsById.end())
	{
		std::shared_ptr<Object> const previous = inUse->second;
		// Warns only when the id is not the player's.
		WARNING(networkId != m_playerId, ("DynamicData: object id %u created again; the previous object '%s' leaves the world", networkId, previous->getObjectTemplateName().getString()));
		unsubscribeObject(*previous);
		if (previous->isInWorld())
			previous->removeFromWorld();
		// The old id entry goes before the new object's id notification is added.
		m_idNotification->erase(networkId);
		m_questManager.onObjectDestroyed(previous);
	}

	std::shared_ptr<Object> const object = ObjectTemplateList::createObject(objectTemplateName);
	object->setNetworkId(static_cast<int32>(networkId));
	object->setTransform_o2p(transform);

	object->addNotification(&m_graphics->getObjectNotification(), true);
	object->addNotification(m_worldListNotifications[2].get(), false);
	object->addNotification(m_idNotification.get(), false);

	ClientDataProperty::addIfMissing(*object);
	std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientDataInterface = m_clientDataInterface;
	ClientDataProperty::getSetClientDataInterfaceEvent().fire(*object, clientDataInterface);

	subscribeNewObject(*object);

	// Collision is set before the baselines are unpacked.
	SetCollisionEvent::fire(*object, m_collision);
	// A property id or an end fence the baselines lack ends the program in the baselines'
	// own rules; a server's bytes must not: the object is not made and the zone connection
	// goes, as when it drops.
	try
	{
		// Held only for the unpack; a fatal raised inside throws Contained instead of ending the
		// program.
		FatalContainment const containment;
		UnpackBaselinesEvent::fire(*object, baselines);
	}
	catch (FatalContainment::Contained const & report)
	{
		WARNING(true, ("DynamicData: object %u ('%s') is not created and the zone connection is closed: %s", networkId, objectTemplateName.getString(), report.what()));
		// The failed object never joined the world; its answers come off, and the connection
		// closes when there is one.
		unsubscribeObject(*object);
		if (m_zoneConnection)
			m_zoneConnection->disconnect();
		return;
	}

	object->addToWorld();
	m_questManager.onObjectCreated(object);

	// The player is made only after its object is in the world and known to the quest manager.
	if (networkId == m_playerId)
		makePlayer(object);
}

void DynamicData::makePlayer(std::shared_ptr<Object> const & object)
{
	// The old player's answers come off first; if the same object comes back, they are simply
	// added again.
	if (m_player)
		subscribePlayer(*m_player, false);
	m_player = object;
	subscribePlayer(*m_player, true);

	// Listeners hear of the new player before its per-player state is reset.
	PlayerChangedEvent::fire(*m_sessionContext, m_player);
	std::shared_ptr<LocalEventContext> const notificationContext = GameNotificationManager::getLocalEventContext();
	if (notificationContext)
		PlayerChangedEvent::fire(*notificationContext, m_player);

	m_statusWindowPage.clear();
	m_statusWindowSubPage.clear();
	m_statusWindowTarget = CrcString();
	m_statusWindowValue = 0;
	m_followupRequested = false;
	m_serverTrackingRequests.clear();
	m_serverTrackedEvents.clear();
	m_guildInvitations.clear();

	// Tells the zone that the player targets nothing (target 0).
	m_zoneConnection->send(SetAbilityTargetMessage(m_playerId, 0));
	updateCameraTransform();

	// A new player ends both the wait for a player and any suspension of world drawing.
	m_awaitingPlayer = false;
	m_worldDrawingSuspended = false;
}

// Leaves the object in the world; onDestroyObject removes it. Listeners are told of an empty
// player.
void DynamicData::dropPlayer()
{
	if (m_player)
		subscribePlayer(*m_player, false);
	m_statusWindowPage.clear();
	m_statusWindowSubPage.clear();
	m_statusWindowTarget = CrcString();
	m_statusWindowValue = 0;
	m_player.reset();
	PlayerChangedEvent::fire(*m_sessionContext, m_player);
}

void DynamicData::onDestroyObject(DestroyObjectMessage const & message)
{
	uint32 const id = message.getNetworkId();
	bool const allowDelay = message.getUseExitEffect() != 0;

	// The player is dropped even when its id is missing from the map.
	bool const wasPlayer = id == m_playerId;
	if (wasPlayer)
		dropPlayer();

	auto const found = m_objectsById.find(id);
	if (found == m_objectsById.end())
		return;
	std::shared_ptr<Object> const object = found->second;

	// The player, and any object destroyed without its exit effect, leaves at once.
	if (wasPlayer || !allowDelay)
	{
		unsubscribeObject(*object);
		object->removeFromWorld();
	}
	else
	{
		std::shared_ptr<ObjectTemplate const> const & objectTemplate = object->getObjectTemplate();
		DeathEffectPropertyTemplate const * const deathEffect = objectTemplate ? dynamic_cast<DeathEffectPropertyTemplate const *>(objectTemplate->getPropertyTemplate(DeathEffectPropertyTemplate::cms_tag).get()) : nullptr;
		// An object with a death effect plays it and stays in the world; its id entry is erased
		// and its id set to 0, so the id is free for a new object.
		if (deathEffect)
		{
			deathEffect->playDeathEffect(object);
			m_idNotification->erase(id);
			object->setNetworkId(0);
		}
		else
		{
			bool const isPlayerObject = object->getProperty(PlayerProperty::getPropertyClassId()) != nullptr;
			// In PvP dungeons player objects leave at once; elsewhere, objects with none of the
			// player, AI and AI-behaviour properties leave at once, and the rest get a deferred
			// death.
			bool const leavesAtOnce = (m_dungeon && m_dungeon->isPvp() && isPlayerObject)
				|| !hasAny(*object, {PlayerProperty::getPropertyClassId(), SessionPropertyIds::getAiProperty(), SessionPropertyIds::getAiBehaviorProperty()});
			if (leavesAtOnce)
			{
				unsubscribeObject(*object);
				object->removeFromWorld();
			}
			else
			{
				// Deferred deaths keep their answers until the prune finds them dead.
				DeferredDeathProperty::attach(object, true, ClientGameConfig::getEffectPropertyParameter());
				m_idNotification->erase(id);
				object->setNetworkId(0);
			}
		}
	}

	// Quests hear of every object found in the map, whichever way it left; a trade ends when its
	// partner's id is destroyed.
	m_questManager.onObjectDestroyed(object);
	if (m_trade.partnerId != 0 && id == m_trade.partnerId)
		resetTrade();
}

void DynamicData::onDeleteCharacterResponse(UniqueId const & characterId)
{
	m_characters.erase(std::remove_if(m_characters.begin(), m_characters.end(), [&characterId](CharacterListEntry const & entry) { return entry.getCharacterId() == characterId; }), m_characters.end());
	UniqueId const & playerCharacter = m_player ? GetCharacterIdQuery::query(*m_player, UniqueId::cms_invalid) : UniqueId::cms_invalid;
	// The player is dropped only when the deleted character is the one it plays.
	if (characterId == playerCharacter)
		dropPlayer();
}

void DynamicData::onSendMessageToZoneService(MessageBase const & message)
{
	// While there is no connection, messages are dropped without notice.
	if (m_zoneConnection)
		m_zoneConnection->send(message);
}

void DynamicData::onCutscene(CrcString const & cutsceneName)
{
	CutsceneWindow::open(cutsceneName);
}

void DynamicData::onCutsceneStart(std::shared_ptr<Cutscene const> const & cutscene)
{
	m_cutscene = cutscene;
	m_cutsceneElapsed = 0.0f;
	// Audio-only cutscenes switch the sound mode to 1; any stop returns mode 1 to 0, whichever
	// cutscene stops.
	if (cutscene && cutscene->isAudioOnly())
		Audio::setSoundMode(1);
}

void DynamicData::onCutsceneStop(Cutscene const & cutscene)
{
	// Only the cutscene that is held clears it.
	if (m_cutscene.get() == &cutscene)
		m_cutscene.reset();
	if (Audio::getSoundMode() == 1)
		Audio::setSoundMode(0);
}

std::shared_ptr<Cutscene const> const & DynamicData::getCutscene() const { return m_cutscene; }
float DynamicData::getCutsceneElapsed() const { return m_cutsceneElapsed; }

void DynamicData::setZoneData(std::optional<std::array<float, 3>> const & projectionValues) { m_zoneData = projectionValues; }
bool DynamicData::hasZoneData() const { return m_zoneData.has_value(); }
// Without zone data, three zeros.
std::array<float, 3> DynamicData::getZoneProjectionValues() const { return m_zoneData.value_or(std::array<float, 3>{}); }

void DynamicData::setScreenOverlay(std::shared_ptr<Cutscene const> const & overlay, float const value)
{
	m_screenOverlay = overlay;
	m_screenOverlayValue = value;
}

std::shared_ptr<Cutscene const> const & DynamicData::getScreenOverlay() const { return m_screenOverlay; }
float DynamicData::getScreenOverlayValue() const { return m_screenOverlayValue; }

void DynamicData::onShowStatusWindow(std::string const & page, std::string const & subPage, CrcString const & target, int32 const value)
{
	// Ignored while there is no player.
	if (!m_player)
		return;
	m_statusWindowPage = page;
	m_statusWindowSubPage = subPage;
	m_statusWindowTarget = target;
	m_statusWindowValue = value;
}

// ======================================================================

std::shared_ptr<Object> DynamicData::answerGetPlayer() { return m_player; }
std::shared_ptr<Object> DynamicData::answerGetObjectById(uint32 const id) { return getObjectById(id); }
std::shared_ptr<Collision const> DynamicData::answerGetCollision() { return m_collision; }
std::shared_ptr<DungeonTemplate const> DynamicData::answerGetDungeonTemplate() { return m_dungeonTemplate; }
bool DynamicData::answerHasZoneFlag(uint32 const flag) { return hasZoneFlag(flag); }
// Pointers to members, valid while the model lives.
UniqueId const * DynamicData::answerGetAccountId() { return &m_accountId; }
std::vector<std::string> const * DynamicData::answerGetGuildInvitations() { return &m_guildInvitations; }
int32 DynamicData::answerGetPlatinumAvailable() { return getPlatinumAvailable(); }
bool DynamicData::answerGetPlayerInPveDungeon() { return m_dungeon && m_dungeon->isPve(); }
bool DynamicData::answerHasAdminAccess() { return hasAdminAccess(); }

// ======================================================================

std::shared_ptr<LocalEventContext> const & DynamicData::getSessionContext() const { return m_sessionContext; }
std::shared_ptr<ZoneConnection> const & DynamicData::getZoneConnection() const { return m_zoneConnection; }
std::shared_ptr<World> const & DynamicData::getWorld() const { return m_world; }
DynamicData::ObjectsById const & DynamicData::getObjectsById() const { return m_objectsById; }
std::shared_ptr<Object> const & DynamicData::getPlayer() const { return m_player; }

std::shared_ptr<Object> DynamicData::getObjectById(uint32 const id) const
{
	auto const found = m_objectsById.find(id);
	return found != m_objectsById.end() ? found->second : std::shared_ptr<Object>();
}

SessionGraphics & DynamicData::getGraphics() const { return *m_graphics; }
std::shared_ptr<Object> const & DynamicData::getCamera() const { return m_graphics->getCamera(); }
std::shared_ptr<Object> const & DynamicData::getTargetMarker() const { return m_targetMarker; }
std::shared_ptr<SoundTemplate const> const & DynamicData::getChatSound() const { return m_chatSound; }
std::shared_ptr<SoundTemplate const> const & DynamicData::getSystemMessageSound() const { return m_systemMessageSound; }
float DynamicData::getTargetBoxPadding() const { return m_targetBoxPadding; }
float DynamicData::getNameplateValueA() const { return m_nameplateValueA; }
float DynamicData::getNameplateValueB() const { return m_nameplateValueB; }

// ======================================================================

float DynamicData::getCameraYaw() const { return m_cameraYaw; }
void DynamicData::setCameraYaw(float const yaw) { m_cameraYaw = yaw; }
float DynamicData::getCameraPitch() const { return m_cameraPitch; }
void DynamicData::setCameraPitch(float const pitch) { m_cameraPitch = pitch; }
std::shared_ptr<Collision> const & DynamicData::getCollision() const { return m_collision; }

int32 DynamicData::getCameraZoneType() const
{
	// The type comes from the dungeon table: one outside the camera table's range falls
	// back to the type of a zone without a dungeon rather than index past the distances.
	int32 const zoneType = m_dungeon ? m_dungeon->getType() : 2;
	// A type of -1, or one at or past the table's count, gives 2.
	return zoneType >= 0 && zoneType < CameraTable::cms_numberOfZoneTypes ? zoneType : 2;
}

float DynamicData::getCameraDistance(uint32 const zoneType) const
{
	// 0 past the range, which is every type until initialize runs.
	return zoneType < m_cameraDistances.size() ? m_cameraDistances[zoneType] : 0.0f;
}

void DynamicData::setCameraDistance(uint32 const zoneType, float const distance)
{
	// Out-of-range types are ignored.
	if (zoneType >= m_cameraDistances.size())
		return;
	CameraTableEntry const & entry = CameraTable::getEntry(zoneType, GameWindow::getCameraLockedPreference());
	// Clamped to the entry's zoom range: with a minimum of 5 and a maximum of 30, 40 becomes 30
	// and 2 becomes 5.
	m_cameraDistances[zoneType] = std::min(std::max(distance, entry.minimumZoom), entry.maximumZoom);
}

void DynamicData::updateCameraTransform()
{
	if (!m_player)
		return;

	Transform transform;
	if (ClientGameServerWindow::isFlythroughCamera())
	{
		// The flying camera keeps its own position and only turns.
		transform.setPosition(getCamera()->getPosition_w());
		transform.yaw_l(m_cameraYaw);
		transform.pitch_l(m_cameraPitch);
	}
	else
	{
		// The order matters: yaw, then the offset in the turned frame, then pitch, then back along
		// local z by the zone type's distance.
		transform.setPosition(m_player->getPosition_w());
		transform.yaw_l(m_cameraYaw);
		transform.move_l(m_cameraOffset);
		transform.pitch_l(m_cameraPitch);
		transform.move_l(Vector(0.0f, 0.0f, -getCameraDistance(static_cast<uint32>(getCameraZoneType()))));
	}
	getCamera()->setTransform_o2p(transform);
	int32 const screenHeight = Os::getScreenHeight();
	// The aspect ratio is width over height, or 1 when the height is not positive; 1920 by 1080
	// gives about 1.78.
	m_graphics->setFieldOfView(m_cameraFieldOfView, screenHeight > 0 ? static_cast<float>(Os::getScreenWidth()) / static_cast<float>(screenHeight) : 1.0f);
}

// ======================================================================

bool DynamicData::hasAccountFlag(uint32 const flag) const
{
	// Flag 0 always counts as held, here and in hasCharacterFlag.
	if (flag == 0)
		return true;
	// The first service flag implies every other flag except the second service flag, which must
	// be held itself.
	if (flag != AuthAccountFlagTable::getSecondServiceFlagId() && holds(m_accountFlags, AuthAccountFlagTable::getFirstServiceFlagId()))
		return true;
	return holds(m_accountFlags, flag);
}

bool DynamicData::hasAdminAccess() const
{
	return holds(m_accountFlags, AuthAccountFlagTable::getFirstServiceFlagId());
}

bool DynamicData::needsAccountVerification() const
{
	return SharedGameConfig::isAccountVerificationSupported() && !hasAccountFlag(AuthAccountFlagTable::getSecondServiceFlagId());
}

bool DynamicData::lacksAccountFlag() const
{
	// Unlike needsAccountVerification, this is also true when verification is not supported.
	return !(SharedGameConfig::isAccountVerificationSupported() && hasAccountFlag(AuthAccountFlagTable::getSecondServiceFlagId()));
}

bool DynamicData::hasSubscription() const
{
	// True on the first held flag; an empty table gives false, and a 0 entry always counts as
	// held.
	for (uint32 const flag : SubscriptionAccountFlagTable::getAccountFlags())
		if (hasAccountFlag(flag))
			return true;
	return false;
}

int32 DynamicData::getPlatinumAvailable() const
{
	return GetPlatinumAvailableQuery::balance(m_platinumTotalReceived, m_platinumTotalSpent);
}

uint32 DynamicData::getPlatinumTotalReceived() const { return m_platinumTotalReceived; }
uint32 DynamicData::getPlatinumTotalSpent() const { return m_platinumTotalSpent; }

bool DynamicData::hasCharacterFlag(uint32 const flag) const
{
	if (flag == 0)
		return true;
	// Without a player no character flag is held, except flag 0.
	return m_player && HasCharacterFlagQuery::ask(*m_player, flag, false);
}

// ======================================================================

UniqueId const & DynamicData::getLoginId() const { return m_loginId; }
void DynamicData::setLoginId(UniqueId const & loginId) { m_loginId = loginId; }
NetworkAddress const & DynamicData::getWebServerAddress() const { return m_webServerAddress; }
void DynamicData::setWebServerAddress(NetworkAddress const & address) { m_webServerAddress = address; }
bool DynamicData::getAuthenticationFlag() const { return m_authenticationFlag; }
void DynamicData::setAuthenticationFlag(bool const flag) { m_authenticationFlag = flag; }
bool DynamicData::isAwaitingPlayer() const { return m_awaitingPlayer; }
void DynamicData::setAwaitingPlayer(bool const awaiting) { m_awaitingPlayer = awaiting; }
bool DynamicData::isWorldDrawingSuspended() const { return m_worldDrawingSuspended; }
void DynamicData::setWorldDrawingSuspended(bool const suspended) { m_worldDrawingSuspended = suspended; }
UniqueId const & DynamicData::getAccountId() const { return m_accountId; }
UniqueId const & DynamicData::getSelectedCharacterId() const { return m_selectedCharacterId; }
uint32 DynamicData::getLastAlterFrame() const { return m_lastAlterFrame; }
uint32 DynamicData::getCharacterSlotCount() const { return m_characterSlotCount; }
bool DynamicData::isSinglePlayerMode() const { return m_singlePlayerMode; }
void DynamicData::setSinglePlayerMode(bool const singlePlayerMode) { m_singlePlayerMode = singlePlayerMode; }
bool DynamicData::hasZoneFlag(uint32 const flag) const { return holds(m_zoneFlags, flag); }

float DynamicData::startCountdown()
{
	m_countdown = ClientGameConfig::getCountdownSeconds();
	return m_countdown;
}

bool DynamicData::isCountdownElapsed() const
{
	// Exact comparison: any value other than 0.0f counts as still running.
	return m_countdown == 0.0f;
}

std::shared_ptr<Object> DynamicData::playClientEffect(CrcString const & effectTemplate, Transform const & transform, std::shared_ptr<Object> const & owner)
{
	// The effect joins the world only when one was made; an empty result is passed on.
	std::shared_ptr<Object> const effect = ClientEffectObject::create(m_clientDataInterface, effectTemplate, transform, owner);
	if (effect)
		effect->addToWorld();
	return effect;
}

void DynamicData::setSnapshot(CrcString const & fileName)
{
	// Any earlier snapshot is released first; an empty name leaves none.
	m_snapshot.reset();
	if (!fileName.isEmpty())
		m_snapshot = std::make_shared<Snapshot>(m_graphics->getObjectNotification(), fileName);
}

DynamicData::Snapshot const * DynamicData::getSnapshot() const
{
	return m_snapshot.get();
}

// ======================================================================

void DynamicData::setPlayerId(uint32 const playerId) { m_playerId = playerId; }
// A copy: the table's rows are rebuilt each time the chain runs again after a login.
void DynamicData::setDungeon(DungeonTable::Dungeon const * const dungeon)
{
	if (dungeon)
		m_dungeonRow = *dungeon;
	else
		m_dungeonRow.reset();
	// m_dungeon points into the copy, never into the table.
	m_dungeon = m_dungeonRow ? &*m_dungeonRow : nullptr;
}

void DynamicData::setAccountFlags(std::vector<uint32> const & sortedFlags)
{
	// Sorted here so holds can binary search; callers need not pass sorted flags.
	m_accountFlags = sortedFlags;
	std::sort(m_accountFlags.begin(), m_accountFlags.end());
}

void DynamicData::setPlatinumTotals(uint32 const received, uint32 const spent)
{
	m_platinumTotalReceived = received;
	m_platinumTotalSpent = spent;
}

void DynamicData::setCollision(std::shared_ptr<Collision> const & collision) { m_collision = collision; }

void DynamicData::setZoneFlags(std::vector<uint32> const & sortedFlags)
{
	// Sorted for hasZoneFlag's binary search.
	m_zoneFlags = sortedFlags;
	std::sort(m_zoneFlags.begin(), m_zoneFlags.end());
}

void DynamicData::setCameraPlacement(float const yaw, float const pitch, Vector const & offset, float const fieldOfView)
{
	m_cameraYaw = yaw;
	m_cameraPitch = pitch;
	m_cameraOffset = offset;
	m_cameraFieldOfView = fieldOfView;
}
