#include "linux/BridgeImplementation.h"

#include "linux/DeviceIdFile.h"
#include "linux/SecretFile.h"
#include "linux/UserDirectories.h"
#include "shared/PlatformView.h"
#include "shared/UrlRules.h"

#include "shared/message/CodeVersion.h"

#include "shared/core/Crc.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/file/DirectoryIterator.h"
#include "shared/time/Timestamp.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <unistd.h>

char const * const BridgeImplementation::cms_rememberedPasswordName = "rememberedPassword";
char const * const BridgeImplementation::cms_pakConfigName = "pak.cfg";
char const * const BridgeImplementation::cms_pakNameFormat = "ios%03d.pak";

// The store and the transaction observer are given this object as their delegate and platform.
// deleteOldPaks runs in the body, once m_places holds the Documents path it needs.
BridgeImplementation::BridgeImplementation(PlatformView & view, Places const & places) :
	m_view(view),
	m_places(places),
	m_facts(places.facts),
	m_settings(),
	m_alertsUp(),
	m_alertShowing(false),
	m_confirmAlertShowing(false),
	m_confirmAlertCallback(),
	m_textField(),
	m_textInputActive(false),
	m_textInputCallback(),
	m_textInputInitialText(),
	m_textInputMaxLength(0),
	m_store(*this),
	m_productRequestPending(false),
	m_productRequestCallback(),
	m_transactionObserver(*this),
	m_localNotifications(),
	m_urlOpener()
{
	deleteOldPaks();
}

BridgeImplementation::~BridgeImplementation()
{
	REPORT_INFORMATION(("Clearing the local notification queue"));
}

void BridgeImplementation::configure(BridgeSettings const & settings)
{
	m_settings = settings;
	// An empty platform name is replaced by the default one, so getPlatformId never works from an
	// empty name.
	if (m_settings.platformName.empty())
		m_settings.platformName = BridgeSettings().platformName;
	m_store.configure(settings.store);
	// The opener's switch comes from openUrls; canOpenUrl reads it back through isAllowed.
	m_urlOpener.setAllowed(settings.openUrls);
}

void BridgeImplementation::deleteOldPaks() const
{
	// Only inside a Documents directory of ours: never relative to wherever the program runs.
	if (!UserDirectories::isDirectoryOfOurs(m_places.documents))
		return;
	std::string const directory = m_places.documents + "/";
	// One listing tells which of the hundred names are there, so that only those are removed
	// (still in the same order); a directory that cannot be listed gets a removal per name.
	std::set<std::string> present;
	DirectoryIterator listing;
	bool const listed = listing.open(m_places.documents.c_str());
	if (listed)
		do
			present.insert(listing.getName());
		while (listing.next());
	listing.close();
	// The result of unlink is not read, so a name that is not there, which can happen when the
	// listing failed, is no error.
	auto const remove = [&](char const * const name) {
		if (!listed || present.count(name) != 0)
			unlink((directory + name).c_str());
	};
	remove(cms_pakConfigName);
	for (int number = cms_firstPakNumber; number <= cms_lastPakNumber; ++number)
	{
		char name[32];
		// With number 7 the format gives "ios007.pak"; the 32-byte buffer holds the longest name,
		// "ios099.pak", with room to spare.
		snprintf(name, sizeof(name), cms_pakNameFormat, number);
		remove(name);
	}
}

// ======================================================================
// Alerts

void BridgeImplementation::showAlert(std::string const & title, std::string const & message)
{
	REPORT_INFORMATION(("alert: %s: %s [Return or Escape: OK]", title.c_str(), message.c_str()));
	m_alertShowing = true;
	// Game alerts push false; only showDirectAlert, the store's path, pushes true, and keyPressed
	// pops such an entry without any callback.
	m_alertsUp.push_back(false);
}

void BridgeImplementation::showConfirmAlert(std::string const & title, std::string const & message, std::string const & acceptText, std::string const & cancelText, ClientBridge::ConfirmCallback const & callback)
{
	REPORT_INFORMATION(("alert: %s: %s [Return: %s, Escape: %s]", title.c_str(), message.c_str(), acceptText.c_str(), cancelText.c_str()));
	// Only one confirm callback is kept: a second showConfirmAlert before the first is answered
	// replaces it, though both entries stay in m_alertsUp.
	m_confirmAlertCallback = callback;
	m_confirmAlertShowing = true;
	m_alertsUp.push_back(false);
}

bool BridgeImplementation::isAlertShowing()
{
	// Only the game's alerts count here; the store's direct alerts are left out, unlike in
	// getNumberOfAlertsUp.
	return m_alertShowing || m_confirmAlertShowing;
}

void BridgeImplementation::showDirectAlert(std::string const & title, std::string const & message, std::string const & button)
{
	REPORT_INFORMATION(("alert: %s: %s [Return or Escape: %s]", title.c_str(), message.c_str(), button.c_str()));
	m_alertsUp.push_back(true);
}

void BridgeImplementation::keyPressed(InputSink::Key const key)
{
	if (!m_alertsUp.empty())
	{
		// While any alert is up, Backspace does nothing, and textTyped drops typed text.
		if (key == InputSink::K_backspace)
			return;
		// The newest alert decides: a store alert is closed by any key other than Backspace.
		if (m_alertsUp.back())
		{
			m_alertsUp.pop_back();
			REPORT_INFORMATION(("alert dismissed"));
			return;
		}
		// Return answers 1 only while a confirm alert is showing. Escape or any other key answers
		// 0, so the confirm callback then gets false.
		alertViewClickedButtonAtIndex(key == InputSink::K_return && m_confirmAlertShowing ? 1 : 0);
		return;
	}

	if (!m_textInputActive)
	{
		// Neither an alert nor a text entry: Return and Escape are the windows' keys.
		if (key == InputSink::K_return)
			keyDown(InputSink::GK_return);
		else if (key == InputSink::K_escape)
			keyDown(InputSink::GK_escape);
		return;
	}
	// During text entry only these three keys act; typed characters come through textTyped
	// instead.
	switch (key)
	{
	case InputSink::K_return:
		textFieldDidEndOnExit();
		break;
	case InputSink::K_escape:
		textFieldDidEndEditing();
		break;
	case InputSink::K_backspace:
		m_textField.deleteBackward();
		// The view is refreshed after each deletion so its line shows the field's current text.
		showTextEntryLine();
		break;
	}
}

void BridgeImplementation::keyDown(int32 const keyCode)
{
	// Presses blocked here are not recorded, so keyUp does not forward their releases either.
	if (!m_alertsUp.empty() || m_textInputActive)
		return;
	// Repeated presses of a held key are recorded once, so a single release clears it.
	if (std::find(m_windowKeysDown.begin(), m_windowKeysDown.end(), keyCode) == m_windowKeysDown.end())
		m_windowKeysDown.push_back(keyCode);
	ClientBridge::keyDown(keyCode);
}

void BridgeImplementation::keyUp(int32 const keyCode)
{
	// Releases are not blocked by alerts or text entry. A key pressed before an alert opened still
	// gets its release, so the windows do not see it stay held.
	auto const found = std::find(m_windowKeysDown.begin(), m_windowKeysDown.end(), keyCode);
	if (found == m_windowKeysDown.end())
		return;
	m_windowKeysDown.erase(found);
	ClientBridge::keyUp(keyCode);
}

void BridgeImplementation::wheelStepped(int32 const notches)
{
	// Zero notches are skipped. Otherwise, for example, -2 notches scroll by -2 times
	// cms_wheelStepAmount.
	if (notches != 0)
		ClientBridge::wheelStep(static_cast<float>(notches) * InputSink::cms_wheelStepAmount);
}

void BridgeImplementation::alertViewClickedButtonAtIndex(int const buttonIndex)
{
	// The search starts at the newest end and finds the newest game alert (false), skipping store
	// alerts. std::next(...).base() turns that reverse iterator into the forward iterator for the
	// same element.
	auto const bridgeAlert = std::find(m_alertsUp.rbegin(), m_alertsUp.rend(), false);
	if (bridgeAlert != m_alertsUp.rend())
		m_alertsUp.erase(std::next(bridgeAlert).base());
	REPORT_INFORMATION(("alert answered: button %d", buttonIndex));

	// A confirm alert wins when both flags are set, so one answer clears only it, and the plain
	// alert needs another answer.
	if (m_confirmAlertShowing)
	{
		// Cleared before the call, so an alert the callback shows stays up.
		ClientBridge::ConfirmCallback const callback = m_confirmAlertCallback;
		m_confirmAlertShowing = false;
		callback(buttonIndex != 0);
	}
	else if (m_alertShowing)
		m_alertShowing = false;
}

// ======================================================================
// Text entry

void BridgeImplementation::requestTextInput(int32 const flags, std::string const & text, std::string const & placeholder, int32 const maximumLength, bool const selectAll, ClientBridge::TextCallback const & callback)
{
	// The flags are applied before the text is set, so the field's settings hold for the initial
	// text. selectAll must follow setText to select that text.
	m_textField.configure(flags);
	m_textInputCallback = callback;
	// A maximum of zero or less means no limit; see textFieldShouldChangeCharacters.
	m_textInputMaxLength = maximumLength;
	// Kept so that leaving with Escape hands back exactly the starting text.
	m_textInputInitialText = text;
	m_textField.setText(text);
	// Brace groups are stripped from the placeholder here. The entered text loses its braces
	// later, in endTextInput.
	m_textField.setPlaceholder(TextField::removeBraceGroups(placeholder));
	m_textInputActive = true;
	if (selectAll)
		m_textField.selectAll();

	// A secure entry's text is never written anywhere, nor is an e-mail address (someone's
	// personal data) logged.
	m_textInputPrivate = m_textField.isSecure() || (flags & ClientBridge::TIF_emailKeyboard) != 0;
	if (m_textField.isSecure())
		REPORT_INFORMATION(("text entry (secure): %s [Return: done, Escape: leave]", m_textField.getPlaceholder().c_str()));
	else if (m_textInputPrivate)
		REPORT_INFORMATION(("text entry (e-mail): %s [Return: done, Escape: leave]", m_textField.getPlaceholder().c_str()));
	else
		REPORT_INFORMATION(("text entry: %s: '%s' [Return: done, Escape: leave]", m_textField.getPlaceholder().c_str(), text.c_str()));
	showTextEntryLine();
}

void BridgeImplementation::cancelTextInput(ClientBridge::TextCallback const & callback)
{
	// Only the owner of the current entry can cancel it. With no active entry, or a callback that
	// does not compare equal to the stored one, nothing changes, and the callback is never called.
	if (!m_textInputActive || !(callback == m_textInputCallback))
		return;
	m_textInputActive = false;
	m_textInputInitialText.clear();
	m_textField.setText(std::string());
	m_view.hideTextEntry();
	REPORT_INFORMATION(("text entry cancelled"));
}

bool BridgeImplementation::isTextInputActive()
{
	return m_textInputActive;
}

void BridgeImplementation::textTyped(std::string const & text)
{
	if (!m_alertsUp.empty() || !m_textInputActive)
		return;
	// Each run of characters is one replacement, as a paste is; a line feed is the return key.
	for (size_t start = 0; ; )
	{
		size_t const lineFeed = text.find('\n', start);
		// The piece runs from start up to the next line feed or to the end; with "ab\ncd" the
		// first pass takes "ab".
		std::string const piece = text.substr(start, lineFeed == std::string::npos ? std::string::npos : lineFeed - start);
		// A piece that would break the length limit is refused whole, not cut to fit. Empty
		// pieces, such as between two line feeds, are skipped.
		if (!piece.empty() && textFieldShouldChangeCharacters(piece))
			m_textField.replaceSelection(piece);
		if (lineFeed == std::string::npos)
			break;
		// A line feed always passes the check, so the entry ends with the field's text. Anything
		// after it, "cd" in the example, is dropped.
		if (textFieldShouldChangeCharacters("\n"))
		{
			textFieldDidEndOnExit();
			return;
		}
		start = lineFeed + 1;
	}
	showTextEntryLine();
}

bool BridgeImplementation::textFieldShouldChangeCharacters(std::string const & replacement)
{
	if (m_textInputMaxLength > 0 && replacement != "\n")
		return m_textField.getLengthWith(replacement) <= static_cast<size_t>(m_textInputMaxLength);
	return true;
}

void BridgeImplementation::textFieldDidEndOnExit()
{
	if (m_textInputActive)
		endTextInput(m_textField.getText());
}

void BridgeImplementation::textFieldDidEndEditing()
{
	if (m_textInputActive)
		endTextInput(m_textInputInitialText);
}

void BridgeImplementation::endTextInput(std::string text)
{
	// The text arrives by value so it can be edited: braces are removed and then the ends trimmed,
	// turning " {abc} " into "abc". Both Return and Escape end here.
	StringUtilities::removeCharacters(text, "{}");
	StringUtilities::trim(text);
	if (m_textInputPrivate)
		REPORT_INFORMATION(("text entry ended (not logged)"));
	else
		REPORT_INFORMATION(("text entry ended: '%s'", text.c_str()));

	// All entry state is reset before the callback, so isTextInputActive is false inside it and a
	// requestTextInput made there starts cleanly.
	m_textInputInitialText.clear();
	m_textInputActive = false;
	m_textField.setText(std::string());
	// Hidden before the call, so an entry the callback asks for stays shown.
	m_view.hideTextEntry();
	// Copied so that a requestTextInput made inside the callback can replace m_textInputCallback
	// while this copy runs.
	ClientBridge::TextCallback const callback = m_textInputCallback;
	callback(text);
}

void BridgeImplementation::showTextEntryLine()
{
	// The view gets only the field's visible line, not its whole text.
	m_view.showTextEntry(m_textField.getVisibleLine());
}

TextField const & BridgeImplementation::getTextField() const
{
	return m_textField;
}

// ======================================================================
// Paths and device facts

std::string BridgeImplementation::getDocumentsPath()
{
	return m_places.documents;
}

std::string BridgeImplementation::getCachesPath()
{
	return m_places.caches;
}

std::string BridgeImplementation::getSystemName()
{
	return m_facts.getSystemName();
}

std::string BridgeImplementation::getSystemVersion()
{
	return m_facts.getSystemVersion();
}

std::string BridgeImplementation::getHardwareModel()
{
	return m_facts.getMachine();
}

std::string BridgeImplementation::getDeviceModel()
{
	// Hardware model and device model both report the same machine value from DeviceFacts.
	return m_facts.getMachine();
}

std::string BridgeImplementation::getApplicationVersion()
{
	// The numeric code version, as decimal text.
	return std::to_string(CodeVersion::getCodeVersion());
}

std::string BridgeImplementation::getCountryCode()
{
	return m_facts.getCountryCode();
}

std::string BridgeImplementation::getLanguageCode()
{
	return m_facts.getLanguageCode();
}

int64 BridgeImplementation::getFreeDiskSpace()
{
	return m_facts.getFreeDiskSpace();
}

uint32 BridgeImplementation::getFreeMemory()
{
	return m_facts.getFreeMemory();
}

bool BridgeImplementation::isBatteryInfoAvailable()
{
	// Always reported as available; the level and external power come from DeviceFacts' battery
	// reading.
	return true;
}

float BridgeImplementation::getBatteryLevel()
{
	return m_facts.getBattery().level;
}

bool BridgeImplementation::isOnExternalPower()
{
	return m_facts.getBattery().externalPower;
}

uint32 BridgeImplementation::getPlatformId()
{
	// getStoreId takes the CRC of the store's name in the same way.
	return Crc::calculate(m_settings.platformName.c_str());
}

ClientBridge::DeviceIdentifiers BridgeImplementation::getDeviceIdentifiers()
{
	// No hardware address leaves the machine, and there is no advertising identifier.
	ClientBridge::DeviceIdentifiers identifiers;
	// Three entries in fixed order. The first two always carry empty values, and only the third
	// holds the id that DeviceIdFile reads from Documents.
	identifiers.emplace_back(Crc::calculate("iosMacAddress"), std::string());
	identifiers.emplace_back(Crc::calculate("iosOdin"), std::string());
	identifiers.emplace_back(Crc::calculate("iosOpenUdid"), DeviceIdFile::load(m_places.documents));
	return identifiers;
}

bool BridgeImplementation::isTouchpadOpen()
{
	return false;
}

void BridgeImplementation::disableIdleTimer()
{
}

void BridgeImplementation::enableIdleTimer()
{
}

void BridgeImplementation::setAccountId(UniqueId const &)
{
}

void BridgeImplementation::onZoneConnected(std::shared_ptr<ZoneConnection> const &)
{
}

std::string BridgeImplementation::loadRememberedPassword()
{
	// storeRememberedPassword erases this file when it gets an empty password.
	return SecretFile::load(m_places.documents, cms_rememberedPasswordName);
}

void BridgeImplementation::storeRememberedPassword(std::string const & password)
{
	// The password itself is never in a report.
	if (password.empty())
		WARNING(!SecretFile::erase(m_places.documents, cms_rememberedPasswordName), ("BridgeImplementation: the remembered password cannot be forgotten in '%s'", m_places.documents.c_str()));
	else
		WARNING(!SecretFile::store(m_places.documents, cms_rememberedPasswordName, password), ("BridgeImplementation: the password cannot be remembered in '%s'", m_places.documents.c_str()));
}

// ======================================================================
// Notifications

bool BridgeImplementation::isPushNotificationsEnabled()
{
	return false;
}

void BridgeImplementation::setPushNotificationsEnabled(bool)
{
	REPORT_INFORMATION(("BridgeImplementation: no remote notifications on this platform"));
}

std::string BridgeImplementation::getPushToken()
{
	return std::string();
}

void BridgeImplementation::scheduleLocalNotifications()
{
	// Cancelling first makes each call replace the earlier schedule; with an empty list nothing
	// stays scheduled.
	cancelLocalNotifications();
	ClientBridge::LocalNotifications list;
	ClientBridge::getLocalNotifications(list);
	if (list.empty())
		return;
	// Notification times are made relative to the current moment.
	for (LocalNotifications::Notification const & notification : LocalNotifications::makeNotifications(list, Timestamp::now()))
		m_localNotifications.schedule(notification);
	// Written only after all notifications are scheduled, to the same Caches directory that
	// cancelAll is given.
	static_cast<void>(m_localNotifications.write(m_places.caches));
}

void BridgeImplementation::cancelLocalNotifications()
{
	m_localNotifications.cancelAll(m_places.caches);
}

LocalNotifications const & BridgeImplementation::getLocalNotifications() const
{
	return m_localNotifications;
}

// ======================================================================
// URLs and mail

bool BridgeImplementation::canOpenUrl(std::string const & url)
{
	std::string escaped;
	std::string reason;
	// All three checks must pass, in this order: the opener allows opening, the URL can be
	// escaped, and the escaped form is openable. The reason is not used here.
	return m_urlOpener.isAllowed() && UrlRules::escape(url, escaped) && UrlRules::isOpenable(escaped, reason);
}

void BridgeImplementation::openUrl(std::string const & url)
{
	std::string escaped;
	if (!UrlRules::escape(url, escaped))
	{
		WARNING(true, ("BridgeImplementation: a URL that is not ASCII is not opened"));
		return;
	}
	openEscapedUrl(escaped);
}

void BridgeImplementation::openUrlInWebView(std::string const & url)
{
	// No in-app web view: the page opens outside, as its links would.
	std::string target;
	// navigate turns the page's URL into the target that is handed to the same opener as
	// openUrl's.
	static_cast<void>(UrlRules::navigate(url, target));
	openEscapedUrl(target);
}

void BridgeImplementation::sendMail(std::string const & to, std::string const & subject, std::string const & htmlBody)
{
	// No mail composer: the desktop's mail program gets a mailto URL, encoded once.
	std::string url;
	// makeMailtoUrl gives an already encoded URL, so it goes straight to openEscapedUrl without
	// UrlRules::escape.
	if (!UrlRules::makeMailtoUrl(to, subject, htmlBody, url))
	{
		WARNING(true, ("BridgeImplementation: the mail's recipient is not a plain address; no mail is opened"));
		return;
	}
	openEscapedUrl(url);
}

void BridgeImplementation::openEscapedUrl(std::string const & url)
{
	// m_urlOpener decides whether anything opens; its result is dropped.
	static_cast<void>(m_urlOpener.open(url));
}

UrlOpener & BridgeImplementation::getUrlOpener()
{
	return m_urlOpener;
}

// ======================================================================
// Store

bool BridgeImplementation::canMakePayments()
{
	return m_store.canMakePayments();
}

CrcString BridgeImplementation::getStoreName()
{
	return CrcString(m_store.getSettings().name);
}

uint32 BridgeImplementation::getStoreId()
{
	// finishTransaction compares its storeId with this CRC of the store's name.
	return Crc::calculate(m_store.getSettings().name.c_str());
}

void BridgeImplementation::requestProducts(std::set<std::string> const & productIds, ClientBridge::ProductsCallback const & callback)
{
	// Only one product request is tracked; a new one replaces the earlier callback.
	m_productRequestPending = true;
	m_productRequestCallback = callback;
	m_store.startProductsRequest(productIds);
}

void BridgeImplementation::cancelProductRequest()
{
	// The store's request is not stopped. Its response is dropped because nothing is pending, and
	// the callback is never called.
	m_productRequestPending = false;
}

void BridgeImplementation::productsRequestDidReceiveResponse(ClientBridge::ProductPrices const & prices)
{
	if (!m_productRequestPending)
		return;
	// Cleared before the call, so each request's callback runs at most once and a request made
	// inside it stays pending.
	m_productRequestPending = false;
	ClientBridge::ProductsCallback const callback = m_productRequestCallback;
	callback(prices);
}

void BridgeImplementation::purchaseProduct(UniqueId const &, std::string const & productId)
{
	m_store.addPayment(productId);
}

void BridgeImplementation::finishTransaction(uint32 const storeId, std::string const & transactionId)
{
	if (storeId != getStoreId())
		return;
	// Only a transaction the store still lists is finished. An unknown id does nothing and logs
	// nothing.
	for (PaymentTransaction const & transaction : m_store.getTransactions())
	{
		if (transaction.transactionId != transactionId)
			continue;
		REPORT_INFORMATION(("transaction finished: tid=%s pid=%s", transaction.transactionId.c_str(), transaction.productId.c_str()));
		static_cast<void>(m_store.finishTransaction(transactionId));
		return;
	}
}

void BridgeImplementation::addTransactionObserver()
{
	m_store.addTransactionObserver();
}

void BridgeImplementation::paymentQueueUpdatedTransactions(std::vector<PaymentTransaction> const & transactions)
{
	// Store updates go to the observer, which works with the store through finish and addPayment
	// below.
	m_transactionObserver.paymentQueueUpdatedTransactions(transactions);
}

void BridgeImplementation::finish(PaymentTransaction const & transaction)
{
	static_cast<void>(m_store.finishTransaction(transaction.transactionId));
}

void BridgeImplementation::addPayment(std::string const & productId)
{
	m_store.addPayment(productId);
}

StandInStore & BridgeImplementation::getStore()
{
	return m_store;
}

size_t BridgeImplementation::getNumberOfAlertsUp() const
{
	// Store alerts are counted too, unlike in isAlertShowing.
	return m_alertsUp.size();
}
