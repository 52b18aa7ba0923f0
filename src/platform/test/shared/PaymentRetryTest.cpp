/*
 * Checks that PaymentTransactionObserver retries a payment that failed for lack of connection, but
 * only while a session lives. RecordingStore logs each payment and finish the observer asks for.
 * The session is a DynamicData, and ClientBridge::isSessionActive follows its lifetime. The login
 * protocol is installed with a public key file named for the same code version it uses.
 */
#include "shared/PaymentTransactionObserver.h"

#include "shared/SetupLoginProtocol.h"
#include "shared/core/ClientBridge.h"
#include "shared/game/DynamicData.h"

#include "shared/core/CallChain.h"
#include "shared/event/EventContext.h"

#include "testSupport/RsaTestKeyPair.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace PaymentRetryTestNamespace
{
	class RecordingStore : public PaymentTransactionObserver::Platform
	{
	public:
		uint32 getStoreId() override { return 1; }
		void finish(PaymentTransaction const & transaction) override { log.push_back("finish " + transaction.productId); }
		void addPayment(std::string const & productId) override { log.push_back("pay " + productId); }
		void showDirectAlert(std::string const &, std::string const &, std::string const &) override {}
		std::vector<std::string> log;
	};

	// A failed transaction for gems with the no-connection error, the case the observer retries.
	PaymentTransaction lostConnection()
	{
		PaymentTransaction transaction;
		transaction.state = PaymentTransaction::S_failed;
		transaction.productId = "gems";
		transaction.errorCode = PaymentTransaction::cms_errorNoConnection;
		return transaction;
	}
}

using namespace PaymentRetryTestNamespace;

// The store retries a payment lost to the connection only while a session model exists.
TEST(PaymentRetryTest, aLostConnectionIsRetriedFourTimesWhileASessionLives)
{
	ScopedThrowingErrorHandler errors;
	TestDataKit data;
	RsaTestKeyPair const keys(1024);
	// The key file's name takes the same version number as login.codeVersion below.
	data.writeFile(RsaTestKeyPair::getPublicKeyFileName(62020), keys.getPublicKeyDer());
	data.installEngine();
	SetupLoginProtocol::Data login;
	login.codeVersion = 62020;
	SetupLoginProtocol::install(login);

	RecordingStore store;
	PaymentTransactionObserver observer(store);
	std::vector<std::string> expected;
	{
		// The session lives until the closing brace, and isSessionActive is true while it exists.
		std::shared_ptr<DynamicData> const session = std::make_shared<DynamicData>(std::make_shared<LocalEventContext>());
		ASSERT_TRUE(ClientBridge::isSessionActive());
		for (int retry = 1; retry <= PaymentTransactionObserver::cms_maximumRetries; ++retry)
		{
			// Each retry pays for the product again and finishes the failed transaction, raising
			// the counter by one.
			observer.paymentQueueUpdatedTransactions({lostConnection()});
			expected.insert(expected.end(), {"pay gems", "finish gems"});
			EXPECT_EQ(observer.getRetryCounter(), retry);
		}
		// The fifth loss gives up.
		observer.paymentQueueUpdatedTransactions({lostConnection()});
		expected.push_back("finish gems");
		// After cms_maximumRetries retries, the next loss only finishes the transaction and resets
		// the counter to 0.
		EXPECT_EQ(observer.getRetryCounter(), 0);
		EXPECT_EQ(store.log, expected);
	}

	// Without a session the loss is reported at once.
	ASSERT_FALSE(ClientBridge::isSessionActive());
	observer.paymentQueueUpdatedTransactions({lostConnection()});
	expected.push_back("finish gems");
	EXPECT_EQ(store.log, expected);
	EXPECT_EQ(observer.getRetryCounter(), 0);
	ExitChain::run();
}
