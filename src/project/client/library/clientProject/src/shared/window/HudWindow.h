#ifndef INCLUDED_HudWindow_H
#define INCLUDED_HudWindow_H

#include "shared/core/CrcString.h"
#include "shared/game/SocialManagerFriendsViews.h"
#include "shared/random/UniqueId.h"
#include "shared/time/Timer.h"
#include "shared/interaction/ConversationShowEvent.h"
#include "shared/math/Vector2d.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/window/RewardEffectCompletedEvent.h"
#include "shared/window/Window.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Ability;
class AbilityEffectTemplate;
class ActionPointUiHelper;
class ActiveCharacterUiHelper;
class BarkPopupWindow;
class ChatPopupWindow;
class ChooseTeamPopupWindow;
class ClientGameServerWindow;
class ConversationPopupWindow;
class Cutscene;
class DestroyObjectMessage;
class DynamicData;
class EmotePopupWindow;
class GameFlowUiHelper;
class GameSettings;
class ImageMotionWindow;
class MissionProgress;
class Object;
class PopUpWindow;
class PurchasingUiHelper;
class RespawnWindow;
class SoundTemplate;
class TutorialUiHelper;
class UiImage;

namespace HudWindowNamespace
{
	// One ability button of the heads-up page: the ability it holds, its progress and state.
	struct AbilityButton
	{
		CrcString name;
		CrcString displayName;
		std::shared_ptr<UiImage const> icon;
		float targetRange = 0.0f;
		float chargeRatio = 0.0f;
		float rechargeRatio = 0.0f;
		bool ready = true;
		bool highlighted = false;
		bool pressed = false;
	};

	// Fills the button from the ability (empty: cleared, pressed kept); ready needs the player
	// able to pay the current template's costs.
	void refresh(AbilityButton & button, std::shared_ptr<Ability> const & ability, Object * player, float mana, float health);
	// Starts charging: "ChargeAbilityEvent" on the player, then "ChargeAbility".
	void press(AbilityButton & button, DynamicData & session);
	// Casts, or cancels the charge when the ability is not ready or "_nocast" holds; refuses
	// while moving unless the ability may be cast moving.
	void release(AbilityButton & button, DynamicData & session);
	// Clears pressed; while charging, "CancelChargeAbilityEvent" then "CancelChargeAbility".
	void cancelCharge(AbilityButton & button, DynamicData & session);
}

// The heads-up display of play. The world view holds exactly one, hands it every window event
// and draws it after the world; it never enters the window manager's stack. It hosts the pop-ups
// of play (offered events before the session's heads-up page, drawn over it), keeps per-frame
// copies of the player's and up to four party members' figures, shows the respawn panel after
// three seconds dead and, in a PvP dungeon, the choose-team pop-up while the player has no team,
// sends "BarkClosed" half a second after the bark pop-up asks to close, opens the chat entry on
// keys 27 ("Return") and 52 ("/"), and enters the follow-up dungeon once a purchase it waits
// for has gone through. Debug flags "ClientProject/HudWindow": "render" (on) and
// "localNotificationsToSchedule" (off).
class HudWindow : public Window, public UiParameterInterface
{
public:
	// The party of the heads-up display: at most four other players.
	typedef std::vector<std::shared_ptr<Object>> Party;

	static float const cms_respawnDelaySeconds;
	static float const cms_popupCloseSeconds;
	static int32 const cms_maximumPartySize = 4;
	static int32 const cms_returnKeyCode = 27;
	static int32 const cms_slashKeyCode = 52;

	// The two debug flags and the exit-chain entry "HudWindow" that unregisters them.
	static void install();
	static bool isRenderEnabled();
	static void setRenderEnabled(bool on);
	static bool isLocalNotificationsEnabled();
	static void setLocalNotificationsEnabled(bool on);

	HudWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, ClientGameServerWindow & worldView);
	~HudWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;
	// Every helper's page-closing hook, then withdraws the text entries this display asked for.
	void deactivate() override;

	// The labels of the domains "play", "party" and "emotePopup" that the display answers
	// itself; any other goes to the helpers. An index outside its list answers false, 0 or
	// empty, and such a command does nothing.
	bool getBoolean(CrcString const & label) override;
	float getFloat(CrcString const & label) override;
	int32 getInteger(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<UiImage const> getImage(CrcString const & label) override;

	// The buttons: the static one keeps the ability it got at creation, the primary one and the
	// skill buttons follow the player's main hand and skill slots at every draw.
	void refreshAbilityButtons();
	HudWindowNamespace::AbilityButton const & getStaticAbilityButton() const;
	HudWindowNamespace::AbilityButton const & getPrimaryAbilityButton() const;
	std::vector<HudWindowNamespace::AbilityButton> const & getSkillButtons() const;
	bool isSkillBookShown() const;

	int32 getStandingsPage() const;
	int32 getSelectedStanding() const;

	UiRenderer & getUiRenderer();
	bool isVirtualJoystickAllowed() const;
	// Unless the primary button is held, its press and release as the page's events; counted
	// for the targeting tests.
	void tapPrimaryAbility();
	int32 getPrimaryAbilityTapCount() const;
	// The primary button's target range; 0 (any distance) without an ability.
	float getPrimaryAbilityRange() const;
	// Until the next draw refreshes the button.
	void setPrimaryAbilityRange(float range);

	// The other players the party labels show, in object-id order: team-mates in a PvP
	// dungeon, everybody in a PvE one, friends in a town; nobody outside a dungeon.
	void collectPartyMembers(Party & party) const;

	// The distinct HUD icons of the object's ability effects, in the order it lists them; empty
	// without the object.
	typedef std::vector<std::shared_ptr<UiImage const>> Icons;
	void collectAbilityEffectIcons(Object * object, Icons & icons);
	// Empty unless the template shows a HUD icon and names one; one image per template.
	std::shared_ptr<UiImage const> getAbilityEffectIcon(std::shared_ptr<AbilityEffectTemplate const> const & effectTemplate);

	// The per-frame copies the labels answer.
	std::string const & getPlayerName() const;
	int32 getAttributePoints() const;
	int32 getSkillPoints() const;
	int32 getPlayerLevel() const;
	int32 getPlayerCash() const;
	float getExperienceRatio() const;
	float getHealthRatio() const;
	float getManaRatio() const;
	std::vector<std::string> const & getPartyNames() const;
	std::vector<float> const & getPartyHealthRatios() const;
	std::vector<float> const & getPartyManaRatios() const;
	std::vector<bool> const & getPartyBusy() const;

	// The pop-ups and whether each is shown.
	PopUpWindow & getPopUpWindow() const;
	ImageMotionWindow & getImageMotionWindow() const;
	ChatPopupWindow & getChatPopupWindow() const;
	EmotePopupWindow & getEmotePopupWindow() const;
	BarkPopupWindow & getBarkPopupWindow() const;
	ConversationPopupWindow & getConversationPopupWindow() const;
	RespawnWindow & getRespawnWindow() const;
	ChooseTeamPopupWindow & getChooseTeamPopupWindow() const;
	bool isChatPopupVisible() const;
	bool isEmotePopupVisible() const;
	bool isBarkPopupVisible() const;
	bool isConversationPopupVisible() const;
	bool isRespawnWindowVisible() const;
	bool isChooseTeamPopupVisible() const;
	bool isChatEntryOpen() const;
	void setChatPopupVisible(bool visible);
	void setEmotePopupVisible(bool visible);

	// Whether the exit button's delay has run since the zone was completed.
	bool isExitButtonTimerExpired() const;

	// The follow-up dungeon's automatic entry: armed by its command, ready once the purchase it
	// waits for has gone through; the purchase state is written by the purchasing helper, and
	// 1 makes it ready.
	void armFollowupAutoEntry();
	bool isFollowupAutoEntryArmed() const;
	bool isFollowupAutoEntryReady() const;
	int32 * getPurchaseState();

	// The chat entry's callback, also the handler of "HandleSlashCommandEvent".
	void onSlashCommand(std::string const & text);
	// A whisper entry: the prompt is the configuration's prompt text keyed by the first text.
	void openWhisperEntry(std::string const & prefix, std::string const & name);
	void onWhisperText(std::string const & text);
	// Leaves the current game, if any, for the lobby's join window on the friend's game.
	void joinFriendGame(UniqueId const & gameId, std::string const & text);
	std::shared_ptr<PurchasingUiHelper> const & getPurchasingUiHelper() const;

	// A mission iteration's reward display is running; the pop-ups it holds back wait.
	bool isRewardRunning() const;

private:
	HudWindow(HudWindow const &) = delete;
	HudWindow & operator=(HudWindow const &) = delete;

	void subscribe(bool on);
	void subscribePlayer(std::shared_ptr<Object> const & player);
	void unsubscribePlayer();

	int offer(WindowEvent & event);
	void update(float elapsedSeconds);
	void updateRespawnWindow(float elapsedSeconds);
	void updatePopups(float elapsedSeconds);
	void updatePlayerFigures();
	void updateParty();
	void updateFollowupAutoEntry();
	void openChatEntry(std::string const & text);
	bool isInPvpDungeon() const;
	// The row of the standings that a label's number names, by page when they are paged.
	int32 getStandingIndex(int32 number) const;
	int32 getLastStandingsPage() const;
	int32 getStandingsPageSize() const;
	bool isExitReady() const;

	void onBark(CrcString const & barkName);
	void onConversationShow(std::shared_ptr<Object> const & object, CrcString const & text, std::vector<ConversationResponse> const & responses);
	void onQuestOffer(std::shared_ptr<Object> const & provider, uint32 questId, uint32 iconId, CrcString const & providerName);
	void onQuestCompletionOffer(uint32 questId, uint32 iconId, CrcString const & providerName);
	void onDestroyObject(DestroyObjectMessage const & message);
	void onPlayerChanged(std::shared_ptr<Object> const & player);
	void onItemPurchaseResponse(bool success);
	// The rewards of play: their flights, the display's end and the progress pop-ups.
	void onDungeonCategoryProgress(CrcString const & category, int32 progress);
	void onDungeonMissionNavigation();
	void onMissionIterationCompleted(std::shared_ptr<MissionProgress> const & progress, bool fromReadyState);
	void onPlayerAdvancedLevel();
	void onCutsceneUiControlTriggered(std::shared_ptr<Cutscene const> const & cutscene);
	void updateRewardDisplay(float elapsedSeconds);
	void openLevelUpPopUp();
	void openMissionNavigationPopUp();
	void showConversationPopup();
	void onSetAbilityCastHighlight(uint32 abilityNameCrc, bool highlighted);
	void cancelAllCharges();
	// The skill button a command's number names, directly or in the current bank row; null
	// outside the buttons.
	HudWindowNamespace::AbilityButton * findSkillButton(int32 number, bool inBank);
	void pressButton(HudWindowNamespace::AbilityButton & button);
	void releaseButton(HudWindowNamespace::AbilityButton & button);
	// The ring and knob from the presentation record's joystick atlas; none without one.
	void makeJoystickImages();
	void drawJoystick();

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	UiRenderer m_renderer;
	std::shared_ptr<PopUpWindow> m_popUpWindow;
	std::shared_ptr<ImageMotionWindow> m_imageMotionWindow;
	ClientGameServerWindow & m_owner;
	std::shared_ptr<Object> m_playerObject;
	std::string m_playerName;
	int32 m_attributePoints;
	int32 m_skillPoints;
	int32 m_playerLevel;
	int32 m_playerCash;
	float m_experienceRatio;
	float m_healthRatio;
	float m_manaRatio;
	HudWindowNamespace::AbilityButton m_staticAbility;
	HudWindowNamespace::AbilityButton m_primaryAbility;
	std::vector<HudWindowNamespace::AbilityButton> m_skillButtons;
	// The virtual joystick: its ring fades in while touched, its knob is square.
	std::shared_ptr<UiImage> m_joystickBaseImage;
	std::shared_ptr<UiImage> m_joystickKnobImage;
	Vector2d m_joystickKnobSize;
	float m_joystickAlpha;
	std::vector<std::string> m_partyNames;
	std::vector<float> m_partyHealthRatios;
	std::vector<float> m_partyManaRatios;
	std::vector<bool> m_partyBusy;
	Icons m_abilityEffectIcons;
	std::vector<Icons> m_partyAbilityEffectIcons;
	std::map<std::shared_ptr<AbilityEffectTemplate const>, std::shared_ptr<UiImage const>> m_abilityEffectIconCache;
	bool m_chatPopupVisible;
	std::shared_ptr<ChatPopupWindow> m_chatPopupWindow;
	bool m_barkPopupVisible;
	bool m_barkPopupCloseRequested;
	Timer m_barkPopupCloseTimer;
	std::shared_ptr<BarkPopupWindow> m_barkPopupWindow;
	bool m_conversationPopupVisible;
	bool m_conversationPopupCloseRequested;
	Timer m_conversationPopupCloseTimer;
	std::shared_ptr<ConversationPopupWindow> m_conversationPopupWindow;
	bool m_emotePopupVisible;
	std::shared_ptr<EmotePopupWindow> m_emotePopupWindow;
	bool m_respawnWindowVisible;
	std::shared_ptr<RespawnWindow> m_respawnWindow;
	Timer m_respawnDelayTimer;
	bool m_chatEntryOpen;
	bool m_chooseTeamPopupVisible;
	std::shared_ptr<ChooseTeamPopupWindow> m_chooseTeamPopupWindow;
	bool m_escapeKeyDown;
	Timer m_exitButtonTimer;
	int32 m_purchaseState;
	// The inventory helper's pending integer: nothing of the display's holds its requests back.
	int32 const m_inventoryRequestState;
	bool m_autoEnterArmed;
	bool m_autoEnterReady;
	std::string m_whisperPrefix;
	std::string m_whisperName;
	bool m_showSkillBook;
	int32 m_standingsPage;
	int32 m_selectedStanding;
	// The answer of the last text label.
	std::string m_labelText;
	// The helpers kept for the pop-ups; the others live in the helper list alone.
	std::shared_ptr<SocialManager::FriendsView> m_friendsView;
	// Kept here by the friend helper.
	std::string m_friendText;
	// The friend helper's subject: the display has none.
	std::shared_ptr<Object> const m_friendSubject;
	std::shared_ptr<ActionPointUiHelper> m_actionPointUiHelper;
	std::shared_ptr<ActiveCharacterUiHelper> m_activeCharacterUiHelper;
	std::shared_ptr<GameFlowUiHelper> m_gameFlowUiHelper;
	std::shared_ptr<PurchasingUiHelper> m_purchasingUiHelper;
	std::shared_ptr<TutorialUiHelper> m_tutorialUiHelper;
	int32 m_primaryAbilityTaps;
	std::shared_ptr<MissionProgress> m_rewardMissionProgress;
	bool m_rewardFromReadyState;
	bool m_rewardRunning;
	bool m_pendingMissionNavigation;
	bool m_pendingLevelUp;
	Timer m_rewardTimer;
	HudWindowNamespace::IterationRewardFlights m_rewardFlights;
};

#endif
