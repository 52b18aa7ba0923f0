#ifndef INCLUDED_PlatinumPurchaseWindow_H
#define INCLUDED_PlatinumPurchaseWindow_H

#include "shared/window/PageOverlayWindow.h"

#include "shared/core/Types.h"

#include <map>
#include <memory>
#include <string>

class DynamicData;
class GameSettings;
class ItemTemplate;
class UniqueId;
struct PurchaseRecord;

// The store of platinum ("ui/platinumpurchase.uip", domain "platinumPurchase|"): the platform
// store's products (the rows of "system/store_itunes.tab" with the prices the platform gave)
// and one purchase at a time, in three steps. The zone server approves it
// ("InAppPurchasePrecheckRequest" answered by a purchase token), the platform takes the
// payment, and the purchase record the platform makes goes to the zone server unchanged
// ("InAppPurchaseRequest"); the platform's finish of the purchase returns the store to idle,
// with an alert when the platform describes a failure. When the platform cannot take payments,
// a buy opens the web store instead, with the amount and the player's ids in the address.
// There is no time-out: closing the store forgets the purchase, whose record the platform
// keeps and the next zone login sends again. At most one store is open; it closes on "Back",
// a key-up of key 0 or a lost zone connection.
class PlatinumPurchaseWindow : public PageOverlayWindow
{
public:
	enum PurchaseState
	{
		PS_idle = 0,
		PS_precheckSent = 1,
		PS_awaitingPayment = 2
	};

	static char const * const cms_pageName;

	// Opens the store unless one is open already; the window manager owns it.
	static void open(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);
	// Null while none is open.
	static PlatinumPurchaseWindow * getOpenWindow();

	~PlatinumPurchaseWindow() override;

	bool getBoolean(CrcString const & label) override;
	int32 getInteger(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<GameSettings> const & getStaticData() const;
	int32 getPurchaseState() const;
	// Empty while idle.
	std::string const & getPendingProductId() const;
	// -1 until a product is selected.
	int32 getSelectedItem() const;

private:
	PlatinumPurchaseWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);

	void buy(std::string const & productId);
	void buyProduct(int32 index);
	std::string makeWebStoreUrl(int32 amount) const;
	std::string const & getItemName(int32 index);

	void onPrecheckResponse(UniqueId const & token, std::string const & text);
	void onPurchasePending(PurchaseRecord const & record);
	void onPurchaseComplete(std::string const & productId, bool success, std::string const & error);

	std::shared_ptr<GameSettings> const m_staticData;
	int32 m_purchaseState;
	std::string m_pendingProductId;
	// The templates fetched for the product names, kept while the store is open.
	std::map<uint32, std::shared_ptr<ItemTemplate const>> m_itemTemplates;
	bool m_debugDisabled;
	int32 m_selectedItem;
	std::string m_answer;
};

#endif
