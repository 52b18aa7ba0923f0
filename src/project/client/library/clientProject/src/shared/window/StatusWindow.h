#ifndef INCLUDED_StatusWindow_H
#define INCLUDED_StatusWindow_H

#include "shared/window/GameWindow.h"

#include "shared/core/CrcString.h"
#include "shared/game/SocialManagerFriendsViews.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/math/Vector2d.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ActiveCharacterUiHelper;
class AuctionUiHelper;
class ChatUiHelper;
class GameFlowUiHelper;
class GameJoinResponseMessage;
class ImageMotionWindow;
class InventoryUiHelper;
class Object;
class PopUpWindow;
class SoundTemplate;
class StashUiHelper;
class TradeUiHelper;
class TutorialUiHelper;
class UiPage;
class UiScene;
class VendorUiHelper;
struct ParameterPair;

namespace HudWindowNamespace
{
	class RewardEffectCallback;
}

// The full-screen status screen: one page of the static data's status-page table at a time
// (a name missing from it shows "menu"), over a scene with the displayed object, with the
// pages it left kept for going back. It hosts the helpers that answer its pages' labels, keeps
// the zone connection and the world going while shown, shows the waiting page while a give,
// purchase or rename is out, flies the daily reward's gold to "gold_reward_target", posts the
// level-up pop-up, and on key 27 opens a whisper to the player it shows. Closing returns to a
// new world view, or to the lobby window it came from.
class StatusWindow : public GameWindow, public UiParameterInterface
{
public:
	static int32 const cms_tellKeyCode = 27;

	// Pending requests shared with the helpers.
	enum RequestState
	{
		RS_none = 0,
		RS_purchase = 1,
		RS_give = 3,
		RS_rename = 9
	};

	// The tab may carry its argument: "tab:argument" (further pieces dropped).
	StatusWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object, std::string const & returnWindow, std::string const & pageName, std::string const & pageArgument, CrcString const & objectTemplate);
	~StatusWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;
	std::string getReturnWindowName() const override;
	std::shared_ptr<UiPage> const & getPage() const override;
	// Every helper's page-closing hook; withdraws the text entries asked for and clears the title.
	void deactivate() override;

	// The labels of the domain "status"; any other goes to the helpers, then the built-in
	// domains. A command whose condition fails does nothing.
	bool getBoolean(CrcString const & label) override;
	float getFloat(CrcString const & label) override;
	int32 getInteger(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	// The table's entry (else "menu"), its pages, helpers told, the scene rebuilt; "respec"
	// starts the respec preview.
	void showPage(std::string const & name);
	// Remembers the current page for goBack first.
	void switchPage(std::string const & name);
	// False with nothing to go back to.
	bool goBack();
	// To the return window: a new world view when empty, else the lobby window it names.
	void close();
	// The per-frame refresh of the statistics object's unspent attribute points and of the
	// statistic texts, compared with the selected item when there is one.
	void updateStatistics();
	// A whisper-style entry: the text typed is sent as "prefix target text" (no target: "prefix text").
	void requestCommandText(std::string const & prefix, std::string const & target);

	// The helpers' callbacks.
	void openStatusAfterNotice(std::string const & tab, std::string const & pageArgument, CrcString const & objectTemplate, CrcString const & notice, std::vector<ParameterPair> const & parameters);
	void setRenamePending();
	void onRenameResult(CrcString const & notice, std::vector<ParameterPair> const & parameters);
	bool isIdle() const;
	// Leaves for the lobby's join window on the game (not when the inventory is full).
	void joinFriendGame(UniqueId const & gameId, std::string const & text);

	std::shared_ptr<Object> const & getObject() const;
	std::string const & getReturnWindow() const;
	// The page shown (the table's name, so "menu" for one missing from it).
	std::string const & getPageName() const;
	std::string const & getPageArgument() const;
	CrcString const & getObjectTemplate() const;
	std::shared_ptr<UiPage> const & getOverlayPage() const;
	std::vector<std::string> const & getPageHistory() const;
	int32 getObjectMode() const;
	int32 getRequestState() const;
	void setRequestState(int32 state);
	bool isTextEntryOpen() const;
	PopUpWindow & getPopUpWindow() const;
	ImageMotionWindow & getImageMotionWindow() const;
	InventoryUiHelper & getInventoryUiHelper() const;
	VendorUiHelper & getVendorUiHelper() const;
	StashUiHelper & getStashUiHelper() const;
	TradeUiHelper & getTradeUiHelper() const;
	AuctionUiHelper & getAuctionUiHelper() const;
	UiScene * getScene() const;

private:
	StatusWindow(StatusWindow const &) = delete;
	StatusWindow & operator=(StatusWindow const &) = delete;

	void subscribe(bool on);
	void watchPlayer(std::shared_ptr<Object> const & player);
	void unwatchPlayer();
	void update(float elapsedSeconds);
	void onCommandText(std::string const & text);
	void onAttributeBuildName(std::string const & text);
	void onLoadoutName(std::string const & text);
	// The object whose statistics the page shows: the displayed one in mode 2, else the player.
	Object * getStatisticsObject() const;
	std::string const & getObjectName() const;
	// The displayed object's base value of the attribute (truncated) plus the points spent on it.
	int32 getBaseAttribute(int statistic) const;
	void sendEmail(CrcString const & key);
	// A new status screen on the page text's tab ("tab:argument:..."), or the server's request of it.
	void openStatusPage(std::string const & text);
	void showStatusPage(std::string const & text);
	void give();

	// The statistics, respec preview and attribute builds (StatusWindowStatistics.cpp). Each
	// answers false, or null, for a label it does not know.
	bool getStatisticsBoolean(CrcString const & label, bool & answer);
	bool getStatisticsInteger(CrcString const & label, int32 & answer);
	std::string * findStatisticText(CrcString const & label);
	bool processStatisticsCommand(CrcString const & label);
	void startRespecPreview();
	void adjustRespecPreview(std::string const & label);
	void submitRespecPreview(std::string const & label);
	void loadAttributeBuild(int32 index);
	bool haveRespecPreviewAttributesChanged();

	void onEquipmentChanged(uint32 networkId);
	void onGameJoinResponse(GameJoinResponseMessage const & message);
	void onItemGiveResponse(bool success);
	void onItemPurchaseResponse(bool success);
	void onPlayerChanged(std::shared_ptr<Object> const & player);
	void onDailyRewardGranted(bool pinched, uint32 amount);
	void onPlayerAdvancedLevel();

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	UiRenderer m_renderer;
	std::shared_ptr<Object> const m_object;
	std::string const m_returnWindow;
	std::string m_pageArgument;
	CrcString const m_objectTemplate;
	std::shared_ptr<AuctionUiHelper> m_auctionUiHelper;
	std::shared_ptr<InventoryUiHelper> m_inventoryUiHelper;
	std::shared_ptr<StashUiHelper> m_stashUiHelper;
	std::shared_ptr<TradeUiHelper> m_tradeUiHelper;
	std::shared_ptr<VendorUiHelper> m_vendorUiHelper;
	std::shared_ptr<ChatUiHelper> m_chatUiHelper;
	std::shared_ptr<ActiveCharacterUiHelper> m_activeCharacterUiHelper;
	std::shared_ptr<GameFlowUiHelper> m_gameFlowUiHelper;
	std::shared_ptr<TutorialUiHelper> m_tutorialUiHelper;
	// Empty without the object; the player's is dropped when the player changes.
	std::optional<InventoryProperty::Handle> m_playerInventory;
	std::optional<InventoryProperty::Handle> m_objectInventory;
	std::shared_ptr<UiPage> m_page;
	std::shared_ptr<UiPage> m_overlayPage;
	std::string m_pageName;
	int32 m_requestState;
	int32 m_unspentAttributePoints;
	int32 m_objectMode;
	bool m_textEntryOpen;
	std::string m_commandPrefix;
	std::string m_commandTarget;
	int32 m_loadoutIndex;
	int32 m_attributeBuildIndex;
	int32 m_respecAvailablePoints;
	int32 m_respecStrength;
	int32 m_respecDexterity;
	int32 m_respecIntelligence;
	std::string m_armorText;
	std::string m_critText;
	std::string m_dexText;
	std::string m_dodgeText;
	std::string m_healthText;
	std::string m_healthRegenText;
	std::string m_hitText;
	std::string m_intText;
	std::string m_manaText;
	std::string m_manaRegenText;
	std::string m_strText;
	std::string m_minimumDamageText;
	std::string m_maximumDamageText;
	std::string m_dpsText;
	bool m_drawn;
	std::string m_keyboardTitle;
	std::vector<std::string> m_pageHistory;
	std::shared_ptr<UiScene> m_scene;
	bool m_tellKeyDown;
	std::shared_ptr<SocialManager::FriendsView> m_friendsView;
	std::shared_ptr<PopUpWindow> m_popUpWindow;
	std::shared_ptr<Object> m_playerObject;
	std::shared_ptr<ImageMotionWindow> m_imageMotionWindow;
	Vector2d m_lastTouchPosition;
	std::shared_ptr<SoundTemplate const> m_rewardSound;
	std::shared_ptr<HudWindowNamespace::RewardEffectCallback> m_rewardEffectCallback;
	// The answer of the last text label.
	std::string m_labelText;
};

#endif
