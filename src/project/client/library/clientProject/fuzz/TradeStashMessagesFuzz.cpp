// Any bytes as a stream of zone frames, split as the connection splits them: the trade's begin,
// cancel, confirm, modify and reconfirm, the stash's contents, additions and removals and the
// account data's stash values, handled by the zone's handlers while the status screen is open
// on "secure_trade" with another player and a second one on "stash". A well-formed
// reconfirmation also opens the trade's final confirmation on its two offers. After every
// frame each label of the two pages and of the open confirmation is asked in every kind,
// at rows around the lists, and the pages' paging and selection commands run. Whatever
// arrives, a confirmation counts exactly its offers' items, and no row past them has a name.
#include "../test/game/SessionTestKit.h"
#include "FuzzZoneHandlers.h"

#include "shared/ui/table/CaptionedIconTableList.h"
#include "shared/core/GameSettings.h"
#include "shared/window/StatusWindow.h"
#include "shared/window/TradeConfirmationWindow.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/message/AccountMessages.h"
#include "shared/message/StashMessages.h"
#include "shared/message/TradeMessages.h"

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
#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/ItemTemplateFile.h"
#include "testSupport/PlayerBaselines.h"
#include "testSupport/TestDataKit.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TradeStashMessagesFuzzNamespace
{
	// The local player's id, set on the model before either avatar is created, and the partner's
	// id, which the "secure_trade" screen and every confirmation look up through the model; the
	// two differ so both objects exist side by side.
	uint32 const cs_playerId = 1;
	uint32 const cs_partnerId = 2;
	// The template both avatars are spawned from by create(); the Engine writes it with default
	// player properties before the engine is installed.
	char const * const cs_avatar = "object/avatar.obt";
	// An item the seeds' offers and stash entries name by its CRC.
	char const * const cs_itemName = "item/fuzz_sword.itm";

	// Built once, as a function-local static in LLVMFuzzerTestOneInput, so its files, installs and
	// settings carry over from input to input; everything made per input lives in ms_model,
	// ms_screens and ms_counts instead.
	struct Engine
	{
		Engine()
		{
			// Installed ahead of every other step, so reports raised by the later installs and by
			// each input all go through it.
			FuzzFrameFeeder::installQuietErrorHandler();
			kit.writeFile(cs_avatar, SessionTestKitNamespace::playerObjectTemplateFile({}));
			// A single item with a strength requirement of 5, so the ...ReqFail_ and
			// ...Requirements labels have a requirement to test when an offer or stash entry names
			// this template.
			ItemTemplateFile item;
			item.name = "Sword";
			item.requirements = {{"strength", 5.0f}};
			kit.writeFile(cs_itemName, item.tree().toIff());
			// An empty 480 by 320 page stored under the confirmation window's page name, so
			// constructing a TradeConfirmationWindow in handleFrame finds a page to open.
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			kit.writeFile(TradeConfirmationWindow::cms_pageName, page.toXml());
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
			// Stash pages of three, trade pages of four, confirmation pages of three.
			std::vector<int32_t> integers(18, 0);
			integers[5] = 3;
			integers[6] = 4;
			integers[16] = 3;
			integers[17] = 3;
			// The page list must contain "stash" and "secure_trade", because the two status
			// screens made per input open on those pages.
			std::string const bytes = GameSettingsFile::make(0, true, {"menu", "stash", "secure_trade"}, 0, {}, integers);
			// The settings are read from the bytes just built, in memory, under GameSettings' own
			// file name.
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			// One settings object, shared by both status screens and every confirmation window
			// made by handleFrame.
			settings = std::make_shared<GameSettings>(*reader, loader);
			// Drains every request queued while the settings were read, so their assets are loaded
			// before the first input runs.
			while (loader.getNumberOfPendingRequests() > 0)
				loader.processNextRequest();
		}

		TestDataKit kit;
		AssetLoader loader;
		std::shared_ptr<GameSettings> settings;
	};

	// Set at the start of each input and cleared at its end; handleFrame reads the shared settings
	// through it.
	Engine * ms_engine = nullptr;
	// The input's model; it is reset before the input ends, so the DynamicData::isInstantiated
	// check can hold.
	std::shared_ptr<SessionTestKitNamespace::TestDynamicData> ms_model;
	// Raw pointers to windows the window manager owns; they are cleared before removeAllWindows
	// frees the windows.
	std::vector<StatusWindow *> ms_screens;

	// Only these nine trade, stash and account types reach a handler; a frame of any other type is
	// dropped even when the connection has a handler for it. The search is linear over the nine
	// entries.
	bool handlesType(uint32 const type)
	{
		static uint32 const s_types[] = {TradeBeginMessage::getStaticType(), TradeCancelMessage::getStaticType(), TradeConfirmMessage::getStaticType(), TradeModifyMessage::getStaticType(),
			TradeReconfirmMessage::getStaticType(), StashContentsMessage::getStaticType(), AddItemToStashMessage::getStaticType(), RemoveItemFromStashMessage::getStaticType(),
			AccountDataMessage::getStaticType()};
		return std::find(std::begin(s_types), std::end(s_types), type) != std::end(s_types);
	}

	// After every frame, each label is asked of both status screens in all four kinds.
	char const * const cs_statusLabels[] = {"status|tradeActive", "status|tradeWaiting", "status|tradeItemSelected", "status|tradeSelectedItemDescription", "status|tradeSelectedItemIcon",
		"status|tradeSelectedItemModifications", "status|tradeSelectedItemRequirements", "status|tradeTheirsCanPageDown", "status|tradeTheirsCanPageUp", "status|tradeTheirsConfirmed",
		"status|tradeTheirsGold", "status|tradeTheirsHealthPotions", "status|tradeTheirsManaPotions", "status|tradeTheirsItemCount", "status|tradeTheirsItemIndex",
		"status|tradeYoursCanPageDown", "status|tradeYoursCanPageUp", "status|tradeYoursConfirmed", "status|tradeYoursGold", "status|tradeYoursHealthPotions",
		"status|tradeYoursManaPotions", "status|tradeYoursItemCount", "status|tradeYoursItemIndex", "status|tradeYoursItemSelected",
		"status|categorizedStashItemCountCurrent", "status|categorizedStashItemIndex", "status|categorizedStashItemSelected", "status|categorizedStashSelectedItemDescription",
		"status|categorizedStashSelectedItemIcon", "status|categorizedStashSelectedItemModifications", "status|categorizedStashSelectedItemReqFail",
		"status|categorizedStashSelectedItemRequirements", "status|hasMaximumStashSlots", "status|stashCanPageDown", "status|stashCanPageUp", "status|stashGold",
		"status|stashHealthPotions", "status|stashItemCountMaximum", "status|stashManaPotions", "status|uncategorizedStashItemCountCurrent",
		"status|uncategorizedStashItemIndex", "status|uncategorizedStashItemSelected", "status|uncategorizedStashSelectedItemDescription",
		"status|uncategorizedStashSelectedItemIcon", "status|uncategorizedStashSelectedItemModifications", "status|uncategorizedStashSelectedItemReqFail",
		"status|uncategorizedStashSelectedItemRequirements"};
	// Each family gets every row of cs_rows appended, for example "status|tradeYoursItemName_-1".
	char const * const cs_statusRows[] = {"status|tradeTheirsItemExists_", "status|tradeTheirsItemLevel_", "status|tradeTheirsItemName_", "status|tradeTheirsItemReqFail_",
		"status|tradeTheirsItemSelected_", "status|tradeYoursItemExists_", "status|tradeYoursItemLevel_", "status|tradeYoursItemName_", "status|tradeYoursItemReqFail_",
		"status|tradeYoursItemSelected_", "status|categorizedStashItemName_", "status|categorizedStashItemReqFail_", "status|categorizedStashItemSelected_",
		"status|uncategorizedStashItemName_", "status|uncategorizedStashItemReqFail_", "status|uncategorizedStashItemSelected_"};
	char const * const cs_statusCommands[] = {"status|TradeTheirsPageDown", "status|TradeTheirsPageUp", "status|TradeYoursPageDown", "status|TradeYoursPageUp", "status|StashPageDown", "status|StashPageUp"};
	char const * const cs_statusRowCommands[] = {"status|TradeTheirsSelectItem_", "status|TradeYoursSelectItem_", "status|CategorizedStashSelectItem_", "status|UncategorizedStashSelectItem_"};

	char const * const cs_confirmationLabels[] = {"tradeConfirmation|actorGoldAmount", "tradeConfirmation|actorHealthPotionsAmount", "tradeConfirmation|actorItemCount",
		"tradeConfirmation|actorItemIndex", "tradeConfirmation|actorManaPotionsAmount", "tradeConfirmation|actorName", "tradeConfirmation|targetGoldAmount",
		"tradeConfirmation|targetHealthPotionsAmount", "tradeConfirmation|targetItemCount", "tradeConfirmation|targetItemIndex", "tradeConfirmation|targetManaPotionsAmount",
		"tradeConfirmation|targetName", "tradeConfirmation|theirsCanPageDown", "tradeConfirmation|theirsCanPageUp", "tradeConfirmation|yoursCanPageDown",
		"tradeConfirmation|yoursCanPageUp"};
	char const * const cs_confirmationRows[] = {"tradeConfirmation|actorItemDescription_", "tradeConfirmation|actorItemModifications_", "tradeConfirmation|actorItemName_",
		"tradeConfirmation|actorItemRequirements_", "tradeConfirmation|targetItemDescription_", "tradeConfirmation|targetItemModifications_", "tradeConfirmation|targetItemName_",
		"tradeConfirmation|targetItemRequirements_", "tradeConfirmation|theirItemIcon_", "tradeConfirmation|theirItemIsSelected_", "tradeConfirmation|yourItemIcon_",
		"tradeConfirmation|yourItemIsSelected_"};
	char const * const cs_confirmationCommands[] = {"tradeConfirmation|TheirsPageDown", "tradeConfirmation|TheirsPageUp", "tradeConfirmation|YoursPageDown", "tradeConfirmation|YoursPageUp"};
	char const * const cs_confirmationRowCommands[] = {"tradeConfirmation|SelectActorItem_", "tradeConfirmation|SelectTargetItem_"};

	// -1 and 100000 fall outside any list, while 0 to 4 span the pages of three and four.
	int const cs_rows[] = {-1, 0, 1, 2, 3, 4, 100000};

	// A label asked in every kind; a text is read through.
	void askEveryKind(UiParameterInterface & host, CrcString const & label)
	{
		// Every return value is discarded; reading the string's size makes the returned text
		// actually be read.
		static_cast<void>(host.getBoolean(label));
		static_cast<void>(host.getInteger(label));
		static_cast<void>(host.getString(label).size());
		static_cast<void>(host.getImage(label));
	}

	// Plain labels are asked once each, and every row family once per row. For the status screen
	// that is 47 labels plus 16 families times 7 rows, 159 labels, each asked four ways.
	template <size_t labels, size_t rows>
	void askAll(UiParameterInterface & host, char const * const (&plain)[labels], char const * const (&rowFamilies)[rows])
	{
		for (char const * const label : plain)
			askEveryKind(host, CrcString(label));
		for (char const * const family : rowFamilies)
			for (int const row : cs_rows)
				askEveryKind(host, CrcString(family + std::to_string(row)));
	}

	// The seed is the frame's length. With 6 commands, 4 row families and a seed of 20: plain[20 %
	// 6 = 2] is "status|TradeYoursPageDown", the family is 20 / 6 % 4 = 3,
	// "status|UncategorizedStashSelectItem_", and the row is 20 % 7 - 1 = 5. Rows always fall
	// between -1 and 5.
	template <size_t commands, size_t rows>
	void runCommands(UiParameterInterface & host, char const * const (&plain)[commands], char const * const (&rowCommands)[rows], uint32 const seed)
	{
		host.processUiEvent(CrcString(plain[seed % commands]), 1.0f);
		host.processUiEvent(CrcString(rowCommands[seed / commands % rows] + std::to_string(static_cast<int32>(seed % 7) - 1)), 1.0f);
	}

	// The item counts of the confirmations this target opened, by window.
	std::map<TradeConfirmationWindow const *, std::pair<size_t, size_t>> ms_counts;

	// A confirmation counts exactly its offers' items, and no row past them has a name.
	void checkConfirmation(TradeConfirmationWindow & window)
	{
		// A top window this target did not construct has no entry here and gets only the row check
		// below.
		auto const found = ms_counts.find(&window);
		if (found != ms_counts.end())
		{
			// The actor side is compared with the first count, which handleFrame takes from the
			// own offer it passed first to the constructor.
			FuzzFrameFeeder::check(window.getInteger(CrcString("tradeConfirmation|actorItemCount")) == static_cast<int32>(found->second.first));
			FuzzFrameFeeder::check(window.getInteger(CrcString("tradeConfirmation|targetItemCount")) == static_cast<int32>(found->second.second));
		}
		// A row adds to the page's first index: only a row past any offer's count names nothing.
		for (char const * const label : {"tradeConfirmation|actorItemName_100000", "tradeConfirmation|targetItemName_100000"})
			FuzzFrameFeeder::check(window.getString(CrcString(label)).empty());
	}

	void handleFrame(uint32_t const type, unsigned char const * const payload, uint32_t const length)
	{
		// The model's zone connection, which holds the handlers the installs registered.
		ZoneConnection & connection = *ms_model->getZoneConnection();
		MessageHandler * const handler = connection.findHandler(type);
		// Types are filtered before any reader is made, so an unhandled frame costs nothing.
		if (!handler || !handlesType(type))
			return;
		// The handler consumes this reader, which is why a reconfirmation is parsed again below
		// from a fresh reader over the same payload.
		MessageReader reader("fuzz", payload, length);
		handler->handle(connection, reader);
		if (type == TradeReconfirmMessage::getStaticType())
		{
			MessageReader again("fuzz", payload, length);
			TradeReconfirmMessage const message(again);
			// A confirmation is opened only when the whole message parsed without failing.
			if (!again.hasFailed())
			{
				// The window adds itself to the window manager, which owns it.
				TradeConfirmationWindow const * const window = new TradeConfirmationWindow(ms_model, ms_model->getObjectById(cs_partnerId), message.getOwnOffer(), message.getPartnerOffer(), ms_engine->settings);
				// The counts come from the two offers' item template CRC lists, own then partner,
				// and are what checkConfirmation expects on the actor and target sides.
				ms_counts[window] = {message.getOwnOffer().getItemTemplateCrcs().size(), message.getPartnerOffer().getItemTemplateCrcs().size()};
			}
		}
		// Both screens are queried and commanded after every frame, including frames whose handler
		// changed nothing.
		for (StatusWindow * const screen : ms_screens)
		{
			askAll(*screen, cs_statusLabels, cs_statusRows);
			// The commands run after the labels are asked, so the next frame's queries see the
			// pages as these commands left them.
			runCommands(*screen, cs_statusCommands, cs_statusRowCommands, length);
		}
		// The newest confirmation is on top.
		if (auto * const window = dynamic_cast<TradeConfirmationWindow *>(WindowManager::getTopWindow()))
		{
			askAll(*window, cs_confirmationLabels, cs_confirmationRows);
			runCommands(*window, cs_confirmationCommands, cs_confirmationRowCommands, length);
			// The check runs after the paging and selection commands, so those commands must leave
			// the counts as they were.
			checkConfirmation(*window);
		}
	}

	// The avatar is spawned through a CreateObjectEvent carrying player baselines with the given
	// name, at a default transform; the result is whatever the model then holds under that id.
	std::shared_ptr<Object> create(LocalEventContext & session, uint32 const id, char const * const name)
	{
		PlayerBaselines player;
		player.name = name;
		std::string const baselines = player.bytes();
		MessageReader reader("fuzz", baselines.data(), baselines.size());
		CreateObjectEvent::fire(session, id, CrcString(cs_avatar), Transform(), reader);
		return ms_model->getObjectById(id);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * data, size_t size)
{
	using namespace TradeStashMessagesFuzzNamespace;
	// Built on the first input only.
	static Engine engine;
	ms_engine = &engine;
	// A new session for each input, so no subscriptions carry over from the last one.
	std::shared_ptr<LocalEventContext> const session = std::make_shared<LocalEventContext>();
	{
		auto const model = std::make_shared<SessionTestKitNamespace::TestDynamicData>(session);
		// The player id is set before either object is created.
		model->setPlayerId(cs_playerId);
		ms_model = model;
		create(*session, cs_playerId, "Aria");
		std::shared_ptr<Object> const partner = create(*session, cs_partnerId, "Bram");
		// The windows add themselves to the window manager, which owns them.
		ms_screens = {new StatusWindow(engine.settings, model, partner, std::string(), "secure_trade", std::string(), CrcString()),
			new StatusWindow(engine.settings, model, nullptr, std::string(), "stash", std::string(), CrcString())};
		FuzzFrameFeeder::feed(data, size, handleFrame);
		// The windows were given the model, so they are removed before ms_model drops its pointer;
		// the pointers and counts are cleared first so none of them outlives its window.
		ms_screens.clear();
		ms_counts.clear();
		WindowManager::removeAllWindows();
		ms_model.reset();
	}
	// Clears what the fuzz handlers kept, so the next input starts from nothing.
	resetFuzzZoneHandlerState();
	// Every shared pointer to the model must be gone by this point.
	FuzzFrameFeeder::check(!DynamicData::isInstantiated());
	ms_engine = nullptr;
	return 0;
}
