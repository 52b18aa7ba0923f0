// Hands the zone's handler of "DealOfTheDayResponse" any bytes on a session, then opens a deal
// window on whatever deal the session kept (a vendor of two records, "vendor/deal.vnd", is the
// one a well-formed answer names) and asks it every label, turns it and asks to buy. Whatever
// arrived, the window reads no record outside the vendor, keeps the three time-left texts two
// digits each, and offers a purchase exactly when it has an item.
#include "shared/window/DealOfTheDayWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/NotifyTable.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/setup/SetupClientProject.h"
#include "shared/ui/scene/UiSceneTemplateList.h"
#include "shared/window/GameWindow.h"

#include "shared/inventory/ItemTemplateList.h"
#include "shared/message/StoreMessages.h"
#include "shared/store/VendorList.h"

#include "shared/audio/Audio.h"
#include "shared/nullAudio/NullAudio.h"
#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/event/EventContext.h"
#include "shared/graphics/Camera.h"
#include "shared/icon/IconList.h"
#include "shared/message/MessageHandler.h"
#include "shared/message/MessageReader.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/RecordingBridgeImplementation.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "starterDataKit/SharedGameKitFiles.h"
#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>

namespace DealOfTheDayFuzzNamespace
{
	// Written at install as a vendor of two rows; the handler's CRC of this name is kept alive
	// below.
	char const * const cs_vendorName = "vendor/deal.vnd";

	struct Environment
	{
		TestDataKit kit;
		TemporaryDirectory documents;
		RecordingBridgeImplementation platform;
		NullAudio audio;
	};

	Environment & getEnvironment()
	{
		static Environment environment;
		return environment;
	}

	bool install()
	{
		Environment & e = getEnvironment();
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		// An empty 480 by 320 page is written as the window's page.
		DataFileBuilder page;
		UiPageTestKit::openPage(page, 480, 320, "");
		UiPageTestKit::closePage(page);
		e.kit.writeFile(DealOfTheDayWindow::cms_pageName, page.toXml());
		// Tab-separated: the lantern costs 25 platinum with original cost 0; the account flag item
		// costs 5 with original 5.
		e.kit.writeFile(cs_vendorName, std::string("category\titemTemplateFileName\titunesProductId\tplatinumCost\toriginalPlatinumCost\tgoldCost\toriginalGoldCost\t")
			+ "renderAvatar\tshowAvatarStatistics\tshowPotions\tfeatured\tunavailable\taccessFlags\n"
			+ "\titem/deal/lantern.itm\t\t25\t0\t0\t0\t0\t0\t0\t0\t0\t\n\titem/accountflag/v\t\t5\t5\t0\t0\t0\t0\t0\t0\t0\t\n");
		// Both items get the same described template.
		for (char const * const name : {"item/deal/lantern.itm", "item/accountflag/v"})
			e.kit.writeFile(name, SharedGameKitFiles::makeDescribedItemTemplate("Lantern", "A lantern.", ""));
		e.kit.installEngine();
		GraphicsInstalls::installShaders(nullptr);
		UiPageTestKit::installUserInterface();
		Camera::install();
		IconList::install();
		ItemTemplateList::install();
		VendorList::install();
		UiSceneTemplateList::install();
		ProjectInitializeChain::install();
		ClientGameConfig::install();
		NotifyTable::install();
		e.platform.documentsPath = e.documents.getPath();
		ClientBridge::install(&e.platform);
		Audio::setImplementation(&e.audio);
		GameWindow::install();
		InitializeChain::run();
		// Runs every chain entry without catching, so a refused entry fails install.
		for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
			ProjectInitializeChain::runEntry(index);
		// The game's zone message handlers are installed once for all runs.
		SetupClientProject::installZoneMessageHandlers();
		// The name a well-formed answer's CRC stands for.
		static CrcString const vendorName(cs_vendorName);
		static_cast<void>(vendorName);
		return true;
	}

	char const * const cs_booleans[] = {"dealOfTheDay|waiting", "dealOfTheDay|affordable", "dealOfTheDay|fromLobby", "dealOfTheDay|showCharacter", "dealOfTheDay|discounted",
		"dealOfTheDay|expired", "dealOfTheDay|itemOwned", "dealOfTheDay|purchasable"};
	char const * const cs_integers[] = {"dealOfTheDay|itemCost", "dealOfTheDay|itemOriginalCost", "dealOfTheDay|platinum"};
	char const * const cs_strings[] = {"dealOfTheDay|itemName", "dealOfTheDay|itemDescription", "dealOfTheDay|itemRequirements", "dealOfTheDay|itemModifications"};
	char const * const cs_timeLeft[] = {"dealOfTheDay|remainingHours", "dealOfTheDay|remainingMinutes", "dealOfTheDay|remainingSeconds"};

	// Touch id 1, half a second elapsed; y keeps the event's default.
	void send(Window & window, int32 const kind, int32 const x)
	{
		WindowEvent event;
		event.kind = kind;
		event.touchId = 1;
		event.x = x;
		event.elapsedSeconds = 0.5f;
		window.handleEvent(event);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * data, size_t size)
{
	using namespace DealOfTheDayFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	// A fresh session and model each run, so no deal carries over from the last input.
	std::shared_ptr<LocalEventContext> const session = std::make_shared<LocalEventContext>();
	std::shared_ptr<DynamicData> const model = std::make_shared<DynamicData>(session);
	ZoneConnection & connection = *model->getZoneConnection();
	MessageHandler * const handler = connection.findHandler(DealOfTheDayResponseMessage::getStaticType());
	// The run stops being valid if no handler is registered for the response.
	FuzzFrameFeeder::check(handler != nullptr);
	// The whole input is the message body.
	MessageReader reader("fuzz", data, static_cast<uint32>(size));
	try
	{
		handler->handle(connection, reader);
	}
	catch (...)
	{
		// A short answer is refused; the deal stays as it was.
	}
	{
		// The window is held only by reference; removeAllWindows below clears it.
		DealOfTheDayWindow & window = *new DealOfTheDayWindow(nullptr, model, true, "lobby_main");
		for (char const * const label : cs_booleans)
			static_cast<void>(window.getBoolean(CrcString(label)));
		for (char const * const label : cs_integers)
			static_cast<void>(window.getInteger(CrcString(label)));
		for (char const * const label : cs_strings)
			static_cast<void>(window.getString(CrcString(label)).size());
		for (char const * const label : cs_timeLeft)
			FuzzFrameFeeder::check(window.getString(CrcString(label)).size() == 2);
		static_cast<void>(window.getImage(CrcString("dealOfTheDay|itemIcon")));
		send(window, WindowEvent::K_touchBegan, 0);
		// The move is the first byte times 1000, so 0 to 255000, or 0 on an empty input.
		send(window, WindowEvent::K_touchMoved, size > 0 ? static_cast<int32>(data[0]) * 1000 : 0);
		window.processUiEvent(CrcString("dealOfTheDay|Purchase"), 1.0f);
		// A confirmation stands over the window exactly when there is an item to buy.
		FuzzFrameFeeder::check((WindowManager::getTopWindow() != &window) == (window.getItem() != nullptr));
		// Clears the window and any confirmation over it before the open check.
		WindowManager::removeAllWindows();
	}
	FuzzFrameFeeder::check(!DealOfTheDayWindow::isOpen());
	return 0;
}
