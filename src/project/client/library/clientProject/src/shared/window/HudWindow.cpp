/*
 * Runs the in-zone heads-up display. Each window event is first offered, while the HUD is visible
 * and the world view is not transitioning, to the visible popups and then to the zone's
 * user-interface page; updates then refresh cached player and party figures, popup and respawn
 * visibility, the joystick fade and follow-up dungeon entry, which `draw` later renders. The
 * constructor hands the popups pointers to this window's visibility flags, registers the
 * user-interface helpers in a fixed order, and subscribes to session and user-interface events.
 * Per-player events follow the session's player through `onPlayerChanged`. Chat and whisper text
 * entry go through `ClientBridge` callbacks that `deactivate` cancels.
 */
#include "shared/window/HudWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/BarkAndAiLevelEvents.h"
#include "shared/game/DynamicData.h"
#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/game/SessionEvents.h"
#include "shared/game/SocialManager.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/WaitUiHelper.h"
#include "shared/ui/ActionPointUiHelper.h"
#include "shared/ui/InventoryUiHelper.h"
#include "shared/ui/PlayerUiHelper.h"
#include "shared/window/ChatPopupWindow.h"
#include "shared/window/ChooseTeamPopupWindow.h"
#include "shared/window/ClientGameServerWindow.h"
#include "shared/window/EmotePopupWindow.h"
#include "shared/window/GameWindow.h"
#include "shared/window/ImageMotionWindow.h"
#include "shared/window/PopUpWindow.h"
#include "shared/window/RespawnWindow.h"
#include "shared/window/RewardEffectCompletedEvent.h"
#include "shared/ui/ActiveCharacterUiHelper.h"
#include "shared/ui/AdUiHelper.h"
#include "shared/window/BarkPopupWindow.h"
#include "shared/ui/CampaignUiHelper.h"
#include "shared/ui/ChatUiHelper.h"
#include "shared/window/ConversationPopupWindow.h"
#include "shared/ui/FriendUiHelper.h"
#include "shared/ui/GameFlowUiHelper.h"
#include "shared/ui/GameNotificationUiHelper.h"
#include "shared/ui/GoalUiHelper.h"
#include "shared/window/lobby/LobbyJoinWindow.h"
#include "shared/ui/MissionUiHelper.h"
#include "shared/ui/NetworkUiHelper.h"
#include "shared/ui/PurchasingUiHelper.h"
#include "shared/ui/QuestUiHelper.h"
#include "shared/ui/SystemMessageUiHelper.h"
#include "shared/ui/TutorialUiHelper.h"

#include "shared/ability/AbilityEvents.h"
#include "shared/ability/GetAbilityQuery.h"
#include "shared/ability/GetAbilityTargetQuery.h"
#include "shared/ability/GetAutoAttackQuery.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/message/AbilityMessages.h"
#include "shared/message/ChatMessages.h"
#include "shared/message/DungeonMessages.h"
#include "shared/message/InteractionMessages.h"
#include "shared/message/ZoneMessages.h"
#include "shared/player/ObjectStateEvents.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerProperty.h"
#include "shared/player/skill/SkillEvents.h"
#include "shared/player/skill/SkillProperty.h"
#include "shared/player/statistic/StatisticEvents.h"

#include "shared/clientEffect/CameraFlags.h"
#include "shared/userInterface/CutsceneUiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/event/EventContext.h"
#include "shared/math/Vector2d.h"
#include "shared/object/Object.h"
#include "shared/window/WindowEvent.h"

#include <algorithm>
#include <cstdio>

namespace HudWindowNamespace
{
	// Section under which both debug flags below are registered.
	char const * const cs_section = "ClientProject/HudWindow";

	// DebugFlags holds the addresses of these members, so they must stay at a fixed place for the
	// process. `render` starts on and local notifications start off.
	struct HudDebugKeys
	{
		bool render = true;
		bool localNotificationsToSchedule = false;
	};

	// One instance for the process, shared by every HudWindow; `draw` reads `render` each frame.
	HudDebugKeys ms_hudKeys;

	// Run by the ExitChain entry that `install` adds. It unregisters both flags before resetting
	// the struct, so a later `install` starts again from the defaults.
	void removeHudKeys()
	{
		DebugFlags::unregisterFlag(ms_hudKeys.render);
		DebugFlags::unregisterFlag(ms_hudKeys.localNotificationsToSchedule);
		ms_hudKeys = HudDebugKeys();
	}

	// The user interface raises it for the page's "slashCommand|" events.
	EventType<std::string const &> const & handleSlashCommand()
	{
		// A function-local static built on first use, so `subscribe(true)` and `subscribe(false)`
		// reach the same event type object.
		static EventType<std::string const &> const s_type("HandleSlashCommandEvent");
		return s_type;
	}

	// Chat entry and whisper entry both ask the platform for autocorrection.
	int32 const cs_textEntryFlags = ClientBridge::TIF_autocorrection;

	// PvP dungeons are of types 1 and 4, PvE of 2 and 3, towns of 0.
	bool isPvpType(int32 const type)
	{
		return type == 1 || type == 4;
	}

	// Used, like `isPvpType`, only by the party filter in `collectPartyMembers`.
	bool isPveType(int32 const type)
	{
		return type == 2 || type == 3;
	}

	// In a town the party panel lists only the player's friends.
	int32 const cs_townType = 0;
}

using namespace HudWindowNamespace;

// Seconds the player must be dead, with the panel hidden, before the respawn panel opens.
float const HudWindow::cms_respawnDelaySeconds = 3.0f;
// Seconds a bark or conversation popup stays visible after it asks to close.
float const HudWindow::cms_popupCloseSeconds = 0.5f;

// Registers the shared debug flags and schedules their removal at exit.
void HudWindow::install()
{
	DebugFlags::registerFlag(ms_hudKeys.render, cs_section, "render");
	DebugFlags::registerFlag(ms_hudKeys.localNotificationsToSchedule, cs_section, "localNotificationsToSchedule");
	ExitChain::add(&removeHudKeys, "HudWindow");
}

bool HudWindow::isRenderEnabled()
{
	return ms_hudKeys.render;
}

bool HudWindow::isLocalNotificationsEnabled()
{
	return ms_hudKeys.localNotificationsToSchedule;
}

// These setters write the same flags DebugFlags toggles, so the change reaches every HudWindow.
void HudWindow::setRenderEnabled(bool const on)
{
	ms_hudKeys.render = on;
}

void HudWindow::setLocalNotificationsEnabled(bool const on)
{
	ms_hudKeys.localNotificationsToSchedule = on;
}

// ----------------------------------------------------------------------

HudWindow::HudWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, ClientGameServerWindow & worldView) :
	Window("HudWindow", 0),
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session),
	m_renderer(),
	m_popUpWindow(std::make_shared<PopUpWindow>()),
	m_imageMotionWindow(std::make_shared<ImageMotionWindow>()),
	m_owner(worldView),
	m_playerObject(),
	m_playerName(),
	m_attributePoints(0),
	m_skillPoints(0),
	m_playerLevel(0),
	m_playerCash(0),
	m_experienceRatio(0.0f),
	m_healthRatio(0.0f),
	m_manaRatio(0.0f),
	m_staticAbility(),
	m_primaryAbility(),
	m_skillButtons(SkillProperty::getNumberOfSlots()),
	m_joystickBaseImage(),
	m_joystickKnobImage(),
	m_joystickKnobSize(),
	m_joystickAlpha(0.0f),
	m_partyNames(cms_maximumPartySize),
	m_partyHealthRatios(cms_maximumPartySize, 0.0f),
	m_partyManaRatios(cms_maximumPartySize, 0.0f),
	m_partyBusy(cms_maximumPartySize, false),
	m_abilityEffectIcons(),
	m_partyAbilityEffectIcons(cms_maximumPartySize),
	m_abilityEffectIconCache(),
	m_chatPopupVisible(false),
	m_chatPopupWindow(),
	m_barkPopupVisible(false),
	m_barkPopupCloseRequested(false),
	m_barkPopupCloseTimer(cms_popupCloseSeconds),
	m_barkPopupWindow(),
	m_conversationPopupVisible(false),
	m_conversationPopupCloseRequested(false),
	m_conversationPopupCloseTimer(cms_popupCloseSeconds),
	m_conversationPopupWindow(),
	m_emotePopupVisible(false),
	m_emotePopupWindow(),
	m_respawnWindowVisible(false),
	m_respawnWindow(),
	m_respawnDelayTimer(cms_respawnDelaySeconds),
	m_chatEntryOpen(false),
	m_chooseTeamPopupVisible(false),
	m_chooseTeamPopupWindow(),
	m_escapeKeyDown(false),
	m_exitButtonTimer(ClientGameConfig::getHudTimerSeconds()),
	m_purchaseState(0),
	m_inventoryRequestState(0),
	m_autoEnterArmed(false),
	m_autoEnterReady(false),
	m_whisperPrefix(),
	m_whisperName(),
	m_showSkillBook(false),
	m_standingsPage(0),
	m_selectedStanding(-1),
	m_labelText(),
	m_friendsView(),
	m_friendText(),
	m_friendSubject(),
	m_actionPointUiHelper(),
	m_activeCharacterUiHelper(),
	m_gameFlowUiHelper(),
	m_purchasingUiHelper(),
	m_tutorialUiHelper(),
	m_primaryAbilityTaps(0),
	m_rewardMissionProgress(),
	m_rewardFromReadyState(false),
	m_rewardRunning(false),
	m_pendingMissionNavigation(false),
	m_pendingLevelUp(false),
	m_rewardTimer(ClientGameConfig::getRewardTimerSeconds()),
	m_rewardFlights(session)
{
	// Chat and emote popups get the visible flag itself and can hide themselves. Bark and
	// conversation popups get only the close-requested flag, so `updatePopups` hides them after
	// `cms_popupCloseSeconds`.
	m_chatPopupWindow = std::make_shared<ChatPopupWindow>(m_staticData, m_session, &m_chatPopupVisible);
	m_barkPopupWindow = std::make_shared<BarkPopupWindow>(m_staticData, m_session, &m_barkPopupCloseRequested);
	m_conversationPopupWindow = std::make_shared<ConversationPopupWindow>(m_staticData, m_session, &m_conversationPopupCloseRequested);
	m_emotePopupWindow = std::make_shared<EmotePopupWindow>(m_staticData, m_session, &m_emotePopupVisible);
	// The choose-team popup gets the world view, not a flag. Its visibility is set each update
	// while in a PvP dungeon.
	m_chooseTeamPopupWindow = std::make_shared<ChooseTeamPopupWindow>(m_staticData, m_session, &m_owner);
	m_respawnWindow = std::make_shared<RespawnWindow>(m_staticData, m_session);
	// Without a social manager the friends view stays empty, and the friend helper is built with
	// that empty pointer.
	if (std::shared_ptr<SocialManager> const & social = m_session->getSocialManager())
		m_friendsView = std::make_shared<SocialManager::AllFriendsView>(*social);
	// Subscribes before the helpers are built. The destructor undoes it with `subscribe(false)`.
	subscribe(true);
	// The seventeen helpers in their order.
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	// These five helpers are also kept as members: the tutorial helper is re-activated in
	// `update`, and the purchasing helper is handed out by `getPurchasingUiHelper`. The others are
	// held only through `addHelper`.
	m_actionPointUiHelper = std::make_shared<ActionPointUiHelper>(m_session);
	m_activeCharacterUiHelper = std::make_shared<ActiveCharacterUiHelper>(m_session);
	m_gameFlowUiHelper = std::make_shared<GameFlowUiHelper>(m_staticData, m_session);
	m_purchasingUiHelper = std::make_shared<PurchasingUiHelper>(m_staticData, m_session, &m_purchaseState);
	// The tutorial helper is bound to the zone page present now. `update` re-activates it whenever
	// the session's zone page differs.
	m_tutorialUiHelper = std::make_shared<TutorialUiHelper>(m_staticData, m_session, nullptr, m_session->getZoneUiPage());
	// The raw pointer is captured by the quest helper's join callback, so the world view must
	// outlive that helper.
	ClientGameServerWindow * const owner = &m_owner;
	addHelper(std::make_shared<NetworkUiHelper>(m_session));
	addHelper(m_actionPointUiHelper);
	addHelper(std::make_shared<SystemMessageUiHelper>(m_session));
	// The inventory shows the session's player, whoever it is at the time, and waits on no
	// request of the display's: the purchase state is the purchasing helper's.
	addHelper(std::make_shared<InventoryUiHelper>(m_staticData, m_session, &m_session->getPlayer(), &m_inventoryRequestState));
	addHelper(std::make_shared<PlayerUiHelper>(m_session));
	addHelper(std::make_shared<GameNotificationUiHelper>(m_staticData));
	addHelper(m_activeCharacterUiHelper);
	addHelper(std::make_shared<ChatUiHelper>(m_session, &m_chatEntryOpen));
	// The ad helper's events come back into this window's own `processUiEvent`.
	addHelper(std::make_shared<AdUiHelper>(m_session, [this](CrcString const & label, float const value) { processUiEvent(label, value); }));
	addHelper(std::make_shared<QuestUiHelper>(m_staticData, m_session, player, std::string(), [owner](std::shared_ptr<GameSettings> const & settings, std::shared_ptr<DynamicData> const & joined, std::string const & returnWindowName, CrcString const & dungeonName) { owner->joinDungeon(settings, joined, returnWindowName, dungeonName); }));
	addHelper(m_gameFlowUiHelper);
	addHelper(m_purchasingUiHelper);
	addHelper(m_tutorialUiHelper);
	addHelper(std::make_shared<CampaignUiHelper>(m_session, CampaignUiHelper::CampaignShown()));
	addHelper(std::make_shared<MissionUiHelper>(m_staticData, m_session, nullptr));
	// The friend helper shares `m_chatEntryOpen`, so a friend whisper and a chat entry never open
	// at once. Its callbacks open a whisper entry or join a friend's game.
	addHelper(std::make_shared<FriendUiHelper>(m_staticData, m_session, m_friendsView, &m_friendSubject, &m_chatEntryOpen, &m_friendText, [this](std::string const & prefix, std::string const & name) { openWhisperEntry(prefix, name); }, [this](UniqueId const & gameId, std::string const & text) { joinFriendGame(gameId, text); }));
	addHelper(std::make_shared<GoalUiHelper>(m_session));
	// The world view draws the shared waiting page through this display while it awaits the
	// player: the page asks the wait helper's labels.
	addHelper(std::make_shared<WaitUiHelper>(m_session));
	// A player that already exists gets what a PlayerChangedEvent would give it: a name and
	// per-player subscriptions. The static ability is then refreshed from the configured HUD
	// ability.
	if (player)
	{
		onPlayerChanged(player);
		refresh(m_staticAbility, GetAbilityQuery::ask(*player, SharedGameConfig::getHudAbilityName(), nullptr), player.get(), 0.0f, 0.0f);
	}
	makeJoystickImages();
}

// Undoes the session and user-interface subscriptions and the per-player ones. The qualified call
// runs this class's `deactivate`, cancelling any open text request.
HudWindow::~HudWindow()
{
	subscribe(false);
	unsubscribePlayer();
	HudWindow::deactivate();
}

void HudWindow::subscribe(bool const on)
{
	// Slash commands and cutscene triggers come from the user-interface parameter table's context,
	// the rest from the session's. Each unsubscribe below must mirror its subscribe in the same
	// context.
	LocalEventContext & session = *m_session->getSessionContext();
	LocalEventContext & ui = UiParameterTable::getLocalEventContext();
	if (on)
	{
		BarkEvent::get().subscribe(session, this, &HudWindow::onBark);
		ConversationShowEvent::get().subscribe(session, this, &HudWindow::onConversationShow);
		DestroyObjectEvent::get().subscribe(session, this, &HudWindow::onDestroyObject);
		handleSlashCommand().subscribe(ui, this, &HudWindow::onSlashCommand);
		PlayerChangedEvent::get().subscribe(session, this, &HudWindow::onPlayerChanged);
		QuestOfferEvent::get().subscribe(session, this, &HudWindow::onQuestOffer);
		QuestCompletionOfferEvent::get().subscribe(session, this, &HudWindow::onQuestCompletionOffer);
		SetAbilityCastHighlightEvent::get().subscribe(session, this, &HudWindow::onSetAbilityCastHighlight);
		ItemPurchaseResponseEvent::get().subscribe(session, this, &HudWindow::onItemPurchaseResponse);
		CutsceneUiControlTriggeredEvent::get().subscribe(ui, this, &HudWindow::onCutsceneUiControlTriggered);
	}
	else
	{
		BarkEvent::get().unsubscribe(session, this, &HudWindow::onBark);
		ConversationShowEvent::get().unsubscribe(session, this, &HudWindow::onConversationShow);
		DestroyObjectEvent::get().unsubscribe(session, this, &HudWindow::onDestroyObject);
		handleSlashCommand().unsubscribe(ui, this, &HudWindow::onSlashCommand);
		PlayerChangedEvent::get().unsubscribe(session, this, &HudWindow::onPlayerChanged);
		QuestOfferEvent::get().unsubscribe(session, this, &HudWindow::onQuestOffer);
		QuestCompletionOfferEvent::get().unsubscribe(session, this, &HudWindow::onQuestCompletionOffer);
		SetAbilityCastHighlightEvent::get().unsubscribe(session, this, &HudWindow::onSetAbilityCastHighlight);
		ItemPurchaseResponseEvent::get().unsubscribe(session, this, &HudWindow::onItemPurchaseResponse);
		CutsceneUiControlTriggeredEvent::get().unsubscribe(ui, this, &HudWindow::onCutsceneUiControlTriggered);
	}
}

// Keeps the subscribed object, so `unsubscribePlayer` detaches from that same object even after
// the session's player has changed. A null player leaves nothing subscribed.
void HudWindow::subscribePlayer(std::shared_ptr<Object> const & player)
{
	if (!player)
		return;
	m_playerObject = player;
	DungeonCategoryProgressEvent::get().subscribe(*player, this, &HudWindow::onDungeonCategoryProgress);
	DungeonMissionNavigationEvent::get().subscribe(*player, this, &HudWindow::onDungeonMissionNavigation);
	MissionIterationCompletedEvent::get().subscribe(*player, this, &HudWindow::onMissionIterationCompleted);
	PlayerAdvancedLevelEvent::get().subscribe(*player, this, &HudWindow::onPlayerAdvancedLevel);
}

// The reset makes a second call a no-op. This matters when the destructor runs after a player
// change to null.
void HudWindow::unsubscribePlayer()
{
	if (!m_playerObject)
		return;
	DungeonCategoryProgressEvent::get().unsubscribe(*m_playerObject, this, &HudWindow::onDungeonCategoryProgress);
	DungeonMissionNavigationEvent::get().unsubscribe(*m_playerObject, this, &HudWindow::onDungeonMissionNavigation);
	MissionIterationCompletedEvent::get().unsubscribe(*m_playerObject, this, &HudWindow::onMissionIterationCompleted);
	PlayerAdvancedLevelEvent::get().unsubscribe(*m_playerObject, this, &HudWindow::onPlayerAdvancedLevel);
	m_playerObject.reset();
}

// ----------------------------------------------------------------------

int HudWindow::handleEvent(WindowEvent & event)
{
	// A consumed event stops here. Otherwise updates, input resets and the keys below are still
	// handled when the HUD is hidden or during a transition.
	if (m_session->getCameraFlags().isHudVisible() && !m_owner.isTransitioning() && offer(event) == A_consumed)
		return A_consumed;
	switch (event.kind)
	{
	case WindowEvent::K_update:
		update(event.elapsedSeconds);
		return A_pass;
	case WindowEvent::K_resetInput:
		// Clears any held ability charges when input is reset.
		cancelAllCharges();
		return A_pass;
	case WindowEvent::K_keyDown:
		// Any key press other than return clears the flag. Return pressed then released opens an
		// empty chat entry; releasing slash opens one prefilled with "/".
		m_escapeKeyDown = event.keyCode == cms_returnKeyCode;
		return A_pass;
	case WindowEvent::K_keyUp:
		if (event.keyCode == cms_slashKeyCode)
		{
			openChatEntry("/");
			return A_consumed;
		}
		if (event.keyCode == cms_returnKeyCode && m_escapeKeyDown)
		{
			m_escapeKeyDown = false;
			openChatEntry(std::string());
			return A_consumed;
		}
		m_escapeKeyDown = false;
		return A_pass;
	default:
		return A_pass;
	}
}

// The six popups are offered input in the reverse of their draw order, so the one drawn on top
// sees input first. The image-motion window and the generic popup are always offered. The zone
// page is asked last, and its result 1 means consumed.
int HudWindow::offer(WindowEvent & event)
{
	std::pair<bool, Window *> const popUps[] = {
		{m_chatPopupVisible, m_chatPopupWindow.get()},
		{m_respawnWindowVisible, m_respawnWindow.get()},
		{m_emotePopupVisible, m_emotePopupWindow.get()},
		{m_conversationPopupVisible, m_conversationPopupWindow.get()},
		{m_barkPopupVisible, m_barkPopupWindow.get()},
		{m_chooseTeamPopupVisible, m_chooseTeamPopupWindow.get()},
		{true, m_imageMotionWindow.get()},
		{true, m_popUpWindow.get()}};
	for (auto const & entry : popUps)
		if (entry.first && (entry.second->handleEvent(event) & A_consumed) != 0)
			return A_consumed;
	if (std::shared_ptr<UiPage> const & page = m_session->getZoneUiPage())
		if (page->processInputEvent(event, *this, std::string()) == 1)
			return A_consumed;
	return A_pass;
}

void HudWindow::update(float const elapsedSeconds)
{
	// The tutorial watches the zone's page, which a zone setup can bring after the display.
	if (m_session->getZoneUiPage() != m_tutorialUiHelper->getSecondPage())
		m_tutorialUiHelper->activate(CrcString(), nullptr, m_session->getZoneUiPage(), *this);
	UiParameterInterface::alter(elapsedSeconds);
	// Alpha rises while any virtual-joystick touch exists and falls otherwise, clamped to 0..1.
	// With a factor of 4 and 0.05 s frames it moves 0.2 per frame, so a full fade takes 5 frames.
	float const fade = elapsedSeconds * ClientGameConfig::getHudTurnFactor();
	m_joystickAlpha += m_owner.countTouchesOfType(ClientGameServerWindow::TT_virtualJoystick) > 0 ? fade : -fade;
	m_joystickAlpha = std::clamp(m_joystickAlpha, 0.0f, 1.0f);
	// The exit timer restarts every frame until the zone completes. It then runs without
	// auto-reset and stops once expired, so `isExitButtonTimerExpired` stays true.
	if (!m_session->isZoneCompleted())
		m_exitButtonTimer.reset();
	else if (!m_exitButtonTimer.isExpired())
		m_exitButtonTimer.updateNoReset(elapsedSeconds);
	updateRewardDisplay(elapsedSeconds);
	updateRespawnWindow(elapsedSeconds);
	updatePopups(elapsedSeconds);
	// The local player's icons go into `m_abilityEffectIcons`. A null pointer is passed when there
	// is no player.
	collectAbilityEffectIcons(m_session->getPlayer().get(), m_abilityEffectIcons);
	updatePlayerFigures();
	updateParty();
	// In a PvP dungeon the team chooser shows while there is no player or the player has no team,
	// and hides once the zone completes. Elsewhere the flag is left as it was.
	if (isInPvpDungeon())
	{
		if (m_session->isZoneCompleted())
			m_chooseTeamPopupVisible = false;
		else
		{
			std::shared_ptr<Object> const & player = m_session->getPlayer();
			m_chooseTeamPopupVisible = !player || GetTeamQuery::query(*player, CrcString()).isEmpty();
		}
	}
	// Runs last, after the helpers have had the frame to change the purchase state.
	updateFollowupAutoEntry();
}

void HudWindow::updateRespawnWindow(float const elapsedSeconds)
{
	// The panel closes when the player revives or a PvP zone completes. With the 3 s delay and 60
	// frames a second, it opens about 180 frames after death.
	bool const pvpFinished = isInPvpDungeon() && m_session->isZoneCompleted();
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	// No player counts as not dead.
	bool const dead = player && IsDeadQuery::ask(*player, false);
	if (m_respawnWindowVisible)
	{
		if (pvpFinished || !dead)
			m_respawnWindowVisible = false;
	}
	// The delay counts only while dead with the panel hidden; a revival keeps what ran.
	else if (dead && !pvpFinished && m_respawnDelayTimer.updateAndReset(elapsedSeconds))
		m_respawnWindowVisible = true;
}

void HudWindow::updatePopups(float const elapsedSeconds)
{
	// Only a bark that has asked to close counts down. On expiry it hides and, if connected, tells
	// the zone server once, since the hidden popup no longer enters this branch.
	if (m_barkPopupVisible && m_barkPopupCloseRequested)
	{
		m_barkPopupCloseTimer.updateNoReset(elapsedSeconds);
		if (m_barkPopupCloseTimer.isExpired())
		{
			m_barkPopupVisible = false;
			if (m_session->getZoneConnection())
				m_session->getZoneConnection()->send(BarkClosedMessage());
		}
	}
	// Same delay as barks, but nothing is sent to the server.
	if (m_conversationPopupVisible && m_conversationPopupCloseRequested)
	{
		m_conversationPopupCloseTimer.updateNoReset(elapsedSeconds);
		if (m_conversationPopupCloseTimer.isExpired())
			m_conversationPopupVisible = false;
	}
}

void HudWindow::updatePlayerFigures()
{
	// Most queries get the last cached value as their default, so a missing answer keeps the old
	// figure. Attribute and skill points fall back to 0 instead.
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	if (!player)
		return;
	m_attributePoints = GetNumberOfAttributePointsQuery::ask(*player, 0);
	m_skillPoints = GetNumberOfSkillPointsQuery::ask(*player, 0);
	m_playerLevel = GetLevelQuery::query(*player, m_playerLevel);
	m_playerCash = GetCashQuery::ask(*player, m_playerCash);
	// The query answers a pair; only its first value is displayed.
	m_experienceRatio = GetExperienceRatioQuery::ask(*player, GetExperienceRatioQuery::Ratio(m_experienceRatio, 0.0f)).first;
	m_healthRatio = GetHealthRatioQuery::ask(*player, m_healthRatio);
	m_manaRatio = GetManaRatioQuery::ask(*player, m_manaRatio);
}

void HudWindow::updateParty()
{
	// Slots past the current party have only their names cleared. Their ratios, busy flags and
	// icons keep old values, so an empty name marks an unused slot.
	Party party;
	collectPartyMembers(party);
	size_t index = 0;
	for (; index < party.size(); ++index)
	{
		Object & member = *party[index];
		char buffer[256];
		// Formats "name (level)", for example "Ann (12)". Longer texts are cut at 255 characters
		// by `snprintf`.
		std::snprintf(buffer, sizeof(buffer), "%s (%d)", GetNameQuery::query(member, std::string()).c_str(), static_cast<int>(GetLevelQuery::query(member, 0)));
		m_partyNames[index] = buffer;
		m_partyHealthRatios[index] = GetHealthRatioQuery::ask(member, 0.0f);
		m_partyManaRatios[index] = GetManaRatioQuery::ask(member, 0.0f);
		m_partyBusy[index] = IsBusyQuery::ask(member, false);
		collectAbilityEffectIcons(&member, m_partyAbilityEffectIcons[index]);
	}
	for (; index < m_partyNames.size(); ++index)
		m_partyNames[index].clear();
}

// Lists up to `cms_maximumPartySize` other player objects, in the session's object order. PvP
// keeps same-team members, PvE keeps all, and a town keeps friends matched by character id. Other
// types, or no dungeon, give an empty party.
void HudWindow::collectPartyMembers(Party & party) const
{
	party.clear();
	DungeonTable::Dungeon const * const dungeon = m_session->getDungeon();
	if (!dungeon)
		return;
	int32 const type = dungeon->getType();
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	CrcString const team = player ? GetTeamQuery::query(*player, CrcString()) : CrcString();
	std::shared_ptr<SocialManager> const & social = m_session->getSocialManager();
	for (auto const & entry : m_session->getObjectsById())
	{
		// Checked before each object, so the scan stops as soon as the party is full.
		if (static_cast<int32>(party.size()) >= cms_maximumPartySize)
			break;
		std::shared_ptr<Object> const & object = entry.second;
		if (!object || object == player || !object->getProperty(PlayerProperty::getPropertyClassId()))
			continue;
		bool keep = false;
		// Two objects without a team both compare equal to an empty team.
		if (isPvpType(type))
			keep = GetTeamQuery::query(*object, CrcString()) == team;
		else if (isPveType(type))
			keep = true;
		else if (type == cs_townType && social)
		{
			UniqueId const & id = GetCharacterIdQuery::query(*object, UniqueId());
			SocialManager::FriendList const & friends = social->getFriends();
			keep = std::any_of(friends.begin(), friends.end(), [&id](SocialManager::FriendData const & data) { return data.id == id; });
		}
		if (keep)
			party.push_back(object);
	}
}

// Armed entry becomes ready once the purchase state reads 1, or when `onItemPurchaseResponse`
// reports success. While ready, each frame waits until the session can continue, then asks for the
// follow-up dungeon and clears all three flags.
void HudWindow::updateFollowupAutoEntry()
{
	if (m_purchaseState == 1 && m_autoEnterArmed)
	{
		m_session->setAwaitingPlayer(true);
		m_autoEnterReady = true;
	}
	else if (!m_autoEnterReady)
		return;
	if (!m_session->canContinueToFollowup())
		return;
	// Without a connection no message is sent, but the state is still cleared.
	if (m_session->getZoneConnection())
		m_session->getZoneConnection()->send(ContinueToFollowupDungeonMessage(false));
	m_session->setAwaitingPlayer(false);
	m_autoEnterArmed = false;
	m_autoEnterReady = false;
}

bool HudWindow::isInPvpDungeon() const
{
	DungeonTable::Dungeon const * const dungeon = m_session->getDungeon();
	return dungeon && isPvpType(dungeon->getType());
}

// Only one text entry at a time. The flag is cleared by the callback or by `deactivate`, and typed
// text goes to the same handler as user-interface slash events.
void HudWindow::openChatEntry(std::string const & text)
{
	if (m_chatEntryOpen)
		return;
	m_chatEntryOpen = true;
	ClientBridge::requestTextInput(cs_textEntryFlags, text, ClientGameConfig::getPromptText("enterChatText"), GameWindow::getMaximumChatLength(), false, ClientBridge::TextCallback(this, &HudWindow::onSlashCommand));
}

// The prefix is both the prompt's text key and the start of the line sent.
void HudWindow::openWhisperEntry(std::string const & prefix, std::string const & name)
{
	if (m_chatEntryOpen)
		return;
	m_chatEntryOpen = true;
	m_whisperPrefix = prefix;
	m_whisperName = name;
	ClientBridge::requestTextInput(cs_textEntryFlags, std::string(), ClientGameConfig::getPromptText(prefix), GameWindow::getMaximumChatLength(), false, ClientBridge::TextCallback(this, &HudWindow::onWhisperText));
}

void HudWindow::onWhisperText(std::string const & text)
{
	m_chatEntryOpen = false;
	// Empty text, such as a cancelled entry, sends nothing but still frees the entry.
	if (text.empty() || !m_session->getZoneConnection())
		return;
	// With prefix "/tell", name "Sam" and text "hi" the line is "/tell Sam hi". With an empty name
	// it is "/tell hi".
	std::string line = m_whisperPrefix;
	if (!m_whisperName.empty())
		line += " ";
	line += m_whisperName;
	line += " ";
	line += text;
	m_session->getZoneConnection()->send(ChatFromClientMessage(line));
}

void HudWindow::joinFriendGame(UniqueId const & gameId, std::string const & text)
{
	// A second transition is fatal: a join already under way wins.
	if (m_owner.isTransitioning())
		return;
	// Leaves the current zone instance before moving to the lobby.
	if (m_session->getZoneInstanceId().isValid() && m_session->getZoneConnection())
		m_session->getZoneConnection()->send(LeaveDungeonMessage());
	DungeonTable::Dungeon const * const dungeon = m_session->getDungeon();
	// Passes 1 to the join window when there is no dungeon or it is not a town, and 0 in a town.
	bool const outsideTowne = !dungeon || dungeon->getType() != cs_townType;
	m_owner.transition(new LobbyJoinWindow(m_staticData, m_session, outsideTowne ? 1 : 0, gameId, text, std::string()));
}

std::shared_ptr<PurchasingUiHelper> const & HudWindow::getPurchasingUiHelper() const
{
	return m_purchasingUiHelper;
}

void HudWindow::onSlashCommand(std::string const & text)
{
	// Both typed chat and user-interface slash events come here, so the entry flag is freed for
	// either.
	m_chatEntryOpen = false;
	ChatPopupWindow::sendChatLine(*m_session, text);
}

// Cancels a pending text request for either callback and frees the entry flag, so a later entry
// can open.
void HudWindow::deactivate()
{
	UiParameterInterface::deactivate();
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &HudWindow::onSlashCommand));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &HudWindow::onWhisperText));
	m_chatEntryOpen = false;
}

// ----------------------------------------------------------------------

void HudWindow::draw(RenderInterface & renderInterface)
{
	// Without a player or with the HUD hidden, only the renderer's queue is submitted.
	if (!m_session->getPlayer() || !m_session->getCameraFlags().isHudVisible())
	{
		// What others queued this frame (overhead texts) is still handed on and cleared.
		m_renderer.submitDrawCommand(Vector2d());
		return;
	}
	// Read once per frame. When off, ability buttons, the page, the joystick and the six popups
	// are skipped, while the generic popup, image motion and cutscenes still draw.
	bool const render = ms_hudKeys.render;
	if (render)
		refreshAbilityButtons();
	if (render)
	{
		if (std::shared_ptr<UiPage> const & page = m_session->getZoneUiPage())
			page->render(m_renderer, *this, Vector2d(), false, std::string());
		drawJoystick();
	}
	// Submits page and joystick commands before the popups draw. Cutscenes come last, above
	// everything.
	m_renderer.submitDrawCommand(Vector2d());
	m_popUpWindow->draw(renderInterface);
	m_imageMotionWindow->draw(renderInterface);
	if (render)
	{
		std::pair<bool, Window *> const popUps[] = {
			{m_chooseTeamPopupVisible, m_chooseTeamPopupWindow.get()},
			{m_barkPopupVisible, m_barkPopupWindow.get()},
			{m_conversationPopupVisible, m_conversationPopupWindow.get()},
			{m_emotePopupVisible, m_emotePopupWindow.get()},
			{m_respawnWindowVisible, m_respawnWindow.get()},
			{m_chatPopupVisible, m_chatPopupWindow.get()}};
		for (auto const & entry : popUps)
			if (entry.first)
				entry.second->draw(renderInterface);
	}
	renderCutscenes(renderInterface);
}

// ----------------------------------------------------------------------

void HudWindow::onBark(CrcString const & barkName)
{
	// A new bark cancels any close in progress and restarts the close timer.
	m_barkPopupWindow->show(barkName);
	m_barkPopupVisible = true;
	m_barkPopupCloseRequested = false;
	m_barkPopupCloseTimer.reset();
}

// Shared by the conversation, quest-offer and quest-completion events, so each shows the popup
// with a fresh close delay.
void HudWindow::showConversationPopup()
{
	m_conversationPopupVisible = true;
	m_conversationPopupCloseRequested = false;
	m_conversationPopupCloseTimer.reset();
}

void HudWindow::onConversationShow(std::shared_ptr<Object> const & object, CrcString const & text, std::vector<ConversationResponse> const & responses)
{
	m_conversationPopupWindow->show(object, text, responses);
	showConversationPopup();
}

void HudWindow::onQuestOffer(std::shared_ptr<Object> const & provider, uint32 const questId, uint32 const iconId, CrcString const & providerName)
{
	m_conversationPopupWindow->showQuestOffer(provider, questId, iconId, providerName);
	showConversationPopup();
}

void HudWindow::onQuestCompletionOffer(uint32 const questId, uint32 const iconId, CrcString const & providerName)
{
	m_conversationPopupWindow->showQuestCompletion(questId, iconId, providerName);
	showConversationPopup();
}

// Only a destroyed object that is the player's current ability target matters. The target is
// cleared to 0, and auto-attack is switched off when the config allows it and it is on.
void HudWindow::onDestroyObject(DestroyObjectMessage const & message)
{
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
	if (!player || !connection || GetAbilityTargetQuery::ask(*player, 0) != message.getNetworkId())
		return;
	uint32 const playerId = static_cast<uint32>(player->getNetworkId());
	connection->send(SetAbilityTargetMessage(playerId, 0));
	if (SharedGameConfig::isAutoAttackEnabled() && GetAutoAttackQuery::ask(*player, false))
		connection->send(SetAutoAttackMessage(playerId, false));
}

// The old player is detached before the new one is attached. A null player leaves the name empty
// and nothing subscribed.
void HudWindow::onPlayerChanged(std::shared_ptr<Object> const & player)
{
	unsubscribePlayer();
	m_playerName = player ? GetNameQuery::query(*player, std::string()) : std::string();
	subscribePlayer(player);
}

// Ignored unless follow-up entry is armed. Failure disarms it and stops the session from awaiting
// the player.
void HudWindow::onItemPurchaseResponse(bool const success)
{
	if (!m_autoEnterArmed)
		return;
	if (success)
	{
		m_autoEnterReady = true;
		return;
	}
	m_session->setAwaitingPlayer(false);
	m_autoEnterArmed = false;
	m_autoEnterReady = false;
}

// ----------------------------------------------------------------------

UiRenderer & HudWindow::getUiRenderer()
{
	return m_renderer;
}

// The joystick is barred when the config disables it or any listed user-interface state has a
// nonzero index.
bool HudWindow::isVirtualJoystickAllowed() const
{
	if (!ClientGameConfig::getVirtualJoystickEnabled())
		return false;
	for (CrcString const & state : ClientGameConfig::getVirtualJoystickHiddenUiStates())
		if (UiStateRegistry::getStateIndex(state) != 0)
			return false;
	return true;
}

// Ignored while the primary ability is held down. Otherwise it counts the tap and raises press
// then release in the same call.
void HudWindow::tapPrimaryAbility()
{
	if (m_primaryAbility.pressed)
		return;
	++m_primaryAbilityTaps;
	processUiEventWithSuffix(CrcString("play|PressAbilityPrimary"), std::string(), 1.0f);
	processUiEventWithSuffix(CrcString("play|ReleaseAbilityPrimary"), std::string(), 1.0f);
}

int32 HudWindow::getPrimaryAbilityTapCount() const
{
	return m_primaryAbilityTaps;
}

float HudWindow::getPrimaryAbilityRange() const
{
	return m_primaryAbility.targetRange;
}

void HudWindow::setPrimaryAbilityRange(float const range)
{
	m_primaryAbility.targetRange = range;
}

// These figures are cached by `update` and stay as last read when the player is gone.
std::string const & HudWindow::getPlayerName() const { return m_playerName; }
int32 HudWindow::getAttributePoints() const { return m_attributePoints; }
int32 HudWindow::getSkillPoints() const { return m_skillPoints; }
int32 HudWindow::getPlayerLevel() const { return m_playerLevel; }
int32 HudWindow::getPlayerCash() const { return m_playerCash; }
float HudWindow::getExperienceRatio() const { return m_experienceRatio; }
float HudWindow::getHealthRatio() const { return m_healthRatio; }
float HudWindow::getManaRatio() const { return m_manaRatio; }
std::vector<std::string> const & HudWindow::getPartyNames() const { return m_partyNames; }
std::vector<float> const & HudWindow::getPartyHealthRatios() const { return m_partyHealthRatios; }
std::vector<float> const & HudWindow::getPartyManaRatios() const { return m_partyManaRatios; }
std::vector<bool> const & HudWindow::getPartyBusy() const { return m_partyBusy; }
// The popups are built in the constructor, so these dereferences assume construction has finished.
PopUpWindow & HudWindow::getPopUpWindow() const { return *m_popUpWindow; }
ImageMotionWindow & HudWindow::getImageMotionWindow() const { return *m_imageMotionWindow; }
ChatPopupWindow & HudWindow::getChatPopupWindow() const { return *m_chatPopupWindow; }
EmotePopupWindow & HudWindow::getEmotePopupWindow() const { return *m_emotePopupWindow; }
BarkPopupWindow & HudWindow::getBarkPopupWindow() const { return *m_barkPopupWindow; }
ConversationPopupWindow & HudWindow::getConversationPopupWindow() const { return *m_conversationPopupWindow; }
RespawnWindow & HudWindow::getRespawnWindow() const { return *m_respawnWindow; }
ChooseTeamPopupWindow & HudWindow::getChooseTeamPopupWindow() const { return *m_chooseTeamPopupWindow; }
bool HudWindow::isChatPopupVisible() const { return m_chatPopupVisible; }
bool HudWindow::isEmotePopupVisible() const { return m_emotePopupVisible; }
bool HudWindow::isBarkPopupVisible() const { return m_barkPopupVisible; }
bool HudWindow::isConversationPopupVisible() const { return m_conversationPopupVisible; }
bool HudWindow::isRespawnWindowVisible() const { return m_respawnWindowVisible; }
bool HudWindow::isChooseTeamPopupVisible() const { return m_chooseTeamPopupVisible; }
bool HudWindow::isChatEntryOpen() const { return m_chatEntryOpen; }
void HudWindow::setChatPopupVisible(bool const visible) { m_chatPopupVisible = visible; }
void HudWindow::setEmotePopupVisible(bool const visible) { m_emotePopupVisible = visible; }
// True only after the zone completed and the HUD timer ran out.
bool HudWindow::isExitButtonTimerExpired() const { return m_exitButtonTimer.isExpired(); }
// Arming alone does nothing until the purchase state reads 1 or a purchase succeeds.
void HudWindow::armFollowupAutoEntry() { m_autoEnterArmed = true; }
bool HudWindow::isFollowupAutoEntryArmed() const { return m_autoEnterArmed; }
bool HudWindow::isFollowupAutoEntryReady() const { return m_autoEnterReady; }
// The same integer the purchasing helper was handed at construction.
int32 * HudWindow::getPurchaseState() { return &m_purchaseState; }
