#ifndef INCLUDED_StandInStore_H
#define INCLUDED_StandInStore_H

#include "shared/PaymentTransactionObserver.h"

#include "shared/core/ClientBridge.h"

#include <set>
#include <string>
#include <vector>

// The store on Linux: a stand-in with the phone store's product requests and payment queue.
//
// Implemented: the product request, answered on the next frame with the prices the store
// knows; the payment queue, whose transactions reach the observer on the next frame and
// stay queued until they are finished; the redelivery of unfinished transactions when the
// observer registers, as at a launch; finishing by transaction id. The stand-in's name is
// its own (never "apple"), so its purchase records are never taken for the phone store's.
// Not available: real payments and receipts. Out of test mode the store knows no products,
// payments cannot be made, and a payment made anyway fails. In test mode (configuration)
// the store knows a configured price list and every payment turns into the configured
// outcome: purchased, cancelled, no connection, failed, restored or deferred.
class StandInStore
{
public:
	enum Outcome
	{
		O_purchased,
		O_cancelled,
		O_noConnection,
		O_failed,
		O_restored,
		O_deferred
	};

	struct Settings
	{
		std::string name = "standIn";
		bool testMode = false;
		ClientBridge::ProductPrices prices;
		Outcome outcome = O_purchased;
	};

	// Who hears the store's answers, on the next frame after the request.
	class Delegate
	{
	public:
		virtual ~Delegate() = default;
		virtual void productsRequestDidReceiveResponse(ClientBridge::ProductPrices const & prices) = 0;
		virtual void paymentQueueUpdatedTransactions(std::vector<PaymentTransaction> const & transactions) = 0;
	};

	static char const * const cms_refusedName;

	// Answers are handed over at the start of each game frame (the bridge's
	// "RunMainLoopBeginEvent").
	explicit StandInStore(Delegate & delegate);
	~StandInStore();
	StandInStore(StandInStore const &) = delete;
	StandInStore & operator=(StandInStore const &) = delete;

	void configure(Settings const & settings);
	Settings const & getSettings() const;
	bool canMakePayments() const;

	void startProductsRequest(std::set<std::string> const & productIds);
	void addPayment(std::string const & productId);
	// A transaction as the store reports it: queued, and delivered on the next frame.
	void addTransaction(PaymentTransaction const & transaction);
	// From now on transactions reach the delegate; the unfinished ones are delivered again.
	void addTransactionObserver();
	// Finishes the first queued transaction with that id; false when there is none.
	bool finishTransaction(std::string const & transactionId);
	// The queued (unfinished) transactions, oldest first.
	std::vector<PaymentTransaction> const & getTransactions() const;

	// The next frame: the pending answers and transaction updates are handed over.
	void onFrameBegin();

	// Outcomes by their configuration names: "purchased", "cancelled", "noConnection",
	// "failed", "restored", "deferred". False for another name.
	static bool parseOutcome(std::string const & name, Outcome & outcome);

private:
	PaymentTransaction makeTransaction(std::string const & productId);

	Delegate & m_delegate;
	Settings m_settings;
	bool m_observed;
	bool m_productRequestPending;
	std::set<std::string> m_requestedProducts;
	std::vector<PaymentTransaction> m_queue;
	std::vector<PaymentTransaction> m_updates;
	int m_nextTransactionNumber;
};

#endif
