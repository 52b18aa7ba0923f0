/*
 * Handles each transaction of the store's update in list order. A purchase becomes a
 * PurchaseRecord handed to ClientBridge and is left unfinished. A failure goes to
 * transactionFailed and is then finished, a restore is finished at once, and purchasing or
 * deferred ones stay in the queue. m_retryCounter is one count across all transactions, reset by
 * each purchase, restore and reported failure.
 */
#include "shared/PaymentTransactionObserver.h"

#include "shared/core/ClientBridge.h"

#include "shared/core/ErrorReporter.h"

PaymentTransactionObserver::PaymentTransactionObserver(Platform & platform) :
	m_platform(platform),
	m_retryCounter(0)
{
}

void PaymentTransactionObserver::paymentQueueUpdatedTransactions(std::vector<PaymentTransaction> const & transactions)
{
	for (PaymentTransaction const & transaction : transactions)
	{
		switch (transaction.state)
		{
		case PaymentTransaction::S_purchasing:
			break;
		case PaymentTransaction::S_purchased:
		{
			REPORT_INFORMATION(("transaction - purchased: tid:%s, pid:%s", transaction.transactionId.c_str(), transaction.productId.c_str()));
			PurchaseRecord record;
			record.storeId = m_platform.getStoreId();
			record.transactionId = transaction.transactionId;
			record.productId = transaction.productId;
			record.receipt = transaction.receipt;
			ClientBridge::addPendingPurchase(record);
			m_retryCounter = 0;
			// Finished once the zone server grants the purchase (ClientBridge::finishPurchase).
			break;
		}
		case PaymentTransaction::S_failed:
			transactionFailed(transaction);
			// Finished even when transactionFailed retried, because a retry adds a new payment
			// instead of reusing this one.
			m_platform.finish(transaction);
			break;
		case PaymentTransaction::S_restored:
			REPORT_INFORMATION(("transaction - tid: %s, restored: tid:%s, pid:%s", transaction.transactionId.c_str(), transaction.originalTransactionId.c_str(), transaction.originalProductId.c_str()));
			m_platform.finish(transaction);
			m_retryCounter = 0;
			break;
		case PaymentTransaction::S_deferred:
			m_platform.showDirectAlert("Purchase Deferred", "Your purchase has been deferred pending approval.", "OK");
			break;
		}
	}
}

void PaymentTransactionObserver::transactionFailed(PaymentTransaction const & transaction)
{
	if (transaction.errorCode == PaymentTransaction::cms_errorCancelled)
	{
		REPORT_INFORMATION(("transaction - cancelled: %s", transaction.productId.c_str()));
		// A cancel is reported with an empty description.
		ClientBridge::onPurchaseFailed(transaction.productId, std::string());
		m_retryCounter = 0;
		return;
	}
	// Outside a session a lost connection is reported at once.
	if (transaction.errorCode == PaymentTransaction::cms_errorNoConnection && ClientBridge::isSessionActive())
	{
		++m_retryCounter;
		// With a maximum of 4, the first four lost-connection failures in a row each add a new
		// payment; the fifth makes the counter 5 and is reported with its description.
		if (m_retryCounter <= cms_maximumRetries)
		{
			REPORT_INFORMATION(("transaction - failed (code=%d, retrying): %s", transaction.errorCode, transaction.productId.c_str()));
			m_platform.addPayment(transaction.productId);
			return;
		}
	}
	REPORT_INFORMATION(("transaction - failed (code=%d, aborting): %s", transaction.errorCode, transaction.productId.c_str()));
	ClientBridge::onPurchaseFailed(transaction.productId, transaction.errorDescription);
	m_retryCounter = 0;
}

int32 PaymentTransactionObserver::getRetryCounter() const
{
	return m_retryCounter;
}
