#ifndef INCLUDED_PurchasePremiumCharacterWindow_H
#define INCLUDED_PurchasePremiumCharacterWindow_H

#include "shared/window/GameWindow.h"
#include "shared/window/ItemPurchaseConfirmationWindow.h"

#include "shared/ui/scene/PreviewStage.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include <array>
#include <memory>
#include <string>

class ItemTemplate;
class Object;
class SceneClientDataInterface;
class Vendor;

namespace PurchasePremiumCharacterWindowNamespace
{
	// What the preview's objects ask of their stage.
	typedef SceneClientDataInterface ClientDataInterface;
}

// The full-screen offer of the character's premium upgrade for platinum over the page
// "ui/purchasepremiumcharacter.uip": two copies of the player's character side by side on a
// small stage, in its gear and wearing the premium item, turned together by a swipe; the
// price and the platinum balance. It buys through the item purchase confirmation, tops
// platinum up through the platinum store, and continues to the lobby it came from, or on the
// way into a game to the tutorial offer or the story. The premium item is the first row of
// the creation entry's premium vendor ("Lobby Premium Character Vendor" from the lobby,
// "Premium Character Vendor" otherwise); a vendor without rows offers nothing for nothing.
class PurchasePremiumCharacterWindow : public GameWindow, public UiParameterInterface
{
public:
	// Writes through a plain pointer into the window, which clears it when it goes.
	class ItemPurchaseResult : public ItemPurchaseConfirmationWindow::ResultInterface
	{
	public:
		explicit ItemPurchaseResult(bool * awaitingPurchase);

		void onPurchaseRequested() override;
		void onClosed(bool confirmed) override;
		void onPurchaseSent() override;

		void forgetWindow();

	private:
		bool * m_awaitingPurchase;
	};

	static char const * const cms_pageName;

	// An empty return window name: on the way into a game. Adds itself to the window manager.
	PurchasePremiumCharacterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnWindow);
	~PurchasePremiumCharacterWindow() override;
	PurchasePremiumCharacterWindow(PurchasePremiumCharacterWindow const &) = delete;
	PurchasePremiumCharacterWindow & operator=(PurchasePremiumCharacterWindow const &) = delete;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	bool getBoolean(CrcString const & label) override;
	int32 getInteger(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<UiPage> const & getPage() const override;
	std::string const & getReturnWindow() const;
	std::shared_ptr<Vendor const> const & getVendor() const;
	std::shared_ptr<ItemTemplate const> const & getPremiumItem() const;
	// First in its gear, then wearing the premium item; null without a player object.
	std::shared_ptr<Object> const & getPreviewCharacter(int index) const;
	float getPreviewYaw() const;
	PreviewStage const & getStage() const;

private:
	void purchase();
	void continueOn();
	void updateFrame(float elapsedSeconds);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::string const m_returnWindow;
	std::shared_ptr<Vendor const> m_vendor;
	UiRenderer m_renderer;
	std::shared_ptr<UiPage> const m_page;
	PreviewStage m_stage;
	std::shared_ptr<ItemTemplate const> m_premiumItem;
	std::array<std::shared_ptr<Object>, 2> m_previewCharacters;
	int32 m_cost;
	bool m_awaitingPurchase;
	std::shared_ptr<ItemPurchaseResult> const m_purchaseResult;
	PreviewSwipe m_swipe;
};

#endif
