/*
 * Exercises the Linux bridge's store in test mode through the ClientBridge facade: price requests,
 * purchases with each outcome, the redelivery of unfinished transactions, and finishing by store
 * and transaction id. The fixture builds the engine, a recording window and a headless view. It
 * configures the bridge with two priced products, installs it, registers the transaction observer
 * and subscribes StoreListener to the pending and complete events. StoreListener turns every
 * callback into one line of text, so a test can compare a whole sequence at once. Answers arrive
 * only when ClientBridge::update runs, and the tests call it as the next frame.
 */
#include "linux/BridgeImplementation.h"

#include "headless/HeadlessView.h"

#include "shared/core/ClientBridge.h"

#include "shared/setup/SetupClientEngine.h"

#include "shared/core/Crc.h"
#include "shared/setup/SetupSharedEngine.h"
#include "shared/window/WindowManager.h"

#include "testSupport/InjectedClock.h"
#include "testSupport/RecordingWindow.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace StandInStoreTestNamespace
{
	// The game's side of the store: what it hears, in order.
	class StoreListener
	{
	public:
		void pending(PurchaseRecord const & record)
		{
			// The store id is printed as a number, so expected lines build it with storeId().
			log.push_back("pending " + std::to_string(record.storeId) + " " + record.transactionId + " " + record.productId);
		}
		void complete(std::string const & productId, bool const success, std::string const & message)
		{
			// An empty message prints as '', which is what a successful finish and a cancelled
			// purchase produce.
			log.push_back("complete " + productId + (success ? " ok '" : " failed '") + message + "'");
		}
		void prices(ClientBridge::ProductPrices const & answer)
		{
			// Pairs are printed in the answer's order. Unknown product ids do not appear, as the
			// first test expects.
			std::string text = "prices";
			for (auto const & price : answer)
				text += " " + price.first + "=" + price.second;
			log.push_back(text);
		}
		void otherPrices(ClientBridge::ProductPrices const & answer)
		{
			// Records only the size, so the first test can show that this superseded callback was
			// never called.
			log.push_back("other prices " + std::to_string(answer.size()));
		}
		std::vector<std::string> log;
	};

	// The engine with its frame, the platform services installed into the bridge with the
	// stand-in store in test mode, and the game listening to the purchase events.
	class StandInStoreTest : public ::testing::Test
	{
	protected:
		// The store settings are applied before the bridge is installed, and the observer is added
		// after it. The subscriptions come last, so every test starts with an empty log.
		void SetUp() override
		{
			m_kit.installEngine();
			SetupClientEngine::install(SetupClientEngine::Data());
			WindowManager::addWindow(new RecordingWindow(m_events));
			BridgeImplementation::Places places;
			// Documents and caches live under the temporary directory.
			places.documents = m_user / "documents";
			places.caches = m_user / "caches";
			m_bridge = std::make_unique<BridgeImplementation>(m_view, places);
			BridgeSettings settings;
			settings.store.testMode = true;
			settings.store.prices = {{"gems100", "$0.99"}, {"gems500", "$4.99"}};
			m_bridge->configure(settings);
			ClientBridge::install(m_bridge.get());
			// Adding the observer is also what delivers unfinished transactions again, and the
			// second test calls it a second time to act as a restart.
			m_bridge->addTransactionObserver();
			ClientBridge::Events::inAppPurchasePending().subscribe(ClientBridge::getLocalEventContext(), &m_listener, &StoreListener::pending);
			ClientBridge::Events::inAppPurchaseComplete().subscribe(ClientBridge::getLocalEventContext(), &m_listener, &StoreListener::complete);
		}

		void TearDown() override
		{
			// Unsubscribes before the engine is removed. The bridge itself is destroyed
			// afterwards, with the fixture's members.
			ClientBridge::Events::inAppPurchasePending().unsubscribe(ClientBridge::getLocalEventContext(), &m_listener, &StoreListener::pending);
			ClientBridge::Events::inAppPurchaseComplete().unsubscribe(ClientBridge::getLocalEventContext(), &m_listener, &StoreListener::complete);
			SetupSharedEngine::remove();
		}

		void setOutcome(StandInStore::Outcome const outcome)
		{
			// Copies the store's current settings and changes only the outcome, so test mode and
			// the price list are kept. Each purchase keeps the outcome that was set when it was
			// made, as the four-outcome test shows.
			StandInStore::Settings settings = m_bridge->getStore().getSettings();
			settings.outcome = outcome;
			m_bridge->getStore().configure(settings);
		}

		void purchase(std::string const & productId)
		{
			// Each purchase gets a fresh unique id. The store numbers its transactions itself:
			// standIn-1, standIn-2 and so on.
			ClientBridge::purchaseProduct(UniqueId::create(), productId);
		}

		std::string storeId() const
		{
			// The store id as text, in the form the pending line prints it.
			return std::to_string(Crc::calculate("standIn"));
		}

		bool logged(std::string const & text) const
		{
			// Matches a whole information line exactly, not a part of one.
			return std::find(m_errors.informations().begin(), m_errors.informations().end(), text) != m_errors.informations().end();
		}

		// Declared first, so it is destroyed last of the members and outlives the others.
		ScopedThrowingErrorHandler m_errors;
		InjectedClock m_clock;
		TestDataKit m_kit;
		TemporaryDirectory m_user;
		HeadlessView m_view{1136, 640, nullptr};
		std::vector<WindowEvent> m_events;
		// The fixture owns the bridge, and the facade is given only its raw pointer.
		std::unique_ptr<BridgeImplementation> m_bridge;
		StoreListener m_listener;
	};
}

using namespace StandInStoreTestNamespace;

TEST_F(StandInStoreTest, thePriceListArrivesOnTheNextFrameForTheLastRequest)
{
	EXPECT_TRUE(ClientBridge::canMakePayments());
	// Two requests are made before any update. Only the later one is answered, and it lists just
	// the two known products.
	ClientBridge::requestProducts({"gems100", "unknown"}, ClientBridge::ProductsCallback(&m_listener, &StoreListener::otherPrices));
	ClientBridge::requestProducts({"gems100", "gems500", "unknown"}, ClientBridge::ProductsCallback(&m_listener, &StoreListener::prices));
	EXPECT_TRUE(m_listener.log.empty());
	ClientBridge::update();
	ClientBridge::update();
	EXPECT_EQ(m_listener.log, std::vector<std::string>{"prices gems100=$0.99 gems500=$4.99"});

	// A cancelled request's answer is dropped.
	ClientBridge::requestProducts({"gems100"}, ClientBridge::ProductsCallback(&m_listener, &StoreListener::prices));
	// Cancelling before the update drops that answer, so the log keeps its single line.
	m_bridge->cancelProductRequest();
	ClientBridge::update();
	EXPECT_EQ(m_listener.log.size(), 1u);
}

TEST_F(StandInStoreTest, aPurchaseIsOnePendingRecordUntilFinishedAndTheSameTransactionAgainReplacesIt)
{
	purchase("gems100");
	// The update has not run yet, so nothing is recorded.
	EXPECT_TRUE(m_listener.log.empty()) << "on the next frame";
	ClientBridge::update();
	EXPECT_EQ(m_listener.log, std::vector<std::string>{"pending " + storeId() + " standIn-1 gems100"});
	ASSERT_EQ(ClientBridge::getPendingPurchases().size(), 1u);
	EXPECT_EQ(ClientBridge::getPendingPurchases()[0].storeId, Crc::calculate("standIn"));
	// The transaction stays in the store until finishPurchase is called.
	EXPECT_EQ(m_bridge->getStore().getTransactions().size(), 1u) << "unfinished until the server grants it";
	EXPECT_TRUE(logged("transaction - purchased: tid:standIn-1, pid:gems100"));

	// As after a restart: the unfinished transaction is delivered again.
	m_bridge->addTransactionObserver();
	ClientBridge::update();
	EXPECT_EQ(m_listener.log.size(), 2u);
	EXPECT_EQ(ClientBridge::getPendingPurchases().size(), 1u);

	// Finishing with success fires the complete event with an empty message, and it removes both
	// the store's transaction and the pending record.
	ClientBridge::finishPurchase(Crc::calculate("standIn"), "standIn-1", true);
	EXPECT_EQ(m_listener.log.back(), "complete gems100 ok ''");
	EXPECT_TRUE(m_bridge->getStore().getTransactions().empty());
	EXPECT_TRUE(ClientBridge::getPendingPurchases().empty());
	EXPECT_TRUE(logged("transaction finished: tid=standIn-1 pid=gems100"));
}

TEST_F(StandInStoreTest, failuresAreReportedAndFinishedAndRestoredOnesFinishedWithoutARecord)
{
	// Four purchases with four outcomes are made before one round of updates. Three fail with
	// their own messages and codes, and the restored one is finished with no event and no record.
	// The numbering carries on, so the fourth purchase is standIn-4 and its original id is logged.
	setOutcome(StandInStore::O_cancelled);
	purchase("gems100");
	// Without a session model a lost connection fails at once.
	setOutcome(StandInStore::O_noConnection);
	purchase("gems500");
	setOutcome(StandInStore::O_failed);
	purchase("gems100");
	setOutcome(StandInStore::O_restored);
	purchase("gems500");
	ClientBridge::update();
	ClientBridge::update();

	EXPECT_EQ(m_listener.log, (std::vector<std::string>{
		"complete gems100 failed ''",
		"complete gems500 failed 'There is no connection to the store.'",
		"complete gems100 failed 'The purchase failed.'",
	}));
	EXPECT_TRUE(m_bridge->getStore().getTransactions().empty());
	EXPECT_TRUE(ClientBridge::getPendingPurchases().empty());
	EXPECT_TRUE(logged("transaction - cancelled: gems100"));
	EXPECT_TRUE(logged("transaction - failed (code=-1009, aborting): gems500"));
	EXPECT_TRUE(logged("transaction - failed (code=0, aborting): gems100"));
	EXPECT_TRUE(logged("transaction - tid: standIn-4, restored: tid:standIn-4.original, pid:gems500"));
}

TEST_F(StandInStoreTest, aDeferredPurchaseShowsTheStoresAlertAndWaits)
{
	// A deferred purchase puts up one store alert that does not block the game. It keeps the
	// transaction open and tells the listener nothing.
	setOutcome(StandInStore::O_deferred);
	purchase("gems100");
	ClientBridge::update();
	EXPECT_TRUE(logged("alert: Purchase Deferred: Your purchase has been deferred pending approval. [Return or Escape: OK]"));
	EXPECT_EQ(m_bridge->getNumberOfAlertsUp(), 1u);
	EXPECT_FALSE(m_bridge->isAlertShowing()) << "the game goes on under the store's alert";
	EXPECT_EQ(m_bridge->getStore().getTransactions().size(), 1u);
	EXPECT_TRUE(m_listener.log.empty());
}

TEST_F(StandInStoreTest, finishingTakesTheFirstTransactionWithTheIdAndOnlyForThisStore)
{
	// Two transactions share the id "shared". After the update the pending list holds a single
	// record for them.
	for (char const * const productId : {"gems100", "gems500"})
	{
		PaymentTransaction transaction;
		transaction.state = PaymentTransaction::S_purchased;
		transaction.transactionId = "shared";
		transaction.productId = productId;
		m_bridge->getStore().addTransaction(transaction);
	}
	ClientBridge::update();
	ASSERT_EQ(ClientBridge::getPendingPurchases().size(), 1u) << "one store and transaction id is one record";

	// Finishing with another store's id leaves both transactions in place.
	ClientBridge::getImplementation()->finishTransaction(Crc::calculate("apple"), "shared");
	EXPECT_EQ(m_bridge->getStore().getTransactions().size(), 2u);

	// Finishing for this store removes only the first transaction with that id, which leaves
	// gems500.
	ClientBridge::finishPurchase(Crc::calculate("standIn"), "shared", true);
	ASSERT_EQ(m_bridge->getStore().getTransactions().size(), 1u);
	EXPECT_EQ(m_bridge->getStore().getTransactions()[0].productId, "gems500");
	EXPECT_TRUE(logged("transaction finished: tid=shared pid=gems100"));
}

TEST_F(StandInStoreTest, outOfTestModeTheStoreKnowsNoProductsAndPaymentsFail)
{
	// Default settings turn test mode off, so payments are refused, the price answer is empty and
	// the purchase fails with the platform's message.
	m_bridge->configure(BridgeSettings());
	EXPECT_FALSE(ClientBridge::canMakePayments());
	ClientBridge::requestProducts({"gems100"}, ClientBridge::ProductsCallback(&m_listener, &StoreListener::prices));
	purchase("gems100");
	ClientBridge::update();
	EXPECT_EQ(m_listener.log, (std::vector<std::string>{"prices", "complete gems100 failed 'Purchases are not available on this platform.'"}));
	EXPECT_TRUE(m_bridge->getStore().getTransactions().empty());
}
