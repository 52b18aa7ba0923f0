#ifndef INCLUDED_ClientBridge_H
#define INCLUDED_ClientBridge_H

#include "shared/core/BoundCallback.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/event/Event.h"
#include "shared/random/UniqueId.h"
#include "shared/time/TimeSpan.h"
#include "shared/time/Timestamp.h"
#include "shared/store/PurchaseRecord.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class LocalEventContext;
class ZoneConnection;

// Where the platform layer and the game meet. The platform calls these static entries to run
// a frame, render it and hand over touches, shakes, notifications and purchases; the game
// calls them to reach the platform's services through the one installed Implementation
// (platform/src/linux). Without an implementation every service answers a fixed default, so
// the game runs headless. In front of the platform the bridge keeps one alert and one text
// entry up at a time: later requests wait in queues and are handed over one per frame.
class ClientBridge
{
public:
	typedef BoundCallback<std::string const &> TextCallback;
	typedef BoundCallback<bool> ConfirmCallback;
	typedef std::map<std::string, std::string> ProductPrices;
	typedef BoundCallback<ProductPrices const &> ProductsCallback;
	// Pairs of the CRC-32C of a key name and its value, in list order.
	typedef std::vector<std::pair<uint32, std::string>> DeviceIdentifiers;

	struct LocalNotification
	{
		std::string text;
		Timestamp fireTime;
	};
	typedef std::map<int32, LocalNotification> LocalNotifications;

	// Text-entry flags, passed through to the platform.
	enum TextInputFlags
	{
		TIF_secure = 1,
		TIF_emailKeyboard = 2,
		TIF_numberKeyboard = 4,
		TIF_autocorrection = 8
	};

	// The platform's services. Texts are UTF-8. Callbacks are stored by value and called
	// later, once, on the main thread between frames.
	class Implementation
	{
	public:
		virtual ~Implementation();

		// A one-button alert; isAlertShowing answers true until it is dismissed.
		virtual void showAlert(std::string const & title, std::string const & message) = 0;
		// Cancel button first; the callback gets true for the accept button.
		virtual void showConfirmAlert(std::string const & title, std::string const & message, std::string const & acceptText, std::string const & cancelText, ConfirmCallback const & callback) = 0;
		virtual bool isAlertShowing() = 0;
		// Directories without a trailing separator: saved files, and downloaded files.
		virtual std::string getDocumentsPath() = 0;
		virtual std::string getCachesPath() = 0;
		virtual std::string getSystemName() = 0;
		virtual std::string getSystemVersion() = 0;
		virtual std::string getHardwareModel() = 0;
		virtual std::string getDeviceModel() = 0;
		virtual std::string getApplicationVersion() = 0;
		// "US" and "en" when the locale has none.
		virtual std::string getCountryCode() = 0;
		virtual std::string getLanguageCode() = 0;
		virtual bool isPushNotificationsEnabled() = 0;
		virtual void setPushNotificationsEnabled(bool enabled) = 0;
		virtual std::string getPushToken() = 0;
		// Called only while no entry is active; the text is already cut to the maximum length.
		virtual void requestTextInput(int32 flags, std::string const & text, std::string const & placeholder, int32 maximumLength, bool selectAll, TextCallback const & callback) = 0;
		// Hides the field without calling back, only when the active entry has this callback.
		virtual void cancelTextInput(TextCallback const & callback) = 0;
		virtual bool isTextInputActive() = 0;
		virtual bool isTouchpadOpen() = 0;
		virtual bool canOpenUrl(std::string const & url) = 0;
		virtual void openUrl(std::string const & url) = 0;
		virtual void openUrlInWebView(std::string const & url) = 0;
		virtual void sendMail(std::string const & to, std::string const & subject, std::string const & htmlBody) = 0;
		virtual int64 getFreeDiskSpace() = 0;
		virtual uint32 getFreeMemory() = 0;
		virtual bool canMakePayments() = 0;
		virtual CrcString getStoreName() = 0;
		// One request pending at a time: a new one replaces the pending callback.
		virtual void requestProducts(std::set<std::string> const & productIds, ProductsCallback const & callback) = 0;
		virtual void cancelProductRequest() = 0;
		virtual void purchaseProduct(UniqueId const & requestId, std::string const & productId) = 0;
		virtual void finishTransaction(uint32 storeId, std::string const & transactionId) = 0;
		virtual void disableIdleTimer() = 0;
		virtual void enableIdleTimer() = 0;
		virtual bool isBatteryInfoAvailable() = 0;
		// 0.0 to 1.0, or -1.0 when unknown.
		virtual float getBatteryLevel() = 0;
		virtual bool isOnExternalPower() = 0;
		// The CRC-32C of the platform's name.
		virtual uint32 getPlatformId() = 0;
		virtual DeviceIdentifiers getDeviceIdentifiers() = 0;
		virtual void setAccountId(UniqueId const & accountId) = 0;
		virtual void onZoneConnected(std::shared_ptr<ZoneConnection> const & connection) = 0;
		// The remembered password, kept where the platform keeps its secrets and never in the
		// preferences file; empty when there is none. Storing the empty text forgets it.
		virtual std::string loadRememberedPassword() = 0;
		virtual void storeRememberedPassword(std::string const & password) = 0;
	};

	// Set-up and frame.
	// Not owned: the platform keeps the implementation (null: none) until the process ends.
	static void install(Implementation * implementation);
	static void remove();
	static Implementation * getImplementation();
	static void startUserInterface();
	// The game update, once per frame; true while the engine runs.
	static bool update();
	// The game render, once per frame while rendering is on.
	static void render();

	// Alerts and text entry.
	static void showAlert(std::string const & title, std::string const & message);
	static void requestTextInput(int32 flags, std::string const & text, std::string const & placeholder, int32 maximumLength, bool selectAll, TextCallback const & callback);
	static void cancelTextInput(TextCallback const & callback);
	static bool isTextInputActive();
	// The text's first maximumLength bytes, backed off to the start of a UTF-8 character;
	// 0 gives an empty text and a negative maximum the whole text.
	static std::string cutText(std::string const & text, int32 maximumLength);

	// Input, in screen pixels.
	static void touchBegan(float x, float y);
	static void touchMoved(float x, float y);
	static void touchEnded(float x, float y);
	static void touchCancelled(float x, float y);
	static void motionBegan();
	static void motionEnded();
	static void motionCancelled();
	// A key of the game's codes pressed and released; a pinch (or wheel step) of that amount.
	static void keyDown(int32 keyCode);
	static void keyUp(int32 keyCode);
	static void wheelStep(float amount);

	// Launch reason: 0 a normal start or return, 1 a local notification, 2 a remote one.
	static void setLaunchReason(int32 reason);
	static int32 getLaunchReason();
	static void addLocalNotification(int32 id, std::string const & text, TimeSpan const & delay);
	// Every notification still to come whose text is not empty.
	static void getLocalNotifications(LocalNotifications & notifications);
	static bool isPushNotificationsEnabled();
	static void setPushNotificationsEnabled(bool enabled);
	static std::string getPushToken();

	// Store.
	static bool canMakePayments();
	static void requestProducts(std::set<std::string> const & productIds, ProductsCallback const & callback);
	static void purchaseProduct(UniqueId const & requestId, std::string const & productId);
	static void addPendingPurchase(PurchaseRecord const & record);
	static void onPurchaseFailed(std::string const & productId, std::string const & message);
	static void finishPurchase(uint32 storeId, std::string const & transactionId, bool success);
	static std::vector<PurchaseRecord> const & getPendingPurchases();

	// Mail, paths and device values.
	static void sendMail(std::string const & to, std::string const & subject, std::string const & htmlBody);
	static std::string getDocumentsPath();
	static std::string getCachesPath();
	static std::string getSystemName();
	static std::string getSystemVersion();
	static std::string getHardwareModel();
	static std::string getApplicationVersion();
	static std::string getCountryCode();
	static std::string getLanguageCode();
	static DeviceIdentifiers getDeviceIdentifiers();
	static uint64 getFreeDiskSpace();
	static uint32 getFreeMemory();
	static float getBatteryLevel();
	static bool isOnExternalPower();
	static uint32 getPlatformId();
	static uint32 getDeviceConfigId();
	static bool isLowEndDevice();
	static bool isTouchpadOpen();
	static void disableIdleTimer();
	static void enableIdleTimer();
	static void setAccountId(UniqueId const & accountId);
	static void onZoneConnected(std::shared_ptr<ZoneConnection> const & connection);
	// True while a session model exists.
	static bool isSessionActive();
	// Without an implementation nothing is remembered: empty, and storing does nothing.
	static std::string getRememberedPassword();
	static void setRememberedPassword(std::string const & password);

	// Platform callbacks are announced to the game here.
	static LocalEventContext & getLocalEventContext();

	// The events fired on the local event context.
	struct Events
	{
		static EventType<> const & runMainLoopBegin();
		static EventType<PurchaseRecord const &> const & inAppPurchasePending();
		// (product id, success, message)
		static EventType<std::string const &, bool, std::string const &> const & inAppPurchaseComplete();
		// Answered by the bridge: the URL after "%SOURCE%" is replaced is opened.
		static EventType<std::string const &> const & handleUrl();
		static QueryType<bool, std::string const &> const & canHandleUrl();
	};
};

#endif
