/*
 * Builds the client game configuration's test files by hand from a table of every value in the
 * shared file's DATA chunk. Each entry carries the builder call that writes the value, the
 * accessor that answers it, and its expected text after a load and before any load. makeSharedFile
 * walks that table in number order and lets per-field switch, text and colour overrides replace a
 * field's own write. It then appends the PCAT, CHCS, ADAT, KEHT and VJHS blocks from a Lists
 * value, and makePlatformFile writes the one-value platform file. Both tables are function-local
 * statics built on first use.
 */
#include "ClientGameConfigTestKit.h"

#include "shared/core/ClientGameConfig.h"

#include "shared/audio/Audio.h"

#include "shared/math/Math.h"

#include <cstdio>

namespace ClientGameConfigTestKit
{
	// Renders a colour as eight lowercase hex digits of its packed ARGB value, so colours compare
	// as text like every other field; PackedArgb(255, 7, 107, 148) becomes "ff076b94".
	std::string text(PackedArgb const value)
	{
		// Eight digits plus the terminator need nine bytes, so sixteen leaves room and snprintf
		// cannot truncate.
		char buffer[16];
		snprintf(buffer, sizeof(buffer), "%08x", value.getArgb());
		return buffer;
	}

// Stringizes the accessor expression as the field's accessor name and wraps the builder call and
// the accessor in capture-free lambdas, which convert to the plain function pointers Field holds.
// The loaded and initial values go through the same text overloads as the accessor's answer, so
// bools, numbers, strings, CrcStrings and colours all compare as strings.
#define FIELD(number, write, answer, loaded, initial) \
	Field{number, #answer, [](DataFileBuilder & tree) { tree.write; }, [] { return text(ClientGameConfig::answer); }, text(loaded), text(initial)}
// For a value the file carries but nothing keeps: it is still written so every later value stays
// at its place, but its answer pointer is null and both expected texts are empty.
#define UNKEPT(number, write) \
	Field{number, "(none)", [](DataFileBuilder & tree) { tree.write; }, nullptr, "", ""}

	// Entries must stay in file order, numbered 1 to 139 without gaps, because makeSharedFile
	// writes them in vector order and stops at the first number past lastField.
	std::vector<Field> const & getFields()
	{
		// Switches whose initial value is true are written as 0, and the others as a non-zero byte
		// (3, -1 or 1), so each reads opposite to its default. Colours are written as three bytes
		// and expected back with alpha 255. Field 131 writes 16777217 but expects 16777216.0f,
		// because a float cannot hold 2^24 + 1 and the nearest value is 2^24. Field 55's 180
		// degrees reads back as pi radians.
		static std::vector<Field> const fields{
			FIELD(1, i8(0), getRequireFirstName(), false, true),
			FIELD(2, i8(0), getRequireLastName(), false, true),
			FIELD(3, str("text 3"), getAccountModifySuccessText(), "text 3", ""),
			FIELD(4, str("text 4"), getAccountRegisterSuccessText(), "text 4", ""),
			FIELD(5, i8(0), getFacebookLoginEnabled(), false, true),
			FIELD(6, i8(0), getFacebookInstallTrackingEnabled(), false, true),
			UNKEPT(7, str("text 7")),
			FIELD(8, i8(0), getNativeXEnabled(), false, true),
			FIELD(9, i8(0), getGameNotificationsEnabled(), false, true),
			FIELD(10, i8(0), getNexusEnabled(), false, true),
			FIELD(11, i8(0), getAdsEnabled(), false, true),
			FIELD(12, i8(0), getTipsEnabled(), false, true),
			FIELD(13, i8(3), getNewsEnabled(), true, false),
			FIELD(14, i8(0), getSkipTutorialOfferEnabled(), false, true),
			FIELD(15, i8(0), getQuickJoinAfterCharacterCreation(), false, true),
			FIELD(16, i8(-1), getHostAfterCharacterCreation(), true, false),
			FIELD(17, i8(1), getFeaturedOfferAlwaysEligible(), true, false),
			FIELD(18, i8(0), getTargetingCorrectionEnabled(), false, true),
			FIELD(19, i8(1), getAlwaysPlayIntroCutscene(), true, false),
			FIELD(20, i32(-20), getLatencyBadThreshold(), -20, 0),
			FIELD(21, i32(2021), getLatencyHighThreshold(), 2021, 0),
			FIELD(22, i32(2022), getLatencyLowThreshold(), 2022, 0),
			FIELD(23, i32(2023), getMaximumPasswordLength(), 2023, 64),
			FIELD(24, i32(2024), getMaximumFilterGameNameLength(), 2024, 64),
			FIELD(25, i32(2025), getMaximumFilterCampaignNameLength(), 2025, 64),
			FIELD(26, i32(2026), getVendorItemLevelRange(), 2026, 2),
			FIELD(27, i32(2027), getMinimumFreeDiskSpace(), 2027, 10485760),
			FIELD(28, i32(2028), getPremiumCharacterMaximumLevel(), 2028, 10),
			FIELD(29, i32(2029), getMultipleCharactersMinimumLevel(), 2029, 10),
			FIELD(30, i32(2030), getFriendReturnSeconds(), 2030, 15),
			FIELD(31, i32(2031), getLongMissionTimerSeconds(), 2031, 600),
			FIELD(32, i32(2032), getLongMissionTimerMinimumActionPoints(), 2032, 0),
			FIELD(33, i32(2033), getFeaturedOfferFirstDisplaySession(), 2033, 3),
			FIELD(34, i32(2034), getFeaturedOfferSessionsBetweenDisplay(), 2034, 2),
			FIELD(35, i32(2035), getFeaturedOfferDaysBetweenDisplay(), 2035, 1),
			FIELD(36, f32(36.25f), getTargetSearchRadius(), 36.25f, 5.0f),
			FIELD(37, f32(37.25f), getDefaultTargetRangeNear(), 37.25f, 4.0f),
			FIELD(38, f32(38.25f), getDefaultTargetRangeFar(), 38.25f, 20.0f),
			FIELD(39, f32(39.25f), getSessionStartTimerSeconds(), 39.25f, 1.0f),
			FIELD(40, f32(40.25f), getCountdownSeconds(), 40.25f, 2.0f),
			FIELD(41, f32(41.25f), getInventoryTimerSeconds(), 41.25f, 0.6f),
			FIELD(42, f32(42.25f), getNoticeDisplaySeconds(), 42.25f, 2.5f),
			FIELD(43, f32(43.25f), getHudTurnFactor(), 43.25f, 2.0f),
			FIELD(44, f32(44.25f), getShadowBlobHeight(), 44.25f, 0.005f),
			FIELD(45, f32(45.25f), getUserInterfaceRestartSeconds(), 45.25f, 120.0f),
			FIELD(46, f32(46.25f), getAccountWindowShortDelay(), 46.25f, 3.0f),
			FIELD(47, f32(47.25f), getAccountWindowLongDelay(), 47.25f, 15.0f),
			FIELD(48, f32(48.25f), getCharacterCreationTimerSeconds(), 48.25f, 1.0f),
			FIELD(49, f32(49.25f), getHudTimerSeconds(), 49.25f, 5.0f),
			// The music fade rate is the audio layer's own.
			Field{50, "Audio::getTrackFadeRate()", [](DataFileBuilder & tree) { tree.f32(50.25f); }, [] { return text(Audio::getTrackFadeRate()); }, text(50.25f), text(0.1f)},
			FIELD(51, f32(51.25f), getNewAccountAdDays(), 51.25f, 2.0f),
			FIELD(52, f32(52.25f), getGameNotificationTimerSeconds(), 52.25f, 0.5f),
			FIELD(53, f32(53.25f), getEffectPropertyParameter(), 53.25f, 1.0f),
			FIELD(54, f32(54.25f), getMissionUiDefaultSeconds(), 54.25f, 2.0f),
			// Degrees per second in the file, radians per second once read.
			FIELD(55, f32(180.0f), getMissionUiTurnRate(), Math::cms_pi, 6.0f),
			FIELD(56, f32(56.25f), getRewardTimerSeconds(), 56.25f, 2.0f),
			FIELD(57, f32(57.25f), getActiveCharacterTimerSeconds(), 57.25f, 2.0f),
			FIELD(58, f32(58.25f), getActiveCharacterSecondTimerSeconds(), 58.25f, 2.0f),
			FIELD(59, f32(59.25f), getLobbyHostTimerSeconds(), 59.25f, 0.5f),
			FIELD(60, str("text 60"), getStashNotEnoughGoldText(), "text 60", ""),
			FIELD(61, str("text 61"), getStashGoldLimitText(), "text 61", ""),
			FIELD(62, str("text 62"), getStashNotEnoughHealthPotionsText(), "text 62", ""),
			FIELD(63, str("text 63"), getStashHealthPotionLimitText(), "text 63", ""),
			FIELD(64, str("text 64"), getStashNotEnoughManaPotionsText(), "text 64", ""),
			FIELD(65, str("text 65"), getStashManaPotionLimitText(), "text 65", ""),
			FIELD(66, str("text 66"), getStashTransferRefusedText(), "text 66", ""),
			FIELD(67, str("text 67"), getQuestLimitText(), "text 67", ""),
			FIELD(68, str("text 68"), getQuestAbandonedText(), "text 68", ""),
			FIELD(69, str("text 69"), getQuestAdvancedText(), "text 69", ""),
			FIELD(70, str("text 70"), getQuestObjectivesCompletedText(), "text 70", ""),
			FIELD(71, str("text 71"), getQuestCompletedText(), "text 71", ""),
			FIELD(72, str("text 72"), getQuestGrantedText(), "text 72", ""),
			FIELD(73, str("object/marker_73.obt"), getQuestProviderMarkerTemplate1(), CrcString("object/marker_73.obt"), CrcString()),
			FIELD(74, str("object/marker_74.obt"), getQuestProviderMarkerTemplate2(), CrcString("object/marker_74.obt"), CrcString()),
			FIELD(75, str("object/marker_75.obt"), getQuestProviderMarkerTemplate3(), CrcString("object/marker_75.obt"), CrcString()),
			FIELD(76, str("object/marker_76.obt"), getQuesterMarkerTemplate(), CrcString("object/marker_76.obt"), CrcString()),
			FIELD(77, str("name/77"), getSessionObjectTemplate(), CrcString("name/77"), CrcString()),
			FIELD(78, str("name/78"), getInventoryDefaultCategory(), CrcString("name/78"), CrcString()),
			FIELD(79, str("text 79"), getRequirementMetColor(), "text 79", ""),
			FIELD(80, str("text 80"), getRequirementUnmetColor(), "text 80", ""),
			FIELD(81, str("text 81"), getStatIncreaseColor(), "text 81", ""),
			FIELD(82, str("text 82"), getStatDecreaseColor(), "text 82", ""),
			FIELD(83, str("text 83"), getChatMessageFormat(), "text 83", ""),
			FIELD(84, str("text 84"), getTellMessageFormat(), "text 84", ""),
			FIELD(85, str("text 85"), getGuildNameFormat(), "text 85", ""),
			FIELD(86, str("text 86"), getTitleFormat(), "text 86", ""),
			FIELD(87, str("text 87"), getTeamFormat(), "text 87", ""),
			FIELD(88, str("text 88"), getTargetUnusableText(), "text 88", ""),
			FIELD(89, str("text 89"), getSessionTextTemplate1(), "text 89", ""),
			FIELD(90, str("text 90"), getSessionTextTemplate2(), "text 90", ""),
			FIELD(91, str("text 91"), getVendorItemUnavailableText(), "text 91", ""),
			FIELD(92, str("text 92"), getFriendRequestSentText(), "text 92", ""),
			FIELD(93, str("text 93"), getClusterStateText0(), "text 93", ""),
			FIELD(94, str("text 94"), getClusterStateText2(), "text 94", ""),
			FIELD(95, str("text 95"), getClusterStateText1(), "text 95", ""),
			FIELD(96, str("text 96"), getClusterStateTextOther(), "text 96", ""),
			FIELD(97, str("text 97"), getAccountModifiedText(), "text 97", ""),
			FIELD(98, str("text 98"), getSessionNoticeText(), "text 98", ""),
			FIELD(99, str("text 99"), getAccountDetailsText(), "text 99", ""),
			FIELD(100, str("text 100"), getCashAdjustedText(), "text 100", ""),
			FIELD(101, str("text 101"), getCharacterCreationFailedText(), "text 101", ""),
			FIELD(102, str("name/102"), getPremiumCharacterFlag(), CrcString("name/102"), CrcString("_premium_character")),
			FIELD(103, str("text 103"), getAdViewCountPath(), "text 103", "account_verify/ad_outgoing_add_view_count.pl?partner="),
			FIELD(104, str("text 104"), getAdOutgoingUrl(), "text 104", "url|https://www.example.com/account_verify/ad_outgoing.pl?"),
			FIELD(105, str("text 105"), getPercentFormat(), "text 105", "%.1f%%"),
			FIELD(106, str("name/106"), getIntroCutscene(), CrcString("name/106"), CrcString()),
			FIELD(107, u8(7).u8(107).u8(148), getMinimapColor1(), PackedArgb(255, 7, 107, 148), PackedArgb()),
			FIELD(108, u8(8).u8(108).u8(147), getMinimapColor2(), PackedArgb(255, 8, 108, 147), PackedArgb()),
			FIELD(109, u8(9).u8(109).u8(146), getMinimapColor3(), PackedArgb(255, 9, 109, 146), PackedArgb()),
			FIELD(110, u8(10).u8(110).u8(145), getMinimapColor4(), PackedArgb(255, 10, 110, 145), PackedArgb()),
			FIELD(111, u8(11).u8(111).u8(144), getMinimapColor5(), PackedArgb(255, 11, 111, 144), PackedArgb()),
			FIELD(112, u8(12).u8(112).u8(143), getMinimapColor6(), PackedArgb(255, 12, 112, 143), PackedArgb()),
			FIELD(113, u8(13).u8(113).u8(142), getMinimapColor7(), PackedArgb(255, 13, 113, 142), PackedArgb()),
			FIELD(114, u8(14).u8(114).u8(255), getMinimapColor8(), PackedArgb(255, 14, 114, 255), PackedArgb()),
			FIELD(115, str("text 115"), getWebStoreUrl(), "text 115", "https://store.quillmarch.invalid/WebStore/store.jsp"),
			FIELD(116, str("text 116"), getContactNameWithEmailFormat(), "text 116", "%NAME% (%EMAIL%)"),
			FIELD(117, str("text 117"), getContactNameFormat(), "text 117", "%NAME%"),
			FIELD(118, str("text 118"), getDefaultWindowName(), "text 118", "lobby_main"),
			FIELD(119, str("text 119"), getNoTitleText(), "text 119", "None"),
			FIELD(120, str("text 120"), getExperienceGrantedText(), "text 120", ""),
			FIELD(121, str("text 121"), getExperienceGrantedOtherText(), "text 121", ""),
			FIELD(122, str("text 122"), getGoalCompletedText(), "text 122", ""),
			FIELD(123, str("name/123"), getGoldRewardIcon(), CrcString("name/123"), CrcString()),
			FIELD(124, str("name/124"), getExperienceRewardIcon(), CrcString("name/124"), CrcString()),
			FIELD(125, f32(125.25f), getRewardEffectDuration(), 125.25f, 2.0f),
			FIELD(126, i32(2126), getRewardEffectIconCount(), 2126, 3),
			FIELD(127, f32(127.25f), getRewardEffectInterval(), 127.25f, 0.25f),
			// Whole numbers in the file, floats once read.
			FIELD(128, i32(128), getRewardEffectStartSize().x, 128.0f, 32.0f),
			FIELD(129, i32(-129), getRewardEffectStartSize().y, -129.0f, 32.0f),
			FIELD(130, i32(130), getRewardEffectEndSize().x, 130.0f, 16.0f),
			FIELD(131, i32(16777217), getRewardEffectEndSize().y, 16777216.0f, 16.0f),
			FIELD(132, str("name/132"), getGoldRewardSound(), CrcString("name/132"), CrcString()),
			FIELD(133, str("name/133"), getGoldRewardEffect(), CrcString("name/133"), CrcString()),
			FIELD(134, str("name/134"), getExperienceRewardSound(), CrcString("name/134"), CrcString()),
			FIELD(135, str("name/135"), getExperienceRewardEffect(), CrcString("name/135"), CrcString()),
			FIELD(136, str("name/136"), getStatusWindowEventName(), CrcString("name/136"), CrcString()),
			FIELD(137, str("name/137"), getLastCheckpointName(), CrcString("name/137"), CrcString("Last Checkpoint")),
			FIELD(138, str("text 138"), getPersonalVendorListDescriptionText(), "text 138", ""),
			FIELD(139, f32(139.25f), getMissionWaitingTimerSeconds(), 139.25f, 0.5f),
		};
		// The static is built once, on the first call, and shared by every test after it.
		return fields;
	}

#undef FIELD
#undef UNKEPT

	// Pairs each KEHT key that has an accessor of its own with that accessor, so a test can check
	// every prompt's text by key.
	std::vector<Prompt> const & getPrompts()
	{
		static std::vector<Prompt> const prompts{
			{"enterFirstNameText", &ClientGameConfig::getEnterFirstNameText},
			{"enterLastNameText", &ClientGameConfig::getEnterLastNameText},
			{"enterEmailText", &ClientGameConfig::getEnterEmailText},
			{"enterNewEmailText", &ClientGameConfig::getEnterNewEmailText},
			{"enterPasswordText", &ClientGameConfig::getEnterPasswordText},
			{"enterNewPasswordText", &ClientGameConfig::getEnterNewPasswordText},
			{"enterCharacterNameText", &ClientGameConfig::getEnterCharacterNameText},
			{"enterReferralEmailText", &ClientGameConfig::getEnterReferralEmailText},
			{"enterMinGameLevelText", &ClientGameConfig::getEnterMinGameLevelText},
			{"enterMaxGameLevelText", &ClientGameConfig::getEnterMaxGameLevelText},
			{"enterMinLevelRequirementForItemText", &ClientGameConfig::getEnterMinLevelRequirementForItemText},
			{"enterMaxLevelRequirementForItemText", &ClientGameConfig::getEnterMaxLevelRequirementForItemText},
			{"enterItemNameText", &ClientGameConfig::getEnterItemNameText},
			{"enterPriceText", &ClientGameConfig::getEnterPriceText},
			{"verifyEmailText", &ClientGameConfig::getVerifyEmailText},
			{"verifyNewEmailText", &ClientGameConfig::getVerifyNewEmailText},
			{"verifyPasswordText", &ClientGameConfig::getVerifyPasswordText},
			{"verifyNewPasswordText", &ClientGameConfig::getVerifyNewPasswordText},
			{"enterGoldAmountText", &ClientGameConfig::getEnterGoldAmountText},
			{"enterHealthPotionAmountText", &ClientGameConfig::getEnterHealthPotionAmountText},
			{"enterManaPotionAmountText", &ClientGameConfig::getEnterManaPotionAmountText},
			{"enterFilterGameNameText", &ClientGameConfig::getEnterFilterGameNameText},
			{"enterFilterCampaignNameText", &ClientGameConfig::getEnterFilterCampaignNameText},
			{"enterServerAddressText", &ClientGameConfig::getEnterServerAddressText},
			{"enterLoadoutNameText", &ClientGameConfig::getEnterLoadoutNameText},
			{"enterAttributeBuildNameText", &ClientGameConfig::getEnterAttributeBuildNameText},
			{"enterChatText", &ClientGameConfig::getEnterChatText},
		};
		return prompts;
	}

	Lists makeFullLists()
	{
		Lists lists;
		// Replaces the struct's default first text, so the value written is the one set here.
		lists.firstPopulationText = "Low";
		// 10 is given twice: the later text replaces the earlier one.
		lists.populationBounds = {{10, "Medium"}, {50, "High"}, {10, "Full"}};
		// The values reach the edges of their types: 200 is above int8's range but fits the uint8
		// index, and -128 is int8's minimum. A sign or width slip in reading would therefore
		// change them.
		lists.selections = {{"warrior", 2, -1}, {"mage", 200, 1}, {"rogue", 5, -128}};
		// Weights cover a positive value, zero and a negative value, and the flag is set on some
		// entries and clear on others.
		lists.ads = {
			{"adA", "table/a", 1, 2.0f},
			{"adZero", "table/zero", 1, 0.0f},
			{"adNegative", "table/negative", 1, -1.0f},
			{"adB", "table/b", 0, 3.0f},
			// The same ad again: its weight counts, its first table name stays.
			{"adA", "table/a2", 0, 5.0f},
		};
		// Every prompt with an accessor gets the text "prompt: <key>", so each accessor's expected
		// answer follows from its key alone.
		for (Prompt const & prompt : getPrompts())
			lists.prompts.push_back({prompt.key, std::string("prompt: ") + prompt.key});
		// A key with no accessor, given twice with different texts, so duplicates are also present
		// outside the accessor table.
		lists.prompts.push_back({"ownKey", "first own text"});
		lists.prompts.push_back({"ownKey", "second own text"});
		// Listed out of alphabetical order and written as given.
		lists.hiddenUiStates = {"hud_state_b", "hud_state_a"};
		return lists;
	}

	// Nests a DATA chunk inside form CLCF, then inside the version form. Overrides are looked up
	// as switch first, then text, then colour, so a number present in several maps takes the
	// switch. Each override replaces the field's own write: a switch writes one int8, a text one
	// string, and a colour only its red, green and blue bytes. An override of the wrong kind for a
	// field therefore shifts every later value.
	DataFileBuilder makeSharedFile(Lists const & lists, std::string const & version, std::map<int, int8> const & switches, std::map<int, std::string> const & texts, std::map<int, PackedArgb> const & colors, int const lastField)
	{
		DataFileBuilder tree;
		tree.form("CLCF").form(version).chunk("DATA");
		for (Field const & field : getFields())
		{
			// Fields are in number order, so the first number past lastField ends the chunk.
			// cms_layoutLastField leaves off the last two values, and 0 gives an empty DATA chunk.
			if (field.number > lastField)
				break;
			auto const replaced = switches.find(field.number);
			auto const replacedText = texts.find(field.number);
			auto const replacedColor = colors.find(field.number);
			if (replaced != switches.end())
				tree.i8(replaced->second);
			else if (replacedText != texts.end())
				tree.str(replacedText->second);
			else if (replacedColor != colors.end())
				tree.u8(replacedColor->second.getR()).u8(replacedColor->second.getG()).u8(replacedColor->second.getB());
			else
				field.write(tree);
		}
		// Closes DATA; the five lists follow as siblings inside the version form, in this fixed
		// order.
		tree.end();

		// The first population text stands alone, then each bound is an int32 followed by its
		// text.
		tree.chunk("PCAT").str(lists.firstPopulationText);
		for (auto const & bound : lists.populationBounds)
			tree.i32(bound.first).str(bound.second);
		tree.end();

		tree.chunk("CHCS");
		for (Lists::Selection const & selection : lists.selections)
			tree.str(selection.name).u8(selection.selectionIndex).i8(selection.variant);
		tree.end();

		// Unlike the flat chunks around it, ADAT is a form holding one DATA chunk per ad, each
		// closed before the next opens.
		tree.form("ADAT");
		for (AdEntry const & ad : lists.ads)
			tree.chunk("DATA").str(ad.name).str(ad.table).i8(ad.flag).f32(ad.weight).end();
		tree.end();

		tree.chunk("KEHT");
		// Each prompt is a key string followed by its text; duplicates are written as given.
		for (auto const & prompt : lists.prompts)
			tree.str(prompt.first).str(prompt.second);
		tree.end();

		tree.chunk("VJHS");
		for (std::string const & state : lists.hiddenUiStates)
			tree.str(state);
		tree.end();

		// Closes the version form and then CLCF, so every form and chunk opened above has exactly
		// one end.
		tree.end().end();
		return tree;
	}

	// Uses the same CLCF and version nesting, with a DATA chunk holding only the joystick byte.
	DataFileBuilder makePlatformFile(int8 const joystick, std::string const & version)
	{
		DataFileBuilder tree;
		tree.form("CLCF").form(version).chunk("DATA").i8(joystick).end().end().end();
		return tree;
	}
}
