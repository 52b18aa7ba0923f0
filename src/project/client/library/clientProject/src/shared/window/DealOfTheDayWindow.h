#ifndef INCLUDED_DealOfTheDayWindow_H
#define INCLUDED_DealOfTheDayWindow_H

#include "shared/window/GameWindow.h"
#include "shared/window/ItemPurchaseConfirmationWindow.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/ui/scene/PreviewStage.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include <limits>
#include <memory>
#include <string>

class DynamicData;
class GameSettings;
class ItemTemplate;
class Object;
class SceneClientDataInterface;
class UiImage;
class Vendor;
class Window;

namespace DealOfTheDayWindowNamespace
{
	// What the deal's scene objects ask of their stage.
	typedef SceneClientDataInterface ClientDataInterface;
}

// The full-screen offer of the server's deal of the day (a vendor's record, until local
// midnight of the day the server stamped) over the page "ui/dealoftheday.uip": the item, its
// two prices, the player's platinum, the time left, and the player's character wearing the
// item on a small stage, turned by a swipe. It buys through the item purchase confirmation,
// tops platinum up through the platinum store, and goes back to the lobby or the status
// screen's store page. Opened while the deal request is outstanding it shows the waiting page
// and leaves at the first update after the answer, since it reads the deal only when made.
//
// The client-wide settings, read from "system/deal_of_the_day_window.xml" (form "DOTD",
// version "0001", chunk "STAT") and "system/deal_of_the_day_window2.xml" (form "DTD2", chunk
// "0000") on each run of the ProjectInitializeChain, and the count of deal windows alive,
// which the status screen and the lobby read. Until the first run the deal is off, shown
// automatically, and the lobby waits for ever.
class DealOfTheDayWindow : public GameWindow, public UiParameterInterface
{
public:
	struct Settings
	{
		bool enabled = false;
		bool shownAutomatically = true;
		CrcString sceneTemplateName;
		CrcString hardpointName;
		int32 minimumLevel = 0;
		float lobbyDelay = std::numeric_limits<float>::max();
	};

	// Opens a deal window: install puts in the one that makes this window; tests put in theirs.
	class Implementation
	{
	public:
		virtual ~Implementation();
		// The window opened (already added to the window manager), or null.
		virtual Window * open(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 mode, std::string const & returnWindow) = 0;
	};

	// Counts a deal window alive for isOpen from construction to destruction.
	class OpenCount
	{
	public:
		OpenCount();
		~OpenCount();
		OpenCount(OpenCount const &) = delete;
		OpenCount & operator=(OpenCount const &) = delete;
	};

	// Writes through plain pointers into the window, which clears them when it goes.
	class ItemPurchaseResult : public ItemPurchaseConfirmationWindow::ResultInterface
	{
	public:
		ItemPurchaseResult(int32 * pending, bool * awaitingPurchase);

		void onPurchaseRequested() override;
		void onClosed(bool confirmed) override;
		void onPurchaseSent() override;

		void forgetWindow();

	private:
		int32 * m_pending;
		bool * m_awaitingPurchase;
	};

	static char const * const cms_fileName;
	static char const * const cms_secondFileName;
	static char const * const cms_pageName;

	// Puts the load on the ProjectInitializeChain under "DealOfTheDayWindow" and makes open
	// make this window.
	static void install();
	// Reads both files over the settings; either missing or malformed is fatal.
	static void load();

	static bool isEnabled();
	static bool isShownAutomatically();
	static int32 getMinimumLevel();
	static float getLobbyDelay();
	// Not owned; null uninstalls.
	static void setImplementation(Implementation * implementation);
	// Mode 1: from the lobby; 0: from the status screen.
	static Window * open(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 mode, std::string const & returnWindow);
	// True while a deal window is alive.
	static bool isOpen();
	static Settings const & getSettings();

	// Adds itself to the window manager.
	DealOfTheDayWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool fromLobby, std::string const & returnWindow);
	~DealOfTheDayWindow() override;
	DealOfTheDayWindow(DealOfTheDayWindow const &) = delete;
	DealOfTheDayWindow & operator=(DealOfTheDayWindow const &) = delete;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	bool getBoolean(CrcString const & label) override;
	std::shared_ptr<UiImage const> getImage(CrcString const & label) override;
	int32 getInteger(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<UiPage> const & getPage() const override;
	std::shared_ptr<ItemTemplate const> const & getItem() const;
	// Null without a player object.
	std::shared_ptr<Object> const & getCharacter() const;
	float getCharacterYaw() const;
	// Null without a deal.
	PreviewStage const * getStage() const;

private:
	void loadDeal();
	void updateFrame(float elapsedSeconds);
	void updateTimeLeft();
	bool isExpired() const;
	bool isPurchasable() const;
	void purchase();
	void continueOn();

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	bool const m_fromLobby;
	std::string const m_returnWindow;
	UiRenderer m_renderer;
	std::shared_ptr<UiPage> const m_page;
	// Built with the deal; none without one.
	std::unique_ptr<PreviewStage> m_stage;
	OpenCount const m_openCount;
	std::shared_ptr<Vendor const> m_vendor;
	std::shared_ptr<ItemTemplate const> m_item;
	int32 m_cost;
	int32 m_originalCost;
	std::shared_ptr<UiImage> m_icon;
	std::string m_requirements;
	bool m_showCharacter;
	std::shared_ptr<Object> m_character;
	int32 m_pending;
	bool m_awaitingPurchase;
	std::shared_ptr<ItemPurchaseResult> const m_purchaseResult;
	PreviewSwipe m_swipe;
	std::string m_remainingHours;
	std::string m_remainingMinutes;
	std::string m_remainingSeconds;
	bool m_debugExpired;
	bool m_debugShowCharacter;
	float m_elapsed;
};

#endif
