// The store and purchase handlers end to end: the deal of the day, the platinum log, the
// window requests the session model records, the store's pre-check and the last answer on a
// pending purchase, which finishes it on the platform.
#include "shared/core/ClientBridge.h"
#include "shared/message/MessageRecords.h"

#include <string>
#include <vector>

namespace PlayerHandlersTestKitNamespace
{
	// Renders a platinum log as "[text value,text value]" for the listener's event text. Each
	// entry gives its text, a space and its secondValue in decimal. For example, {"Gems",100} and
	// {"{#}%s",-10} give "[Gems 100,{#}%s -10]", which is the text the platinum log row expects,
	// and an empty list gives "[]".
	inline std::string text(std::vector<PurchaseLogEntry> const & entries)
	{
		std::string result = "[";
		// A comma is added only once the result holds more than the opening "[", so the first
		// entry has none and each later entry is separated from the one before it.
		for (PurchaseLogEntry const & entry : entries)
			result += (result.size() > 1 ? "," : "") + entry.text + " " + std::to_string(entry.secondValue);
		return result + "]";
	}
}

#include "ItemHandlersTestKit.h"

using namespace ItemHandlersTestKitNamespace;

namespace StoreHandlersTestNamespace
{
	// Lays the payload out in the order the handler reads it: page, sub-page, the object
	// template's CRC, then the target. The tests pass a CRC of 0 for a page without a template,
	// and a CRC that no written file has for a page the handler drops.
	ZoneFrame showStatusWindow(std::string const & page, std::string const & subPage, uint32_t const objectTemplateCrc, uint32_t const target)
	{
		return ZoneFrame{"ShowStatusWindow", WireBuilder().str(page).str(subPage).u32(objectTemplateCrc).u32(target).bytes()};
	}

	// The success flag goes on the wire as one byte, 1 or 0, after the store id and the
	// transaction id that together pick the pending purchase.
	ZoneFrame purchaseResponse(uint32_t const storeId, std::string const & transactionId, bool const success)
	{
		return ZoneFrame{"InAppPurchaseResponse", WireBuilder().u32(storeId).str(transactionId).u8(success ? 1 : 0).bytes()};
	}

	// The pending purchases' completions, as "product success".
	class Completions
	{
	public:
		// Subscribes in the local event context under this object's address and unsubscribes with
		// the same three values. Copying is deleted because a copy would hold no subscription of
		// its own, yet its destructor would unsubscribe under its own address. The object must
		// exist before the responses are exchanged, or their completions are missed.
		Completions() { ClientBridge::Events::inAppPurchaseComplete().subscribe(ClientBridge::getLocalEventContext(), this, &Completions::complete); }
		~Completions() { ClientBridge::Events::inAppPurchaseComplete().unsubscribe(ClientBridge::getLocalEventContext(), this, &Completions::complete); }
		Completions(Completions const &) = delete;
		Completions & operator=(Completions const &) = delete;

		// A success with an empty text leaves a trailing space, as in "gold ok ".
		void complete(std::string const & productId, bool const success, std::string const & text) { log.push_back(productId + (success ? " ok " : " failed ") + text); }

		std::vector<std::string> log;
	};

	class StoreHandlersTest : public ItemHandlersFixture
	{
	protected:
		// The statue's template is written before the base SetUp, so the file is there when that
		// runs and its CRC resolves in the status window rows. Each listener then records its
		// event under "session" into m_log, which produces the rows' "session:Name(arguments)"
		// lines, and stays alive in m_listeners for the whole test.
		void SetUp() override
		{
			m_data.writeFile("object/statue.obt", SessionTestKitNamespace::objectTemplateFile({}));
			ItemHandlersFixture::SetUp();
			std::vector<std::unique_ptr<Listener>> & to = m_listeners;
			to.push_back(listen(SetDealOfTheDayEvent::get(), "SetDealOfTheDayEvent", *m_session, "session", m_log));
			to.push_back(listen(ReceivedPlatinumLogDataEvent::get(), "ReceivedPlatinumLogDataEvent", *m_session, "session", m_log));
			to.push_back(listen(ShowPlatinumPurchaseWindowEvent::get(), "ShowPlatinumPurchaseWindowEvent", *m_session, "session", m_log));
			to.push_back(listen(ShowPlatinumVendorWindowEvent::get(), "ShowPlatinumVendorWindowEvent", *m_session, "session", m_log));
			to.push_back(listen(ShowStatusWindowEvent::get(), "ShowStatusWindowEvent", *m_session, "session", m_log));
			to.push_back(listen(InAppPurchasePrecheckResponseEvent::get(), "InAppPurchasePrecheckResponseEvent", *m_session, "session", m_log));
		}

		// Lists ClientBridge's pending purchases in the order it returns them, each as
		// "storeId/transactionId/productId", so the checks compare both contents and order.
		std::vector<std::string> pending() const
		{
			std::vector<std::string> result;
			for (PurchaseRecord const & record : ClientBridge::getPendingPurchases())
				result.push_back(std::to_string(record.storeId) + "/" + record.transactionId + "/" + record.productId);
			return result;
		}
	};
}

using namespace StoreHandlersTestNamespace;

// ======================================================================

TEST_F(StoreHandlersTest, theDealThePlatinumLogAndTheWindowRequestsReachTheSessionModel)
{
	// The deal's timestamp is sent as this value, so its decimal text is the first argument the
	// listener prints.
	std::string const now = std::to_string(InjectedClock::cms_defaultSecondsSinceEpoch);
	// Each row names its case, the frames sent and the session lines expected. The last row
	// expects nothing: a CRC for which no file was written finds no template, so the event is
	// dropped.
	std::vector<Row> const rows = {
		{"the deal of the day, its vendor named from the CRC", {ZoneFrame{"DealOfTheDayResponse",
			WireBuilder().u64(InjectedClock::cms_defaultSecondsSinceEpoch).u32(wireTypeId("vendor/smith.vnd")).u32(3).bytes()}},
			{"session:SetDealOfTheDayEvent(" + now + ",vendor/smith.vnd,3)"}},
		{"the platinum log and its trailing value", {ZoneFrame{"PlatinumLogDataResponse", WireBuilder().u16(2).u32(1).str("Gems").u32(100).u32(2).str("{#}%s").u32(0xFFFFFFF6u).u32(7).bytes()}},
			{"session:ReceivedPlatinumLogDataEvent([Gems 100,{#}%s -10],7)"}},
		{"the platinum purchase window, its two words unused", {ZoneFrame{"ShowPlatinumPurchaseWindow", WireBuilder().u32(5).u32(6).bytes()}}, {"session:ShowPlatinumPurchaseWindowEvent()"}},
		{"a platinum vendor and a category", {ZoneFrame{"ShowPlatinumVendorWindow", WireBuilder().str("").str("caves").bytes()}}, {"session:ShowPlatinumVendorWindowEvent(,caves)"}},
		{"a status page without an object template: an empty name", {showStatusWindow("inventory", "bags", 0, 0)}, {"session:ShowStatusWindowEvent(inventory,bags,,0)"}},
		{"a status page of a known object template", {showStatusWindow("inspect", "", wireTypeId("object/statue.obt"), 10)}, {"session:ShowStatusWindowEvent(inspect,,object/statue.obt,10)"}},
		{"an object template no file has: dropped", {showStatusWindow("inspect", "", 0x12345678u, 10)}, {}},
	};
	expectRows(rows);
	// After all rows the model holds the last accepted values. Page "inspect" and the statue's
	// name come from the sixth row, which shows that the dropped row changed neither.
	EXPECT_EQ(m_model->getDealOfTheDayName(), CrcString("vendor/smith.vnd"));
	EXPECT_EQ(m_model->getDealOfTheDayValue(), 3);
	EXPECT_EQ(m_model->getPlatinumLogValue(), 7);
	EXPECT_TRUE(m_model->isPlatinumPurchaseWindowRequested());
	EXPECT_TRUE(m_model->isPlatinumVendorWindowRequested());
	EXPECT_EQ(m_model->getPlatinumVendorAlternateName(), CrcString("caves"));
	EXPECT_EQ(m_model->getStatusWindowPage(), "inspect");
	EXPECT_EQ(m_model->getStatusWindowTarget(), CrcString("object/statue.obt"));
}

TEST_F(StoreHandlersTest, theLastAnswerOnAPurchaseFinishesOnlyThePendingOneOfThatStoreAndTransaction)
{
	// Subscribed before any response, so every completion in this test lands in its log.
	Completions completions;
	uint32 const apple = wireTypeId("apple");
	uint32 const admin = wireTypeId("admin");
	// Both purchases share transaction id "t1" in different stores, so a match has to compare the
	// store as well as the transaction.
	ClientBridge::addPendingPurchase(PurchaseRecord{apple, "t1", "gems", "receipt", ""});
	ClientBridge::addPendingPurchase(PurchaseRecord{admin, "t1", "gold", "", ""});
	// Cleared so that the platform checks below see only what the responses cause.
	m_platform.calls.clear();

	// Neither response in the second row matches a pending purchase: "t2" is unknown in the apple
	// store, and "t1" is pending only under stores other than the one named.
	std::vector<Row> const rows = {
		{"the pre-check passes its token and text on", {ZoneFrame{"InAppPurchasePrecheckResponse", WireBuilder().raw(ZoneFrames::makeId(0x61)).str("go ahead").bytes()}},
			{"session:InAppPurchasePrecheckResponseEvent(id61,go ahead)"}},
		{"an unknown transaction, and a known one of another store: nothing", {purchaseResponse(apple, "t2", true), purchaseResponse(wireTypeId("other"), "t1", true)}, {}},
	};
	expectRows(rows);
	EXPECT_EQ(pending(), (std::vector<std::string>{std::to_string(apple) + "/t1/gems", std::to_string(admin) + "/t1/gold"}));
	EXPECT_TRUE(completions.log.empty());
	EXPECT_TRUE(m_platform.calls.empty());

	// The same transaction id in two stores: only the matching store's purchase completes.
	EXPECT_TRUE(exchange({purchaseResponse(admin, "t1", true)}).empty());
	EXPECT_EQ(pending(), std::vector<std::string>{std::to_string(apple) + "/t1/gems"});
	EXPECT_EQ(completions.log, std::vector<std::string>{"gold ok "});
	EXPECT_EQ(m_platform.calls, std::vector<std::string>{"finishTransaction(" + std::to_string(admin) + ",t1)"});

	// Without a platform implementation a success removes the purchase and announces it,
	// finishing no transaction.
	m_platform.calls.clear();
	// With nullptr installed there is no platform to finish a transaction. The new purchase is
	// added after the install, so it is pending under that bridge.
	ClientBridge::remove();
	ClientBridge::install(nullptr);
	ClientBridge::addPendingPurchase(PurchaseRecord{apple, "t3", "silver", "receipt", ""});
	EXPECT_TRUE(exchange({purchaseResponse(apple, "t3", true)}).empty());
	// Empty afterwards, so the earlier apple "t1" purchase did not remain through the reinstall
	// either.
	EXPECT_TRUE(pending().empty());
	EXPECT_EQ(completions.log, (std::vector<std::string>{"gold ok ", "silver ok "}));
	// The fixture's platform is installed again. Its call list, cleared before the swap, stays
	// empty, which shows that the success without a platform called it nowhere.
	ClientBridge::remove();
	ClientBridge::install(&m_platform);
	EXPECT_TRUE(m_platform.calls.empty());
}
