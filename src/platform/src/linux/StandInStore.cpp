/*
 * Imitates the store's product requests and payment queue, answering the delegate at the start of
 * each frame. Requests only set state. startProductsRequest marks a request as pending, and
 * addPayment builds a transaction and appends it to m_queue (unfinished) and m_updates (not yet
 * reported). onFrameBegin answers the pending request and, once an observer is added, hands over
 * m_updates. m_queue shrinks only through finishTransaction, and addTransactionObserver copies it
 * into m_updates so unfinished transactions are reported again.
 */
#include "linux/StandInStore.h"

#include "shared/core/ErrorReporter.h"
#include "shared/event/EventContext.h"

namespace StandInStoreNamespace
{
	struct OutcomeName
	{
		char const * name;
		StandInStore::Outcome outcome;
	};

	// Scanned by parseOutcome; a name must match exactly.
	OutcomeName const cms_outcomeNames[] = {
		{"purchased", StandInStore::O_purchased},
		{"cancelled", StandInStore::O_cancelled},
		{"noConnection", StandInStore::O_noConnection},
		{"failed", StandInStore::O_failed},
		{"restored", StandInStore::O_restored},
		{"deferred", StandInStore::O_deferred},
	};

	// Sets the state and the error together. Code 0 is used for failures that have no specific
	// code.
	void fail(PaymentTransaction & transaction, int32 const code, char const * const description)
	{
		transaction.state = PaymentTransaction::S_failed;
		transaction.errorCode = code;
		transaction.errorDescription = description;
	}
}

using namespace StandInStoreNamespace;

// The phone store's name: records under it would be taken for real purchases.
char const * const StandInStore::cms_refusedName = "apple";

StandInStore::StandInStore(Delegate & delegate) :
	m_delegate(delegate),
	m_settings(),
	m_observed(false),
	m_productRequestPending(false),
	m_requestedProducts(),
	m_queue(),
	m_updates(),
	m_nextTransactionNumber(1)
{
	// Subscribed for the object's lifetime; the destructor unsubscribes with the same context,
	// object and member.
	ClientBridge::Events::runMainLoopBegin().subscribe(ClientBridge::getLocalEventContext(), this, &StandInStore::onFrameBegin);
}

StandInStore::~StandInStore()
{
	ClientBridge::Events::runMainLoopBegin().unsubscribe(ClientBridge::getLocalEventContext(), this, &StandInStore::onFrameBegin);
}

void StandInStore::configure(Settings const & settings)
{
	m_settings = settings;
	// An empty or refused name is replaced by the default "standIn" from a fresh Settings; every
	// other field of the argument is kept.
	if (m_settings.name.empty() || m_settings.name == cms_refusedName)
	{
		WARNING(true, ("StandInStore: the store name '%s' is not one the stand-in may take; it stays '%s'", m_settings.name.c_str(), Settings().name.c_str()));
		m_settings.name = Settings().name;
	}
	REPORT_INFORMATION(("StandInStore: '%s', %s", m_settings.name.c_str(), m_settings.testMode ? "test mode" : "no payments"));
}

StandInStore::Settings const & StandInStore::getSettings() const
{
	return m_settings;
}

bool StandInStore::canMakePayments() const
{
	return m_settings.testMode;
}

void StandInStore::startProductsRequest(std::set<std::string> const & productIds)
{
	// A second request before the next frame replaces the product set, and only one response is
	// sent.
	m_productRequestPending = true;
	m_requestedProducts = productIds;
}

void StandInStore::addPayment(std::string const & productId)
{
	addTransaction(makeTransaction(productId));
}

void StandInStore::addTransaction(PaymentTransaction const & transaction)
{
	m_queue.push_back(transaction);
	// Kept in m_queue until finished and in m_updates until a frame reports it. Without an
	// observer m_updates grows until addTransactionObserver overwrites it with the queue, which
	// already holds these.
	m_updates.push_back(transaction);
}

void StandInStore::addTransactionObserver()
{
	m_observed = true;
	// As at a launch: what was left unfinished is reported again.
	m_updates = m_queue;
}

bool StandInStore::finishTransaction(std::string const & transactionId)
{
	// A linear search. Only the first match is erased, so a duplicate id added through
	// addTransaction needs a second call.
	for (auto transaction = m_queue.begin(); transaction != m_queue.end(); ++transaction)
	{
		if (transaction->transactionId != transactionId)
			continue;
		m_queue.erase(transaction);
		return true;
	}
	return false;
}

std::vector<PaymentTransaction> const & StandInStore::getTransactions() const
{
	return m_queue;
}

void StandInStore::onFrameBegin()
{
	// Out of test mode the response still comes, with no prices. In test mode unknown ids are left
	// out: requesting a and b with only a priced answers with a alone.
	if (m_productRequestPending)
	{
		m_productRequestPending = false;
		ClientBridge::ProductPrices prices;
		if (m_settings.testMode)
			for (std::string const & productId : m_requestedProducts)
			{
				auto const price = m_settings.prices.find(productId);
				if (price != m_settings.prices.end())
					prices.insert(*price);
			}
		m_requestedProducts.clear();
		m_delegate.productsRequestDidReceiveResponse(prices);
	}

	// Without an observer the updates wait here and are not dropped.
	if (!m_observed || m_updates.empty())
		return;
	// Payments added while these are handled are reported on the frame after.
	std::vector<PaymentTransaction> updates;
	// The swap happens before the call, so a payment the delegate adds lands in the emptied
	// m_updates.
	updates.swap(m_updates);
	m_delegate.paymentQueueUpdatedTransactions(updates);
}

bool StandInStore::parseOutcome(std::string const & name, Outcome & outcome)
{
	for (OutcomeName const & entry : cms_outcomeNames)
		if (name == entry.name)
		{
			outcome = entry.outcome;
			return true;
		}
	return false;
}

PaymentTransaction StandInStore::makeTransaction(std::string const & productId)
{
	PaymentTransaction transaction;
	// Ids run "standIn-1", "standIn-2" and so on per object. Failed transactions take numbers too,
	// and the counter is never reset.
	transaction.transactionId = m_settings.name + "-" + std::to_string(m_nextTransactionNumber++);
	transaction.productId = productId;
	// Outside test mode every payment fails with code 0, whatever outcome is configured.
	if (!m_settings.testMode)
	{
		fail(transaction, 0, "Purchases are not available on this platform.");
		return transaction;
	}
	switch (m_settings.outcome)
	{
	case O_purchased: transaction.state = PaymentTransaction::S_purchased; break;
	case O_cancelled: fail(transaction, PaymentTransaction::cms_errorCancelled, "The purchase was cancelled."); break;
	case O_noConnection: fail(transaction, PaymentTransaction::cms_errorNoConnection, "There is no connection to the store."); break;
	case O_failed: fail(transaction, 0, "The purchase failed."); break;
	case O_restored:
		transaction.state = PaymentTransaction::S_restored;
		// A restored transaction gets an original id made from its own, such as
		// "standIn-4.original", and the same product.
		transaction.originalTransactionId = transaction.transactionId + ".original";
		transaction.originalProductId = productId;
		break;
	case O_deferred: transaction.state = PaymentTransaction::S_deferred; break;
	}
	return transaction;
}
