#ifndef INCLUDED_PurchasingUiHelper_H
#define INCLUDED_PurchasingUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/window/ItemPurchaseConfirmationWindow.h"

#include <map>
#include <memory>
#include <string_view>

class DynamicData;
class GameSettings;
class Vendor;
struct VendorItem;

// The purchases' labels ("purchasing|"): the player's platinum, an item's platinum and gold
// prices at a vendor and whether the player can pay them, buying at once or through the item
// purchase confirmation window, and the platinum store. An offer is named by one argument,
// the vendor file, a colon and the item template file; without a colon there is no offer.
// The zone server's request to confirm a purchase opens the same window. A confirmed purchase
// sets the host's purchase state to 1 just before the request leaves.
class PurchasingUiHelper : public UiHelper
{
public:
	// The host's purchase state seen from the confirmation windows this helper opens; it
	// forgets the state when the helper goes, since a window may outlive it.
	class ItemPurchaseResult : public ItemPurchaseConfirmationWindow::ResultInterface
	{
	public:
		explicit ItemPurchaseResult(int32 * purchaseState);
		~ItemPurchaseResult() override;

		void onPurchaseRequested() override;
		void onClosed(bool confirmed) override;
		void onPurchaseSent() override;

		void forgetPurchaseState();

	private:
		int32 * m_purchaseState;
	};

	PurchasingUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 * purchaseState);
	~PurchasingUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	int32 * getPurchaseState() const;
	// The vendors read so far.
	size_t getNumberOfVendors() const;

private:
	PurchasingUiHelper(PurchasingUiHelper const &) = delete;
	PurchasingUiHelper & operator=(PurchasingUiHelper const &) = delete;

	struct Offer
	{
		bool named = false;
		CrcString vendorName;
		CrcString itemName;
	};

	static Offer readOffer(CrcString const & label, std::string_view prefix);

	std::shared_ptr<Vendor const> findVendor(CrcString const & vendorName);
	VendorItem const * findItem(Offer const & offer);
	int32 getGold() const;
	void openConfirmation(CrcString const & itemName, CrcString const & vendorName, bool platinum);
	void onConfirmationRequested(CrcString const & itemName, CrcString const & vendorName, bool platinum);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	int32 * const m_purchaseState;
	std::map<CrcString, std::shared_ptr<Vendor const>> m_vendors;
	std::shared_ptr<ItemPurchaseResult> const m_result;
};

#endif
