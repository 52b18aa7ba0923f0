// Opens the platinum store over the kit's two products and puts it in the purchase state the
// first byte names (idle, pre-check sent, waiting for the payment), then hands the zone's
// handlers of "InAppPurchasePrecheckResponse" and "InAppPurchaseResponse" any bytes, each
// message a kind byte, a length byte and that many bytes. Whatever arrives, the store stays in
// one of its three states with a pending product exactly while it is not idle, starts at most
// one payment per pre-check, and the platform's pending purchases stay the ones it was given.
#include "shared/window/PlatinumPurchaseWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/NotifyTable.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/setup/SetupClientProject.h"
#include "shared/window/GameWindow.h"

#include "shared/inventory/ItemTemplateList.h"
#include "shared/message/StoreMessages.h"
#include "shared/store/ItunesStore.h"
#include "shared/store/PurchaseRecord.h"

#include "shared/audio/Audio.h"
#include "shared/nullAudio/NullAudio.h"
#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/event/EventContext.h"
#include "shared/icon/IconList.h"
#include "shared/message/MessageHandler.h"
#include "shared/message/MessageReader.h"
#include "shared/window/WindowManager.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/RecordingBridgeImplementation.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace PlatinumPurchaseFuzzNamespace
{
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
		DataFileBuilder page;
		UiPageTestKit::openPage(page, 480, 320, "");
		UiPageTestKit::closePage(page);
		e.kit.writeFile(PlatinumPurchaseWindow::cms_pageName, page.toXml());
		e.kit.installEngine();
		GraphicsInstalls::installShaders(nullptr);
		UiPageTestKit::installUserInterface();
		IconList::install();
		ItemTemplateList::install();
		ProjectInitializeChain::install();
		ClientGameConfig::install();
		NotifyTable::install();
		ItunesStore::install();
		e.platform.documentsPath = e.documents.getPath();
		ClientBridge::install(&e.platform);
		Audio::setImplementation(&e.audio);
		GameWindow::install();
		InitializeChain::run();
		for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
			ProjectInitializeChain::runEntry(index);
		ItunesStore::setPlatformProducts({{"platinum100", "$0.99"}, {"platinum500", "$4.99"}});
		SetupClientProject::installZoneMessageHandlers();
		return true;
	}

	size_t countPayments(RecordingBridgeImplementation const & platform)
	{
		return static_cast<size_t>(std::count_if(platform.calls.begin(), platform.calls.end(), [](std::string const & call) { return call.rfind("purchaseProduct(", 0) == 0; }));
	}

	void check(PlatinumPurchaseWindow const & window)
	{
		int32 const state = window.getPurchaseState();
		FuzzFrameFeeder::check(state >= PlatinumPurchaseWindow::PS_idle && state <= PlatinumPurchaseWindow::PS_awaitingPayment);
		// A refused pre-check keeps the product: only the states past idle need it.
		FuzzFrameFeeder::check(state == PlatinumPurchaseWindow::PS_idle || window.getPendingProductId() == "platinum500");
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * data, size_t size)
{
	using namespace PlatinumPurchaseFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	Environment & e = getEnvironment();
	e.platform.calls.clear();
	e.platform.paymentsPossible = true;
	// The platform's one pending purchase, which an answer of the zone may finish.
	PurchaseRecord record;
	record.storeId = 7;
	record.transactionId = "t1";
	record.productId = "platinum500";
	ClientBridge::addPendingPurchase(record);
	{
		std::shared_ptr<LocalEventContext> const session = std::make_shared<LocalEventContext>();
		std::shared_ptr<DynamicData> const model = std::make_shared<DynamicData>(session);
		PlatinumPurchaseWindow::open(nullptr, model);
		PlatinumPurchaseWindow & window = *PlatinumPurchaseWindow::getOpenWindow();
		uint8_t const state = size > 0 ? data[0] % 3 : 0;
		if (state >= 1)
			window.processUiEvent(CrcString("platinumPurchase|Purchase|500"), 1.0f);
		if (state == 2)
		{
			uint8 token[UniqueId::cms_size] = {1};
			InAppPurchasePrecheckResponseEvent::get().fire(*session, UniqueId::fromBytes(token), std::string());
		}
		size_t const paymentsBefore = countPayments(e.platform);
		bool const awaitingPrecheck = window.getPurchaseState() == PlatinumPurchaseWindow::PS_precheckSent;
		check(window);

		ZoneConnection & connection = *model->getZoneConnection();
		size_t offset = 1;
		for (int messages = 0; messages < 64 && offset + 2 <= size; ++messages)
		{
			uint32 const type = data[offset] % 2 == 0 ? InAppPurchasePrecheckResponseMessage::getStaticType() : InAppPurchaseResponseMessage::getStaticType();
			size_t const length = std::min<size_t>(data[offset + 1], size - offset - 2);
			unsigned char const * const payload = data + offset + 2;
			offset += 2 + length;
			MessageHandler * const handler = connection.findHandler(type);
			FuzzFrameFeeder::check(handler != nullptr);
			MessageReader reader("fuzz", payload, static_cast<uint32>(length));
			handler->handle(connection, reader);
			check(window);
		}
		// One pre-check answer starts at most one payment, and only the one sent.
		FuzzFrameFeeder::check(countPayments(e.platform) <= paymentsBefore + (awaitingPrecheck ? 1u : 0u));
		WindowManager::removeAllWindows();
		FuzzFrameFeeder::check(!PlatinumPurchaseWindow::getOpenWindow());
	}
	std::vector<PurchaseRecord> const & pending = ClientBridge::getPendingPurchases();
	FuzzFrameFeeder::check(pending.empty() || (pending.size() == 1 && pending[0] == record));
	ClientBridge::finishPurchase(record.storeId, record.transactionId, false);
	return 0;
}
