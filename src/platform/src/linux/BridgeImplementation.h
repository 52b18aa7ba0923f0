#ifndef INCLUDED_BridgeImplementation_H
#define INCLUDED_BridgeImplementation_H

#include "linux/BridgeSettings.h"
#include "linux/DeviceFacts.h"
#include "linux/LocalNotifications.h"
#include "linux/StandInStore.h"
#include "linux/UrlOpener.h"
#include "shared/InputSink.h"
#include "shared/PaymentTransactionObserver.h"
#include "shared/TextField.h"

#include "shared/core/ClientBridge.h"

#include <string>
#include <vector>

class PlatformView;

// The platform's services for the game on Linux (ClientBridge::Implementation), made and
// installed by the launch before the engine; it lives until the program ends.
//
// Implemented: alerts and two-button alerts, logged with their texts and answered by
// Return (accept) or Escape (cancel) on the desktop and by the test script headless; text
// entry through the view's text input, with the flags' choices kept in the TextField, the
// length limit, and the return key or leaving the field (Escape) ending it; the Documents
// and Caches directories handed to the file system; device facts (DeviceFacts); the stand-in
// store (StandInStore) with the store's transaction observer; local notifications
// (LocalNotifications); URLs, pages and mails through UrlRules' gate and the desktop's
// opener (UrlOpener); the remembered password in a secret file of Documents, as the device
// id (SecretFile). At construction the paks of an earlier program are deleted from
// Documents, as the phone does: "pak.cfg" and "ios001.pak" to "ios099.pak".
// Not available: drawing alerts and the text field (the window system will), remote
// notifications and a push token, the in-app web view and mail composer, hardware
// addresses and the advertising identifier, the idle timer and the touchpad.
//
// Where the phone's application delegate answered the user (the alert-button, text-field
// and store callbacks), the answers arrive here: the state they read and clear is this
// object's own.
class BridgeImplementation : public ClientBridge::Implementation, private StandInStore::Delegate, private PaymentTransactionObserver::Platform
{
public:
	struct Places
	{
		// The user directories; not absolute (none) leaves them empty.
		std::string documents;
		std::string caches;
		DeviceFacts::Sources facts;
	};

	// The pak names deleted from Documents at construction.
	// The secret file of the remembered password in Documents (SecretFile).
	static char const * const cms_rememberedPasswordName;
	static char const * const cms_pakConfigName;
	static char const * const cms_pakNameFormat;
	static int const cms_firstPakNumber = 1;
	static int const cms_lastPakNumber = 99;

	BridgeImplementation(PlatformView & view, Places const & places);
	~BridgeImplementation() override;
	BridgeImplementation(BridgeImplementation const &) = delete;
	BridgeImplementation & operator=(BridgeImplementation const &) = delete;

	void configure(BridgeSettings const & settings);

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
	std::string loadRememberedPassword() override;
	void storeRememberedPassword(std::string const & password) override;

	// The player's keys and typed text: the top alert takes them, else the text entry.
	void keyPressed(InputSink::Key key);
	// Game keys reach the windows only while no alert or text entry is up; a release only
	// for a press that reached them.
	void keyDown(int32 keyCode);
	void keyUp(int32 keyCode);
	void wheelStepped(int32 notches);
	void textTyped(std::string const & text);

	// The phone delegate's answers. A button of the alert on top: 0 cancels, 1 accepts.
	void alertViewClickedButtonAtIndex(int buttonIndex);
	// Whether the typed replacement may go into the field (a line feed always may).
	bool textFieldShouldChangeCharacters(std::string const & replacement);
	// The return key: the callback gets the field's text.
	void textFieldDidEndOnExit();
	// Leaving the field: the callback gets the initial text.
	void textFieldDidEndEditing();

	// The launch registers the store's transaction observer; unfinished transactions come again.
	void addTransactionObserver();

	// Into the background: the game's notifications are scheduled with their badges and
	// written to the Caches directory. Back to the foreground: all are cancelled.
	void scheduleLocalNotifications();
	void cancelLocalNotifications();

	TextField const & getTextField() const;
	StandInStore & getStore();
	LocalNotifications const & getLocalNotifications() const;
	UrlOpener & getUrlOpener();
	// Alerts up, the store's own alerts (which do not stop the game) included.
	size_t getNumberOfAlertsUp() const;

private:
	// StandInStore::Delegate
	void productsRequestDidReceiveResponse(ClientBridge::ProductPrices const & prices) override;
	void paymentQueueUpdatedTransactions(std::vector<PaymentTransaction> const & transactions) override;
	// PaymentTransactionObserver::Platform
	uint32 getStoreId() override;
	void finish(PaymentTransaction const & transaction) override;
	void addPayment(std::string const & productId) override;
	void showDirectAlert(std::string const & title, std::string const & message, std::string const & button) override;

	void deleteOldPaks() const;
	void endTextInput(std::string text);
	void showTextEntryLine();
	// Opens a URL that is already escaped (or needs none) through the gate.
	void openEscapedUrl(std::string const & url);

	PlatformView & m_view;
	Places const m_places;
	DeviceFacts const m_facts;
	BridgeSettings m_settings;

	// The alerts up, the newest last: true for the store's own.
	std::vector<bool> m_alertsUp;
	bool m_alertShowing;
	bool m_confirmAlertShowing;
	ClientBridge::ConfirmCallback m_confirmAlertCallback;

	TextField m_textField;
	bool m_textInputActive;
	std::vector<int32> m_windowKeysDown;
	ClientBridge::TextCallback m_textInputCallback;
	std::string m_textInputInitialText;
	// A secure or e-mail entry: its text is never logged.
	bool m_textInputPrivate = false;
	int32 m_textInputMaxLength;

	StandInStore m_store;
	bool m_productRequestPending;
	ClientBridge::ProductsCallback m_productRequestCallback;
	PaymentTransactionObserver m_transactionObserver;

	LocalNotifications m_localNotifications;
	UrlOpener m_urlOpener;
};

#endif
