// Reads any bytes as the label tails a page could ask of the status screen's achievements,
// lasting effects, customisation, item-set and region helpers, over the starter kit's tables
// and a session without a player. The first byte sets the paging switch and the effect and
// region page sizes (negative ones too); then each record is a family byte, a length byte and
// that many bytes of tail (signs, digits before letters, underscores anywhere, texts longer
// than any number). Every tail is asked under every kind and run as a command. Whatever the
// tails, the pages stay within their ranges and every text answered can be read.
#include "shared/ui/AbilityEffectDetailsUiHelper.h"
#include "shared/ui/AchievementsUiHelper.h"
#include "shared/ui/CustomizationUiHelper.h"
#include "shared/ui/ItemSetUiHelper.h"
#include "shared/ui/RegionalLocationUiHelper.h"

#include "shared/core/GameSettings.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/game/DynamicData.h"
#include "shared/utility/AssetLoader.h"
#include "shared/utility/ClientAvatarPageCustomizationTable.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/player/AchievementTable.h"
#include "shared/player/CharacterOptionTable.h"
#include "shared/player/TitleTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/event/EventContext.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/window/WindowManager.h"

#include "clientTestSupport/GameSettingsFile.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace CharacterPagesLabelsFuzzNamespace
{
	// Static for the process: its kit holds the starter data, and its loader is handed to each
	// run's settings.
	struct Environment
	{
		TestDataKit kit;
		AssetLoader loader;
	};

	Environment & getEnvironment()
	{
		static Environment environment;
		return environment;
	}

	// Runs once, through the static in the entry point; the plain InitializeChain runs first, then
	// each project entry in turn.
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
		AchievementTable::install();
		TitleTable::install();
		ProjectInitializeChain::install();
		SharedGameConfig::install();
		CharacterOptionTable::install();
		ClientAvatarPageCustomizationTable::install();
		InitializeChain::run();
		for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
			ProjectInitializeChain::runEntry(index);
		return true;
	}

	// An empty host that every helper is built with; it answers nothing of its own.
	struct Host : UiParameterInterface
	{
	};

	// The families and whole labels of the five helpers, answers and commands alike.
	char const * const cs_families[] = {
		"status|achievementsItemGranted_", "status|achievementsSelectedCategory_", "status|achievementsItemIcon_", "status|achievementsItemCaption_",
		"status|AchievementsItemSelected_", "status|AchievementsCategorySelected_", "status|achievementsSelectedItemName", "status|achievementsSelectedItemRewardTitle",
		"status|abilityEffectDetailsItemAvailable_", "status|abilityEffectDetailsItemRemainingRatio_", "status|abilityEffectDetailsItemIcon_",
		"status|abilityEffectDetailsItemName_", "status|abilityEffectDetailsItemDuration_", "status|AbilityEffectRemove_", "status|SelectAbilityEffectDetails_",
		"status|AbilityEffectDetailsPageUp", "status|AbilityEffectDetailsPageDown", "status|abilityEffectDetailsPageTotal",
		"status|avatarPageCustomizationCustomized_", "status|avatarPageCustomizationImage_", "status|avatarPageCustomizationNumberOfItems_",
		"status|avatarPageCustomizationSelectedItem_", "status|avatarPageCustomizationItemName_", "status|AvatarPageCustomizationSelect_",
		"status|SubmitAvatarPageCustomization", "status|itemsetExists_", "status|itemsetIcon_", "status|itemsetName_", "status|itemsetStats_", "status|itemsetCount",
		"status|regionalLocationSelected_", "status|regionalLocationName_", "status|RegionalLocationPageUp", "status|RegionalLocationPageDown",
		"status|regionalLocationCanPageDown"};

	// Each getter and the event are tried on every label whatever their results; getString may
	// succeed yet give a null pointer, hence the second test.
	void askEverything(UiParameterInterfaceHelper & helper, CrcString const & label)
	{
		bool flag = false;
		static_cast<void>(helper.getBoolean(label, flag));
		float number = 0.0f;
		static_cast<void>(helper.getFloat(label, number));
		int32 integer = 0;
		static_cast<void>(helper.getInteger(label, integer));
		std::shared_ptr<UiImage const> image;
		static_cast<void>(helper.getImage(label, image));
		std::string const * text = nullptr;
		if (helper.getString(label, text) && text)
			static_cast<void>(text->size());
		static_cast<void>(helper.processUiEvent(label, 1.0f));
	}

	std::shared_ptr<GameSettings> makeSettings(uint8_t const byte)
	{
		std::vector<int32_t> integers(18, 0);
		// Bits 6 to 3 of the byte as a signed value, -8 to 7: 0x7C has 1111 there, so <<1 gives
		// 0xF8, -8 as int8, and >>3 gives -1.
		integers[GameSettings::DI_abilityEffectPageSize - 2] = static_cast<int8_t>(byte << 1) >> 3;
		// The low four bits as a signed value, -8 to 7: 0x7C gives 1100, so <<4 gives 0xC0, -64 as
		// int8, and >>4 gives -4.
		integers[GameSettings::DI_regionPageSize - 2] = static_cast<int8_t>(byte << 4) >> 4;
		// Bit 7 of the byte sets the paging switch.
		std::string const bytes = GameSettingsFile::make(0, (byte & 0x80) != 0, {"menu"}, 0, {}, integers);
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
		return std::make_shared<GameSettings>(*reader, getEnvironment().loader);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * data, size_t size)
{
	using namespace CharacterPagesLabelsFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	// With no bytes there is no settings byte to read.
	if (size < 1)
		return 0;
	try
	{
		std::shared_ptr<GameSettings> const settings = makeSettings(data[0]);
		std::shared_ptr<LocalEventContext> const session = std::make_shared<LocalEventContext>();
		std::shared_ptr<DynamicData> const model = std::make_shared<DynamicData>(session);
		Host host;
		// The first record's tail is also the achievements' page argument.
		std::string const argument = size > 3 ? std::string(reinterpret_cast<char const *>(data + 3), std::min<size_t>(data[2], size - 3)) : std::string();
		AchievementsUiHelper achievements(host, model, argument);
		AbilityEffectDetailsUiHelper effects(host, settings, model);
		CustomizationUiHelper customization(host, model, nullptr);
		ItemSetUiHelper itemSets(host, settings, model);
		RegionalLocationUiHelper regions(host, settings, model);
		std::vector<UiParameterInterfaceHelper *> const helpers{&achievements, &effects, &customization, &itemSets, &regions};
		// Only the effects and customization pages are activated; the other helpers are asked
		// unactivated.
		effects.activate(CrcString(AbilityEffectDetailsUiHelper::cms_pageName), nullptr, nullptr, host);
		customization.activate(CrcString(CustomizationUiHelper::cms_pageName), nullptr, nullptr, host);
		// A record needs its family and length bytes; the tail is clipped: with size 10, offset 1
		// and a length byte of 200, it takes 7 bytes.
		for (size_t offset = 1; offset + 1 < size;)
		{
			char const * const family = cs_families[data[offset] % std::size(cs_families)];
			size_t const length = std::min<size_t>(data[offset + 1], size - offset - 2);
			std::string const tail(reinterpret_cast<char const *>(data + offset + 2), length);
			offset += 2 + length;
			CrcString const label(std::string(family) + tail);
			for (UiParameterInterfaceHelper * const helper : helpers)
				askEverything(*helper, label);
			std::string_view name;
			int32 index = 0;
			CustomizationUiHelper::parseNameAndIndex(tail, name, index);
			// The parsed name must be strictly shorter than any non-empty tail.
			FuzzFrameFeeder::check(name.size() < tail.size() || tail.empty());
			// Negative page sizes and page commands must never drive either page below 0.
			FuzzFrameFeeder::check(effects.getPage() >= 0 && regions.getPage() >= 0);
			// No player is set on the model, so no effect entries may appear.
			FuzzFrameFeeder::check(effects.getEntries().empty());
			// Advances the effects helper after each record, with no time passing.
			effects.alter(0.0f);
		}
		int32 pages = 0;
		static_cast<void>(effects.getInteger(CrcString("status|abilityEffectDetailsPageTotal"), pages));
		// Whatever commands ran, there is one page of effects and it is the first.
		FuzzFrameFeeder::check(pages == 1 && effects.getPage() == 0);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
		// A fatal report fails the run; non-fatal exceptions are accepted.
		FuzzFrameFeeder::check(false);
	}
	// Runs after both the normal path and a caught exception, so no window opened by a helper
	// survives into the next input.
	WindowManager::removeAllWindows();
	return 0;
}
