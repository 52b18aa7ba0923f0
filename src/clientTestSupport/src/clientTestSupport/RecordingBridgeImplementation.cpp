/*
 * Answers each platform query from a fixed value or from a public field a test can change, and
 * appends one text line to calls for each call that asks the platform to act or hands it data. The
 * text and product callbacks it receives are kept so that a test can answer later. The answer to a
 * text entry goes through answerTextInput, while productsCallback simply waits in its field.
 * alertShowing and textInputActive are the only state the methods share. Each is raised by a
 * request and lowered by the test-side method or a matching cancel.
 */
#include "clientTestSupport/RecordingBridgeImplementation.h"

#include "shared/core/Crc.h"

void RecordingBridgeImplementation::showAlert(std::string const & title, std::string const & message)
{
	calls.push_back("showAlert(" + title + "," + message + ")");
	alertShowing = true;
}

// The confirm callback is not kept, so no choice ever reaches the caller. dismissAlert only lowers
// the flag.
void RecordingBridgeImplementation::showConfirmAlert(std::string const & title, std::string const & message, std::string const & acceptText, std::string const & cancelText, ClientBridge::ConfirmCallback const &)
{
	calls.push_back("showConfirmAlert(" + title + "," + message + "," + acceptText + "," + cancelText + ")");
	alertShowing = true;
}

bool RecordingBridgeImplementation::isAlertShowing()
{
	return alertShowing;
}

std::string RecordingBridgeImplementation::getDocumentsPath()
{
	return documentsPath;
}

std::string RecordingBridgeImplementation::getCachesPath()
{
	return cachesPath;
}

std::string RecordingBridgeImplementation::getSystemName()
{
	return "Linux";
}

std::string RecordingBridgeImplementation::getSystemVersion()
{
	return "6.1";
}

std::string RecordingBridgeImplementation::getHardwareModel()
{
	return hardwareModel;
}

std::string RecordingBridgeImplementation::getDeviceModel()
{
	return "desktop";
}

std::string RecordingBridgeImplementation::getApplicationVersion()
{
	return "1.0";
}

std::string RecordingBridgeImplementation::getCountryCode()
{
	return "GB";
}

std::string RecordingBridgeImplementation::getLanguageCode()
{
	return "de";
}

bool RecordingBridgeImplementation::isPushNotificationsEnabled()
{
	return true;
}

void RecordingBridgeImplementation::setPushNotificationsEnabled(bool const enabled)
{
	// The flag only goes into the line. isPushNotificationsEnabled keeps answering true whatever
	// was set.
	calls.push_back(std::string("setPushNotificationsEnabled(") + (enabled ? "true" : "false") + ")");
}

std::string RecordingBridgeImplementation::getPushToken()
{
	return "token";
}

void RecordingBridgeImplementation::requestTextInput(int32 const flags, std::string const & text, std::string const & placeholder, int32 const maximumLength, bool const selectAll, ClientBridge::TextCallback const & callback)
{
	// For example, flags 3, text "abc", placeholder "Name", maximum 20 and selectAll set give
	// "requestTextInput(3,abc,Name,20,true)". getTextRequests picks these lines out by that
	// prefix.
	calls.push_back("requestTextInput(" + std::to_string(flags) + "," + text + "," + placeholder + "," + std::to_string(maximumLength) + "," + (selectAll ? "true" : "false") + ")");
	textInputActive = true;
	// A second request replaces the kept callback, so only the latest entry can be answered or
	// cancelled.
	activeTextCallback = callback;
}

void RecordingBridgeImplementation::cancelTextInput(ClientBridge::TextCallback const & callback)
{
	calls.push_back("cancelTextInput");
	// The cancel is logged even when it changes nothing. It ends the entry only when the callback
	// compares equal to the kept one, so an older caller cannot close a newer entry.
	if (textInputActive && activeTextCallback == callback)
	{
		textInputActive = false;
		activeTextCallback = ClientBridge::TextCallback();
	}
}

bool RecordingBridgeImplementation::isTextInputActive()
{
	return textInputActive;
}

bool RecordingBridgeImplementation::isTouchpadOpen()
{
	return touchpadOpen;
}

bool RecordingBridgeImplementation::canOpenUrl(std::string const & url)
{
	calls.push_back("canOpenUrl(" + url + ")");
	return canOpen;
}

void RecordingBridgeImplementation::openUrl(std::string const & url)
{
	calls.push_back("openUrl(" + url + ")");
}

void RecordingBridgeImplementation::openUrlInWebView(std::string const & url)
{
	calls.push_back("openUrlInWebView(" + url + ")");
}

void RecordingBridgeImplementation::sendMail(std::string const & to, std::string const & subject, std::string const & htmlBody)
{
	calls.push_back("sendMail(" + to + "," + subject + "," + htmlBody + ")");
}

int64 RecordingBridgeImplementation::getFreeDiskSpace()
{
	return freeDiskSpace;
}

uint32 RecordingBridgeImplementation::getFreeMemory()
{
	return 1234u;
}

bool RecordingBridgeImplementation::canMakePayments()
{
	return paymentsPossible;
}

CrcString RecordingBridgeImplementation::getStoreName()
{
	return CrcString("teststore");
}

void RecordingBridgeImplementation::requestProducts(std::set<std::string> const & productIds, ClientBridge::ProductsCallback const & callback)
{
	// The line holds only the number of ids, for example "requestProducts(2)". The ids go into
	// requestedProducts, and the callback replaces any earlier one.
	calls.push_back("requestProducts(" + std::to_string(productIds.size()) + ")");
	requestedProducts = productIds;
	productsCallback = callback;
}

void RecordingBridgeImplementation::cancelProductRequest()
{
	calls.push_back("cancelProductRequest");
}

void RecordingBridgeImplementation::purchaseProduct(UniqueId const &, std::string const & productId)
{
	calls.push_back("purchaseProduct(" + productId + ")");
}

void RecordingBridgeImplementation::finishTransaction(uint32 const storeId, std::string const & transactionId)
{
	calls.push_back("finishTransaction(" + std::to_string(storeId) + "," + transactionId + ")");
}

void RecordingBridgeImplementation::disableIdleTimer()
{
	calls.push_back("disableIdleTimer");
}

void RecordingBridgeImplementation::enableIdleTimer()
{
	calls.push_back("enableIdleTimer");
}

bool RecordingBridgeImplementation::isBatteryInfoAvailable()
{
	return true;
}

float RecordingBridgeImplementation::getBatteryLevel()
{
	return batteryLevel;
}

bool RecordingBridgeImplementation::isOnExternalPower()
{
	return externalPower;
}

uint32 RecordingBridgeImplementation::getPlatformId()
{
	// This is the CRC of the same name getSystemName returns, so the id and the name agree.
	return Crc::calculate("Linux");
}

ClientBridge::DeviceIdentifiers RecordingBridgeImplementation::getDeviceIdentifiers()
{
	// A single identifier, keyed by the CRC of its kind name.
	return ClientBridge::DeviceIdentifiers{{Crc::calculate("iosOdin"), "odin"}};
}

void RecordingBridgeImplementation::setAccountId(UniqueId const & accountId)
{
	calls.push_back("setAccountId(" + accountId.getString() + ")");
}

void RecordingBridgeImplementation::onZoneConnected(std::shared_ptr<ZoneConnection> const & connection)
{
	calls.push_back("onZoneConnected");
	// The connections are held by shared pointer, so each stays alive until this object goes or a
	// test clears the vector.
	zoneConnections.push_back(connection);
}

void RecordingBridgeImplementation::dismissAlert()
{
	alertShowing = false;
}

void RecordingBridgeImplementation::answerTextInput(std::string const & text)
{
	// The callback is copied and the state cleared before it runs. A callback that starts a new
	// text entry therefore keeps that entry instead of having it wiped afterwards. Calling this
	// with no entry active calls an empty callback.
	ClientBridge::TextCallback const callback = activeTextCallback;
	textInputActive = false;
	activeTextCallback = ClientBridge::TextCallback();
	callback(text);
}

std::vector<std::string> RecordingBridgeImplementation::getTextRequests() const
{
	std::vector<std::string> requests;
	// A prefix match, so every requestTextInput line counts, whatever its arguments.
	for (std::string const & call : calls)
		if (call.starts_with("requestTextInput"))
			requests.push_back(call);
	return requests;
}

std::string RecordingBridgeImplementation::loadRememberedPassword()
{
	return rememberedPassword;
}

void RecordingBridgeImplementation::storeRememberedPassword(std::string const & password)
{
	rememberedPassword = password;
	// Counts every store, including a repeat of the same password or an empty one, so a test can
	// check how often saving happened.
	++passwordStores;
}
