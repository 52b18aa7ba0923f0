/*
 * Builds the client's data tables and scene files for the starter kit, each through one
 * StarterDataKit::makeDataFile call whose callback writes nested forms and chunks. Names shared
 * with other kit files, such as page, icon, vendor and hardpoint names, come from the
 * ClientGameKitFiles, IconKitFiles and StoreKitFiles headers, so the tables and those files use
 * the same strings. Local helpers cover repeated shapes: makeEmptyTable writes a form whose
 * version block holds nothing, makeCaptionedIconRows writes the caption tables and
 * makeUiSceneTemplate writes the three scene templates.
 */
#include "starterDataKit/ClientDataTableKitFiles.h"

#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/IconKitFiles.h"
#include "starterDataKit/StarterDataKit.h"
#include "starterDataKit/StoreKitFiles.h"

#include "shared/appearance/HardpointMap.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"
#include "shared/math/Transform.h"

#include <array>
#include <limits>
#include <vector>

namespace ClientDataTableKitFilesNamespace
{
	// A form and its version block, empty.
	std::string makeEmptyTable(Tag const formTag, Tag const versionTag, bool const versionIsForm)
	{
		// versionIsForm chooses an empty form or an empty chunk for the version block; the
		// wearable atlas table uses a chunk and the alert table uses a form.
		return StarterDataKit::makeDataFile([formTag, versionTag, versionIsForm](DataFileWriteInterface & writer) {
			writer.insertForm(formTag);
			if (versionIsForm)
			{
				writer.insertForm(versionTag);
				writer.exitForm();
			}
			else
			{
				writer.insertChunk(versionTag);
				writer.exitChunk();
			}
			writer.exitForm();
		});
	}
}

using namespace ClientDataTableKitFilesNamespace;

std::string ClientDataTableKitFiles::makePlatinumVendorTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("PLVT"));
		writer.insertForm(makeTag("0001"));
		// The first chunk holds only the two pass keys, and it comes before every offer chunk in
		// the version form.
		writer.insertChunk(makeTag("DATA"));
		writer.writeString(cms_turnstileOfferKey, "TurnstileDungeonKey");
		writer.writeString(cms_ignoreLevelOfferKey, "IgnoreLevelDungeonAccessKey");
		writer.exitChunk();
		struct Offer
		{
			char const * key;
			char const * name;
			char const * description;
		};
		// Entry to another player's game, and entry below its level, sold by the kit's
		// platinum vendor as its goods are.
		for (Offer const & offer : {Offer{cms_platinumVendorOfferKey, "Platinum goods", "Fine things for platinum."}, Offer{cms_turnstileOfferKey, "Game pass", "Entry to this game."}, Offer{cms_ignoreLevelOfferKey, "Level pass", "Entry to this game at any level."}})
		{
			// One chunk per offer, three in all, each naming the same page, icon and vendor, and
			// none showing a loading screen on purchase.
			writer.insertChunk(makeTag("DATA"));
			writer.writeString(offer.key, "Key");
			writer.writeString(ClientGameKitFiles::cms_platinumVendorPageName, "UiPage");
			writer.writeString(offer.name, "Name");
			writer.writeString(offer.description, "Description");
			writer.writeString(IconKitFiles::cms_platinumVendorIconName, "Icon");
			writer.writeString(StoreKitFiles::cms_platinumVendorName, "Vendor");
			writer.writeBool(false, "ShowLoadingScreenOnPurchase");
			writer.exitChunk();
		}
		writer.exitForm();
		writer.exitForm();
	});
}

std::string ClientDataTableKitFiles::makeVendorCategoryTable()
{
	// The storefront's categories, each with its icon.
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("VCTT"));
		writer.insertForm(makeTag("0001"));
		// One DATA chunk per kit category, in the array's order; with no categories the version
		// form would be empty.
		for (StoreKitFiles::KitVendorCategory const & category : StoreKitFiles::cms_vendorCategories)
		{
			writer.insertChunk(makeTag("DATA"));
			writer.writeString(category.key, "key");
			writer.writeString(category.name, "name");
			writer.writeString(category.icon, "icon");
			writer.writeString(category.description, "description");
			writer.exitChunk();
		}
		writer.exitForm();
		writer.exitForm();
	});
}

std::string ClientDataTableKitFiles::makeWearableImageAtlasTable()
{
	return makeEmptyTable(makeTag("WIAT"), makeTag("0000"), false);
}

std::string ClientDataTableKitFiles::makeAvatarPageCustomizationTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("APCT"));
		writer.insertForm(makeTag("0000"));
		// The version form holds an empty CBOO chunk followed by an empty CIMG form.
		writer.insertChunk(makeTag("CBOO"));
		writer.exitChunk();
		writer.insertForm(makeTag("CIMG"));
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string ClientDataTableKitFiles::makeDealOfTheDay()
{
	// Off: switched on, every lobby waits its delay for the deal before it takes input.
	return makeDealOfTheDaySwitched(false);
}

// The level floor is 0, so once enabled the deal applies at any level; the scene template and
// hardpoint it names are the lobby's.
std::string ClientDataTableKitFiles::makeDealOfTheDaySwitched(bool const enabled)
{
	return StarterDataKit::makeDataFile([enabled](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("DOTD"));
		writer.insertForm(makeTag("0001"));
		writer.insertChunk(makeTag("STAT"));
		writer.writeBool(enabled, "enabled");
		writer.writeString(cms_lobbyUiSceneTemplateName, "sceneTemplate");
		writer.writeString(cms_stageAvatarHardpointName, "hardpoint");
		writer.writeInt32(0, "minimumLevel");
		// A second: the lobby waits that long for the deal once the deal is switched on.
		writer.writeFloat(1.0f, "lobbyDelay");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string ClientDataTableKitFiles::makeDealOfTheDaySecond()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("DTD2"));
		// Unlike DOTD, this version block is a chunk directly under the top form, not a form.
		writer.insertChunk(makeTag("0000"));
		writer.writeBool(true, "shownAutomatically");
		writer.exitChunk();
		writer.exitForm();
	});
}

std::string ClientDataTableKitFiles::makeAlertTable()
{
	return makeEmptyTable(makeTag("ATBL"), makeTag("0000"), true);
}

std::string ClientDataTableKitFiles::makeDefaultCaptionedIconTable()
{
	// Writes the same bytes as makeCaptionedIconRows with no rows: the version form holds only the
	// DATA chunk with an empty UiDomain.
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("CITB"));
		writer.insertForm(makeTag("0002"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString("", "UiDomain");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

namespace ClientDataTableKitFilesNamespace
{
	// A captioned icon table of the rows given: key, caption and event, no icons.
	std::string makeCaptionedIconRows(std::vector<std::array<char const *, 3>> const & rows)
	{
		return StarterDataKit::makeDataFile([&rows](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("CITB"));
			writer.insertForm(makeTag("0002"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeString("", "UiDomain");
			writer.exitChunk();
			// One INFO chunk per row, in the order given; icon and layout style are always empty,
			// and an empty event is written as an empty string.
			for (std::array<char const *, 3> const & row : rows)
			{
				writer.insertChunk(makeTag("INFO"));
				writer.writeString(row[0], "key");
				writer.writeString("", "icon");
				writer.writeString(row[1], "caption");
				writer.writeString(row[2], "event");
				writer.writeString("", "layout style");
				writer.exitChunk();
			}
			writer.exitForm();
			writer.exitForm();
		});
	}
}

std::string ClientDataTableKitFiles::makeTipsTable()
{
	// Three rows, none with an event.
	return ClientDataTableKitFilesNamespace::makeCaptionedIconRows({
		{"joystick", "Drag inside the ring at the lower left to walk.", ""},
		{"tap", "Tap the ground to walk there.", ""},
		{"menu", "Menu opens your inventory, skills and friends.", ""},
	});
}

std::string ClientDataTableKitFiles::makeCommunityTable()
{
	return ClientDataTableKitFilesNamespace::makeCaptionedIconRows({
		{"forum", "Forum", "url|https://quillmarch.example/forum"},
		{"guild", "Your guild", "status|SwitchPage_guild"},
		{"thanks", "Thank you for playing", ""},
	});
}

std::string ClientDataTableKitFiles::makeNewsGameTable()
{
	return ClientDataTableKitFilesNamespace::makeCaptionedIconRows({
		{"welcome", "Welcome to Quillmarch", ""},
		{"notes", "Patch notes", "url|https://quillmarch.example/news"},
	});
}

std::string ClientDataTableKitFiles::makeNewsCompanyTable()
{
	return ClientDataTableKitFilesNamespace::makeCaptionedIconRows({
		{"studio", "News from the studio", "url|https://quillmarch.example/studio"},
	});
}

namespace ClientDataTableKitFilesNamespace
{
	char const * const cs_stageFocusHardpointName = "stage_focus";
	char const * const cs_stageCameraHardpointName = "stage_camera";

	// A scene template over the scene object (none: the origin framed), its focus and camera
	// hardpoints, the focus radius framed by the named control of the page (by the whole
	// screen without one).
	std::string makeUiSceneTemplate(char const * const sceneObject, char const * const focusHardpoint, char const * const cameraHardpoint, float const focusRadius, char const * const focusPage = "", char const * const focusControl = "")
	{
		// Captures the arguments by value. Field of view 60, planes at 1 and 100, yaw scale 0.4
		// and no child attachment are the same in every template.
		return StarterDataKit::makeDataFile([=](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("UIST"));
			writer.insertChunk(makeTag("0000"));
			writer.writeFloat(60.0f, "field of view");
			writer.writeFloat(1.0f, "camera near plane");
			writer.writeFloat(100.0f, "camera far plane");
			writer.writeString(sceneObject, "scene .obt");
			writer.writeString(focusHardpoint, "scene focus hardpoint");
			writer.writeString(cameraHardpoint, "scene camera hardpoint");
			writer.writeFloat(focusRadius, "scene focus radius");
			writer.writeString(focusPage, "focus ui page");
			writer.writeString(focusControl, "focus ui control");
			writer.writeFloat(0.4f, "yaw scale");
			writer.writeString("", "child attachment .obt");
			writer.exitChunk();
			writer.exitForm();
		});
	}
}

std::string ClientDataTableKitFiles::makeDefaultUiSceneTemplate()
{
	// No object, hardpoints, page or control: the origin with radius 1, framed by the whole
	// screen.
	return ClientDataTableKitFilesNamespace::makeUiSceneTemplate("", "", "", 1.0f);
}

std::string ClientDataTableKitFiles::makeLobbyUiSceneTemplate()
{
	using namespace ClientDataTableKitFilesNamespace;
	// The lobby frames the preview stage by the whole screen, because no page is given.
	return makeUiSceneTemplate(cms_previewStageName, cs_stageFocusHardpointName, cs_stageCameraHardpointName, cms_stageFocusRadius);
}

std::string ClientDataTableKitFiles::makeSelectCharacterUiSceneTemplate()
{
	using namespace ClientDataTableKitFilesNamespace;
	// Same stage and radius as the lobby, but framed by the select-character page's stage control.
	return makeUiSceneTemplate(cms_previewStageName, cs_stageFocusHardpointName, cs_stageCameraHardpointName, cms_stageFocusRadius, ClientGameKitFiles::cms_selectCharacterPageName, ClientGameKitFiles::cms_selectCharacterStageName);
}

std::string ClientDataTableKitFiles::makePreviewStage()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("OBJT"));
		writer.insertForm(makeTag("0003"));
		using namespace ClientDataTableKitFilesNamespace;
		// The camera looks along +z at the focus, level.
		HardpointMap hardpoints;
		// The avatar's hardpoint sits at the stage origin.
		hardpoints.addHardpoint(HardpointMap::T_shared, CrcString(cms_stageAvatarHardpointName), Transform());
		// The two premium preview hardpoints sit at minus and plus cms_premiumPreviewOffset on x,
		// one on each side of the avatar.
		hardpoints.addHardpoint(HardpointMap::T_shared, CrcString(ClientGameKitFiles::cms_premiumPreviewHardpointNames[0]), Transform(Vector(-cms_premiumPreviewOffset, 0.0f, 0.0f)));
		hardpoints.addHardpoint(HardpointMap::T_shared, CrcString(ClientGameKitFiles::cms_premiumPreviewHardpointNames[1]), Transform(Vector(cms_premiumPreviewOffset, 0.0f, 0.0f)));
		hardpoints.addHardpoint(HardpointMap::T_shared, CrcString(cs_stageFocusHardpointName), Transform(Vector(0.0f, cms_stageFocusHeight, 0.0f)));
		// One unit behind the focus along z and at the same height, which is why the camera looks
		// along +z and level.
		hardpoints.addHardpoint(HardpointMap::T_shared, CrcString(cs_stageCameraHardpointName), Transform(Vector(0.0f, cms_stageFocusHeight, -1.0f)));
		writer.insertForm(makeTag("HDPT"));
		// The map writes its own contents inside the HDPT form the callback opened.
		hardpoints.write(writer);
		writer.exitForm();
		// An empty PROP form follows the hardpoints.
		writer.insertForm(makeTag("PROP"));
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string ClientDataTableKitFiles::makePopUpTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("POPT"));
		writer.insertForm(makeTag("0001"));
		// The five tags are written in this order; mission_navigation matches no branch and gets
		// an empty page.
		for (char const * const tag : {"campaigns_all_complete", "level_up", "mission_completion", "mission_navigation", "mission_waiting_for_timer"})
		{
			std::string const name(tag);
			// The comparisons are between std::string values, not pointers.
			char const * const page = name == "level_up" ? ClientGameKitFiles::cms_levelUpPopUpPageName
				: name == "mission_completion" ? ClientGameKitFiles::cms_missionCompletionPopUpPageName
				: name == "campaigns_all_complete" ? ClientGameKitFiles::cms_campaignsAllCompletePopUpPageName
				: name == "mission_waiting_for_timer" ? ClientGameKitFiles::cms_missionWaitingPopUpPageName
				: "";
			writer.insertChunk(makeTag("DATA"));
			writer.writeString(tag, "tag");
			writer.writeString(page, "uiPage");
			// No tag has a sound template.
			writer.writeString("", "soundTemplate");
			// enabled is true exactly when the chosen page name is not empty, so
			// mission_navigation, with "", is written as disabled.
			writer.writeBool(*page != '\0', "enabled");
			writer.exitChunk();
		}
		writer.exitForm();
		writer.exitForm();
	});
}
