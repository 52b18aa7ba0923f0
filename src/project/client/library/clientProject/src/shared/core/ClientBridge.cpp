/*
 * Carries the platform's input and frame calls into the game and the game's service requests out
 * to the installed Implementation, with a fixed answer for each service when none is installed.
 * All state lives in file-scope statics: the implementation pointer, the queues of alerts and text
 * requests that wait while the platform shows one, the local notifications and the pending
 * purchases. install subscribes one URL handler on two event contexts, and remove takes those
 * subscriptions back and resets every static. Purchases stay in the pending list from
 * addPendingPurchase until finishPurchase answers them with the same store id and transaction id.
 */
#include "shared/core/ClientBridge.h"

#include "shared/window/AccountWindow.h"
#include "shared/window/ClientDebugWindow.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/window/GameWindow.h"

#include "shared/core/ClientEngineMainLoop.h"
#include "shared/graphics/ClientDebugRenderer.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/RenderInterface.h"

#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/Crc.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/core/StringUtilities.h"
#include "shared/event/EventContext.h"
#include "shared/time/Clock.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <algorithm>
#include <cstdint>
#include <deque>

namespace ClientBridgeNamespace
{
	// An alert held back while another is showing; update hands these over oldest first, one per
	// frame.
	struct PendingAlert
	{
		std::string title;
		std::string message;
	};

	// A text request held back while an entry is active; the text is already cut to maximumLength,
	// and the callback is what cancelTextInput compares to drop it.
	struct TextRequest
	{
		int32 flags;
		std::string text;
		std::string placeholder;
		int32 maximumLength;
		bool selectAll;
		ClientBridge::TextCallback callback;
	};

	ClientBridge::Implementation * ms_implementation = nullptr;
	bool ms_installed = false;
	int32 ms_launchReason = 0;
	// A default Timestamp means no update has run yet, so the first update never restarts the user
	// interface.
	Timestamp ms_previousUpdateTime;
	std::deque<PendingAlert> ms_alerts;
	std::deque<TextRequest> ms_textRequests;
	ClientBridge::LocalNotifications ms_localNotifications;
	// Removal swaps the last record into the removed slot, so the order of this list is not the
	// order of arrival.
	std::vector<PurchaseRecord> ms_pendingPurchases;

	// The server's delay is any signed 64-bit count of seconds: the due time stops at the first
	// and the last second a Timestamp holds instead of wrapping round to the far side.
	Timestamp addSaturated(Timestamp const & time, TimeSpan const & delay)
	{
		// Worked: seconds 100 and span -200 give back 200, which is more than 100, so the due time
		// is 0; seconds UINT64_MAX - 5 and span 10 stop at UINT64_MAX.
		uint64 const seconds = time.getSecondsSinceEpoch();
		int64 const span = delay.getTotalSeconds();
		if (span >= 0)
		{
			uint64 const forward = static_cast<uint64>(span);
			return Timestamp(forward > UINT64_MAX - seconds ? UINT64_MAX : seconds + forward);
		}
		// The magnitude, also of the most negative span.
		uint64 const back = 0u - static_cast<uint64>(span);
		return Timestamp(back > seconds ? 0u : seconds - back);
	}

	// The store id of purchases that administrators are granted without the store.
	char const * const cms_adminStoreName = "admin";

	LocalEventContext & getContext()
	{
		// Built on the first call and shared by every caller, so events can be subscribed to it
		// before install.
		static LocalEventContext context;
		return context;
	}

	// Subscribes the URL event and answers the URL query on the bridge's context.
	class UrlHandler
	{
	public:
		// Without an implementation the URL is dropped. The "%SOURCE%" marker is replaced by the
		// "source" key of ClientProject/AccountWindow, "ios" when that key is absent.
		void handleUrl(std::string const & url)
		{
			if (!ms_implementation)
				return;
			std::string text = url;
			StringUtilities::replaceAll(text, "%SOURCE%", ConfigFile::getKeyString("ClientProject/AccountWindow", "source", "ios"));
			ms_implementation->openUrl(text);
		}

		bool canHandleUrl(std::string const & url)
		{
			// The query tests the URL as given, before any "%SOURCE%" replacement.
			return ms_implementation && ms_implementation->canOpenUrl(url);
		}
	};

	UrlHandler ms_urlHandler;

	// A pixel point of the screen as the game's windows see it, turned by the screen rotation.
	void sendTouch(int32 const kind, float const x, float const y)
	{
		// The float position is truncated toward zero to whole pixels before it is turned.
		int32 px = static_cast<int32>(x);
		int32 py = static_cast<int32>(y);
		int32 const width = Os::getScreenWidth();
		int32 const height = Os::getScreenHeight();
		switch (Os::getScreenRotation())
		{
		// Rotation 1 with height 320: the point (10, 20) becomes (20, 310).
		case 1: { int32 const turned = height - px; px = py; py = turned; break; }
		// Rotation 2 with width 480: the point (10, 20) becomes (460, 10).
		case 2: { int32 const turned = width - py; py = px; px = turned; break; }
		// Rotation 3 mirrors both axes: with a 480 by 320 screen, (10, 20) becomes (470, 300).
		case 3: px = width - px; py = height - py; break;
		default: break;
		}

		WindowEvent event;
		event.kind = kind;
		event.x = px;
		event.y = py;
		WindowManager::handleEvent(event);
	}

	void sendMotion(int32 const kind)
	{
		WindowEvent event;
		event.kind = kind;
		WindowManager::handleEvent(event);
	}

	// Removes the record of that store and transaction by moving the last one into its place.
	bool removePendingPurchase(uint32 const storeId, std::string const & transactionId, std::string * const productId)
	{
		// Stops at the first match, so addPendingPurchase calls this in a loop until no duplicate
		// remains.
		for (size_t i = 0; i < ms_pendingPurchases.size(); ++i)
		{
			PurchaseRecord & record = ms_pendingPurchases[i];
			if (record.storeId != storeId || record.transactionId != transactionId)
				continue;
			// The product id is copied out before the record is overwritten by the move below.
			if (productId)
				*productId = record.productId;
			record = std::move(ms_pendingPurchases.back());
			ms_pendingPurchases.pop_back();
			return true;
		}
		return false;
	}

	bool isContinuationByte(unsigned char const byte)
	{
		// A byte of the form 10xxxxxx continues a UTF-8 character instead of starting one.
		return (byte & 0xC0) == 0x80;
	}
}

using namespace ClientBridgeNamespace;

ClientBridge::Implementation::~Implementation() = default;

// ======================================================================

EventType<> const & ClientBridge::Events::runMainLoopBegin()
{
	// Each event and query here is a function-local static named by its text, built on first call,
	// so every caller fires and subscribes on one object.
	static EventType<> const s_event("RunMainLoopBeginEvent");
	return s_event;
}

EventType<PurchaseRecord const &> const & ClientBridge::Events::inAppPurchasePending()
{
	static EventType<PurchaseRecord const &> const s_event("InAppPurchasePendingEvent");
	return s_event;
}

EventType<std::string const &, bool, std::string const &> const & ClientBridge::Events::inAppPurchaseComplete()
{
	static EventType<std::string const &, bool, std::string const &> const s_event("InAppPurchaseCompleteEvent");
	return s_event;
}

EventType<std::string const &> const & ClientBridge::Events::handleUrl()
{
	static EventType<std::string const &> const s_event("HandleUrlEvent");
	return s_event;
}

QueryType<bool, std::string const &> const & ClientBridge::Events::canHandleUrl()
{
	static QueryType<bool, std::string const &> const s_query("CanHandleUrlQuery");
	return s_query;
}

// ======================================================================

void ClientBridge::install(Implementation * const implementation)
{
	// A second install is fatal; the implementation passed may be null, which leaves the game
	// headless with the URL handler still subscribed.
	FATAL(ms_installed, ("ClientBridge already installed"));
	ms_installed = true;
	ms_implementation = implementation;
	Events::handleUrl().subscribe(getContext(), &ms_urlHandler, &UrlHandler::handleUrl);
	Events::canHandleUrl().subscribe(getContext(), &ms_urlHandler, &UrlHandler::canHandleUrl);
	// The pages' "url|" labels and buttons ask and fire on the user interface's context.
	Events::handleUrl().subscribe(UiParameterTable::getLocalEventContext(), &ms_urlHandler, &UrlHandler::handleUrl);
	Events::canHandleUrl().subscribe(UiParameterTable::getLocalEventContext(), &ms_urlHandler, &UrlHandler::canHandleUrl);
	// The phone's process ends without it; on Linux the ExitChain is the process's teardown. A
	// removal called outside the chain (between fuzz runs) leaves the entry there.
	if (!ExitChain::isOnChain(remove, "ClientBridge"))
		ExitChain::add(remove, "ClientBridge");
}

void ClientBridge::remove()
{
	// Calling remove without an install, or twice, does nothing.
	if (!ms_installed)
		return;
	Events::handleUrl().unsubscribe(getContext(), &ms_urlHandler, &UrlHandler::handleUrl);
	Events::canHandleUrl().unsubscribe(getContext(), &ms_urlHandler, &UrlHandler::canHandleUrl);
	Events::handleUrl().unsubscribe(UiParameterTable::getLocalEventContext(), &ms_urlHandler, &UrlHandler::handleUrl);
	Events::canHandleUrl().unsubscribe(UiParameterTable::getLocalEventContext(), &ms_urlHandler, &UrlHandler::canHandleUrl);
	// Every static goes back to its starting value, so a later install behaves as on a fresh
	// start.
	ms_implementation = nullptr;
	ms_installed = false;
	ms_launchReason = 0;
	ms_previousUpdateTime = Timestamp();
	ms_alerts.clear();
	ms_textRequests.clear();
	ms_localNotifications.clear();
	ms_pendingPurchases.clear();
}

ClientBridge::Implementation * ClientBridge::getImplementation()
{
	return ms_implementation;
}

void ClientBridge::startUserInterface()
{
	// Every window is removed before the debug window and the account window are created anew; the
	// two are made with new and not kept here.
	WindowManager::removeAllWindows();
	new ClientDebugWindow();
	new AccountWindow(true);
}

bool ClientBridge::update()
{
	// The begin event fires on every frame, before the restart check and before any queued request
	// is handed over.
	Events::runMainLoopBegin().fire(getContext());

	// Wall-clock time, so a suspension longer than the limit returns the player to the start.
	Timestamp const now = Timestamp::now();
	// A clock that went backward, or an unchanged time, never restarts. Worked: with a limit of
	// 300 seconds, 400 seconds since the last update restarts the user interface.
	if (ms_previousUpdateTime != Timestamp() && now > ms_previousUpdateTime && static_cast<float>((now - ms_previousUpdateTime).getTotalSeconds()) >= ClientGameConfig::getUserInterfaceRestartSeconds())
		startUserInterface();
	ms_previousUpdateTime = now;

	if (ms_implementation && !ms_alerts.empty() && !ms_implementation->isAlertShowing())
	{
		// The alert is copied before it is popped, since the front reference is gone after
		// pop_front.
		PendingAlert const alert = ms_alerts.front();
		ms_alerts.pop_front();
		ms_implementation->showAlert(alert.title, alert.message);
	}

	// Handed over without an input reset: the request already waited its turn.
	if (ms_implementation && !ms_textRequests.empty() && !ms_implementation->isTextInputActive())
	{
		TextRequest const request = ms_textRequests.front();
		ms_textRequests.pop_front();
		ms_implementation->requestTextInput(request.flags, request.text, request.placeholder, request.maximumLength, request.selectAll, request.callback);
	}

	// The game stands still while an alert is up.
	if (ms_implementation && ms_implementation->isAlertShowing())
		return true;

	return ClientEngineMainLoop::runMainLoopOnce();
}

void ClientBridge::render()
{
	// The clock measures the whole frame's draw, present and check, and that time is added to the
	// main loop's render total.
	Clock clock;
	Graphics::beginFrame();

	// The top window draws itself and those beneath it on the whole screen.
	RenderInterface & renderInterface = Graphics::getRenderInterface();
	renderInterface.beginScene(nullptr);
	renderInterface.pushViewport(Viewport(0, 0, Os::getScreenWidth(), Os::getScreenHeight()));
	WindowManager::draw(renderInterface);
	ClientDebugRenderer::draw(renderInterface);
	renderInterface.popViewport();
	renderInterface.endScene();
	renderInterface.present(nullptr);
	renderInterface.checkDrawCommands(Graphics::getDrawInterface());

	clock.update();
	ClientEngineMainLoop::addRenderTime(clock.getElapsedTime());
}

// ======================================================================

void ClientBridge::showAlert(std::string const & title, std::string const & message)
{
	if (!ms_implementation)
		return;
	// Shown at once when nothing is up; otherwise it waits in the queue for update.
	if (ms_implementation->isAlertShowing())
		ms_alerts.push_back(PendingAlert{title, message});
	else
		ms_implementation->showAlert(title, message);
}

std::string ClientBridge::cutText(std::string const & text, int32 const maximumLength)
{
	// A negative maximum, or one at least as long as the text, keeps the whole text.
	if (maximumLength < 0 || static_cast<size_t>(maximumLength) >= text.size())
		return text;
	// Never half a character: back off over the continuation bytes of the one cut through.
	size_t length = static_cast<size_t>(maximumLength);
	// Worked: "a" followed by a two-byte character is 3 bytes; a maximum of 2 lands on the
	// continuation byte, so length backs off to 1 and the result is "a". A maximum of 0 skips the
	// loop and gives an empty text.
	while (length > 0 && isContinuationByte(static_cast<unsigned char>(text[length])))
		--length;
	return text.substr(0, length);
}

void ClientBridge::requestTextInput(int32 const flags, std::string const & text, std::string const & placeholder, int32 const maximumLength, bool const selectAll, TextCallback const & callback)
{
	// Cut before the implementation check, so a queued request holds the already cut text.
	std::string const cut = cutText(text, maximumLength);
	if (!ms_implementation)
		return;
	if (ms_implementation->isTextInputActive())
	{
		ms_textRequests.push_back(TextRequest{flags, cut, placeholder, maximumLength, selectAll, callback});
		return;
	}
	// A request handed over at once clears the windows' input first; queued requests skip this in
	// update.
	WindowManager::resetInput();
	ms_implementation->requestTextInput(flags, cut, placeholder, maximumLength, selectAll, callback);
}

void ClientBridge::cancelTextInput(TextCallback const & callback)
{
	if (!ms_implementation)
		return;
	// Queued requests with this callback are dropped before the platform is asked to cancel, so
	// none of them can open after the cancel.
	std::erase_if(ms_textRequests, [&](TextRequest const & request) { return request.callback == callback; });
	ms_implementation->cancelTextInput(callback);
}

bool ClientBridge::isTextInputActive()
{
	return ms_implementation && ms_implementation->isTextInputActive();
}

// ======================================================================

void ClientBridge::touchBegan(float const x, float const y)
{
	sendTouch(WindowEvent::K_touchBegan, x, y);
}

void ClientBridge::touchMoved(float const x, float const y)
{
	sendTouch(WindowEvent::K_touchMoved, x, y);
}

void ClientBridge::touchEnded(float const x, float const y)
{
	// A move to the end point goes ahead of the end, so the last position reaches the windows as a
	// move too.
	sendTouch(WindowEvent::K_touchMoved, x, y);
	sendTouch(WindowEvent::K_touchEnded, x, y);
}

void ClientBridge::touchCancelled(float const x, float const y)
{
	// A cancelled touch is delivered exactly as an ended one, at the position given.
	touchEnded(x, y);
}

void ClientBridge::motionBegan()
{
	sendMotion(WindowEvent::K_motionBegan);
}

void ClientBridge::motionEnded()
{
	sendMotion(WindowEvent::K_motionEnded);
}

void ClientBridge::motionCancelled()
{
	sendMotion(WindowEvent::K_motionCancelled);
}

void ClientBridge::keyDown(int32 const keyCode)
{
	WindowEvent event;
	event.kind = WindowEvent::K_keyDown;
	event.keyCode = keyCode;
	WindowManager::handleEvent(event);
}

void ClientBridge::keyUp(int32 const keyCode)
{
	WindowEvent event;
	event.kind = WindowEvent::K_keyUp;
	event.keyCode = keyCode;
	WindowManager::handleEvent(event);
}

void ClientBridge::wheelStep(float const amount)
{
	WindowEvent event;
	event.kind = WindowEvent::K_step;
	event.amount = amount;
	WindowManager::handleEvent(event);
}

// ======================================================================

void ClientBridge::setLaunchReason(int32 const reason)
{
	ms_launchReason = reason;
}

int32 ClientBridge::getLaunchReason()
{
	return ms_launchReason;
}

void ClientBridge::addLocalNotification(int32 const id, std::string const & text, TimeSpan const & delay)
{
	// The due time is now plus the delay, saturated; a second call with the same id replaces the
	// first.
	ms_localNotifications[id] = LocalNotification{text, addSaturated(Timestamp::now(), delay)};
}

void ClientBridge::getLocalNotifications(LocalNotifications & notifications)
{
	Timestamp const now = Timestamp::now();
	// Due times already past and empty texts are skipped but not erased from the store. Entries
	// are written into the caller's map, which is not cleared first, so ids already there are
	// overwritten.
	for (auto const & entry : ms_localNotifications)
		if (entry.second.fireTime > now && !entry.second.text.empty())
			notifications[entry.first] = entry.second;
}

bool ClientBridge::isPushNotificationsEnabled()
{
	return ms_implementation && ms_implementation->isPushNotificationsEnabled();
}

void ClientBridge::setPushNotificationsEnabled(bool const enabled)
{
	if (ms_implementation)
		ms_implementation->setPushNotificationsEnabled(enabled);
}

std::string ClientBridge::getPushToken()
{
	return ms_implementation ? ms_implementation->getPushToken() : std::string();
}

// ======================================================================

bool ClientBridge::canMakePayments()
{
	return ms_implementation && ms_implementation->canMakePayments();
}

void ClientBridge::requestProducts(std::set<std::string> const & productIds, ProductsCallback const & callback)
{
	if (ms_implementation)
	{
		ms_implementation->requestProducts(productIds, callback);
		return;
	}
	// Headless, every product has a placeholder price at once.
	ProductPrices prices;
	// The callback runs before this returns, unlike the platform's, which is called later between
	// frames.
	for (std::string const & productId : productIds)
		prices[productId] = "<PH>";
	callback(prices);
}

void ClientBridge::purchaseProduct(UniqueId const & requestId, std::string const & productId)
{
	// An administrator's purchase goes to the zone server without the store.
	if (GameWindow::isAdmin())
	{
		PurchaseRecord record;
		// The store id is the CRC of "admin" and the transaction id the request id's text, so
		// finishPurchase must be given these same two to answer this record.
		record.storeId = Crc::calculate(cms_adminStoreName);
		record.transactionId = requestId.getString(false);
		record.productId = productId;
		addPendingPurchase(record);
		return;
	}
	// A player who is not an administrator gets nothing without an implementation.
	if (ms_implementation)
		ms_implementation->purchaseProduct(requestId, productId);
}

void ClientBridge::addPendingPurchase(PurchaseRecord const & record)
{
	// Any record with the same store and transaction is dropped first, so each pair is held once
	// and the newest record wins.
	while (removePendingPurchase(record.storeId, record.transactionId, nullptr))
	{
	}
	ms_pendingPurchases.push_back(record);
	Events::inAppPurchasePending().fire(getContext(), record);
}

void ClientBridge::onPurchaseFailed(std::string const & productId, std::string const & message)
{
	// A failure never touches the pending list; only finishPurchase removes records.
	Events::inAppPurchaseComplete().fire(getContext(), productId, false, message);
}

void ClientBridge::finishPurchase(uint32 const storeId, std::string const & transactionId, bool const success)
{
	bool const known = std::any_of(ms_pendingPurchases.begin(), ms_pendingPurchases.end(), [&](PurchaseRecord const & record) { return record.storeId == storeId && record.transactionId == transactionId; });
	// A duplicate answer of the server finds nothing and does nothing.
	if (!known)
		return;
	// The platform's transaction is finished only on success; a failed answer still removes the
	// record and announces the failure.
	if (ms_implementation && success)
		ms_implementation->finishTransaction(storeId, transactionId);
	std::string productId;
	removePendingPurchase(storeId, transactionId, &productId);
	// The message is always empty here; only onPurchaseFailed carries one.
	Events::inAppPurchaseComplete().fire(getContext(), productId, success, std::string());
}

std::vector<PurchaseRecord> const & ClientBridge::getPendingPurchases()
{
	return ms_pendingPurchases;
}

// ======================================================================

void ClientBridge::sendMail(std::string const & to, std::string const & subject, std::string const & htmlBody)
{
	if (ms_implementation)
		ms_implementation->sendMail(to, subject, htmlBody);
}

std::string ClientBridge::getDocumentsPath()
{
	// Without an implementation both paths are the current directory.
	return ms_implementation ? ms_implementation->getDocumentsPath() : std::string(".");
}

std::string ClientBridge::getCachesPath()
{
	return ms_implementation ? ms_implementation->getCachesPath() : std::string(".");
}

std::string ClientBridge::getSystemName()
{
	return ms_implementation ? ms_implementation->getSystemName() : std::string();
}

std::string ClientBridge::getSystemVersion()
{
	return ms_implementation ? ms_implementation->getSystemVersion() : std::string();
}

std::string ClientBridge::getHardwareModel()
{
	return ms_implementation ? ms_implementation->getHardwareModel() : std::string();
}

std::string ClientBridge::getApplicationVersion()
{
	return ms_implementation ? ms_implementation->getApplicationVersion() : std::string();
}

std::string ClientBridge::getCountryCode()
{
	return ms_implementation ? ms_implementation->getCountryCode() : std::string();
}

std::string ClientBridge::getLanguageCode()
{
	return ms_implementation ? ms_implementation->getLanguageCode() : std::string();
}

ClientBridge::DeviceIdentifiers ClientBridge::getDeviceIdentifiers()
{
	return ms_implementation ? ms_implementation->getDeviceIdentifiers() : DeviceIdentifiers();
}

uint64 ClientBridge::getFreeDiskSpace()
{
	// Headless: no free disk space or memory, a full battery on external power, and the CRC of
	// "win32" as platform id.
	return ms_implementation ? static_cast<uint64>(ms_implementation->getFreeDiskSpace()) : 0;
}

uint32 ClientBridge::getFreeMemory()
{
	return ms_implementation ? ms_implementation->getFreeMemory() : 0;
}

float ClientBridge::getBatteryLevel()
{
	return ms_implementation ? ms_implementation->getBatteryLevel() : 1.0f;
}

bool ClientBridge::isOnExternalPower()
{
	return ms_implementation ? ms_implementation->isOnExternalPower() : true;
}

uint32 ClientBridge::getPlatformId()
{
	return ms_implementation ? ms_implementation->getPlatformId() : Crc::calculate("win32");
}

uint32 ClientBridge::getDeviceConfigId()
{
	// Read from the "device" key of the "Config" section with "unknown" when absent; it does not
	// use the implementation.
	return Crc::calculate(ConfigFile::getKeyString("Config", "device", "unknown"));
}

bool ClientBridge::isLowEndDevice()
{
	std::string const model = getHardwareModel();
	// Only three fixed hardware model texts count as low end; headless the model is empty, so it
	// answers false.
	return model == "iPhone1,1" || model == "iPhone1,2" || model == "iPod1,1";
}

bool ClientBridge::isTouchpadOpen()
{
	return ms_implementation && ms_implementation->isTouchpadOpen();
}

void ClientBridge::disableIdleTimer()
{
	if (ms_implementation)
		ms_implementation->disableIdleTimer();
}

void ClientBridge::enableIdleTimer()
{
	if (ms_implementation)
		ms_implementation->enableIdleTimer();
}

void ClientBridge::setAccountId(UniqueId const & accountId)
{
	if (ms_implementation)
		ms_implementation->setAccountId(accountId);
}

void ClientBridge::onZoneConnected(std::shared_ptr<ZoneConnection> const & connection)
{
	if (ms_implementation)
		ms_implementation->onZoneConnected(connection);
}

bool ClientBridge::isSessionActive()
{
	// Tied to the game's session data and not to the implementation, so it also answers headless.
	return DynamicData::isInstantiated();
}

std::string ClientBridge::getRememberedPassword()
{
	return ms_implementation ? ms_implementation->loadRememberedPassword() : std::string();
}

void ClientBridge::setRememberedPassword(std::string const & password)
{
	if (ms_implementation)
		ms_implementation->storeRememberedPassword(password);
}

LocalEventContext & ClientBridge::getLocalEventContext()
{
	return getContext();
}
