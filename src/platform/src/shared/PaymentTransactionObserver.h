#ifndef INCLUDED_PaymentTransactionObserver_H
#define INCLUDED_PaymentTransactionObserver_H

#include "shared/core/Types.h"

#include <string>
#include <vector>

// A store's transaction as its payment queue reports it.
struct PaymentTransaction
{
	enum State
	{
		S_purchasing,
		S_purchased,
		S_failed,
		S_restored,
		S_deferred
	};

	// The error codes the observer tells apart.
	static int32 const cms_errorCancelled = 2;
	static int32 const cms_errorNoConnection = -1009;

	State state = S_purchasing;
	std::string transactionId;
	std::string productId;
	std::string receipt;
	// Of a failed transaction.
	int32 errorCode = 0;
	std::string errorDescription;
	// Of a restored transaction: the earlier transaction it restores.
	std::string originalTransactionId;
	std::string originalProductId;
};

// The store's transaction observer: turns each transaction the payment queue reports into
// the game's purchase records and purchase events through ClientBridge. A purchase becomes
// a pending record and stays unfinished until the zone server grants it; a failure is
// reported and finished, a lost connection during a session retried with a new payment up
// to four times; a restored transaction is finished without a record; a deferred one shows
// the store's own alert and waits.
class PaymentTransactionObserver
{
public:
	// What the observer asks of the store and the platform.
	class Platform
	{
	public:
		virtual ~Platform() = default;
		// The CRC-32C of the store's name, which the purchase records carry.
		virtual uint32 getStoreId() = 0;
		virtual void finish(PaymentTransaction const & transaction) = 0;
		// A new payment of one unit of the product.
		virtual void addPayment(std::string const & productId) = 0;
		// An alert shown at once, past the game's alert queue; the game goes on under it.
		virtual void showDirectAlert(std::string const & title, std::string const & message, std::string const & button) = 0;
	};

	// The retries of a lost connection before the failure is reported.
	static int32 const cms_maximumRetries = 4;

	explicit PaymentTransactionObserver(Platform & platform);

	void paymentQueueUpdatedTransactions(std::vector<PaymentTransaction> const & transactions);
	int32 getRetryCounter() const;

private:
	void transactionFailed(PaymentTransaction const & transaction);

	Platform & m_platform;
	int32 m_retryCounter;
};

#endif
