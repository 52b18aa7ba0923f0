// Reads any bytes as a vendor's file: the first byte splits them into the file (up to that
// many lines of the rest are the table, the remaining bytes drive the shop) and chooses the
// shared vendor or a personal "_trim" copy of it beside the kit's campaign vendor. The status
// screen's shop then answers every label, in and out of its lists, and runs its commands and
// paths as the driving bytes say. Whatever the file holds, a loaded vendor keeps the shop on
// a category, the selection names an item of the current category or none, the own item count
// is the file's, and the texts the labels give can be read.
#include "shared/ui/VendorUiHelper.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/game/DynamicData.h"
#include "shared/utility/VendorCategoryTable.h"
#include "shared/window/GameWindow.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/ItemPackList.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/loot/LevelLootTableList.h"
#include "shared/loot/LootTableList.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/store/ItunesStore.h"
#include "shared/store/Vendor.h"
#include "shared/store/VendorCategory.h"
#include "shared/store/VendorList.h"

#include "shared/audio/Audio.h"
#include "shared/nullAudio/NullAudio.h"
#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/event/EventContext.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiParameterInterface.h"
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

namespace VendorShopFuzzNamespace
{
	// A single static instance: the kit's files, a temporary directory serving as the platform's
	// documents path, the recording bridge and silent audio.
	struct Environment
	{
		TestDataKit kit;
		TemporaryDirectory documents;
		RecordingBridgeImplementation platform;
		NullAudio audio;
		// Counts inputs of at least one byte and names each input's vendor file, so the third such
		// input writes "vendor/fuzz3.vnd".
		int runs = 0;
	};

	Environment & getEnvironment()
	{
		static Environment environment;
		return environment;
	}

	// Runs once, through the static in LLVMFuzzerTestOneInput. The error handler comes first, the
	// engine and lists next, then the bridge, audio and game window, and finally both initialize
	// chains, so every input shares the loaded configuration.
	bool install()
	{
		Environment & e = getEnvironment();
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		e.kit.installEngine();
		GraphicsInstalls::installShaders(nullptr);
		UiPageTestKit::installUserInterface();
		ImageAtlasList::install();
		IconList::install();
		ItemTemplateList::install();
		ItemPackList::install();
		LootTableList::install();
		LevelLootTableList::install();
		VendorList::install();
		ProjectInitializeChain::install();
		SharedGameConfig::install();
		ClientGameConfig::install();
		CharacterCreationTable::install();
		VendorCategoryTable::install();
		ItunesStore::install();
		// Set before ClientBridge::install, so the bridge gets the temporary directory as its
		// documents path.
		e.platform.documentsPath = e.documents.getPath();
		ClientBridge::install(&e.platform);
		Audio::setImplementation(&e.audio);
		GameWindow::install();
		InitializeChain::run();
		// Each project entry is run by index, after the plain InitializeChain.
		for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
			ProjectInitializeChain::runEntry(index);
		return true;
	}

	// Overrides nothing; it serves both as the helper's host and as the host passed to activate.
	struct Host : UiParameterInterface
	{
	};

	// The last label is asked exactly as written, like the others.
	char const * const cs_booleans[] = {"status|vendorCanBack", "status|vendorShowCategory", "status|vendorShowItem", "status|vendorHasCategoryDescription",
		"status|vendorSelectedItemAvailable", "status|vendorSelectedItemCanPurchaseWithGold", "status|vendorSelectedItemCanPurchaseWithPlatinum",
		"status|vendorSelectedItemAffordableWithGold", "status|vendorSelectedItemAffordableWithPlatinum", "status|vendorSelectedItemRenderAvatar",
		"status|vendorSelectedItemOnSale", "status|vendorSelectedItemOwned", "status|vendorSelectedItemRepurchasable",
		"status|vendorSelectedItemHasDetailedDescription", "status|vendorSelectedItemIsUpgrade", "status|vendorNextItemExists", "status|vendorPreviousItemExists",
		"status|vendorIsVendor_vendor/a.vnd||vendor/b.vnd||"};
	char const * const cs_booleanRows[] = {"status|vendorItemAvailableAndAffordableWithGold_", "status|vendorItemAvailableAndNotAffordableWithPlatinum_",
		"status|vendorItemCanPurchaseWithGold_", "status|vendorItemCanPurchaseWithPlatinum_", "status|vendorItemFeatured_", "status|vendorItemOwned_",
		"status|vendorItemIsUpgrade_", "status|vendorItemSelected_"};
	char const * const cs_integers[] = {"status|vendorNumberOfCategories", "status|vendorNumberOfItems", "status|vendorSelectedItem", "status|vendorPlatinumCost",
		"status|vendorOriginalGoldCost"};
	char const * const cs_integerRows[] = {"status|vendorItemPlatinumCost_", "status|vendorItemGoldCost_"};
	char const * const cs_strings[] = {"status|vendorCategoryPath", "status|vendorCategoryName", "status|vendorCategoryDescription", "status|vendorSelectedItemName",
		"status|vendorSelectedItemDetailedDescription", "status|vendorSelectedItemRequirements", "status|vendorSelectedItemModifications"};
	char const * const cs_stringRows[] = {"status|vendorName_", "status|vendorCategoryName_", "status|vendorItemName_", "status|vendorItemDescription_",
		"status|vendorItemRequirements_"};
	char const * const cs_images[] = {"status|characterIcon", "status|vendorPortrait", "status|vendorCategoryIcon", "status|vendorSelectedItemIcon"};
	char const * const cs_imageRows[] = {"status|vendorCategoryIcon_", "status|vendorItemIcon_"};
	// Indexed by kind % 8 when that value is 0 to 5.
	char const * const cs_commands[] = {"status|VendorSelectRootCategory", "status|VendorBack", "status|VendorNextItem", "status|VendorPreviousItem",
		"status|VendorPurchaseSelectedItemWithGold", "status|VendorPurchaseSelectedItemWithPlatinum"};
	// Indexed by kind / 8 % 2 when kind % 8 is 6.
	char const * const cs_commandRows[] = {"status|VendorSelectCategory_", "status|VendorSelectItem_"};

	// Row labels are asked at rows -1, 0, 1, 7 and 100000, then the plain labels. Results are
	// dropped, and a text is read only when getString reports success and hands back a non-null
	// pointer.
	void askEverything(VendorUiHelper & helper)
	{
		for (int const row : {-1, 0, 1, 7, 100000})
		{
			std::string const index = std::to_string(row);
			bool flag = false;
			for (char const * const label : cs_booleanRows)
				static_cast<void>(helper.getBoolean(CrcString(std::string(label) + index), flag));
			int32 number = 0;
			for (char const * const label : cs_integerRows)
				static_cast<void>(helper.getInteger(CrcString(std::string(label) + index), number));
			for (char const * const label : cs_stringRows)
			{
				std::string const * text = nullptr;
				if (helper.getString(CrcString(std::string(label) + index), text) && text)
					static_cast<void>(text->size());
			}
			std::shared_ptr<UiImage const> image;
			for (char const * const label : cs_imageRows)
				static_cast<void>(helper.getImage(CrcString(std::string(label) + index), image));
		}
		bool flag = false;
		for (char const * const label : cs_booleans)
			static_cast<void>(helper.getBoolean(CrcString(label), flag));
		int32 number = 0;
		for (char const * const label : cs_integers)
			static_cast<void>(helper.getInteger(CrcString(label), number));
		for (char const * const label : cs_strings)
		{
			std::string const * text = nullptr;
			if (helper.getString(CrcString(label), text) && text)
				static_cast<void>(text->size());
		}
		std::shared_ptr<UiImage const> image;
		for (char const * const label : cs_images)
			static_cast<void>(helper.getImage(CrcString(label), image));
	}

	// With no vendor loaded nothing is checked. Otherwise the selection must lie in [-1,
	// max(items, 1)), so a category with 0 items still allows -1 or 0.
	void check(VendorUiHelper const & helper, int32 const items, int32 const fileItems)
	{
		if (!helper.getVendor())
			return;
		FuzzFrameFeeder::check(helper.getDepth() >= 1);
		FuzzFrameFeeder::check(helper.getSelectedItem() >= -1 && helper.getSelectedItem() < std::max(items, 1));
		FuzzFrameFeeder::check(helper.getOwnItemCount() == fileItems);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * data, size_t size)
{
	using namespace VendorShopFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	Environment & e = getEnvironment();
	// An empty input writes no file.
	if (size < 1)
		return 0;
	// The file: the rest up to the driving bytes, which follow the last of its lines.
	size_t const lines = data[0] >> 1;
	bool const personal = (data[0] & 1) != 0;
	// end stops just past the lines-th newline, or at size. For the bytes 0x05, "a\nb\nXY", the
	// second newline sits at index 5, so end becomes 6; the file is "a\nb\n" and the driving bytes
	// are "XY". With 0 lines, end stays 1 and the file is empty.
	size_t end = 1;
	for (size_t seen = 0; end < size && seen < lines; ++end)
		if (data[end] == '\n')
			++seen;
	std::string const name = "vendor/fuzz" + std::to_string(++e.runs) + ".vnd";
	// Bytes 1 through end - 1 are stored, leaving out the first byte.
	e.kit.writeFile(name, std::string(reinterpret_cast<char const *>(data + 1), end - 1));
	try
	{
		std::shared_ptr<LocalEventContext> const session = std::make_shared<LocalEventContext>();
		std::shared_ptr<DynamicData> const model = std::make_shared<DynamicData>(session);
		Host host;
		// The helper holds a pointer to this value; it is reset to 0 after every step.
		int32 busy = 0;
		// The helper's vendor text is the file name, optionally followed by "_trim", then ":" and
		// the driving bytes.
		VendorUiHelper helper(host, nullptr, model, name + (personal ? "_trim" : "") + ":" + std::string(reinterpret_cast<char const *>(data + end), size - end), CrcString(), &busy);
		// Counted from a Vendor made straight from the file name, without going through the
		// helper, so check compares the helper's count against the file's.
		int32 const fileItems = std::make_shared<Vendor>(CrcString(name))->getNumberOfItems();
		helper.activate(CrcString("storefront"), nullptr, nullptr, host);
		// Reads the current item count through the shop's own label, or 0 when the label leaves it
		// unset.
		auto const items = [&helper] {
			int32 count = 0;
			static_cast<void>(helper.getInteger(CrcString("status|vendorNumberOfItems"), count));
			return count;
		};
		check(helper, items(), fileItems);
		askEverything(helper);
		// Steps take two bytes each and stop at the 64th step or when fewer than two bytes remain.
		for (size_t offset = end; offset + 1 < size && offset < end + 128; offset += 2)
		{
			uint8_t const kind = data[offset];
			// The second byte, read as signed, gives rows from -128 to 127.
			int const row = static_cast<int8_t>(data[offset + 1]);
			// A path of up to 32 bytes, starting at the row byte.
			if (kind % 8 == 7)
				helper.openPath(std::string(reinterpret_cast<char const *>(data + offset + 1), std::min<size_t>(size - offset - 1, 32)));
			else if (kind % 8 >= 6)
				static_cast<void>(helper.processUiEvent(CrcString(std::string(cs_commandRows[kind / 8 % 2]) + std::to_string(row)), 1.0f));
			else
				static_cast<void>(helper.processUiEvent(CrcString(cs_commands[kind % 8]), 1.0f));
			// Cleared after every step, so no step's busy state carries into the next one.
			busy = 0;
			check(helper, items(), fileItems);
		}
		askEverything(helper);
		// Windows are removed inside the try block, and again at 920 so that windows left behind
		// when an exception is thrown are removed as well.
		WindowManager::removeAllWindows();
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	WindowManager::removeAllWindows();
	// The file is removed, so the kit does not keep every input's vendor file.
	e.kit.removeFile(name);
	return 0;
}
