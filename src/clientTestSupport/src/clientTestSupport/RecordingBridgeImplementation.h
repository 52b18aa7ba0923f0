#ifndef INCLUDED_RecordingBridgeImplementation_H
#define INCLUDED_RecordingBridgeImplementation_H

#include "shared/core/ClientBridge.h"

#include <string>
#include <vector>

// A platform-services implementation that keeps a line for every call it gets, answers from
// its public fields, and holds the callbacks it is handed so that a test can answer them as
// the player would:
//
//   RecordingBridgeImplementation platform;
//   ClientBridge::install(&platform);
//   ClientBridge::showAlert("title", "text");   // calls: "showAlert(title,text)"
//   platform.dismissAlert();
//
// An alert stays up from showAlert until dismissAlert; a text entry from requestTextInput
// until answerTextInput or a matching cancelTextInput.
class RecordingBridgeImplementation : public ClientBridge::Implementation
{
public:
	void showAlert(std::string const & title, std::string const & message) override;
	void showConfirmAlert(std::string const & title, std::string const & message, std::string const & acceptText, std::string const & cancelText, ClientBridge::ConfirmCallback const & callback) override;
	bool isAlertShowing() override;
	std::string getDocumentsPath() override;
	std::string getCachesPath() override;
	std::string getSystemName() override;
	std::string getSystemVersion() override;
	std::string getHardwareModel() override;
	std::string getDeviceModel() override;
	std::string getApplicationVersion() override;
	std::string getCountryCode() override;
	std::string getLanguageCode() override;
	bool isPushNotificationsEnabled() override;
	void setPushNotificationsEnabled(bool enabled) override;
	std::string getPushToken() override;
	void requestTextInput(int32 flags, std::string const & text, std::string const & placeholder, int32 maximumLength, bool selectAll, ClientBridge::TextCallback const & callback) override;
	void cancelTextInput(ClientBridge::TextCallback const & callback) override;
	bool isTextInputActive() override;
	bool isTouchpadOpen() override;
	bool canOpenUrl(std::string const & url) override;
	void openUrl(std::string const & url) override;
	void openUrlInWebView(std::string const & url) override;
	void sendMail(std::string const & to, std::string const & subject, std::string const & htmlBody) override;
	int64 getFreeDiskSpace() override;
	uint32 getFreeMemory() override;
	bool canMakePayments() override;
	CrcString getStoreName() override;
	void requestProducts(std::set<std::string> const & productIds, ClientBridge::ProductsCallback const & callback) override;
	void cancelProductRequest() override;
	void purchaseProduct(UniqueId const & requestId, std::string const & productId) override;
	void finishTransaction(uint32 storeId, std::string const & transactionId) override;
	void disableIdleTimer() override;
	void enableIdleTimer() override;
	bool isBatteryInfoAvailable() override;
	float getBatteryLevel() override;
	bool isOnExternalPower() override;
	uint32 getPlatformId() override;
	ClientBridge::DeviceIdentifiers getDeviceIdentifiers() override;
	void setAccountId(UniqueId const & accountId) override;
	void onZoneConnected(std::shared_ptr<ZoneConnection> const & connection) override;
	// The password is kept in rememberedPassword, never in calls.
	std::string loadRememberedPassword() override;
	void storeRememberedPassword(std::string const & password) override;

	// The player presses the alert's button.
	void dismissAlert();
	// The player ends the active text entry with this text; the callback gets it.
	void answerTextInput(std::string const & text);
	// The "requestTextInput" lines of calls, in call order.
	std::vector<std::string> getTextRequests() const;

	// One line per call that changes something or hands something over, in call order.
	std::vector<std::string> calls;

	// "/documents" and "/caches" name no directory: nothing is saved there unless a test
	// points them at one.
	std::string documentsPath = "/documents";
	std::string cachesPath = "/caches";
	int64 freeDiskSpace = 5000000000ll;
	std::string rememberedPassword;
	int passwordStores = 0;
	bool alertShowing = false;
	bool textInputActive = false;
	// The touchpad is up unless a test puts it away (the virtual joystick needs it away).
	bool touchpadOpen = true;
	ClientBridge::TextCallback activeTextCallback;
	std::string hardwareModel = "linux-test";
	bool canOpen = true;
	// Whether the store takes payments.
	bool paymentsPossible = true;
	float batteryLevel = 0.5f;
	bool externalPower = false;
	std::vector<std::shared_ptr<ZoneConnection>> zoneConnections;
	// The last product request: what it asked for and whom to answer.
	std::set<std::string> requestedProducts;
	ClientBridge::ProductsCallback productsCallback;
};

#endif
