// Any bytes as a stream of zone frames, split as the connection splits them: the auction's
// search, pending-list, complete-list and statistics answers go through the zone's handlers
// into the status screen's auction helper, open on "auction_buy"; every other frame's payload
// is typed into the minimum level, maximum level or listing price field. After every frame
// each auction label is asked in every kind, at rows around the lists, and a paging or
// selection command runs. Whatever arrives, no row past the three result slots holds a
// listing, the shown results end within the slots, a statistics answer never adds an item,
// a level bound reads empty or 1 to 100, a price 1 to the cash limit once typed, and the
// sales pages stay within their lists.
#include "../test/game/SessionTestKit.h"
#include "FuzzZoneHandlers.h"

#include "shared/ui/table/CaptionedIconTableList.h"
#include "shared/core/GameSettings.h"
#include "shared/ui/AuctionUiHelper.h"
#include "shared/window/StatusWindow.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/message/AuctionMessages.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/event/EventContext.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/math/Transform.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/utility/AssetLoader.h"
#include "shared/window/WindowManager.h"

#include "clientTestSupport/GameSettingsFile.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/RecordingBridgeImplementation.h"
#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/ItemTemplateFile.h"
#include "testSupport/PlayerBaselines.h"
#include "testSupport/TestDataKit.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace AuctionAnswersFuzzNamespace
{
	// The player object's id; the model is told it and the avatar is created under it, so the
	// screen's helpers find a player.
	uint32 const cs_playerId = 1;
	char const * const cs_avatar = "object/avatar.obt";
	// An item the seeds' answers name by its CRC.
	char const * const cs_itemName = "item/fuzz_sword.itm";
	// The number of result rows per search page; it is written into the settings and checked
	// against the helper's slot count, so row 3 must never report a listing.
	size_t const cs_searchSlots = 3;

	// Built once, on the first input, and kept for every later run; it holds the written files,
	// the loader, the parsed settings and the recording platform that answers text input.
	struct Engine
	{
		Engine()
		{
			FuzzFrameFeeder::installQuietErrorHandler();
			kit.writeFile(cs_avatar, SessionTestKitNamespace::playerObjectTemplateFile({}));
			ItemTemplateFile item;
			item.name = "Sword";
			item.requirements = {{"strength", 5.0f}};
			kit.writeFile(cs_itemName, item.tree().toIff());
			kit.installEngine();
			UiPageList::install();
			IconList::install();
			ItemTemplateList::install();
			// The status screen's community page reads its table.
			CaptionedIconTableList::install();
			SessionTestKitNamespace::bindPropertyKinds();
			SessionTestKitNamespace::registerZoneHandlers();
			SessionTestKitNamespace::installPlayerProperty();
			installFuzzZoneHandlers();
			GraphicsInstalls::installTextures(nullptr);
			ImageAtlasList::install();
			// Search pages of three, sales pages of two, rows on the page.
			std::vector<int32_t> integers(13, 0);
			integers[10] = static_cast<int32_t>(cs_searchSlots);
			integers[11] = 2;
			integers[12] = 2;
			// The page names include auction_buy, the page each run's status screen opens on.
			std::string const bytes = GameSettingsFile::make(0, true, {"menu", "auction_buy", "auction_sell", "auction_sales_pending", "auction_sales_complete"}, 0, {}, integers);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			settings = std::make_shared<GameSettings>(*reader, loader);
			// Drains every request the settings queued on the loader, so they finish before the
			// first screen is built.
			while (loader.getNumberOfPendingRequests() > 0)
				loader.processNextRequest();
		}

		TestDataKit kit;
		AssetLoader loader;
		std::shared_ptr<GameSettings> settings;
		RecordingBridgeImplementation platform;
	};

	Engine * ms_engine = nullptr;
	std::shared_ptr<SessionTestKitNamespace::TestDynamicData> ms_model;
	StatusWindow * ms_screen = nullptr;
	// Set once text has been answered into the listing price field (field 2); until then the check
	// demands a price of 0.
	bool ms_priceTyped = false;

	// Only these four types go to the zone's handlers; every other frame is typed into a field.
	bool isAnswer(uint32 const type)
	{
		return type == AuctionSearchResponseMessage::getStaticType() || type == AuctionPendingListResponseMessage::getStaticType() || type == AuctionCompleteListResponseMessage::getStaticType()
			|| type == AuctionStatisticsResponseMessage::getStaticType();
	}

	char const * const cs_labels[] = {"status|hasMaximumAuctionSlots", "status|auctionSlotAvailable", "status|auctionSearchPending", "status|auctionSearchUsableOnly",
		"status|auctionSearchCanPageUp", "status|auctionSearchCanPageDown", "status|auctionSearchSelectedItemExists", "status|auctionSearchSelectedItemAffordable",
		"status|auctionSearchSelectedItemIcon", "status|auctionSearchResultsStart", "status|auctionSearchResultsEnd", "status|auctionSearchResultsTotal",
		"status|auctionSearchSelectedItemLevel", "status|auctionSearchSelectedItemPrice", "status|auctionSlotsTotal", "status|auctionSlotsInUse", "status|auctionSlotsFree",
		"status|auctionSelectedItemListingTotal", "status|auctionSelectedItemSoldPriceHighest", "status|auctionSearchName", "status|auctionSearchLevelMin",
		"status|auctionSearchLevelMax", "status|auctionSearchRarity", "status|auctionSearchSelectedItemName", "status|auctionSearchSelectedItemDescription",
		"status|auctionSearchSelectedItemModifications", "status|auctionSearchSelectedItemRequirements", "status|auctionSearchSelectedItemSeller",
		"status|auctionPendingCanPageUp", "status|auctionPendingCanPageDown", "status|auctionPendingSelectedItemExists", "status|auctionCompleteCanPageUp",
		"status|auctionCompleteCanPageDown", "status|auctionCompleteSelectedItemExists", "status|auctionListingPrice", "status|auctionListingFee", "status|auctionPendingCount",
		"status|auctionPendingIndex", "status|auctionCompleteCount", "status|auctionCompleteIndex", "status|auctionListingDuration"};
	// Row families; each is asked with every number in cs_rowNumbers appended.
	char const * const cs_rows[] = {"status|auctionSearchItemExists_", "status|auctionSearchItemSelected_", "status|auctionSearchItemQualifies_", "status|auctionSearchItemLevel_",
		"status|auctionSearchItemPrice_", "status|auctionSearchItemName_", "status|auctionSearchItemSeller_", "status|auctionSearchItemExpire_", "status|auctionPendingItemExists_",
		"status|auctionPendingItemSelected_", "status|auctionPendingItemPrice_", "status|auctionPendingItemLevel_", "status|auctionPendingItemName_", "status|auctionPendingItemExpire_",
		"status|auctionCompleteItemExists_", "status|auctionCompleteItemSelected_", "status|auctionCompleteItemPrice_", "status|auctionCompleteItemLevel_",
		"status|auctionCompleteItemName_", "status|auctionCompleteItemBuyer_"};
	char const * const cs_commands[] = {"status|AuctionSearchPageDown", "status|AuctionSearchPageUp", "status|AuctionSearchSubmit", "status|AuctionPendingPageDown",
		"status|AuctionPendingPageUp", "status|AuctionCompletePageDown", "status|AuctionCompletePageUp", "status|AuctionSearchPurchaseSelected",
		"status|AuctionPendingCancelSelected", "status|AuctionCompleteRetrieveSelected", "status|AuctionListingCycleDuration"};
	// Row command prefixes; the row appended runs from -1 to 3, taken from the frame length modulo
	// 5.
	char const * const cs_rowCommands[] = {"status|auctionSearchItemSelected_", "status|AuctionPendingSelect_", "status|AuctionCompleteSelect_"};
	char const * const cs_fields[] = {"status|AuctionSearchEditLevelMin", "status|AuctionSearchEditLevelMax", "status|AuctionSetListingPrice"};
	// -1 and 100000 fall outside every list, 0 to 2 are the result slots, and 3 is one past them.
	int const cs_rowNumbers[] = {-1, 0, 1, 2, 3, 100000};

	// The answers are thrown away; only the calls matter, for any label in each of the four kinds,
	// and the string's size is read so its text is touched.
	void askEveryKind(UiParameterInterface & host, CrcString const & label)
	{
		static_cast<void>(host.getBoolean(label));
		static_cast<void>(host.getInteger(label));
		static_cast<void>(host.getString(label).size());
		static_cast<void>(host.getImage(label));
	}

	// Accepts empty, or one to three digits without a leading zero and a value from 1 to 100:
	// "100" passes, "007" and "101" fail; the length limit also keeps stoi within range.
	bool isLevelText(std::string const & text)
	{
		if (text.empty())
			return true;
		if (text.size() > 3 || !std::all_of(text.begin(), text.end(), [](char const c) { return c >= '0' && c <= '9'; }) || text[0] == '0')
			return false;
		int const value = std::stoi(text);
		return value >= 1 && value <= 100;
	}

	void check(StatusWindow & screen)
	{
		AuctionUiHelper & auction = screen.getAuctionUiHelper();
		FuzzFrameFeeder::check(auction.getResultSlotCount() == cs_searchSlots);
		// The row just past the last slot, "status|auctionSearchItemExists_3", must never exist.
		FuzzFrameFeeder::check(!screen.getBoolean(CrcString("status|auctionSearchItemExists_" + std::to_string(cs_searchSlots))));
		int64 const start = screen.getInteger(CrcString("status|auctionSearchResultsStart"));
		int64 const end = screen.getInteger(CrcString("status|auctionSearchResultsEnd"));
		// Either an empty range (start past end, such as 1 and 0) or at most three rows: start 4
		// with end 6 passes, end 7 fails.
		FuzzFrameFeeder::check(end - start < static_cast<int64>(cs_searchSlots) || start > end);
		FuzzFrameFeeder::check(isLevelText(screen.getString(CrcString("status|auctionSearchLevelMin"))));
		FuzzFrameFeeder::check(isLevelText(screen.getString(CrcString("status|auctionSearchLevelMax"))));
		int32 const price = auction.getListingPrice();
		// The max with 1 keeps the range non-empty even if the cash limit is below 1.
		FuzzFrameFeeder::check(ms_priceTyped ? price >= 1 && price <= std::max(SharedGameConfig::getMaximumCash(), 1) : price == 0);
		int32 const pendingCount = screen.getInteger(CrcString("status|auctionPendingCount"));
		int32 const completeCount = screen.getInteger(CrcString("status|auctionCompleteCount"));
		// Sales pages hold two rows: a count of 5 allows pages 0 to 2, and a count of 0 gives
		// (-1)/2, which truncates to 0, so only page 0.
		FuzzFrameFeeder::check(auction.getPendingPage() >= 0 && auction.getPendingPage() <= std::max((pendingCount - 1) / 2, 0));
		FuzzFrameFeeder::check(auction.getCompletePage() >= 0 && auction.getCompletePage() <= std::max((completeCount - 1) / 2, 0));
	}

	// Called by the feeder for each frame, in order.
	void handleFrame(uint32_t const type, unsigned char const * const payload, uint32_t const length)
	{
		StatusWindow & screen = *ms_screen;
		if (isAnswer(type))
		{
			ZoneConnection & connection = *ms_model->getZoneConnection();
			MessageHandler * const handler = connection.findHandler(type);
			// A type with no registered handler is skipped without the queries and checks.
			if (!handler)
				return;
			// Counted before handling so a statistics answer can be shown to add no entry.
			size_t const statistics = screen.getAuctionUiHelper().getStatisticsCount();
			MessageReader reader("fuzz", payload, length);
			handler->handle(connection, reader);
			if (type == AuctionStatisticsResponseMessage::getStaticType())
				FuzzFrameFeeder::check(screen.getAuctionUiHelper().getStatisticsCount() == statistics);
		}
		else
		{
			// The payload as typed text into one of the fields.
			size_t const field = length % std::size(cs_fields);
			// Field chosen by length modulo 3: a 5-byte payload gives 2, the listing price field.
			screen.processUiEvent(CrcString(cs_fields[field]), 1.0f);
			// Text is answered only when the field event actually opened input on the platform.
			if (ms_engine->platform.isTextInputActive())
			{
				ms_engine->platform.answerTextInput(std::string(reinterpret_cast<char const *>(payload), length));
				// Sticky: once a price has been typed, later frames into other fields keep it set.
				ms_priceTyped = ms_priceTyped || field == 2;
			}
			// Answering the input must close the screen's text entry.
			FuzzFrameFeeder::check(!screen.isTextEntryOpen());
		}
		for (char const * const label : cs_labels)
			askEveryKind(screen, CrcString(label));
		for (char const * const family : cs_rows)
			for (int const row : cs_rowNumbers)
				askEveryKind(screen, CrcString(family + std::to_string(row)));
		// The command is the length modulo 11: a 13-byte frame runs index 2, AuctionSearchSubmit.
		screen.processUiEvent(CrcString(cs_commands[length % std::size(cs_commands)]), 1.0f);
		// For length 7: family 7/3 % 3 = 2, AuctionCompleteSelect_, and row 7 % 5 - 1 = 1, giving
		// "status|AuctionCompleteSelect_1".
		screen.processUiEvent(CrcString(cs_rowCommands[length / 3 % std::size(cs_rowCommands)] + std::to_string(static_cast<int32>(length % 5) - 1)), 1.0f);
		check(screen);
	}

	// Fires the object-creation event with baselines carrying the name, so the session holds a
	// player object built from the avatar template.
	void create(LocalEventContext & session, uint32 const id, char const * const name)
	{
		PlayerBaselines player;
		player.name = name;
		std::string const baselines = player.bytes();
		MessageReader reader("fuzz", baselines.data(), baselines.size());
		CreateObjectEvent::fire(session, id, CrcString(cs_avatar), Transform(), reader);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * data, size_t size)
{
	using namespace AuctionAnswersFuzzNamespace;
	// Constructed on the first call only; each later run reuses its files and settings.
	static Engine engine;
	ms_engine = &engine;
	// The typed texts come from the recording platform for this run.
	ClientBridge::remove();
	ClientBridge::install(&engine.platform);
	// A fresh session for every run, so no objects or messages carry over.
	std::shared_ptr<LocalEventContext> const session = std::make_shared<LocalEventContext>();
	{
		auto const model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);
		model->setPlayerId(cs_playerId);
		ms_model = model;
		create(*session, cs_playerId, "Aria");
		// A new screen starts with a price of 0, so the typed flag starts false.
		ms_priceTyped = false;
		// The window adds itself to the window manager, which owns it.
		ms_screen = new StatusWindow(engine.settings, model, nullptr, std::string(), "auction_buy", std::string(), CrcString());
		FuzzFrameFeeder::feed(data, size, handleFrame);
		// Cleared before the window manager destroys the window, so no pointer outlives it.
		ms_screen = nullptr;
		WindowManager::removeAllWindows();
		ms_model.reset();
	}
	// Resets the handlers' state and the recorded platform calls so the next run starts empty.
	resetFuzzZoneHandlerState();
	engine.platform.calls.clear();
	// Every holder of the model must have let it go by now, or this fails.
	FuzzFrameFeeder::check(!DynamicData::isInstantiated());
	ms_engine = nullptr;
	return 0;
}
