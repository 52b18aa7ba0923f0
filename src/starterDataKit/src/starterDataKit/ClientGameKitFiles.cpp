/*
 * Builds the client game's data files of the starter data kit, each maker returning the bytes
 * StarterDataKit::makeDataFile produces from a writer callback. The files are the configuration,
 * camera, gesture, notice, e-mail, con and notification controller tables, the game settings, a
 * server public key and the user-interface pages. Most pages are lists of Control records that
 * makePage turns into one type form followed by one common block per control, centred on the page
 * and placed in rows by row(). Pages with lists or nested controls call openControlCommon and
 * closeControlCommon directly and write the children between the two calls. Pages that build label
 * names at run time keep those strings in a local deque, or in a vector reserved in advance, so
 * the char pointers held by the Controls stay valid until makePage has written them.
 * getStatusMenuPages feeds both the menu page's buttons and the status page entries of the game
 * settings.
 */
#include "starterDataKit/ClientGameKitFiles.h"

#include "starterDataKit/AudioKitFiles.h"
#include "starterDataKit/ClientDataTableKitFiles.h"
#include "starterDataKit/DungeonKitFiles.h"
#include "starterDataKit/ImageKitFiles.h"
#include "starterDataKit/SampleKitFiles.h"
#include "starterDataKit/StarterDataKit.h"
#include "starterDataKit/StoreKitFiles.h"
#include "starterDataKit/TextureKitFiles.h"
#include "starterDataKit/UserInterfaceKitFiles.h"

#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"
#include "shared/math/Vector.h"

#include <deque>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <tomcrypt.h>
#include <vector>

namespace ClientGameKitFilesNamespace
{
	// One value of the configuration's DATA chunk, in the chunk's order: a switch, a whole
	// number, a float, a text, or a colour (its red, green and blue bytes).
	struct Value
	{
		// Picks how writeValue writes the entry: 'b', 'i', 'f' or 's'. Any other character, 'c' in
		// this table, falls to the default branch and writes three zero bytes.
		char type;
		// The field name passed to the writer with the value.
		char const * name;
		// The value of 'b', 'i' and 'f' entries. A switch is true for any non-zero number. A whole
		// number is cast from this float, which is exact for every number in the table: the
		// largest, 10485760, is below 2^24 (16777216).
		float number;
		// The value of 's' entries only; the other kinds leave it null and writeValue never reads
		// it for them.
		char const * text;
	};

	// The configuration's values in the order of the version "0088" DATA chunk.
	// makeConfigurationShared writes them back to back with nothing between them but what
	// writeValue emits, so inserting, removing or moving an entry shifts every later value in the
	// chunk. All eight minimap colours come out as three zero bytes each.
	Value const cs_values[] = {
		{'b', "requireFirstName", 1, nullptr},
		{'b', "requireLastName", 1, nullptr},
		{'s', "accountModifySuccessText", 0, "Your account has been changed."},
		{'s', "accountRegisterSuccessText", 0, "Your account has been registered."},
		{'b', "facebookLoginEnabled", 1, nullptr},
		{'b', "facebookInstallTrackingEnabled", 1, nullptr},
		{'s', "reservedText", 0, ""},
		{'b', "nativeXEnabled", 1, nullptr},
		{'b', "gameNotificationsEnabled", 1, nullptr},
		{'b', "nexusEnabled", 1, nullptr},
		{'b', "adsEnabled", 1, nullptr},
		{'b', "tipsEnabled", 1, nullptr},
		{'b', "newsEnabled", 0, nullptr},
		{'b', "skipTutorialOfferEnabled", 1, nullptr},
		{'b', "quickJoinAfterCharacterCreation", 1, nullptr},
		{'b', "hostAfterCharacterCreation", 0, nullptr},
		{'b', "featuredOfferAlwaysEligible", 0, nullptr},
		{'b', "targetingCorrectionEnabled", 1, nullptr},
		{'b', "alwaysPlayIntroCutscene", 0, nullptr},
		{'i', "latencyBadThreshold", 400, nullptr},
		{'i', "latencyHighThreshold", 200, nullptr},
		{'i', "latencyLowThreshold", 100, nullptr},
		{'i', "maximumPasswordLength", 64, nullptr},
		{'i', "maximumFilterGameNameLength", 64, nullptr},
		{'i', "maximumFilterCampaignNameLength", 64, nullptr},
		{'i', "vendorItemLevelRange", 2, nullptr},
		{'i', "minimumFreeDiskSpace", 10485760, nullptr},
		{'i', "premiumCharacterMaximumLevel", 10, nullptr},
		{'i', "multipleCharactersMinimumLevel", 10, nullptr},
		{'i', "friendReturnSeconds", 15, nullptr},
		{'i', "longMissionTimerSeconds", 600, nullptr},
		{'i', "longMissionTimerMinimumActionPoints", 0, nullptr},
		{'i', "featuredOfferFirstDisplaySession", 3, nullptr},
		{'i', "featuredOfferSessionsBetweenDisplay", 2, nullptr},
		{'i', "featuredOfferDaysBetweenDisplay", 1, nullptr},
		{'f', "targetSearchRadius", 5.0f, nullptr},
		{'f', "defaultTargetRangeNear", 4.0f, nullptr},
		{'f', "defaultTargetRangeFar", 20.0f, nullptr},
		{'f', "sessionStartTimerSeconds", 1.0f, nullptr},
		{'f', "countdownSeconds", 2.0f, nullptr},
		{'f', "inventoryTimerSeconds", 0.6f, nullptr},
		{'f', "noticeDisplaySeconds", 2.5f, nullptr},
		{'f', "hudTurnFactor", 2.0f, nullptr},
		{'f', "shadowBlobHeight", 0.005f, nullptr},
		{'f', "userInterfaceRestartSeconds", 120.0f, nullptr},
		{'f', "accountWindowShortDelay", 3.0f, nullptr},
		{'f', "accountWindowLongDelay", 15.0f, nullptr},
		{'f', "characterCreationTimerSeconds", 1.0f, nullptr},
		{'f', "hudTimerSeconds", 5.0f, nullptr},
		{'f', "musicFadeRate", 0.5f, nullptr},
		{'f', "newAccountAdDays", 2.0f, nullptr},
		{'f', "gameNotificationTimerSeconds", 0.5f, nullptr},
		{'f', "effectPropertyParameter", 1.0f, nullptr},
		{'f', "missionUiDefaultSeconds", 2.0f, nullptr},
		// Degrees per second: 6 radians per second.
		{'f', "missionUiTurnRate", 343.77468f, nullptr},
		{'f', "rewardTimerSeconds", 2.0f, nullptr},
		{'f', "activeCharacterTimerSeconds", 2.0f, nullptr},
		{'f', "activeCharacterSecondTimerSeconds", 2.0f, nullptr},
		{'f', "lobbyHostTimerSeconds", 0.5f, nullptr},
		{'s', "stashNotEnoughGoldText", 0, "You do not have that much gold."},
		{'s', "stashGoldLimitText", 0, "That is more gold than can be held."},
		{'s', "stashNotEnoughHealthPotionsText", 0, "You do not have that many health potions."},
		{'s', "stashHealthPotionLimitText", 0, "That is more health potions than can be held."},
		{'s', "stashNotEnoughManaPotionsText", 0, "You do not have that many mana potions."},
		{'s', "stashManaPotionLimitText", 0, "That is more mana potions than can be held."},
		{'s', "stashTransferRefusedText", 0, "That item cannot be stored."},
		{'s', "questLimitText", 0, "You cannot hold more than %LIMIT% quests."},
		{'s', "questAbandonedText", 0, "Quest abandoned: %QUEST%"},
		{'s', "questAdvancedText", 0, "%QUEST%: %CURRENT%/%TOTAL%"},
		{'s', "questObjectivesCompletedText", 0, "Objectives completed: %QUEST%"},
		{'s', "questCompletedText", 0, "Quest completed: %QUEST%"},
		{'s', "questGrantedText", 0, "Quest granted: %QUEST%"},
		{'s', "questProviderMarkerTemplate1", 0, SampleKitFiles::cms_questInProgressMarkerName},
		{'s', "questProviderMarkerTemplate2", 0, SampleKitFiles::cms_questAvailableMarkerName},
		{'s', "questProviderMarkerTemplate3", 0, SampleKitFiles::cms_questReadyMarkerName},
		{'s', "questerMarkerTemplate", 0, SampleKitFiles::cms_questGuideArrowName},
		{'s', "sessionObjectTemplate", 0, ""},
		{'s', "inventoryDefaultCategory", 0, ""},
		{'s', "requirementMetColor", 0, "{#ffffff}"},
		{'s', "requirementUnmetColor", 0, "{#ff4040}"},
		{'s', "statIncreaseColor", 0, "{#40ff40}"},
		{'s', "statDecreaseColor", 0, "{#ff4040}"},
		{'s', "chatMessageFormat", 0, "%FROM_COLOR%%FROM%: %MESSAGE%"},
		{'s', "tellMessageFormat", 0, "%FROM_COLOR%%FROM% tells you: %MESSAGE%"},
		{'s', "guildNameFormat", 0, "<%GUILD%>"},
		{'s', "titleFormat", 0, "%TITLE%"},
		{'s', "teamFormat", 0, "Team %TEAM%"},
		{'s', "targetUnusableText", 0, ""},
		{'s', "sessionTextTemplate1", 0, ""},
		{'s', "sessionTextTemplate2", 0, ""},
		{'s', "vendorItemUnavailableText", 0, "Not available"},
		{'s', "friendRequestSentText", 0, "Friend request sent."},
		{'s', "clusterStateText0", 0, "Offline"},
		{'s', "clusterStateText2", 0, "Full"},
		{'s', "clusterStateText1", 0, "Online"},
		{'s', "clusterStateTextOther", 0, "Unknown"},
		{'s', "accountModifiedText", 0, "Account changed."},
		{'s', "sessionNoticeText", 0, "Connection lost."},
		{'s', "accountDetailsText", 0, "Account details sent."},
		{'s', "cashAdjustedText", 0, "You received %AMOUNT% gold."},
		{'s', "characterCreationFailedText", 0, "The character could not be created."},
		{'s', "premiumCharacterFlag", 0, "_premium_character"},
		{'s', "adViewCountPath", 0, "account_verify/ad_outgoing_add_view_count.pl?partner="},
		{'s', "adOutgoingUrl", 0, "url|https://www.example.com/account_verify/ad_outgoing.pl?"},
		{'s', "percentFormat", 0, "%.1f%%"},
		{'s', "introCutscene", 0, ""},
		{'c', "minimapColor1", 0, nullptr},
		{'c', "minimapColor2", 0, nullptr},
		{'c', "minimapColor3", 0, nullptr},
		{'c', "minimapColor4", 0, nullptr},
		{'c', "minimapColor5", 0, nullptr},
		{'c', "minimapColor6", 0, nullptr},
		{'c', "minimapColor7", 0, nullptr},
		{'c', "minimapColor8", 0, nullptr},
		{'s', "webStoreUrl", 0, "https://store.quillmarch.invalid/WebStore/store.jsp"},
		{'s', "contactNameWithEmailFormat", 0, "%NAME% (%EMAIL%)"},
		{'s', "contactNameFormat", 0, "%NAME%"},
		{'s', "defaultWindowName", 0, "lobby_main"},
		{'s', "noTitleText", 0, "None"},
		{'s', "experienceGrantedText", 0, "You gained experience."},
		{'s', "experienceGrantedOtherText", 0, "You gained experience."},
		{'s', "goalCompletedText", 0, "Goal completed: %MISSION_NAME%"},
		{'s', "goldRewardIcon", 0, ""},
		{'s', "experienceRewardIcon", 0, ""},
		{'f', "rewardEffectDuration", 2.0f, nullptr},
		{'i', "rewardEffectIconCount", 3, nullptr},
		{'f', "rewardEffectInterval", 0.25f, nullptr},
		{'i', "rewardEffectStartSize.x", 32, nullptr},
		{'i', "rewardEffectStartSize.y", 32, nullptr},
		{'i', "rewardEffectEndSize.x", 16, nullptr},
		{'i', "rewardEffectEndSize.y", 16, nullptr},
		{'s', "goldRewardSound", 0, ""},
		{'s', "goldRewardEffect", 0, ""},
		{'s', "experienceRewardSound", 0, ""},
		{'s', "experienceRewardEffect", 0, ""},
		{'s', "statusWindowEventName", 0, ""},
		{'s', "lastCheckpointName", 0, "Last Checkpoint"},
		{'s', "personalVendorListDescriptionText", 0, "Chosen for your level and class."},
		{'f', "missionWaitingTimerSeconds", 0.5f, nullptr},
	};

	// Key and prompt pairs for the KEHT chunk, 28 in all. Each pair is written key first, then
	// text, in this order. No count is written before them.
	char const * const cs_prompts[][2] = {
		{"enterFirstNameText", "Enter your first name"},
		{"enterLastNameText", "Enter your last name"},
		{"enterEmailText", "Enter your e-mail address"},
		{"enterNewEmailText", "Enter your new e-mail address"},
		{"enterPasswordText", "Enter your password"},
		{"enterNewPasswordText", "Enter your new password"},
		{"enterCharacterNameText", "Enter a name for your character"},
		{"enterReferralEmailText", "Enter your friend's e-mail address"},
		{"enterMinGameLevelText", "Enter the lowest level"},
		{"enterMaxGameLevelText", "Enter the highest level"},
		{"enterMinLevelRequirementForItemText", "Enter the lowest required level"},
		{"enterMaxLevelRequirementForItemText", "Enter the highest required level"},
		{"enterItemNameText", "Enter an item name"},
		{"enterPriceText", "Enter a price"},
		{"verifyEmailText", "Enter your e-mail address again"},
		{"verifyNewEmailText", "Enter your new e-mail address again"},
		{"verifyPasswordText", "Enter your password again"},
		{"verifyNewPasswordText", "Enter your new password again"},
		{"enterGoldAmountText", "Enter an amount of gold"},
		{"enterHealthPotionAmountText", "Enter a number of health potions"},
		{"enterManaPotionAmountText", "Enter a number of mana potions"},
		{"enterFilterGameNameText", "Enter a game name"},
		{"enterFilterCampaignNameText", "Enter a campaign name"},
		{"enterServerAddressText", "Enter a server address"},
		{"enterLoadoutNameText", "Enter a loadout name"},
		{"enterAttributeBuildNameText", "Enter a build name"},
		{"enterChatText", "Say something"},
		{"passwordCaptionText", "Enter the game's password"},
	};

	// Writes one table entry as the type its letter names: an 8-bit 1 or 0 for 'b', a 32-bit
	// integer for 'i', a float for 'f', a string for 's', and three unsigned bytes otherwise.
	void writeValue(DataFileWriteInterface & writer, Value const & value)
	{
		switch (value.type)
		{
		// Any non-zero number writes 1, so a value of 0.5 would still be written as true.
		case 'b': writer.writeInt8(value.number != 0.0f ? 1 : 0, value.name); break;
		// The cast truncates toward zero. For example, 10485760 stays 10485760, since the float
		// holds it exactly.
		case 'i': writer.writeInt32(static_cast<int32>(value.number), value.name); break;
		case 'f': writer.writeFloat(value.number, value.name); break;
		case 's': writer.writeString(value.text, value.name); break;
		// Reached by 'c' and by any letter not listed alike. It writes three zero bytes, one per
		// colour channel, each under the entry's name.
		default:
			for (int i = 0; i < 3; ++i)
				writer.writeUint8(0, value.name);
			break;
		}
	}

	// Each population text is followed by the inclusive upper bound of its range.
	void writePopulationCategories(DataFileWriteInterface & writer)
	{
		// Three texts but only two bounds: the last text, "High", has no bound after it, so it
		// covers every count above 500.
		writer.insertChunk(makeTag("PCAT"));
		writer.writeString("Low", "text");
		writer.writeInt32(100, "upperBound");
		writer.writeString("Medium", "text");
		writer.writeInt32(500, "upperBound");
		writer.writeString("High", "text");
		writer.exitChunk();
	}

	// One camera entry in the file's order; angles in degrees. The locked camera keeps its
	// pitch and yaw; the free one turns with swipes and chases the player.
	void writeCameraEntry(DataFileWriteInterface & writer, bool const locked)
	{
		// Each entry is an INFO form holding one "0000" chunk. makeCameraTable writes it right
		// after the DATA chunk that names its zone type.
		writer.insertForm(makeTag("INFO"));
		writer.insertChunk(makeTag("0000"));
		writer.writeFloat(40.0f, "initialPitch");
		writer.writeFloat(15.0f, "minimumPitch");
		writer.writeFloat(70.0f, "maximumPitch");
		writer.writeFloat(0.2f, "pitchPerPixel");
		// The pitch lock, the yaw lock and the chase turn rate are the only fields that differ
		// between the free and locked entries. Every other field is the same for both.
		writer.writeInt8(locked ? 1 : 0, "pitchLocked");
		writer.writeFloat(0.0f, "reservedAngle");
		writer.writeFloat(0.3f, "yawPerPixel");
		writer.writeInt8(locked ? 1 : 0, "yawLocked");
		writer.writeFloat(12.0f, "initialZoom");
		writer.writeFloat(6.0f, "minimumZoom");
		writer.writeFloat(20.0f, "maximumZoom");
		writer.writeFloat(0.05f, "zoomRate");
		DataFileUtilities::writeVector(writer, Vector(0.0f, 1.0f, 0.0f), "targetOffset");
		writer.writeFloat(0.5f, "nearPlane");
		writer.writeFloat(200.0f, "farPlane");
		writer.writeInt8(0, "reservedFlag");
		DataFileUtilities::writeVector(writer, Vector(), "reservedVector");
		writer.writeFloat(60.0f, "fieldOfView");
		writer.writeFloat(20.0f, "chaseDeadAngle");
		writer.writeFloat(90.0f, "chaseFullAngle");
		writer.writeFloat(locked ? 0.0f : 180.0f, "chaseTurnRate");
		writer.exitChunk();
		writer.exitForm();
	}

	// One chunk of name, title and text under the given tag. makeNotifyTable passes "DFLT" once
	// for the fallback notice and "DATA" for all the others.
	void writeNotice(DataFileWriteInterface & writer, Tag const tag, char const * const name, char const * const title, char const * const text)
	{
		writer.insertChunk(tag);
		writer.writeString(name, "name");
		writer.writeString(title, "title");
		writer.writeString(text, "text");
		writer.exitChunk();
	}

	// Writes a block that is opened and closed at once, with nothing inside. form chooses a form
	// over a chunk: makeConfigurationShared gets an empty ADAT form and an empty VJHS chunk from
	// it.
	void writeEmptyBlock(DataFileWriteInterface & writer, Tag const tag, bool const form)
	{
		if (form)
		{
			writer.insertForm(tag);
			writer.exitForm();
			return;
		}
		writer.insertChunk(tag);
		writer.exitChunk();
	}

	// The common block of a control: its name, place and size, anchored by the given
	// points of its parent and of itself (0 start, 1 centre, 2 end); left open for the
	// control's children, which closeControlCommon ends.
	void openControlCommon(DataFileWriteInterface & writer, char const * const name, int32 const x, int32 const y, int32 const width, int32 const height, uint8 const anchorX, uint8 const anchorY, char const * const shownBy = nullptr, bool const invert = false)
	{
		// A control shown only while a boolean label answers true (false when inverted) takes
		// the older form, which holds the label beside the placement.
		writer.insertForm(makeTag("BDAT"));
		// The version decides the layout of the DATA chunk below. "0004" has no Render Event and
		// adds the visibility label and its invert switch after Scale Mode. "0006" has the Render
		// Event and no visibility fields. For example, a control shown by "account|serverDown" is
		// written as "0004", while one without shownBy is written as "0006".
		writer.insertForm(makeTag(shownBy ? "0004" : "0006"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString(name, "Name");
		writer.writeInt32(x, "Offset X");
		writer.writeInt32(y, "Offset Y");
		writer.writeInt32(width, "Width");
		writer.writeInt32(height, "Height");
		if (!shownBy)
			writer.writeString("", "Render Event");
		// Parent and self anchors always get the same pair, so these helpers cannot anchor a
		// control's corner to its parent's centre. Scale Mode is always 0.
		writer.writeUint8(anchorX, "Parent Anchor X");
		writer.writeUint8(anchorY, "Parent Anchor Y");
		writer.writeUint8(anchorX, "Self Anchor X");
		writer.writeUint8(anchorY, "Self Anchor Y");
		writer.writeUint8(0, "Scale Mode");
		if (shownBy)
		{
			writer.writeString(shownBy, "Visibility Label");
			writer.writeBool(invert, "Invert Visibility");
		}
		writer.writeBool(false, "Start New Render Pass");
		// Only the DATA chunk closes here. BDAT and its version form stay open, so the caller can
		// write child controls into the block before calling closeControlCommon.
		writer.exitChunk();
	}

	// Closes the version form and then BDAT, the two forms openControlCommon left open. Without
	// this call, every later control would end up nested inside this one.
	void closeControlCommon(DataFileWriteInterface & writer)
	{
		writer.exitForm();
		writer.exitForm();
	}

	// The common block of a control without children.
	void writeControlCommon(DataFileWriteInterface & writer, char const * const name, int32 const x, int32 const y, int32 const width, int32 const height, uint8 const anchorX, uint8 const anchorY, char const * const shownBy = nullptr, bool const invert = false)
	{
		// Nothing is written between the open and the close, so the BDAT form holds only its DATA
		// chunk.
		openControlCommon(writer, name, x, y, width, height, anchorX, anchorY, shownBy, invert);
		closeControlCommon(writer);
	}

	// An image control showing the image a label answers.
	void writeLabelImageControl(DataFileWriteInterface & writer, char const * const label)
	{
		// IMGC "0004" holds a DATA chunk with zero rotation and then an IMAG "0009" form whose
		// single chunk, LABE, names the label. After that chunk closes, the four exits close
		// "0009", IMAG, "0004" and IMGC in turn.
		writer.insertForm(makeTag("IMGC"));
		writer.insertForm(makeTag("0004"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeFloat(0.0f, "Rotation");
		writer.exitChunk();
		writer.insertForm(makeTag("IMAG"));
		writer.insertForm(makeTag("0009"));
		writer.insertChunk(makeTag("LABE"));
		writer.writeString(label, "Label");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	}

	// An image control showing the whole of a texture.
	void writeTextureImageControl(DataFileWriteInterface & writer, char const * const texture, char const * const blendMode)
	{
		// The same IMGC frame as writeLabelImageControl, but the image inside is whatever
		// UserInterfaceKitFiles::writeTextureImage writes for this texture and blend mode.
		writer.insertForm(makeTag("IMGC"));
		writer.insertForm(makeTag("0004"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeFloat(0.0f, "Rotation");
		writer.exitChunk();
		UserInterfaceKitFiles::writeTextureImage(writer, texture, blendMode);
		writer.exitForm();
		writer.exitForm();
	}

	// A bar filling from the left with the button's picture over an empty base, as far as the
	// label's ratio.
	void writeProgressBar(DataFileWriteInterface & writer, char const * const label)
	{
		// Version "0008" of the bar writes five images first, in a fixed order: an empty one, the
		// button texture, then three empty ones. The DATA chunk comes after them, so adding or
		// dropping an image shifts its position.
		writer.insertForm(makeTag("PRGC"));
		writer.insertForm(makeTag("0008"));
		UserInterfaceKitFiles::writeEmptyImage(writer);
		UserInterfaceKitFiles::writeTextureImage(writer, UserInterfaceKitFiles::cms_buttonTextureName, UserInterfaceKitFiles::cms_buttonImageBlendMode);
		for (int i = 0; i < 3; ++i)
			UserInterfaceKitFiles::writeEmptyImage(writer);
		writer.insertChunk(makeTag("DATA"));
		writer.writeInt8(0, "Vertical");
		writer.writeInt8(0, "Invert");
		writer.writeInt8(0, "Crop");
		writer.writeFloat(0.0f, "Start Fill Ratio");
		writer.writeFloat(0.0f, "Decrease Delta Rate");
		writer.writeFloat(0.0f, "Increase Delta Rate");
		// Fill ratio, delta rates and switches are all zero; the fill is named only by this label,
		// for example "play|playerHealthRatio" on the HUD.
		writer.writeString(label, "Completion Ratio Label");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	}

	// A vertical list of rows of the given size, clipped to its place, whose count and
	// selected row two labels answer and whose rows send the prefix with their number; the
	// rows' controls follow as the children of its common block.
	void writeListControl(DataFileWriteInterface & writer, int32 const itemWidth, int32 const itemHeight, char const * const countLabel, char const * const selectedLabel, char const * const eventPrefix)
	{
		// LUIC "0004" holds its DATA chunk and two empty images but no rows. Every caller follows
		// it at once with an openControlCommon block whose children make up the row template.
		writer.insertForm(makeTag("LUIC"));
		writer.insertForm(makeTag("0004"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeBool(true, "Vertical");
		writer.writeBool(true, "Clip Children");
		writer.writeBool(false, "Background Scale Proportional");
		writer.writeInt32(itemWidth, "Item Width");
		writer.writeInt32(itemHeight, "Item Height");
		writer.writeString(countLabel, "Number Of Items Label");
		writer.writeString(selectedLabel, "Selected Item Label");
		writer.writeString(eventPrefix, "Event Name Prefix");
		writer.exitChunk();
		UserInterfaceKitFiles::writeEmptyImage(writer);
		UserInterfaceKitFiles::writeEmptyImage(writer);
		writer.exitForm();
		writer.exitForm();
	}

	// A text of one parameter: a label's text ("T_string") or a literal ("T_text").
	void writeUiText(DataFileWriteInterface & writer, char const * const type, char const * const label)
	{
		// TEXT "0000" holds a single PARM form whose "0000" chunk carries the type and the label,
		// so each text has exactly one parameter.
		writer.insertForm(makeTag("TEXT"));
		writer.insertForm(makeTag("0000"));
		writer.insertForm(makeTag("PARM"));
		writer.insertChunk(makeTag("0000"));
		writer.writeString(type, "Type");
		writer.writeString(label, "Label");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	}

	// TXTC "0007": the text form first, then the DATA chunk. Both alignments are 1, Maximum Lines
	// and Adjust Line Spacing are 0, and multiline is written as an 8-bit 1 or 0. The type
	// defaults to a label's text, "T_string".
	void writeTextControl(DataFileWriteInterface & writer, char const * const label, char const * const style, bool const multiline, char const * const type = "T_string")
	{
		writer.insertForm(makeTag("TXTC"));
		writer.insertForm(makeTag("0007"));
		writeUiText(writer, type, label);
		writer.insertChunk(makeTag("DATA"));
		writer.writeUint8(1, "Text X Alignment");
		writer.writeUint8(1, "Text Y Alignment");
		writer.writeInt8(multiline ? 1 : 0, "Multiline");
		writer.writeString(style, "TextStyle");
		writer.writeInt32(0, "Maximum Lines");
		writer.writeInt32(0, "Adjust Line Spacing");
		writer.writeInt8(0, "Bottom Anchor");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	}

	// A button of the default style with a caption, raising one event when released (none for
	// a panel).
	// The caption is literal text, or a label for "T_string".
	void writeButtonControl(DataFileWriteInterface & writer, char const * const caption, char const * const event, char const * const startEvent = nullptr, char const * const cancelEvent = nullptr,
		char const * const captionType = "T_text")
	{
		// BUTC "0008" nests BUTT "0003", which holds the style "default", no event passthrough and
		// the caption text. The optional event chunks follow, still inside BUTC's version form.
		writer.insertForm(makeTag("BUTC"));
		writer.insertForm(makeTag("0008"));
		writer.insertForm(makeTag("BUTT"));
		writer.insertForm(makeTag("0003"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString("default", "ButtonStyleName");
		writer.writeBool(false, "Event passthrough");
		writer.exitChunk();
		writeUiText(writer, captionType, caption);
		writer.exitForm();
		writer.exitForm();
		// The start (SEVT) and cancel (CEVT) chunks come before the release chunk (REVT), each
		// only when its event is non-null. In this file only the HUD's two ability buttons pass
		// all three events.
		for (auto const & [tag, pressEvent] : {std::pair<Tag, char const *>{makeTag("SEVT"), startEvent}, {makeTag("CEVT"), cancelEvent}})
			if (pressEvent)
			{
				writer.insertChunk(tag);
				writer.writeString(pressEvent, "Event");
				writer.exitChunk();
			}
		// A null event writes no REVT chunk, as for a panel; an empty string would still write
		// one.
		if (event)
		{
			writer.insertChunk(makeTag("REVT"));
			writer.writeString(event, "Event");
			writer.exitChunk();
		}
		// Closes "0008" and then BUTC; the caller's writeControlCommon follows as a sibling of
		// BUTC.
		writer.exitForm();
		writer.exitForm();
	}

	// One control of a page, anchored at the page's centre: a label's text ('t'), a label's
	// number ('i'), a literal text ('l'), a label's image ('m'), a button ('b') with its caption
	// and command or ('s') a label's caption, or a panel ('p': a picture of the button's, nothing
	// to press); shown only while the boolean label answers true (false when inverted), when
	// one is named.
	struct Control
	{
		// The letter writeControls switches on. 't' and any letter it does not list become a text
		// control showing a label's text.
		char kind;
		char const * name;
		// A label name or a literal text, depending on the kind; for 'p' it is never read.
		char const * text;
		// The event a button raises when released; null for texts, images and panels.
		char const * event;
		int32 x;
		int32 y;
		int32 width;
		int32 height;
		// The boolean label that shows the control. When it is null the control is always written
		// with the "0006" layout, which has no visibility fields.
		char const * shownBy = nullptr;
		// Shows the control while the label is false instead of true. It is written only when
		// shownBy is set.
		bool invert = false;
	};

	// Writes each control as its type form followed at once by its common block, always anchored
	// (1, 1) at the page centre, in the list's order.
	void writeControls(DataFileWriteInterface & writer, std::vector<Control> const & controls)
	{
		for (Control const & control : controls)
		{
			// 'b' and 's' both write buttons with the control's event. 'b' treats the caption as
			// literal text, while 's' treats it as a label ("T_string"). For example, the
			// journal's quest rows are 's', so each row shows the quest's name from
			// "quest|questName_0" and so on.
			if (control.kind == 'b')
				writeButtonControl(writer, control.text, control.event);
			else if (control.kind == 'p')
				writeTextureImageControl(writer, UserInterfaceKitFiles::cms_buttonTextureName, UserInterfaceKitFiles::cms_buttonImageBlendMode);
			else if (control.kind == 'm')
				writeLabelImageControl(writer, control.text);
			else if (control.kind == 's')
				writeButtonControl(writer, control.text, control.event, nullptr, nullptr, "T_string");
			else
				writeTextControl(writer, control.text, "body", false, control.kind == 'l' ? "T_text" : control.kind == 'i' ? "T_integer" : "T_string");
			// Every listed control gets centre anchors. Controls that need other anchors, such as
			// list rows or the overhead name, are written directly instead.
			writeControlCommon(writer, control.name, control.x, control.y, control.width, control.height, 1, 1, control.shownBy, control.invert);
		}
	}

	// A page built from a list of Controls. domain goes to openPage; it is "" unless a caller
	// passes one, as makeDefaultInformationPage does with cms_informationPageDomainName.
	std::string makePage(std::vector<Control> const & controls, char const * const domain = "")
	{
		// The callback reads the list through a reference. The Controls, and every string their
		// pointers reach, must outlive this makeDataFile call.
		return StarterDataKit::makeDataFile([&controls, domain](DataFileWriteInterface & writer) {
			UserInterfaceKitFiles::openPage(writer, domain);
			writeControls(writer, controls);
			UserInterfaceKitFiles::closePage(writer);
		});
	}

	// A page that its window draws over the windows beneath it, yet fills the screen: it
	// starts with an opaque backdrop over the whole page, so that nothing beneath shows
	// between its controls.
	std::string makeFullScreenOverlayPage(std::vector<Control> const & controls)
	{
		return StarterDataKit::makeDataFile([&controls](DataFileWriteInterface & writer) {
			UserInterfaceKitFiles::openPage(writer);
			// The black texture at the full page size, placed first, so the backdrop comes before
			// every listed control in the page.
			writeTextureImageControl(writer, TextureKitFiles::cms_blackName, ImageKitFiles::cms_defaultImageBlendMode);
			writeControlCommon(writer, ClientGameKitFiles::cms_backdropName, 0, 0, UserInterfaceKitFiles::cms_pageWidth, UserInterfaceKitFiles::cms_pageHeight, 1, 1);
			writeControls(writer, controls);
			UserInterfaceKitFiles::closePage(writer);
		});
	}

	// Texts on the left, buttons on the right, one row every 64 pixels from the top.
	int32 row(int const index)
	{
		// Vertical offset of a row from the page centre: row(0) is -256, row(4) is 0 and row(8) is
		// 256. Nothing limits the index, so row(9) would give 320.
		return -256 + 64 * index;
	}
}

using namespace ClientGameKitFilesNamespace;

// CLCF version "0088" holds, in order: the DATA chunk of every cs_values entry, the population
// categories (PCAT), the one character creation entry (CHCS), an empty ADAT form, the prompts
// (KEHT) and an empty VJHS chunk.
std::string ClientGameKitFiles::makeConfigurationShared()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("CLCF"));
		writer.insertForm(makeTag("0088"));
		writer.insertChunk(makeTag("DATA"));
		for (Value const & value : cs_values)
			writeValue(writer, value);
		writer.exitChunk();
		writePopulationCategories(writer);
		// The one class of the creation table, at the carousel's only place for both genders.
		writer.insertChunk(makeTag("CHCS"));
		// The display template's name, then selection index 0 as an unsigned byte and variant -1
		// as a signed byte.
		writer.writeString(cms_characterCreateDisplayTemplateName, "name");
		writer.writeUint8(0, "selectionIndex");
		writer.writeInt8(-1, "variant");
		writer.exitChunk();
		// No ads.
		writeEmptyBlock(writer, makeTag("ADAT"), true);
		// All 28 prompt pairs go into this one chunk, 56 strings in all, key then text for each.
		writer.insertChunk(makeTag("KEHT"));
		for (auto const & prompt : cs_prompts)
		{
			writer.writeString(prompt[0], "key");
			writer.writeString(prompt[1], "text");
		}
		writer.exitChunk();
		// The joystick hides in no user-interface state.
		writeEmptyBlock(writer, makeTag("VJHS"), false);
		writer.exitForm();
		writer.exitForm();
	});
}

// The platform's configuration: CLCF version "0001", whose only value is the virtual joystick
// switch, written as 1.
std::string ClientGameKitFiles::makeConfigurationPlatform()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("CLCF"));
		writer.insertForm(makeTag("0001"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeInt8(1, "virtualJoystickEnabled");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

// One e-mail entry, key "tell_friend", with an empty address. Its subject and body keep the
// %CHARACTER_NAME% and %CHARACTER_LEVEL% placeholders as literal text.
std::string ClientGameKitFiles::makeEmailTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("EMAT"));
		writer.insertForm(makeTag("0001"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString("tell_friend", "Key");
		writer.writeString("", "Email Address");
		writer.writeString("Come and play with %CHARACTER_NAME%", "Subject");
		writer.writeString("%CHARACTER_NAME% (level %CHARACTER_LEVEL%) invites you to play.", "Body");
		writer.writeString("Your invitation is ready to send.", "Success Message");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

// Two forms, INFV for the free camera and LINV for the locked one. Each holds five pairs of a
// zone-type DATA chunk (0 to 4) and the matching INFO entry. That makes ten entries, identical
// within each form.
std::string ClientGameKitFiles::makeCameraTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("CAMT"));
		writer.insertForm(makeTag("0000"));
		for (bool const locked : {false, true})
		{
			writer.insertForm(locked ? makeTag("LINV") : makeTag("INFV"));
			for (int8 zoneType = 0; zoneType < 5; ++zoneType)
			{
				writer.insertChunk(makeTag("DATA"));
				writer.writeInt8(zoneType, "zoneType");
				writer.exitChunk();
				writeCameraEntry(writer, locked);
			}
			writer.exitForm();
		}
		writer.exitForm();
		writer.exitForm();
	});
}

// A gesture table of one SHAK chunk: kind 0 and an empty name.
std::string ClientGameKitFiles::makeGestureTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("GEST"));
		writer.insertForm(makeTag("0001"));
		writer.insertChunk(makeTag("SHAK"));
		writer.writeInt32(0, "kind");
		writer.writeString("", "name");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

// NOTT version "0002" holds the DFLT chunk first and then 19 DATA chunks, one per notice name.
// Placeholders such as %FILENAME% and %TRIES% are written as literal text.
std::string ClientGameKitFiles::makeNotifyTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("NOTT"));
		writer.insertForm(makeTag("0002"));
		writeNotice(writer, makeTag("DFLT"), "default", "Notice", "Something went wrong. Please try again.");
		writeNotice(writer, makeTag("DATA"), "accountcreate_success", "Account created", "Your account has been created.");
		writeNotice(writer, makeTag("DATA"), "accountrecover_success", "Account details sent", "Your account details have been sent to your e-mail address.");
		writeNotice(writer, makeTag("DATA"), "accountmodify_success", "Account changed", "Your account has been changed.");
		writeNotice(writer, makeTag("DATA"), "inventory_full", "Inventory full", "Your inventory is full (%CURRENT% of %MAXIMUM%). Make room and try again.");
		writeNotice(writer, makeTag("DATA"), "connect_fail", "No connection", "The server could not be reached. Please try again later.");
		writeNotice(writer, makeTag("DATA"), "game_full", "Game full", "%NAME% is full. Please try another game.");
		writeNotice(writer, makeTag("DATA"), "disconnect", "Connection lost", "The connection to the server was lost.");
		writeNotice(writer, makeTag("DATA"), "auth_fail_account_not_found", "Unknown account", "There is no account for this e-mail address.");
		writeNotice(writer, makeTag("DATA"), "auth_fail_external_token", "Sign in again", "Please sign in to %PROVIDER_NAME% again.");
		writeNotice(writer, makeTag("DATA"), "accountrecover_email_invalid", "E-mail address needed", "Enter the e-mail address of your account first.");
		writeNotice(writer, makeTag("DATA"), "auth_fail_password", "Wrong password", "The password for %ACCOUNT% is not right; %TRIES% tries are left.");
		writeNotice(writer, makeTag("DATA"), "patch_abort_write", "Update failed", "%FILENAME% could not be updated. Please try again.");
		writeNotice(writer, makeTag("DATA"), "patch_write_failed", "Update failed", "%FILENAME% could not be saved. Check the free disk space and try again.");
		writeNotice(writer, makeTag("DATA"), "patch_no_files", "Update failed", "The update server sent no files. Please try again later.");
		writeNotice(writer, makeTag("DATA"), "patch_abort", "Update cancelled", "The update was cancelled.");
		writeNotice(writer, makeTag("DATA"), "charcreate_fail_name_invalid", "Name not allowed", "That name cannot be used. Please choose another.");
		writeNotice(writer, makeTag("DATA"), "rename_fail_name_invalid", "Name not allowed", "That name cannot be used. Please choose another.");
		writeNotice(writer, makeTag("DATA"), "unnamed_result", "Not possible", "The server did not allow that.");
		// The only notice whose text comes from a shared constant, so it always matches
		// cms_purchaseFailureText.
		writeNotice(writer, makeTag("DATA"), "in_app_purchase_fail", "Purchase failed", ClientGameKitFiles::cms_purchaseFailureText);
		writer.exitForm();
		writer.exitForm();
	});
}

// Written by hand rather than through makePage, because the title hangs from the top (anchor y 0)
// and the button from the bottom (anchor y 2), while makePage centres every control.
std::string ClientGameKitFiles::makeNotifyPage()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		UserInterfaceKitFiles::openPage(writer);
		writeTextControl(writer, "notify|title", "title", false);
		// Both anchors take the pair (1, 0): centred across, hung from the top, 80 down.
		writeControlCommon(writer, "Title", 0, 80, 960, 64, 1, 0);
		writeTextControl(writer, "notify|text", "body", true);
		writeControlCommon(writer, "Text", 0, 0, 960, 300, 1, 1);
		writeButtonControl(writer, "OK", "notify|Ok");
		writeControlCommon(writer, "Ok", 0, -48, 240, 80, 1, 2);
		UserInterfaceKitFiles::closePage(writer);
	});
}

// Texts sit on the left at x -200 and buttons on the right at x 300. The three login-blocking
// lines share row(5) at x -200, each shown only while its own label is true. The two remember
// lines share row(3), one of them inverted, so exactly one of them shows.
std::string ClientGameKitFiles::makeAccountPage()
{
	return makePage({
		{'t', "ServerStatus", "account|serverStatus", nullptr, 0, row(0), 1000, 56},
		// What keeps a login from going ahead, each shown only while it holds.
		{'l', "UpdateRequired", "An update is required", nullptr, -200, row(5), 560, 56, "account|updateRequired"},
		{'l', "ServerDown", "The server cannot be reached", nullptr, -200, row(5), 560, 56, "account|serverDown"},
		{'l', "ContactingServer", "Contacting the server...", nullptr, -200, row(5), 560, 56, "account|contactingServer"},
		{'t', "AccountName", "account|accountName", nullptr, -200, row(1), 560, 56},
		{'b', "Name", "E-mail", "account|EnterName", 300, row(1), 240, 56},
		{'t', "Password", "account|password", nullptr, -200, row(2), 560, 56},
		{'b', "EnterPassword", "Password", "account|EnterPassword", 300, row(2), 240, 56},
		{'b', "RememberPassword", "Remember", "account|rememberPassword", 300, row(3), 240, 56},
		// The remember switch's state beside it.
		{'l', "PasswordRemembered", "Remembered", nullptr, -200, row(3), 560, 56, "account|rememberPassword"},
		{'l', "PasswordNotRemembered", "Not remembered", nullptr, -200, row(3), 560, 56, "account|rememberPassword", true},
		{'b', "Login", "Log in", "account|Login", 300, row(4), 240, 56},
		{'b', "Create", "New account", "account|Create", 300, row(5), 240, 56},
		{'b', "ForgotPassword", "Forgot password", "account|ForgotPassword", 300, row(6), 240, 56},
		{'b', "Trial", "Play as guest", "account|LoginWithTrial", 300, row(7), 240, 56},
		{'t', "ServerAddress", "account|serverAddress", nullptr, -200, row(8), 560, 56},
		{'b', "EnterServerAddress", "Server", "account|EnterServerAddress", 300, row(8), 240, 56},
		{'t', "Version", "account|clientVersion", nullptr, -200, row(7), 560, 56},
	});
}

// A status line and a Cancel button; makeZoneConnectingPage writes the same two controls.
std::string ClientGameKitFiles::makeAccountConnectingPage()
{
	return makePage({
		{'t', "Status", "connecting|status", nullptr, 0, row(2), 800, 56},
		{'b', "Cancel", "Cancel", "connecting|Cancel", 0, row(5), 240, 56},
	});
}

// Each field pairs a label text at x -200 with the button at x 300 that opens its entry, rows 0 to
// 4. The opt-in, submit and back buttons fill rows 5 to 7.
std::string ClientGameKitFiles::makeAccountCreatePage()
{
	return makePage({
		{'t', "Email", "accountCreate|email", nullptr, -200, row(0), 560, 56},
		{'b', "EnterEmail", "E-mail", "accountCreate|EnterEmail", 300, row(0), 240, 56},
		{'t', "FirstName", "accountCreate|firstName", nullptr, -200, row(1), 560, 56},
		{'b', "EnterFirstName", "First name", "accountCreate|EnterFirstName", 300, row(1), 240, 56},
		{'t', "LastName", "accountCreate|lastName", nullptr, -200, row(2), 560, 56},
		{'b', "EnterLastName", "Last name", "accountCreate|EnterLastName", 300, row(2), 240, 56},
		{'t', "Password", "accountCreate|password", nullptr, -200, row(3), 560, 56},
		{'b', "EnterPassword", "Password", "accountCreate|EnterPassword", 300, row(3), 240, 56},
		{'t', "VerifyPassword", "accountCreate|verifyPassword", nullptr, -200, row(4), 560, 56},
		{'b', "EnterVerifyPassword", "Again", "accountCreate|EnterVerifyPassword", 300, row(4), 240, 56},
		{'b', "EmailOptIn", "Send me news", "accountCreate|emailOptIn", 300, row(5), 240, 56},
		{'b', "Submit", "Create", "accountCreate|Submit", 300, row(6), 240, 56},
		{'b', "Back", "Back", "accountCreate|Back", 300, row(7), 240, 56},
	});
}

// A recovery page with only the e-mail text and no buttons of its own.
std::string ClientGameKitFiles::makeAccountRecoverPage()
{
	return makePage({
		{'t', "Email", "accountRecover|email", nullptr, 0, row(2), 800, 56},
	});
}

std::string ClientGameKitFiles::makePatchPage()
{
	return makePage({
		{'t', "Caption", "patch|caption", nullptr, 0, row(2), 800, 56},
		{'b', "Cancel", "Cancel", "patch|Cancel", 0, row(5), 240, 56},
	});
}

// The "Please wait" text sits at the page centre (y 0); the tip line below it at row(5) shows only
// while "wait|tipDisplay" is true.
std::string ClientGameKitFiles::makeWaitingPage()
{
	return makePage({
		{'l', "Waiting", "Please wait", nullptr, 0, 0, 800, 56},
		{'t', "TipCaption", "wait|tipCaption", nullptr, 0, row(5), 800, 56, "wait|tipDisplay"},
	});
}

// A single caption text at row(3), just above the centre.
std::string ClientGameKitFiles::makeLoadPage()
{
	return makePage({
		{'t', "Caption", "load|caption", nullptr, 0, row(3), 1000, 56},
	});
}

// The status pages in menu order: name, caption, page file and, for crafting only, an argument.
// The list is built on the first call and reused. makeStatusMenuPage lays out its buttons from it,
// and makeGameSettings writes one status page entry for each, after the menu's own.
std::vector<ClientGameKitFiles::StatusMenuPage> const & ClientGameKitFiles::getStatusMenuPages()
{
	static std::vector<StatusMenuPage> const pages{
		{"inventory", "Inventory", cms_statusInventoryPageName},
		{"options", "Options", cms_statusOptionsPageName},
		{"skills", "Skills", cms_statusSkillsPageName},
		{"stash", "Stash", cms_statusStashPageName},
		{"secure_trade", "Trade", cms_statusSecureTradePageName},
		{"friends", "Friends", cms_statusFriendsPageName},
		{"storefront", "Shop", cms_statusStorefrontPageName},
		{"titles", "Titles", cms_statusTitlesPageName},
		{"achievements", "Achievements", cms_statusAchievementsPageName},
		{"abilityeffectdetails", "Effects", cms_statusAbilityEffectDetailsPageName},
		{"accountdetails", "Account", cms_statusAccountDetailsPageName},
		{"accountregister", "Register", cms_statusAccountRegisterPageName},
		{"guild", "Guild", cms_statusGuildPageName},
		{"community", "Community", cms_statusCommunityPageName},
		{"news", "News", cms_statusNewsPageName},
		{"auction_buy", "Auction", cms_statusAuctionBuyPageName},
		{"journal", "Journal", cms_statusJournalPageName},
		{"crafting", "Crafting", cms_statusCraftingPageName, StoreKitFiles::cms_kitCraftingProfessionName},
	};
	return pages;
}

// The menu page. Page buttons are added after the fixed controls, in the order of
// getStatusMenuPages.
std::string ClientGameKitFiles::makeStatusMenuPage()
{
	// The name on top, the leaderboard and the way out in the middle; the pages' buttons four
	// to a row in the rows around them (room for 24).
	// A deque: its texts stay where they are as it grows.
	std::deque<std::string> texts;
	// Stores a string and returns its c_str(). emplace_back at the end of a deque leaves earlier
	// elements in place, so pointers already handed to controls stay valid.
	auto const text = [&texts](std::string value) { return texts.emplace_back(std::move(value)).c_str(); };
	// The fixed controls use literals only, so they need no stored text.
	std::vector<Control> controls{
		{'t', "Name", "status|characterName", nullptr, 0, row(0), 800, 56},
		{'b', "Leaderboard", "Leaderboard", "status|MenuLeaderboard", 0, row(3), 240, 56},
		{'b', "Close", "Close", "status|Close", 0, row(4), 240, 56},
		// The daily reward's panel, beside the way out while the reward is active.
		{'t', "DailyRewardName", "dailyReward|name", nullptr, -390, row(3), 240, 56, "dailyReward|isActive"},
		{'i', "DailyRewardCash", "dailyReward|cash", nullptr, -390, row(4), 240, 56, "dailyReward|isActive"},
		{'t', "DailyRewardNext", "dailyReward|nextRewardTime", nullptr, 390, row(3), 240, 56, "dailyReward|isActive"},
		{'b', "DailyRewardClaim", "Claim", "dailyReward|Claim", 390, row(4), 240, 56, "dailyReward|isAvailable"},
	};
	// Rows 3 and 4 are left out because the leaderboard and close buttons sit there. With 18
	// pages, the last two buttons fall on row 7.
	int const pageRows[] = {1, 2, 5, 6, 7, 8};
	std::vector<StatusMenuPage> const & pages = getStatusMenuPages();
	// The second bound stops at six rows of four, so any page past the 24th gets no button.
	for (size_t index = 0; index < pages.size() && index / 4 < std::size(pageRows); ++index)
	{
		// Four columns 260 apart: x is -390, -130, 130 or 390.
		int32 const column = static_cast<int32>(index % 4);
		// A page with an argument switches through SwitchToStatusPage, with the argument after a
		// colon: crafting gives "status|SwitchToStatusPage_crafting:" followed by the profession
		// name. The other pages use SwitchPage, for example "status|SwitchPage_inventory".
		std::string const event = pages[index].argument ? std::string("status|SwitchToStatusPage_") + pages[index].name + ":" + pages[index].argument : std::string("status|SwitchPage_") + pages[index].name;
		// Worked example: index 5 (friends) has column 1 and row pageRows[1] = 2, so its button
		// goes to x -130, y row(2) = -128, with the name "Page_friends".
		controls.push_back({'b', text(std::string("Page_") + pages[index].name), pages[index].caption, text(event), -390 + 260 * column, row(pageRows[index / 4]), 240, 56});
	}
	// texts is still alive here, so every pointer in controls is valid while makePage writes them.
	return makePage(controls);
}

// The inventory page, in domain "inventory", written by hand because it has a list. It holds a
// button per equipment category along the top, the category's item list and its paging, and the
// worn and selected items with their commands.
std::string ClientGameKitFiles::makeStatusInventoryPage()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		UserInterfaceKitFiles::openPage(writer, "inventory");
		// Buttons 48 high and centre-anchored; shownBy, when given, hides the button while that
		// label is false.
		auto const button = [&writer](char const * const name, char const * const caption, char const * const event, int32 const x, int32 const y, int32 const width, char const * const shownBy = nullptr) {
			writeButtonControl(writer, caption, event);
			writeControlCommon(writer, name, x, y, width, 48, 1, 1, shownBy);
		};
		// Texts 36 high. anchor sets both axes: 0 for rows inside the list, 1 elsewhere. type
		// defaults to a label's text.
		auto const text = [&writer](char const * const name, char const * const label, int32 const x, int32 const y, int32 const width, uint8 const anchor = 1, char const * const shownBy = nullptr, char const * const type = "T_string") {
			writeTextControl(writer, label, "body", false, type);
			writeControlCommon(writer, name, x, y, width, 36, anchor, anchor, shownBy);
		};
		// The categories: the kit's slots, and the items that fit none.
		struct Category
		{
			char const * name;
			char const * caption;
			char const * command;
		};
		Category const categories[] = {
			{"CategoryMainhand", "Weapons", "inventory|EquipCategory_mainhand"},
			{"CategoryOffhand", "Off hand", "inventory|EquipCategory_offhand"},
			{"CategoryHead", "Head", "inventory|EquipCategory_head"},
			{"CategoryChest", "Chest", "inventory|EquipCategory_chest"},
			{"CategoryOther", "Other", "inventory|EquipCategory_"},
		};
		// x = -460 + 230 * index puts the five buttons at -460, -230, 0, 230 and 460, all at y
		// -280 and 210 wide.
		for (size_t index = 0; index < std::size(categories); ++index)
			button(categories[index].name, categories[index].caption, categories[index].command, -460 + 230 * static_cast<int32>(index), -280, 210);

		// Eight rows of the list: the mark of the selected row, the item's name, and its
		// equippable and unmet-requirement marks.
		int32 const rowWidth = 600;
		int32 const rowHeight = 40;
		// The list form comes first; its row template follows as the children of the common block
		// opened next.
		writeListControl(writer, rowWidth, rowHeight, "inventory|categoryItemCount", "inventory|categoryItemIndex", "inventory|categoryItemSelected_");
		// Eight rows of 40 (320 high) at x -200, matching inventoryPageSize 8 in the game
		// settings. The block stays open while the four row controls are written into it.
		openControlCommon(writer, cms_inventoryListName, -200, 10, rowWidth, 8 * rowHeight, 1, 1);
		// Row controls anchor at (0, 0), so their offsets count from the row's corner. The
		// selected mark is the literal ">", shown by that row's selected label.
		text("Selected", ">", 0, 2, 30, 0, "inventory|categoryItemSelected_", "T_text");
		text("ItemName", "inventory|categoryItemName_", 40, 2, 400, 0);
		text("Equippable", "E", 460, 2, 40, 0, "inventory|categoryItemEquippable_", "T_text");
		text("RequirementsUnmet", "!", 520, 2, 40, 0, "inventory|categoryItemReqFail_", "T_text");
		// Ends the list's common block; the controls after this belong to the page again.
		closeControlCommon(writer);
		// Paging buttons above (y -200) and below (y 220) the list, each shown by its own CanPage
		// label.
		button("PageUp", "Up", "inventory|CategoryItemPageUp", -200, -200, 160, "inventory|categoryItemCanPageUp");
		button("PageDown", "Down", "inventory|CategoryItemPageDown", -200, 220, 160, "inventory|categoryItemCanPageDown");

		// The worn item of the category, and what may be done.
		writeLabelImageControl(writer, "inventory|categoryEquippedItemIcon");
		// Goes with the label image written just before it: the worn item's icon, 64 pixels square
		// at (330, -150).
		writeControlCommon(writer, "EquippedIcon", 330, -150, 64, 64, 1, 1);
		text("EquippedName", "inventory|categoryEquippedItemName", 330, -90, 360);
		text("SelectedName", "inventory|categorySelectedItemName", 330, -20, 360);
		button("Equip", "Equip", "inventory|EquipSelected", 330, 50, 240, "inventory|categorySelectedItemSellable");
		button("Unequip", "Unequip", "inventory|Unequip", 330, 110, 240);
		button("Back", "Back", "status|Back", 330, 250, 240);
		UserInterfaceKitFiles::closePage(writer);
	});
}

// The vendor page, in domain "storefront": the category path and texts at the top, two lists
// sharing one place, and the selected item's details with its purchase buttons on the right.
std::string ClientGameKitFiles::makeStatusStorefrontPage()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		UserInterfaceKitFiles::openPage(writer, "storefront");
		auto const button = [&writer](char const * const name, char const * const caption, char const * const event, int32 const x, int32 const y, int32 const width, char const * const shownBy = nullptr) {
			writeButtonControl(writer, caption, event);
			writeControlCommon(writer, name, x, y, width, 48, 1, 1, shownBy);
		};
		auto const text = [&writer](char const * const name, char const * const label, int32 const x, int32 const y, int32 const width, uint8 const anchor = 1, char const * const shownBy = nullptr, char const * const type = "T_string") {
			writeTextControl(writer, label, "body", false, type);
			writeControlCommon(writer, name, x, y, width, 36, anchor, anchor, shownBy);
		};
		// Icons 32 pixels square with the given anchor; here they are used only in list rows, with
		// anchor 0.
		auto const icon = [&writer](char const * const name, char const * const label, int32 const x, int32 const y, uint8 const anchor) {
			writeLabelImageControl(writer, label);
			writeControlCommon(writer, name, x, y, 32, 32, anchor, anchor);
		};
		text("Path", "status|vendorCategoryPath", -200, -280, 600);
		text("CategoryName", "status|vendorCategoryName", -200, -240, 600);
		// The description text shows only while the category has one.
		text("CategoryDescription", "status|vendorCategoryDescription", -200, -200, 600, 1, "status|vendorHasCategoryDescription");

		// The categories: icon and name, a row each.
		int32 const rowWidth = 600;
		int32 const rowHeight = 40;
		// The category list and the item list are the same size at the same place, (-200, 20).
		// Each common block has its own visibility label, vendorShowCategory or vendorShowItem.
		writeListControl(writer, rowWidth, rowHeight, "status|vendorNumberOfCategories", "status|vendorSelectedCategory", "status|VendorSelectCategory_");
		openControlCommon(writer, "category_list", -200, 20, rowWidth, 8 * rowHeight, 1, 1, "status|vendorShowCategory");
		icon("CategoryIcon", "status|vendorCategoryIcon_", 20, 20, 0);
		text("CategoryRowName", "status|vendorCategoryName_", 60, 2, 500, 0);
		closeControlCommon(writer);

		// The items: the mark of the selected one, icon, name and the costs it may be bought for.
		writeListControl(writer, rowWidth, rowHeight, "status|vendorNumberOfItems", "status|vendorSelectedItem", "status|VendorSelectItem_");
		// Item rows: the selected mark, then icon, name and two costs, placed from the row's
		// corner.
		openControlCommon(writer, "item_list", -200, 20, rowWidth, 8 * rowHeight, 1, 1, "status|vendorShowItem");
		text("Selected", ">", 0, 2, 30, 0, "status|vendorItemSelected_", "T_text");
		icon("ItemIcon", "status|vendorItemIcon_", 56, 20, 0);
		text("ItemName", "status|vendorItemName_", 90, 2, 300, 0);
		// Each cost is read as an integer and shows only where that row's item can be bought with
		// that currency.
		text("GoldCost", "status|vendorItemGoldCost_", 400, 2, 90, 0, "status|vendorItemCanPurchaseWithGold_", "T_integer");
		text("PlatinumCost", "status|vendorItemPlatinumCost_", 500, 2, 90, 0, "status|vendorItemCanPurchaseWithPlatinum_", "T_integer");
		closeControlCommon(writer);

		// The selected item and the ways to buy it.
		writeLabelImageControl(writer, "status|vendorSelectedItemIcon");
		// Every selected-item control, icon and four texts, hides behind the same label, so an
		// unavailable selection shows none of them.
		writeControlCommon(writer, "SelectedIcon", 330, -150, 64, 64, 1, 1, "status|vendorSelectedItemAvailable");
		text("SelectedName", "status|vendorSelectedItemName", 330, -90, 360, 1, "status|vendorSelectedItemAvailable");
		text("SelectedDescription", "status|vendorSelectedItemDescription", 330, -50, 360, 1, "status|vendorSelectedItemAvailable");
		text("SelectedRequirements", "status|vendorSelectedItemRequirements", 330, -10, 360, 1, "status|vendorSelectedItemAvailable");
		text("SelectedModifications", "status|vendorSelectedItemModifications", 330, 30, 360, 1, "status|vendorSelectedItemAvailable");
		// The purchase buttons, each behind its own currency's label. Back shows only while its
		// label allows it; Menu always shows.
		button("BuyWithGold", "Buy for gold", "status|VendorPurchaseSelectedItemWithGold", 330, 90, 240, "status|vendorSelectedItemCanPurchaseWithGold");
		button("BuyWithPlatinum", "Buy for platinum", "status|VendorPurchaseSelectedItemWithPlatinum", 330, 150, 240, "status|vendorSelectedItemCanPurchaseWithPlatinum");
		button("Back", "Back", "status|VendorBack", 330, 210, 240, "status|vendorCanBack");
		button("Menu", "Menu", "status|SwitchToStatusPage_menu", 330, 270, 240);
		UserInterfaceKitFiles::closePage(writer);
	});
}

// The titles page: the current title while there is one, the list of titles, the chosen one, and
// the commands to show it or go back.
std::string ClientGameKitFiles::makeStatusTitlesPage()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		UserInterfaceKitFiles::openPage(writer, "titles");
		writeTextControl(writer, "status|title", "body", false);
		writeControlCommon(writer, "Title", 0, -280, 600, 36, 1, 1, "status|hasTitle");
		int32 const rowWidth = 600;
		int32 const rowHeight = 40;
		writeListControl(writer, rowWidth, rowHeight, "status|titlesNumberOfItems", "status|titlesSelectedItemIndex", "status|TitlesSelectedItem_");
		// Eight rows of 40, centred on the page; the row template is a single text hung from the
		// row's corner.
		openControlCommon(writer, "title_list", 0, 0, rowWidth, 8 * rowHeight, 1, 1);
		writeTextControl(writer, "status|titlesItemName_", "body", false);
		writeControlCommon(writer, "TitleName", 20, 2, 560, 36, 0, 0);
		closeControlCommon(writer);
		writeTextControl(writer, "status|titlesSelectedTitle", "body", false);
		writeControlCommon(writer, "Chosen", 0, 200, 600, 36, 1, 1);
		// Apply and Back sit side by side on y 270 at x -150 and 150.
		writeButtonControl(writer, "Show", "status|TitlesSetTitleToSelected");
		writeControlCommon(writer, "Apply", -150, 270, 240, 48, 1, 1);
		writeButtonControl(writer, "Back", "status|SwitchToStatusPage_menu");
		writeControlCommon(writer, "Back", 150, 270, 240, 48, 1, 1);
		UserInterfaceKitFiles::closePage(writer);
	});
}

std::string ClientGameKitFiles::makeStatusGuildPage()
{
	// The shown player's guild and rank, the roster a page at a time (name, level, rank,
	// class and whether online), its paging, and the pending invitation.
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		UserInterfaceKitFiles::openPage(writer, "guild");
		writeTextControl(writer, "guild|name", "body", false);
		writeControlCommon(writer, "GuildName", -200, -280, 360, 36, 1, 1, "guild|isMember");
		writeTextControl(writer, "guild|rank", "body", false);
		writeControlCommon(writer, "GuildRank", 200, -280, 360, 36, 1, 1, "guild|isMember");
		int32 const rowWidth = 800;
		int32 const rowHeight = 40;
		writeListControl(writer, rowWidth, rowHeight, "guild|rosterMemberCount", "guild|rosterMemberIndex", "guild|RosterMemberSelect_");
		// Ten rows of 40 (400 high), matching guildRosterPageSize 10 in the game settings. Centred
		// at y -20, the list spans -220 to 180, so the paging buttons at y 210 sit just below it.
		openControlCommon(writer, "roster_list", 0, -20, rowWidth, 10 * rowHeight, 1, 1);
		writeTextControl(writer, "guild|rosterMemberName_", "body", false);
		writeControlCommon(writer, "MemberName", 20, 2, 260, 36, 0, 0);
		writeTextControl(writer, "guild|rosterMemberLevel_", "body", false, "T_integer");
		writeControlCommon(writer, "MemberLevel", 290, 2, 60, 36, 0, 0);
		writeTextControl(writer, "guild|rosterMemberRank_", "body", false);
		writeControlCommon(writer, "MemberRank", 360, 2, 180, 36, 0, 0);
		writeTextControl(writer, "guild|rosterMemberClass_", "body", false);
		writeControlCommon(writer, "MemberClass", 550, 2, 160, 36, 0, 0);
		writeTextControl(writer, "*", "body", false, "T_text");
		// A literal "*" marks an online member; each row's mark shows only while that row's online
		// label is true.
		writeControlCommon(writer, "MemberOnline", 720, 2, 40, 36, 0, 0, "guild|rosterMemberOnline_");
		closeControlCommon(writer);
		writeButtonControl(writer, "Up", "guild|RosterPageUp");
		writeControlCommon(writer, "PageUp", -300, 210, 160, 48, 1, 1, "guild|rosterCanPageUp");
		writeButtonControl(writer, "Down", "guild|RosterPageDown");
		writeControlCommon(writer, "PageDown", -120, 210, 160, 48, 1, 1, "guild|rosterCanPageDown");
		writeTextControl(writer, "guild|invitationSelectedName", "body", false);
		// The invitation's name and the Join button both hide behind "guild|invitationAvailable".
		writeControlCommon(writer, "Invitation", 200, 210, 300, 36, 1, 1, "guild|invitationAvailable");
		writeButtonControl(writer, "Join", "guild|InvitationSelectedJoin");
		writeControlCommon(writer, "InvitationJoin", -150, 270, 240, 48, 1, 1, "guild|invitationAvailable");
		writeButtonControl(writer, "Back", "status|SwitchToStatusPage_menu");
		writeControlCommon(writer, "Back", 150, 270, 240, 48, 1, 1);
		UserInterfaceKitFiles::closePage(writer);
	});
}

// The community page: a single list whose rows show an item's caption, then Back.
std::string ClientGameKitFiles::makeStatusCommunityPage()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		UserInterfaceKitFiles::openPage(writer, "community");
		int32 const rowWidth = 600;
		int32 const rowHeight = 48;
		writeListControl(writer, rowWidth, rowHeight, "community|numberOfItems", "community|selectedItemIndex", "community|ActivateItem_");
		// Eight rows of 48 (384 high), centred 40 above the page centre.
		openControlCommon(writer, "community_list", 0, -40, rowWidth, 8 * rowHeight, 1, 1);
		writeTextControl(writer, "community|itemCaption_", "body", false);
		writeControlCommon(writer, "Caption", 20, 4, 560, 40, 0, 0);
		closeControlCommon(writer);
		writeButtonControl(writer, "Back", "status|SwitchToStatusPage_menu");
		writeControlCommon(writer, "Back", 0, 270, 240, 48, 1, 1);
		UserInterfaceKitFiles::closePage(writer);
	});
}

std::string ClientGameKitFiles::makeStatusNewsPage()
{
	// The game's news on the left, the company's on the right.
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		UserInterfaceKitFiles::openPage(writer, "news");
		int32 const rowWidth = 440;
		int32 const rowHeight = 48;
		// A column's label key, its list's control name and its x. The two lists mirror each other
		// at -240 and 240.
		struct NewsColumn
		{
			char const * key;
			char const * list;
			int32 x;
		};
		for (NewsColumn const & column : {NewsColumn{"game", "news_game_list", -240}, NewsColumn{"company", "news_company_list", 240}})
		{
			std::string const key = column.key;
			// Label names are built per column, for example "news|numberOfItems_game" or
			// "news|ActivateItem_company_". Each temporary string lives until this call returns.
			writeListControl(writer, rowWidth, rowHeight, ("news|numberOfItems_" + key).c_str(), ("news|selectedItemIndex_" + key).c_str(), ("news|ActivateItem_" + key + "_").c_str());
			// Eight rows of 48, each column 440 wide.
			openControlCommon(writer, column.list, column.x, -40, rowWidth, 8 * rowHeight, 1, 1);
			writeTextControl(writer, ("news|itemCaption_" + key + "_").c_str(), "body", false);
			writeControlCommon(writer, "Caption", 20, 4, 400, 40, 0, 0);
			closeControlCommon(writer);
		}
		writeButtonControl(writer, "Back", "status|SwitchToStatusPage_menu");
		writeControlCommon(writer, "Back", 0, 270, 240, 48, 1, 1);
		UserInterfaceKitFiles::closePage(writer);
	});
}

std::string ClientGameKitFiles::makeStatusAchievementsPage()
{
	// The kit's category, the list of its achievements with the held ones marked, the totals,
	// and the selected achievement's texts and reward.
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		UserInterfaceKitFiles::openPage(writer, "achievements");
		// Texts 36 high and centre-anchored. Here the type parameter comes before shownBy, unlike
		// the other pages' text helpers.
		auto const text = [&writer](char const * const name, char const * const label, int32 const x, int32 const y, int32 const width, char const * const type = "T_string", char const * const shownBy = nullptr) {
			writeTextControl(writer, label, "body", false, type);
			writeControlCommon(writer, name, x, y, width, 36, 1, 1, shownBy);
		};
		// A single category button, for combat.
		writeButtonControl(writer, "Combat", "status|AchievementsCategorySelected_combat");
		writeControlCommon(writer, "CategoryCombat", -300, -280, 240, 48, 1, 1);
		int32 const rowWidth = 500;
		int32 const rowHeight = 40;
		writeListControl(writer, rowWidth, rowHeight, "status|achievementsNumberOfItems", "status|achievementsSelectedItemIndex", "status|AchievementsItemSelected_");
		// Six rows of 40 (240 high) at (-250, 0).
		openControlCommon(writer, cms_achievementListName, -250, 0, rowWidth, 6 * rowHeight, 1, 1);
		writeTextControl(writer, "status|achievementsItemCaption_", "body", false);
		writeControlCommon(writer, "Caption", 20, 2, 400, 36, 0, 0);
		writeTextControl(writer, "*", "body", false, "T_text");
		// A literal "*" after the caption for an achievement already granted.
		writeControlCommon(writer, "Granted", 440, 2, 40, 36, 0, 0, "status|achievementsItemGranted_");
		closeControlCommon(writer);
		// The category totals side by side on y 180, read as integers.
		text("GrantedCount", "status|achievementsCurrentCategoryGrantedCount", -320, 180, 160, "T_integer");
		text("GrantedPoints", "status|achievementsCurrentCategoryGrantedPoints", -150, 180, 160, "T_integer");
		text("TotalPoints", "status|achievementsCurrentCategoryTotalPoints", 20, 180, 160, "T_integer");
		text("SelectedName", "status|achievementsSelectedItemName", 300, -200, 360);
		text("SelectedDescription", "status|achievementsSelectedItemDescription", 300, -150, 360);
		// A literal "Earned" shows only for a granted selection. Each reward line below it shows
		// only when the reward has that part.
		text("SelectedGranted", "Earned", 300, -100, 360, "T_text", "status|achievementsSelectedItemGranted");
		text("RewardPoints", "status|achievementsSelectedItemRewardAchievementPoints", 300, -50, 360, "T_integer", "status|achievementsSelectedItemRewardHasAchievementPoints");
		text("RewardGold", "status|achievementsSelectedItemRewardGoldAmount", 300, 0, 360, "T_integer", "status|achievementsSelectedItemRewardHasGold");
		text("RewardItem", "status|achievementsSelectedItemRewardItemName", 300, 50, 360, "T_string", "status|achievementsSelectedItemRewardHasItem");
		text("RewardTitle", "status|achievementsSelectedItemRewardTitle", 300, 100, 360, "T_string", "status|achievementsSelectedItemRewardHasTitle");
		writeButtonControl(writer, "Back", "status|SwitchToStatusPage_menu");
		writeControlCommon(writer, "Back", 300, 250, 240, 48, 1, 1);
		UserInterfaceKitFiles::closePage(writer);
	});
}

std::string ClientGameKitFiles::makeStatusAbilityEffectDetailsPage()
{
	// A page of four lasting effects (the kit's page size), each with its name, remaining time
	// and a way to end it; the paging and the count.
	std::deque<std::string> texts;
	auto const text = [&texts](std::string value) { return texts.emplace_back(std::move(value)).c_str(); };
	std::vector<Control> controls{
		{'i', "Count", "status|abilityEffectDetailsCount", nullptr, -300, row(0), 200, 56},
		{'b', "PageUp", "Up", "status|AbilityEffectDetailsPageUp", 200, row(0), 160, 56, "status|abilityEffectDetailsCanPageUp"},
		{'b', "PageDown", "Down", "status|AbilityEffectDetailsPageDown", 200, row(5), 160, 56, "status|abilityEffectDetailsCanPageDown"},
		{'b', "Back", "Back", "status|SwitchToStatusPage_menu", 200, row(7), 240, 56},
	};
	// Four rows, matching abilityEffectPageSize 4 in the game settings. row(1 + index) leaves row
	// 0 for the count and the page-up button.
	for (int index = 0; index < 4; ++index)
	{
		std::string const number = std::to_string(index);
		// One visibility label shared by the row's name, duration and End button, so an empty row
		// shows none of them.
		char const * const available = text("status|abilityEffectDetailsItemAvailable_" + number);
		controls.push_back({'t', text("Name_" + number), text("status|abilityEffectDetailsItemName_" + number), nullptr, -400, row(1 + index), 300, 56, available});
		controls.push_back({'t', text("Duration_" + number), text("status|abilityEffectDetailsItemDuration_" + number), nullptr, -50, row(1 + index), 300, 56, available});
		// The End button's caption is literal. Its event ends in the row's number, for example
		// "status|AbilityEffectRemove_2".
		controls.push_back({'b', text("Remove_" + number), "End", text("status|AbilityEffectRemove_" + number), 250, row(1 + index), 120, 56, available});
	}
	return makePage(controls);
}

std::string ClientGameKitFiles::makeStatusAccountDetailsPage()
{
	// The account's kind, the purchase history's two rows with their paging, and the
	// referral and registration buttons.
	std::vector<Control> controls{
		{'t', "CredentialType", "status|accountCredentialType", nullptr, -300, row(0), 300, 56},
		{'l', "Subscribed", "Subscribed", nullptr, 100, row(0), 300, 56, "status|hasSubscription"},
	};
	// Per history row: the control name, the item name label, the cost label and the visibility
	// label. The row's date comes from dates and its cost control's name from costs.
	char const * const rows[2][4] = {
		{"HistoryName_0", "status|accountDetailsItemName_0", "status|accountDetailsItemCost_0", "status|accountDetailsItemAvailable_0"},
		{"HistoryName_1", "status|accountDetailsItemName_1", "status|accountDetailsItemCost_1", "status|accountDetailsItemAvailable_1"},
	};
	char const * const costs[2] = {"HistoryCost_0", "HistoryCost_1"};
	char const * const dates[2][2] = {{"HistoryDate_0", "status|accountDetailsItemPurchaseDate_0"}, {"HistoryDate_1", "status|accountDetailsItemPurchaseDate_1"}};
	// Two rows, matching purchaseHistoryPageSize 2 in the game settings. Each row's three controls
	// share the row's visibility label.
	for (int index = 0; index < 2; ++index)
	{
		controls.push_back({'t', rows[index][0], rows[index][1], nullptr, -300, row(1 + index), 300, 56, rows[index][3]});
		controls.push_back({'t', dates[index][0], dates[index][1], nullptr, 50, row(1 + index), 250, 56, rows[index][3]});
		controls.push_back({'i', costs[index], rows[index][2], nullptr, 330, row(1 + index), 120, 56, rows[index][3]});
	}
	// Paging, the current and total page numbers, and the referral and registration buttons come
	// after the rows.
	controls.insert(controls.end(), {
		{'b', "PageUp", "Up", "status|AccountDetailsPurchaseHistoryPageUp_1", -300, row(3), 160, 56, "status|accountDetailsPurchaseHistoryCanPageUp"},
		{'i', "PageCurrent", "status|accountDetailsPurchaseHistoryPageCurrent", nullptr, -100, row(3), 80, 56},
		{'i', "PageTotal", "status|accountDetailsPurchaseHistoryPageTotal", nullptr, 0, row(3), 80, 56},
		{'b', "PageDown", "Down", "status|AccountDetailsPurchaseHistoryPageDown_1", 200, row(3), 160, 56, "status|accountDetailsPurchaseHistoryCanPageDown"},
		{'b', "Refer", "Invite a friend", "status|ReferralAddEmail", -150, row(5), 240, 56, "status|referralAllowed"},
		{'b', "Register", "Register", "status|RegisterAccount", 150, row(5), 240, 56, "status|accountIsTrial"},
		{'b', "Back", "Back", "status|SwitchToStatusPage_menu", 0, row(6), 240, 56},
	});
	return makePage(controls);
}

// The register page's fields are 's' buttons, so each caption is a label's value.
std::string ClientGameKitFiles::makeStatusAccountRegisterPage()
{
	// Each field a button showing its value (or prompt) that opens its text field, with a
	// mark while the value is acceptable.
	return makePage({
		{'s', "Email", "accountRegister|email", "accountRegister|EnterEmail", -150, row(0), 480, 56},
		{'l', "EmailOk", "ok", nullptr, 200, row(0), 80, 56, "accountRegister|acceptableEmail"},
		{'s', "VerifyEmail", "accountRegister|verifyEmail", "accountRegister|EnterVerifyEmail", -150, row(1), 480, 56},
		{'l', "VerifyEmailOk", "ok", nullptr, 200, row(1), 80, 56, "accountRegister|acceptableVerifyEmail"},
		{'s', "Password", "accountRegister|password", "accountRegister|EnterPassword", -150, row(2), 480, 56},
		{'l', "PasswordOk", "ok", nullptr, 200, row(2), 80, 56, "accountRegister|acceptablePassword"},
		{'s', "VerifyPassword", "accountRegister|verifyPassword", "accountRegister|EnterVerifyPassword", -150, row(3), 480, 56},
		{'l', "VerifyPasswordOk", "ok", nullptr, 200, row(3), 80, 56, "accountRegister|acceptableVerifyPassword"},
		{'b', "OptIn", "News by e-mail", "accountRegister|emailOptIn", -150, row(4), 240, 56},
		{'l', "OptInOn", "on", nullptr, 100, row(4), 100, 56, "accountRegister|emailOptIn"},
		{'b', "Submit", "Register", "accountRegister|RegisterUsingEmail", -150, row(5), 240, 56, "accountRegister|canSubmitForRegisterUsingEmail"},
		{'b', "Back", "Back", "status|SwitchToStatusPage_menu", 150, row(5), 240, 56},
	});
}

// The options page: four setting switches in rows 1 to 4, then Back.
std::string ClientGameKitFiles::makeStatusOptionsPage()
{
	// Each switch shows "on" beside it while its setting is on.
	return makePage({
		{'b', "Sound", "Sound", "options|sound", -150, row(1), 240, 56},
		{'l', "SoundOn", "on", nullptr, 100, row(1), 100, 56, "options|sound"},
		{'b', "Music", "Music", "options|music", -150, row(2), 240, 56},
		{'l', "MusicOn", "on", nullptr, 100, row(2), 100, 56, "options|music"},
		{'b', "TapToMove", "Tap to move", "options|tapToMove", -150, row(3), 240, 56},
		{'l', "TapToMoveOn", "on", nullptr, 100, row(3), 100, 56, "options|tapToMove"},
		{'b', "VirtualJoystick", "Joystick", "options|virtualJoystick", -150, row(4), 240, 56},
		{'l', "VirtualJoystickOn", "on", nullptr, 100, row(4), 100, 56, "options|virtualJoystick"},
		{'b', "Back", "Back", "status|SwitchToStatusPage_menu", 0, row(6), 240, 56},
	});
}

// The skills page is built from a fixed list plus four looped rows.
std::string ClientGameKitFiles::makeStatusSkillsPage()
{
	// Four rows of skills with their ranks, the selected skill's texts, four slots, the
	// points, the rank command and the respec.
	std::vector<Control> controls{
		{'i', "SkillPoints", "status|skillPoints", nullptr, -300, row(0), 200, 56},
		{'t', "SelectedName", "status|selectedSkillName", nullptr, 200, row(0), 500, 56},
		{'t', "CurrentRank", "status|selectedSkillCurrentRankDescription", nullptr, 200, row(1), 500, 56},
		{'t', "NextRank", "status|selectedSkillNextRankDescription", nullptr, 200, row(2), 500, 56, "status|selectedSkillNextRankAvailable"},
		{'b', "IncreaseRank", "Learn", "status|IncreaseRank", 200, row(3), 240, 56, "status|hasUnspentSkillPoints"},
		{'b', "Respec", "Respec", "status|RespecSkillPoints", 200, row(4), 240, 56, "status|respecSkillPointsAvailable"},
		{'b', "Back", "Back", "status|SwitchToStatusPage_menu", 200, row(7), 240, 56},
	};
	// Static arrays of string literals. The Controls point straight into them, so no deque is
	// needed.
	static char const * const rows[][3] = {
		{"Skill_0", "status|SelectSkill_0", "status|skillRank_0"},
		{"Skill_1", "status|SelectSkill_1", "status|skillRank_1"},
		{"Skill_2", "status|SelectSkill_2", "status|skillRank_2"},
		{"Skill_3", "status|SelectSkill_3", "status|skillRank_3"},
	};
	static char const * const ranks[] = {"Rank_0", "Rank_1", "Rank_2", "Rank_3"};
	static char const * const slots[][2] = {{"Slot_0", "status|SelectSlot_0"}, {"Slot_1", "status|SelectSlot_1"}, {"Slot_2", "status|SelectSlot_2"}, {"Slot_3", "status|SelectSlot_3"}};
	// Each pass adds a skill button and its rank at row(1 + index) on the left, plus a slot button
	// on row 6 at x = -400 + 150 * index: -400, -250, -100 and 50.
	for (int index = 0; index < 4; ++index)
	{
		controls.push_back({'b', rows[index][0], "Skill", rows[index][1], -400, row(1 + index), 200, 56});
		controls.push_back({'i', ranks[index], rows[index][2], nullptr, -150, row(1 + index), 100, 56});
		controls.push_back({'b', slots[index][0], "Slot", slots[index][1], -400 + 150 * index, row(6), 140, 56});
	}
	return makePage(controls);
}

// The stash page's rows are fixed, with no loop.
std::string ClientGameKitFiles::makeStatusStashPage()
{
	// Three rows of the whole stash with paging, the transfers of the inventory's selected
	// item and of gold and potions, and the stash's amounts.
	return makePage({
		{'b', "Entry_0", "Take", "status|UncategorizedStashSelectItem_0", -450, row(1), 120, 56},
		{'t', "EntryName_0", "status|uncategorizedStashItemName_0", nullptr, -200, row(1), 360, 56},
		{'b', "Entry_1", "Take", "status|UncategorizedStashSelectItem_1", -450, row(2), 120, 56},
		{'t', "EntryName_1", "status|uncategorizedStashItemName_1", nullptr, -200, row(2), 360, 56},
		{'b', "Entry_2", "Take", "status|UncategorizedStashSelectItem_2", -450, row(3), 120, 56},
		{'t', "EntryName_2", "status|uncategorizedStashItemName_2", nullptr, -200, row(3), 360, 56},
		{'b', "PageUp", "Up", "status|StashPageUp", -300, row(0), 160, 56, "status|stashCanPageUp"},
		{'b', "PageDown", "Down", "status|StashPageDown", -300, row(4), 160, 56, "status|stashCanPageDown"},
		{'b', "Remove", "Take out", "status|UncategorizedStashRemoveItem", -300, row(5), 240, 56, "status|uncategorizedStashItemSelected"},
		{'b', "Store", "Store item", "status|TransferToStash", 250, row(0), 240, 56},
		{'i', "Gold", "status|stashGold", nullptr, 250, row(1), 200, 56},
		{'b', "GoldIn", "Store gold", "status|TransferGoldToStash", 250, row(2), 240, 56},
		{'b', "GoldOut", "Take gold", "status|TransferGoldFromStash", 250, row(3), 240, 56},
		{'i', "HealthPotions", "status|stashHealthPotions", nullptr, 250, row(4), 200, 56},
		{'b', "HealthIn", "Store potions", "status|TransferHealthPotionsToStash", 250, row(5), 240, 56},
		{'b', "Back", "Back", "status|SwitchToStatusPage_menu", 250, row(7), 240, 56},
	});
}

// The friends page is built in loops and keeps its texts in a deque.
std::string ClientGameKitFiles::makeStatusFriendsPage()
{
	// A page of eight friends (name, level, whisper and invite), the pending requests' first
	// two rows with accept and reject, the ignore list's first two rows, paging and adding.
	// A deque: its texts stay where they are as it grows.
	std::deque<std::string> texts;
	auto const text = [&texts](std::string value) { return texts.emplace_back(std::move(value)).c_str(); };
	std::vector<Control> controls{
		{'b', "PageUp", "Up", "friend|FriendPageUp", -150, row(8), 140, 56, "friend|friendCanPageUp"},
		{'b', "PageDown", "Down", "friend|FriendPageDown", 0, row(8), 140, 56, "friend|friendCanPageDown"},
		{'b', "Add", "Add friend", "friend|AddFriendByName", 400, row(0), 240, 56},
		{'b', "Ignore", "Ignore name", "friend|IgnoreFriendByName", 400, row(1), 240, 56},
		{'b', "AcceptAll", "Accept all", "friend|AcceptAll", 400, row(4), 240, 56, "friend|hasPendingFriendRequest"},
		{'b', "RejectAll", "Reject all", "friend|RejectAll", 400, row(5), 240, 56, "friend|hasPendingFriendRequest"},
		{'b', "Back", "Back", "status|SwitchToStatusPage_menu", 400, row(8), 240, 56},
	};
	// Eight friend rows at row(0) to row(7), matching friendPageSize 8. Name and level show for an
	// available friend; whisper and invite show only for an online one.
	for (int index = 0; index < 8; ++index)
	{
		std::string const n = std::to_string(index);
		char const * const shown = text("friend|friendAvailable_" + n);
		controls.push_back({'t', text("FriendName_" + n), text("friend|friendName_" + n), nullptr, -450, row(index), 240, 56, shown});
		controls.push_back({'i', text("FriendLevel_" + n), text("friend|friendLevel_" + n), nullptr, -264, row(index), 80, 56, shown});
		// The whisper command carries "/tell_" and the row number after a colon, for example
		// "friend|FriendCommandWithKeyboard:/tell_3".
		controls.push_back({'b', text("Whisper_" + n), "Whisper", text("friend|FriendCommandWithKeyboard:/tell_" + n), -138, row(index), 160, 56, text("friend|friendOnline_" + n)});
		controls.push_back({'b', text("Invite_" + n), "Invite", text("friend|InviteFriend_" + n), 28, row(index), 160, 56, text("friend|friendOnline_" + n)});
	}
	// Two rows each of pending requests (rows 2 and 3) and ignored names (rows 6 and 7), in the
	// right-hand area between the buttons at rows 0, 1, 4, 5 and 8.
	for (int index = 0; index < 2; ++index)
	{
		std::string const n = std::to_string(index);
		char const * const shown = text("friend|pendingFriendAvailable_" + n);
		controls.push_back({'t', text("RequestName_" + n), text("friend|pendingFriendName_" + n), nullptr, 212, row(2 + index), 160, 56, shown});
		controls.push_back({'b', text("Accept_" + n), "Accept", text("friend|AcceptFriend_" + n), 358, row(2 + index), 120, 56, shown});
		controls.push_back({'b', text("Reject_" + n), "Reject", text("friend|IgnoreFriend_" + n), 484, row(2 + index), 120, 56, shown});
		char const * const ignored = text("friend|ignoreFriendAvailable_" + n);
		controls.push_back({'t', text("IgnoredName_" + n), text("friend|ignoreFriendName_" + n), nullptr, 212, row(6 + index), 160, 56, ignored});
		controls.push_back({'b', text("Unignore_" + n), "Unignore", text("friend|UnignoreFriend_" + n), 378, row(6 + index), 160, 56, ignored});
	}
	return makePage(controls);
}

// The journal: quest names in the left column, dungeon checkpoints in the middle and goals on the
// right. The row counts are cms_journalQuestRows, cms_journalCheckpointRows and
// cms_journalGoalRows.
std::string ClientGameKitFiles::makeStatusJournalPage()
{
	std::deque<std::string> texts;
	auto const text = [&texts](std::string value) { return texts.emplace_back(std::move(value)).c_str(); };
	std::vector<Control> controls{
		{'l', "QuestsCaption", "Quests", nullptr, -430, row(0), 260, 56},
		{'t', "QuestDescription", "quest|questSelectionDescription", nullptr, -430, row(1 + cms_journalQuestRows), 260, 56, "quest|questHasSelection"},
		{'l', "GoalsCaption", "Goals", nullptr, 430, row(0), 260, 56},
		{'b', "Back", "Back", "status|SwitchToStatusPage_menu", 430, row(8), 240, 56},
	};
	// Quest rows start at row(1) under the caption. The description was placed at row(1 +
	// cms_journalQuestRows), right below the last quest row.
	for (int index = 0; index < cms_journalQuestRows; ++index)
	{
		std::string const n = std::to_string(index);
		controls.push_back({'s', text("Quest_" + n), text("quest|questName_" + n), text("quest|questSelected_" + n), -430, row(1 + index), 260, 56, text("quest|questExists_" + n)});
	}
	for (int index = 0; index < cms_journalCheckpointRows; ++index)
	{
		std::string const n = std::to_string(index);
		// One expanded label and one toggle event serve both of the row's buttons.
		char const * const expanded = text("gameFlow|checkpointGroupIsExpanded_" + n);
		char const * const toggle = text("gameFlow|CheckpointGroupExpandToggle_" + n);
		controls.push_back({'s', text("Checkpoint_" + n), text("gameFlow|checkpointDungeonText_" + n), text("gameFlow|CheckpointEnter_" + n), -20, row(index), 300, 56});
		controls.push_back({'m', text("CheckpointImage_" + n), text("gameFlow|checkpointDungeonImage_" + n), nullptr, -210, row(index), 56, 56});
		// The "-" and "+" buttons share a place and an event. "-" shows while the group is
		// expanded and "+" (inverted) while it is not, so exactly one of them is drawn.
		controls.push_back({'b', text("Collapse_" + n), "-", toggle, 170, row(index), 56, 56, expanded});
		controls.push_back({'b', text("Expand_" + n), "+", toggle, 170, row(index), 56, 56, expanded, true});
		controls.push_back({'l', text("Current_" + n), "Here", nullptr, 250, row(index), 80, 56, text("gameFlow|checkpointDungeonIsCurrent_" + n)});
	}
	// Goal rows start at row(1), level with the first quest, under the Goals caption.
	for (int index = 0; index < cms_journalGoalRows; ++index)
	{
		std::string const n = std::to_string(index);
		controls.push_back({'s', text("Goal_" + n), text("goal|goalName_" + n), text("goal|GoalActivate_" + n), 430, row(1 + index), 260, 56});
	}
	return makePage(controls);
}

// Auction search: sort buttons, search and the total in row 0, five result rows, and the selected
// item with its buy button below.
std::string ClientGameKitFiles::makeStatusAuctionBuyPage()
{
	std::deque<std::string> texts;
	auto const text = [&texts](std::string value) { return texts.emplace_back(std::move(value)).c_str(); };
	std::vector<Control> controls{
		{'b', "SortPrice", "Price", "status|AuctionSearchSort:price+", -450, row(0), 160, 56},
		{'b', "SortLevel", "Level", "status|AuctionSearchSort:level+", -280, row(0), 160, 56},
		{'b', "Search", "Search", "status|AuctionSearchSubmit", -110, row(0), 160, 56},
		{'i', "Total", "status|auctionSearchResultsTotal", nullptr, 100, row(0), 160, 56},
		{'b', "PageUp", "Up", "status|AuctionSearchPageUp", 300, row(0), 160, 56, "status|auctionSearchCanPageUp"},
		{'b', "PageDown", "Down", "status|AuctionSearchPageDown", 300, row(6), 160, 56, "status|auctionSearchCanPageDown"},
		{'t', "SelectedName", "status|auctionSearchSelectedItemName", nullptr, -300, row(6), 360, 56},
		{'m', "SelectedIcon", "status|auctionSearchSelectedItemIcon", nullptr, -450, row(7), 56, 56},
		{'i', "SelectedPrice", "status|auctionSearchSelectedItemPrice", nullptr, -50, row(6), 140, 56},
		{'b', "Buy", "Buy", "status|AuctionSearchPurchaseSelected", 120, row(6), 160, 56, "status|auctionSearchSelectedItemAffordable"},
		{'b', "Back", "Back", "status|SwitchToStatusPage_menu", 300, row(7), 200, 56},
	};
	// Five rows, matching auctionSearchPageSize 5 in the game settings.
	for (int index = 0; index < 5; ++index)
	{
		std::string const tail = std::to_string(index);
		int32 const y = row(1 + index);
		// The Pick button sends the row's selected event and shows only for a row that exists.
		controls.push_back({'b', text("Result_" + tail), "Pick", text("status|auctionSearchItemSelected_" + tail), -450, y, 120, 56, text("status|auctionSearchItemExists_" + tail)});
		controls.push_back({'t', text("ResultName_" + tail), text("status|auctionSearchItemName_" + tail), nullptr, -250, y, 260, 56});
		controls.push_back({'t', text("ResultSeller_" + tail), text("status|auctionSearchItemSeller_" + tail), nullptr, 0, y, 200, 56});
		// An empty row's numbers draw nothing, as its name does.
		controls.push_back({'i', text("ResultPrice_" + tail), text("status|auctionSearchItemPrice_" + tail), nullptr, 170, y, 120, 56, text("status|auctionSearchItemExists_" + tail)});
		controls.push_back({'i', text("ResultLevel_" + tail), text("status|auctionSearchItemLevel_" + tail), nullptr, 280, y, 80, 56, text("status|auctionSearchItemExists_" + tail)});
		controls.push_back({'t', text("ResultExpire_" + tail), text("status|auctionSearchItemExpire_" + tail), nullptr, 420, y, 160, 56});
	}
	return makePage(controls);
}

// The crafting page is built from a fixed list plus four looped rows.
std::string ClientGameKitFiles::makeStatusCraftingPage()
{
	// The recipes on the left, the selected recipe's product, schematic and component slots on
	// the right, the missing components first.
	std::deque<std::string> texts;
	auto const text = [&texts](std::string value) { return texts.emplace_back(std::move(value)).c_str(); };
	std::vector<Control> controls{
		{'b', "RecipesUp", "Up", "crafting|ProductPageUp", -450, row(0), 160, 56, "crafting|productCanPageUp"},
		{'b', "RecipesDown", "Down", "crafting|ProductPageDown", -450, row(5), 160, 56, "crafting|productCanPageDown"},
		{'m', "ProductIcon", "crafting|productIcon", nullptr, 0, row(0), 56, 56},
		{'t', "ProductName", "crafting|productName", nullptr, 200, row(0), 300, 56},
		{'t', "ProductDescription", "crafting|productDescription", nullptr, 200, row(1), 400, 56},
		{'t', "SchematicName", "crafting|schematicName", nullptr, 100, row(2), 200, 56},
		{'i', "SchematicCost", "crafting|schematicPurchaseCost", nullptr, 260, row(2), 100, 56, "crafting|schematicPurchasable"},
		{'b', "BuySchematic", "Buy", "crafting|PurchaseSchematic", 420, row(2), 160, 56, "crafting|canAffordSchematic"},
		{'b', "ComponentsUp", "Up", "crafting|ComponentPageUp", 440, row(3), 120, 56, "crafting|componentCanPageUp"},
		{'b', "ComponentsDown", "Down", "crafting|ComponentPageDown", 440, row(6), 120, 56, "crafting|componentCanPageDown"},
		{'b', "Combine", "Combine", "crafting|Combine", -450, row(7), 200, 56, "crafting|canCombine"},
		{'b', "Back", "Back", "status|SwitchToStatusPage_menu", 450, row(7), 200, 56},
	};
	// Four passes, matching craftingRecipePageSize and craftingComponentPageSize 4. Each pass adds
	// a recipe row at row(1 + index) and a component slot at row(3 + index); the two columns share
	// only the index.
	for (int index = 0; index < 4; ++index)
	{
		std::string const tail = std::to_string(index);
		controls.push_back({'s', text("Recipe_" + tail), text("crafting|productName_" + tail), text("crafting|SelectProduct_" + tail), -300, row(1 + index), 260, 56});
		controls.push_back({'l', text("Makeable_" + tail), "Ready", nullptr, -120, row(1 + index), 100, 56, text("crafting|canMakeRecipe_" + tail)});
		// The component slot's icon and name button share the slot's exists label; the owned mark
		// has a label of its own.
		controls.push_back({'m', text("ComponentIcon_" + tail), text("crafting|componentIcon_" + tail), nullptr, -40, row(3 + index), 56, 56, text("crafting|componentSlotExists_" + tail)});
		controls.push_back({'s', text("Component_" + tail), text("crafting|componentName_" + tail), text("crafting|SelectComponent_" + tail), 120, row(3 + index), 200, 56, text("crafting|componentSlotExists_" + tail)});
		controls.push_back({'l', text("Owned_" + tail), "Owned", nullptr, 280, row(3 + index), 100, 56, text("crafting|hasComponent_" + tail)});
	}
	return makePage(controls);
}

// The trade page's rows are fixed, with no loop.
std::string ClientGameKitFiles::makeStatusSecureTradePage()
{
	// Both offers (four rows each), the amounts, and the trade's commands; "waiting" until the
	// server begins the trade.
	return makePage({
		{'l', "Waiting", "Waiting for the other player", nullptr, 0, row(0), 600, 56, "status|tradeWaiting"},
		{'t', "Theirs_0", "status|tradeTheirsItemName_0", nullptr, -300, row(1), 360, 56},
		{'t', "Theirs_1", "status|tradeTheirsItemName_1", nullptr, -300, row(2), 360, 56},
		{'t', "Theirs_2", "status|tradeTheirsItemName_2", nullptr, -300, row(3), 360, 56},
		{'t', "Theirs_3", "status|tradeTheirsItemName_3", nullptr, -300, row(4), 360, 56},
		{'i', "TheirGold", "status|tradeTheirsGold", nullptr, -300, row(5), 200, 56},
		{'l', "TheyConfirmed", "Confirmed", nullptr, -300, row(6), 200, 56, "status|tradeTheirsConfirmed"},
		{'t', "Yours_0", "status|tradeYoursItemName_0", nullptr, 100, row(1), 360, 56},
		{'t', "Yours_1", "status|tradeYoursItemName_1", nullptr, 100, row(2), 360, 56},
		{'t', "Yours_2", "status|tradeYoursItemName_2", nullptr, 100, row(3), 360, 56},
		{'t', "Yours_3", "status|tradeYoursItemName_3", nullptr, 100, row(4), 360, 56},
		{'i', "YourGold", "status|tradeYoursGold", nullptr, 100, row(5), 200, 56},
		{'b', "Add", "Offer", "status|TradeAdd", 450, row(1), 200, 56, "status|tradeActive"},
		{'b', "Remove", "Withdraw", "status|TradeRemove", 450, row(2), 200, 56, "status|tradeActive"},
		{'b', "SetGold", "Gold", "status|TradeYoursSetGold", 450, row(3), 200, 56, "status|tradeActive"},
		{'b', "Confirm", "Confirm", "status|TradeConfirmYours", 450, row(5), 200, 56, "status|tradeActive"},
		{'b', "Back", "Back", "status|SwitchToStatusPage_menu", 450, row(7), 200, 56},
	});
}

// Three rows per side, matching tradeConfirmationOwnPageSize and tradeConfirmationPartnerPageSize
// 3 in the game settings.
std::string ClientGameKitFiles::makeTradeConfirmationPage()
{
	// The two final offers side by side (three rows each), then confirm or close.
	return makePage({
		{'t', "ActorName", "tradeConfirmation|actorName", nullptr, -250, row(0), 400, 56},
		{'t', "ActorItem_0", "tradeConfirmation|actorItemName_0", nullptr, -250, row(1), 400, 56},
		{'t', "ActorItem_1", "tradeConfirmation|actorItemName_1", nullptr, -250, row(2), 400, 56},
		{'t', "ActorItem_2", "tradeConfirmation|actorItemName_2", nullptr, -250, row(3), 400, 56},
		{'i', "ActorGold", "tradeConfirmation|actorGoldAmount", nullptr, -250, row(4), 200, 56},
		{'t', "TargetName", "tradeConfirmation|targetName", nullptr, 250, row(0), 400, 56},
		{'t', "TargetItem_0", "tradeConfirmation|targetItemName_0", nullptr, 250, row(1), 400, 56},
		{'t', "TargetItem_1", "tradeConfirmation|targetItemName_1", nullptr, 250, row(2), 400, 56},
		{'t', "TargetItem_2", "tradeConfirmation|targetItemName_2", nullptr, 250, row(3), 400, 56},
		{'i', "TargetGold", "tradeConfirmation|targetGoldAmount", nullptr, 250, row(4), 200, 56},
		{'b', "Confirm", "Confirm", "tradeConfirmation|Confirm", -150, row(6), 240, 56},
		{'b', "Close", "Close", "tradeConfirmation|Close", 150, row(6), 240, 56},
	});
}

// Skip sends a slash-command event, while Play sends the skipTutorial page's own event.
std::string ClientGameKitFiles::makeSkipTutorialPage()
{
	return makePage({
		{'l', "Offer", "Play the tutorial?", nullptr, 0, row(1), 800, 56},
		{'b', "Play", "Play", "skipTutorial|DoNotSkip", -150, row(3), 240, 56},
		{'b', "Skip", "Skip", "slashCommand|skipTutorial", 150, row(3), 240, 56},
	});
}

// Buy shows only while the character is affordable; buying platinum and continuing are always
// offered.
std::string ClientGameKitFiles::makePurchasePremiumCharacterPage()
{
	return makePage({
		{'l', "Offer", "Become a premium character", nullptr, 0, row(0), 800, 56},
		{'i', "Cost", "premiumCharacter|cost", nullptr, -150, row(4), 200, 56},
		{'i', "Platinum", "premiumCharacter|platinum", nullptr, 150, row(4), 200, 56},
		{'b', "Purchase", "Buy", "premiumCharacter|Purchase", -250, row(6), 220, 56, "premiumCharacter|affordable"},
		{'b', "PurchasePlatinum", "Platinum", "premiumCharacter|PurchasePlatinum", 0, row(6), 220, 56},
		{'b', "Continue", "Continue", "premiumCharacter|Continue", 250, row(6), 220, 56},
	});
}

// Hours, minutes and seconds are three texts side by side at x 300, 360 and 420. The original cost
// shows only while the deal is discounted.
std::string ClientGameKitFiles::makeDealOfTheDayPage()
{
	return makePage({
		{'t', "Name", "dealOfTheDay|itemName", nullptr, -120, row(0), 560, 56},
		{'t', "Description", "dealOfTheDay|itemDescription", nullptr, 0, row(1), 800, 56},
		{'i', "Cost", "dealOfTheDay|itemCost", nullptr, -250, row(4), 160, 56},
		{'i', "OriginalCost", "dealOfTheDay|itemOriginalCost", nullptr, -50, row(4), 160, 56, "dealOfTheDay|discounted"},
		{'i', "Platinum", "dealOfTheDay|platinum", nullptr, 150, row(4), 160, 56},
		{'t', "Hours", "dealOfTheDay|remainingHours", nullptr, 300, row(0), 60, 56},
		{'t', "Minutes", "dealOfTheDay|remainingMinutes", nullptr, 360, row(0), 60, 56},
		{'t', "Seconds", "dealOfTheDay|remainingSeconds", nullptr, 420, row(0), 60, 56},
		{'b', "Purchase", "Buy", "dealOfTheDay|Purchase", -250, row(6), 220, 56, "dealOfTheDay|affordable"},
		{'b', "PurchasePlatinum", "Platinum", "dealOfTheDay|PurchasePlatinum", 0, row(6), 220, 56},
		{'b', "Continue", "Continue", "dealOfTheDay|Continue", 250, row(6), 220, 56},
	});
}

std::string ClientGameKitFiles::makeSelectClusterPage()
{
	// A row per listed cluster (hidden where none is): its name, its population, the mark of
	// the chosen one, and its button.
	std::vector<std::string> texts;
	// A vector rather than a deque: it is reserved for 36 strings, and each pass adds seven (28 in
	// all), so it never reallocates and the returned pointers stay valid. Adding more than 36
	// would move the strings away from the pointers the Controls hold.
	texts.reserve(4 * 9);
	auto const text = [&texts](std::string value) { return texts.emplace_back(std::move(value)).c_str(); };
	std::vector<Control> controls;
	// Four cluster rows, matching clustersPerPage 4. Name, population and the select button share
	// the row's available label; the chosen mark has its own.
	for (int index = 0; index < 4; ++index)
	{
		std::string const number = std::to_string(index);
		char const * const available = text("selectCluster|available_" + number);
		controls.push_back({'t', text("Name" + number), text("selectCluster|name_" + number), nullptr, -300, row(index + 1), 300, 56, available});
		// The population text reads the cluster's "zm_pop_cat_" property through the label, for
		// example "selectCluster|property:zm_pop_cat_2".
		controls.push_back({'t', text("Population" + number), text("selectCluster|property:zm_pop_cat_" + number), nullptr, -50, row(index + 1), 200, 56, available});
		controls.push_back({'l', text("Chosen" + number), "Chosen", nullptr, 100, row(index + 1), 100, 56, text("selectCluster|selected_" + number)});
		controls.push_back({'b', text("Select" + number), "Select", text("selectCluster|Select_" + number), 300, row(index + 1), 240, 56, available});
	}
	// Back and Continue are added after the rows, at row(6).
	controls.push_back({'b', "Back", "Back", "selectCluster|Back", -150, row(6), 240, 56});
	controls.push_back({'b', "Continue", "Continue", "selectCluster|Continue", 150, row(6), 240, 56});
	return makePage(controls);
}

std::string ClientGameKitFiles::makeZoneConnectingPage()
{
	return makePage({
		{'t', "Status", "connecting|status", nullptr, 0, row(2), 800, 56},
		{'b', "Cancel", "Cancel", "connecting|Cancel", 0, row(5), 240, 56},
	});
}

// Two category rows and two option rows, each with a button. The option buttons send the option's
// value event.
std::string ClientGameKitFiles::makeDebugMenuPage()
{
	return makePage({
		{'t', "Root", "debug|root", nullptr, 0, row(0), 800, 56},
		{'t', "Category0", "debug|categoryName0", nullptr, -180, row(1), 400, 56},
		{'b', "Open0", "Open", "debug|Category0", 150, row(1), 240, 56},
		{'t', "Category1", "debug|categoryName1", nullptr, -180, row(2), 400, 56},
		{'b', "Open1", "Open", "debug|Category1", 150, row(2), 240, 56},
		{'t', "Option0", "debug|optionName0", nullptr, -180, row(3), 400, 56},
		{'b', "Toggle0", "Toggle", "debug|optionValue0", 150, row(3), 240, 56},
		{'t', "Option1", "debug|optionName1", nullptr, -180, row(4), 400, 56},
		{'b', "Toggle1", "Toggle", "debug|optionValue1", 150, row(4), 240, 56},
		{'b', "Back", "Back", "debug|Back", 0, row(6), 240, 56},
	});
}

// Only two description lines, low on the page at rows 6 and 7, left of centre.
std::string ClientGameKitFiles::makeCharacterCreateBackgroundPage()
{
	return makePage({
		{'t', "Description0", "charcreate|selectedCharacterDescription_0", nullptr, -300, row(6), 480, 56},
		{'t', "Description1", "charcreate|selectedCharacterDescription_1", nullptr, -300, row(7), 480, 56},
	});
}

// Gender buttons on the left; naming and randomising on the right; Back and Create at the bottom.
std::string ClientGameKitFiles::makeCharacterCreateForegroundPage()
{
	return makePage({
		{'t', "Name", "charcreate|playerName", nullptr, 0, row(0), 480, 56},
		{'b', "EnterName", "Name", "charcreate|EnterName", 350, row(0), 200, 56},
		{'b', "GenerateName", "Random name", "charcreate|GenerateName", 350, row(1), 200, 56},
		{'b', "Female", "Female", "charcreate|SelectFemale", -350, row(1), 200, 56},
		{'b', "Male", "Male", "charcreate|SelectMale", -350, row(2), 200, 56},
		{'b', "Randomize", "Surprise me", "charcreate|RandomizeCustomizations", 350, row(2), 200, 56},
		{'b', "Back", "Back", "charcreate|Back", -350, row(7), 200, 56},
		{'b', "Create", "Create", "charcreate|Create", 350, row(7), 200, 56},
	});
}

// The stage panel 'p' ignores its empty text and has no event, so it only marks the place.
std::string ClientGameKitFiles::makeSelectCharacterPage()
{
	// The characters and their choices on the left; on the right the stage, whose place the
	// selection's scene frames the character in.
	return makePage({
		{'p', cms_selectCharacterStageName, "", nullptr, 300, 0, 480, 560},
		{'t', "Name0", "selectCharacter|name_0", nullptr, -450, row(1), 200, 56},
		{'t', "Class0", "selectCharacter|class_0", nullptr, -265, row(1), 150, 56},
		{'b', "Select0", "Play", "selectCharacter|SelectCharacter_0", -105, row(1), 150, 56},
		{'t', "Name1", "selectCharacter|name_1", nullptr, -450, row(2), 200, 56},
		{'t', "Class1", "selectCharacter|class_1", nullptr, -265, row(2), 150, 56},
		{'b', "Select1", "Play", "selectCharacter|SelectCharacter_1", -105, row(2), 150, 56},
		{'b', "PageUp", "Previous", "selectCharacter|PageUp", -450, row(3), 200, 56},
		{'b', "PageDown", "Next", "selectCharacter|PageDown", -130, row(3), 200, 56},
		{'t', "Selected", "selectCharacter|selectedCharacterName", nullptr, -290, row(4), 540, 56},
		{'b', "Delete", "Delete", "selectCharacter|Delete", -465, row(5), 170, 56},
		{'b', "Rename", "Rename", "playerRename|Rename", -280, row(5), 170, 56},
		{'b', "NewName", "Name", "playerRename|InputName", -95, row(5), 170, 56},
		{'b', "Back", "Back", "selectCharacter|Back", -450, row(7), 200, 56},
		{'b', "Platinum", "Platinum", "selectCharacter|PurchasePlatinum", -130, row(7), 200, 56},
	});
}

std::string ClientGameKitFiles::makeCustomizeCharacterPage()
{
	return makePage({
		{'l', "Hair", "Hair", nullptr, 0, row(1), 200, 56},
		{'b', "PreviousHair", "<", "customizeCharacter|PreviousCustomization_hair", -250, row(1), 120, 56},
		{'b', "NextHair", ">", "customizeCharacter|NextCustomization_hair", 250, row(1), 120, 56},
		{'b', "Randomize", "Surprise me", "customizeCharacter|RandomizeCustomizations", 0, row(3), 240, 56},
		{'b', "Submit", "Done", "customizeCharacter|SubmitCustomizations", 0, row(7), 240, 56},
	});
}

std::string ClientGameKitFiles::makeDeleteCharacterPage()
{
	return makePage({
		{'t', "Name", "deleteCharacter|name", nullptr, 0, row(2), 400, 56},
		{'b', "Cancel", "Cancel", "deleteCharacter|Cancel", 0, row(6), 240, 56},
	});
}

std::string ClientGameKitFiles::makeRenameCharacterPage()
{
	return makePage({
		{'t', "NewName", "playerRename|newName", nullptr, 0, row(2), 400, 56},
		{'b', "InputName", "Name", "playerRename|InputName", -150, row(6), 240, 56},
		{'b', "Rename", "Rename", "playerRename|Rename", 150, row(6), 240, 56},
	});
}

// Generates an RSA key pair once per process and returns only its exported public half. The lambda
// initialises a function-local static, so later calls return the same bytes. If the lambda throws,
// the static stays uninitialised and the next call tries again.
std::string ClientGameKitFiles::makeServerPublicKey()
{
	static std::string const key = [] {
		// Selects LibTomMath as libtomcrypt's big-number library, which rsa_make_key needs set
		// before it runs.
		ltc_mp = ltm_desc;
		// Registers the system random source, so find_prng("sprng") below returns its index.
		register_prng(&sprng_desc);
		rsa_key pair;
		// The size argument is in bytes: 2048 / 8 = 256 bytes, a 2048-bit modulus, with public
		// exponent 65537.
		int const error = rsa_make_key(nullptr, find_prng("sprng"), 2048 / 8, 65537, &pair);
		if (error != CRYPT_OK)
			throw std::runtime_error(std::string("rsa_make_key: ") + error_to_string(error));
		// A 4096-byte buffer for the export; rsa_export takes the buffer's size in length and sets
		// it to the number of bytes written.
		std::vector<unsigned char> bytes(4096);
		unsigned long length = static_cast<unsigned long>(bytes.size());
		int const exported = rsa_export(bytes.data(), &length, PK_PUBLIC, &pair);
		// The pair is freed before the export result is checked, so it is released on both paths.
		// Only the exported public bytes leave the lambda.
		rsa_free(&pair);
		if (exported != CRYPT_OK)
			throw std::runtime_error(std::string("rsa_export: ") + error_to_string(exported));
		// The binary export, copied as exactly length bytes, zero bytes included.
		return std::string(reinterpret_cast<char const *>(bytes.data()), length);
	}();
	return key;
}

// Game settings with an empty target line shader.
std::string ClientGameKitFiles::makeGameSettings()
{
	return makeGameSettings("");
}

// GAME version "0000" holds: the loading tips (CAPT); the UI names, scenes and status pages ("UI
// "); the numbers and page sizes (DATA); the joystick (VJOY); the minimap (MMAP); the damage flash
// (DFLA); and an empty COBT chunk.
std::string ClientGameKitFiles::makeGameSettings(char const * const targetLineShader)
{
	return StarterDataKit::makeDataFile([targetLineShader](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("GAME"));
		writer.insertForm(makeTag("0000"));

		writer.insertChunk(makeTag("CAPT"));
		// A switch byte of 1, followed by the three tips with no count before them.
		writer.writeInt8(1, "loadingTips");
		writer.writeString("Gather your party before you venture forth.", "tip");
		writer.writeString("Potions mend wounds; rest mends the rest.", "tip");
		writer.writeString("The road goes ever on.", "tip");
		writer.exitChunk();

		// The tag is "UI", padded with two spaces to four characters.
		writer.insertChunk(makeTag("UI  "));
		writer.writeString("gameflow", "uiName");
		writer.writeString(cms_waitingPageName, "waitingPage");
		// The default page (quick join's, a story window's without a story page) says "Please
		// wait" too.
		writer.writeString(cms_waitingPageName, "secondUiPage");
		// The scene for each scene field. Rename gets none (""), the lobby and character selection
		// get their own templates, and every other name, creation and customisation here, gets the
		// default template.
		auto const sceneOf = [](std::string const & name) -> char const * {
			if (name == "characterRenameScene")
				return "";
			if (name == "lobbyScene")
				return ClientDataTableKitFiles::cms_lobbyUiSceneTemplateName;
			if (name == "characterSelectionScene")
				return ClientDataTableKitFiles::cms_selectCharacterUiSceneTemplateName;
			return ClientDataTableKitFiles::cms_defaultUiSceneTemplateName;
		};
		// The five scene fields are written in this order, each with its template as the value and
		// the scene's name as the field name.
		for (char const * const name : {"characterSelectionScene", "characterCreationScene", "characterCustomizationScene", "characterRenameScene", "lobbyScene"})
			writer.writeString(sceneOf(name), name);
		writer.writeFloat(30.0f, "introSpinSpeed");
		writer.writeFloat(90.0f, "introTurnSpeed");
		writer.writeFloat(5.0f, "selectionHelpTime");
		writer.writeString(AudioKitFiles::cms_frontEndMusicName, "frontEndMusic");
		writer.writeString("", "uiName1");
		// The first and second of cms_premiumPreviewHardpointNames, the premium character's two
		// preview places.
		writer.writeString(cms_premiumPreviewHardpointNames[0], "premiumPreviewHardpoint");
		writer.writeString(cms_premiumPreviewHardpointNames[1], "premiumPreviewHardpoint2");
		writer.writeString("", "uiName4");
		// The status pages, without a scene: the menu (a session's "menu" request opens it over
		// the world) and the pages it leads to.
		std::vector<StatusMenuPage> statusPages{{"menu", "", cms_statusMenuPageName}};
		// The menu comes first, then the 18 pages of getStatusMenuPages: 19 entries of five fields
		// each, with no count. The menu's empty caption is never written.
		statusPages.insert(statusPages.end(), getStatusMenuPages().begin(), getStatusMenuPages().end());
		for (StatusMenuPage const & page : statusPages)
		{
			writer.writeString(page.name, "statusPage");
			writer.writeString(page.pageFile, "mainPage");
			writer.writeString("", "overlayPage");
			writer.writeString("", "accountFirstEvent");
			writer.writeInt32(0, "objectMode");
		}
		writer.exitChunk();

		writer.insertChunk(makeTag("DATA"));
		writer.writeFloat(20.0f, "targetBoxPadding");
		writer.writeString("", "chatSound");
		writer.writeString("", "systemMessageSound");
		// The shader passed in; the overload without arguments passes "".
		writer.writeString(targetLineShader, "targetLineShader");
		writer.writeFloat(0.1f, "targetLineWidth");
		writer.writeFloat(0.2f, "targetLineCapLength");
		writer.writeFloat(0.05f, "targetLineHeight");
		writer.writeFloat(0.0f, "nameplateValueA");
		writer.writeFloat(0.0f, "nameplateValueB");
		// Clusters per page matches the four rows of makeSelectClusterPage.
		writer.writeInt32(4, "clustersPerPage");
		writer.writeInt32(4, "charactersPerPage");
		// The heads-up display's skill bank (three rows of four) and standings (five a page).
		writer.writeInt32(3, "skillBankRowCount");
		writer.writeInt32(4, "skillBankRowLength");
		writer.writeInt32(5, "standingsPageSize");
		// The page sizes of the status screen's helpers, the trade confirmation, the lobby and
		// the map, each under the name of its position.
		writer.writeInt32(8, "inventoryPageSize");
		writer.writeInt32(8, "friendPageSize");
		writer.writeInt32(8, "stashPageSize");
		writer.writeInt32(8, "tradePageSize");
		writer.writeInt32(5, "notificationPageSize");
		writer.writeInt32(4, "craftingComponentPageSize");
		writer.writeInt32(4, "craftingRecipePageSize");
		writer.writeInt32(5, "auctionSearchPageSize");
		writer.writeInt32(4, "auctionPendingPageSize");
		writer.writeInt32(4, "auctionCompletePageSize");
		writer.writeInt32(2, "purchaseHistoryPageSize");
		writer.writeInt32(4, "abilityEffectPageSize");
		writer.writeInt32(5, "regionPageSize");
		writer.writeInt32(3, "tradeConfirmationOwnPageSize");
		writer.writeInt32(3, "tradeConfirmationPartnerPageSize");
		writer.writeInt32(10, "guildRosterPageSize");
		writer.writeInt32(5, "joinListPageSize");
		writer.writeInt32(4, "dungeonsPerPage");
		// Two zero integers, one per pass (i is 23, then 24).
		for (int i = 23; i < 25; ++i)
			writer.writeInt32(0, "dataInteger");
		writer.writeInt8(0, "pageRelativeIndex");
		writer.exitChunk();

		writer.insertChunk(makeTag("VJOY"));
		// Two joystick layouts with the same radii. Their centres mirror each other around x 400:
		// 100 and 700 at the smallest size, 130 and 670 at the largest.
		for (int layout = 0; layout < 2; ++layout)
		{
			writer.writeFloat(60.0f, "outerRadiusMin");
			writer.writeFloat(layout == 0 ? 100.0f : 700.0f, "centerMinX");
			writer.writeFloat(380.0f, "centerMinY");
			writer.writeFloat(10.0f, "deadZoneRadiusMin");
			writer.writeFloat(90.0f, "outerRadiusMax");
			writer.writeFloat(layout == 0 ? 130.0f : 670.0f, "centerMaxX");
			writer.writeFloat(350.0f, "centerMaxY");
			writer.writeFloat(15.0f, "deadZoneRadiusMax");
		}
		writer.writeString(ImageKitFiles::cms_joystickAtlasName, "joystickAtlas");
		writer.writeString(ImageKitFiles::cms_joystickBaseImageId, "joystickBaseImage");
		writer.writeString(ImageKitFiles::cms_joystickKnobImageId, "joystickKnobImage");
		writer.exitChunk();

		writer.insertChunk(makeTag("MMAP"));
		writer.writeFloat(20.0f, "minimumCameraHeight");
		writer.writeFloat(60.0f, "maximumCameraHeight");
		writer.writeFloat(8.0f, "markerWidth");
		writer.writeFloat(12.0f, "markerLength");
		writer.exitChunk();

		writer.insertChunk(makeTag("DFLA"));
		// Two colour entries, full red at alpha 0.5 and then at alpha 0.
		for (float const alpha : {0.5f, 0.0f})
		{
			writer.writeFloat(alpha, "alpha");
			writer.writeFloat(1.0f, "red");
			writer.writeFloat(0.0f, "green");
			writer.writeFloat(0.0f, "blue");
		}
		writer.writeFloat(0.1f, "damageFlashValue1");
		writer.writeFloat(0.3f, "damageFlashValue2");
		writer.writeFloat(0.5f, "damageFlashMinimumInterval");
		writer.writeString("", "damageFlashName");
		writer.exitChunk();

		// An empty chunk, still written, so the form ends with COBT.
		writer.insertChunk(makeTag("COBT"));
		writer.exitChunk();

		writer.exitForm();
		writer.exitForm();
	});
}

// The in-game HUD, in domain "play", written by hand: its ability buttons need press and cancel
// events and its bars need progress controls, which Control records cannot express.
std::string ClientGameKitFiles::makeHudPage()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		UserInterfaceKitFiles::openPage(writer, "play");
		// The ability buttons carry press (SEVT), cancel (CEVT) and release (REVT) events. The
		// release event is the first argument but its chunk is written last.
		writeButtonControl(writer, "Power", "play|ReleaseAbilityStatic", "play|PressAbilityStatic", "play|CancelChargeAbilityStatic");
		writeControlCommon(writer, "AbilityStatic", 380, 200, 120, 120, 1, 1);
		writeButtonControl(writer, "Attack", "play|ReleaseAbilityPrimary", "play|PressAbilityPrimary", "play|CancelChargeAbilityPrimary");
		writeControlCommon(writer, "AbilityPrimary", 500, 200, 120, 120, 1, 1);
		writeButtonControl(writer, "Chat", "play|ShowChatPopup");
		writeControlCommon(writer, "Chat", 500, -280, 120, 56, 1, 1);
		writeButtonControl(writer, "Menu", "play|ShowStatusPage_menu");
		writeControlCommon(writer, "Menu", 370, -280, 120, 56, 1, 1);
		// The potions: a button each with its count beside it.
		writeButtonControl(writer, "Heal", "inventory|UseHealthPotion");
		writeControlCommon(writer, "HealthPotion", -500, 250, 100, 56, 1, 1);
		writeTextControl(writer, "inventory|playerHealthPotions", "body", false, "T_integer");
		writeControlCommon(writer, "HealthPotionCount", -420, 250, 50, 36, 1, 1);
		writeButtonControl(writer, "Mana", "inventory|UseManaPotion");
		writeControlCommon(writer, "ManaPotion", -340, 250, 100, 56, 1, 1);
		writeTextControl(writer, "inventory|playerManaPotions", "body", false, "T_integer");
		writeControlCommon(writer, "ManaPotionCount", -260, 250, 50, 36, 1, 1);
		// The action points and the time to the next one.
		writeTextControl(writer, "actionPoint|actionPoints", "body", false, "T_integer");
		writeControlCommon(writer, "ActionPoints", 0, -290, 120, 30, 1, 1);
		writeTextControl(writer, "actionPoint|nextActionPointInterval", "body", false, "T_interval");
		writeControlCommon(writer, "ActionPointCountdown", 0, -258, 200, 30, 1, 1);
		// The level after the experience bar.
		writeTextControl(writer, "player|level", "body", false, "T_integer");
		writeControlCommon(writer, "Level", -250, -230, 50, 36, 1, 1);
		// The connection indicator: one grade at a time, or the bad connection's warning.
		for (auto const & [name, caption, grade] : {std::tuple<char const *, char const *, char const *>{"LatencyLow", "Good", "network|latencyLow"},
				 {"LatencyMedium", "Fair", "network|latencyMedium"}, {"LatencyHigh", "Poor", "network|latencyHigh"}, {"BadConnection", "Bad connection", "network|badNetworkConnection"}})
		{
			// The four texts overlap at (440, -236), 200 by 24, each shown by its own label.
			writeTextControl(writer, caption, "body", false, "T_text");
			writeControlCommon(writer, name, 440, -236, 200, 24, 1, 1, grade);
		}
		writeTextControl(writer, "systemMessage|text", "body", false);
		writeControlCommon(writer, "SystemMessage", 100, -200, 600, 40, 1, 1);
		// The current quest's name and description, and the first goals to activate, on the left.
		writeTextControl(writer, "quest|questSelectionName", "body", false);
		// The quest name and description both hide behind "quest|questHasSelection".
		writeControlCommon(writer, "QuestName", -420, -160, 260, 36, 1, 1, "quest|questHasSelection");
		writeTextControl(writer, "quest|questSelectionDescription", "body", false);
		writeControlCommon(writer, "QuestDescription", -420, -124, 260, 36, 1, 1, "quest|questHasSelection");
		// Three goal buttons at y -80, -36 and 8 (44 apart), each captioned by its goal name
		// label.
		for (int index = 0; index < 3; ++index)
		{
			std::string const n = std::to_string(index);
			// The temporary label and event strings live until this call returns.
			writeButtonControl(writer, ("goal|goalName_" + n).c_str(), ("goal|GoalActivate_" + n).c_str(), nullptr, nullptr, "T_string");
			writeControlCommon(writer, ("Goal_" + n).c_str(), -420, -80 + 44 * index, 260, 40, 1, 1);
		}
		// The notices: the newest as a banner for a while, a tab that opens their list, and the
		// list of the first three with a button each for its action (captioned by the notice)
		// and one to dismiss it.
		writeTextControl(writer, "gameNotification|text_0", "body", false);
		// The banner reuses the first list row's text, "gameNotification|text_0", behind its own
		// label.
		writeControlCommon(writer, "NotificationBanner", 100, -150, 600, 40, 1, 1, "gameNotification|displayMostRecent");
		writeButtonControl(writer, "Notices", "gameNotification|OpenNotificationWindow");
		writeControlCommon(writer, "NotificationTab", 500, -150, 120, 56, 1, 1, "gameNotification|showNotificationOpenTab");
		// The loop variable row hides the row() helper inside this loop, so y is computed
		// directly: -80, -30 and 20.
		for (int32 row = 0; row < 3; ++row)
		{
			std::string const number = std::to_string(row);
			int32 const y = -80 + 50 * row;
			writeTextControl(writer, ("gameNotification|text_" + number).c_str(), "body", false);
			// Every list control, including the Close button below, hides behind
			// "gameNotification|showNotificationWindow".
			writeControlCommon(writer, ("Notification" + number).c_str(), -68, y, 400, 40, 1, 1, "gameNotification|showNotificationWindow");
			writeButtonControl(writer, ("gameNotification|buttonText_" + number).c_str(), ("gameNotification|Action_" + number).c_str(), nullptr, nullptr, "T_string");
			writeControlCommon(writer, ("NotificationAction" + number).c_str(), 210, y, 120, 40, 1, 1, "gameNotification|showNotificationWindow");
			writeButtonControl(writer, "Dismiss", ("gameNotification|Dismiss_" + number).c_str());
			writeControlCommon(writer, ("DismissNotification" + number).c_str(), 340, y, 120, 40, 1, 1, "gameNotification|showNotificationWindow");
		}
		writeButtonControl(writer, "Close", "gameNotification|CloseNotificationWindow");
		writeControlCommon(writer, "CloseNotifications", 500, 60, 120, 56, 1, 1, "gameNotification|showNotificationWindow");
		// The chat pane: the newest lines and a typed line.
		writeTextControl(writer, "chat|text", "body", true);
		writeControlCommon(writer, "ChatText", -300, 130, 400, 150, 1, 1);
		writeButtonControl(writer, "Say", "chat|CustomChat");
		writeControlCommon(writer, "CustomChat", -160, 250, 120, 56, 1, 1);
		writeButtonControl(writer, "Lobby", "play|ExitToLobbyMain");
		writeControlCommon(writer, "ExitToLobby", 240, -280, 120, 56, 1, 1);
		// The bars fill from the left with the button's picture over an empty base.
		for (auto const & [name, label, y] : {std::tuple<char const *, char const *, int32>{"Health", "play|playerHealthRatio", -290}, {"Mana", "play|playerManaRatio", -260}, {"Experience", "player|experienceRatio", -230}})
		{
			// Health, mana and experience bars at y -290, -260 and -230, each 280 by 24 at x -418.
			// The level text at x -250 sits after the experience bar, at the bar's y.
			writeProgressBar(writer, label);
			writeControlCommon(writer, name, -418, y, 280, 24, 1, 1);
		}
		UserInterfaceKitFiles::closePage(writer);
	});
}

std::string ClientGameKitFiles::makeLevelUpPopUpPage()
{
	// The new level, and the campaigns it opened while there are any.
	return makePage({
		{'l', "Caption", "Level up!", nullptr, -60, row(1), 300, 56},
		{'i', "Level", "activeCharacter|level", nullptr, 140, row(1), 100, 56},
		{'l', "CampaignsCaption", "New campaigns", nullptr, 0, row(2), 800, 56, "activeCharacter|unlockedCampaignsThisLevel"},
		{'t', "Campaign_0", "activeCharacter|levelUnlockedCampaignName_0", nullptr, 0, row(3), 800, 56, "activeCharacter|unlockedCampaignsThisLevel"},
		{'t', "Campaign_1", "activeCharacter|levelUnlockedCampaignName_1", nullptr, 0, row(4), 800, 56, "activeCharacter|unlockedCampaignsThisLevel"},
		{'b', "Dismiss", "OK", "popup|Dismiss", 0, row(5), 240, 56},
	});
}

// A caption and an OK button that sends "popup|Dismiss".
std::string ClientGameKitFiles::makeCampaignsAllCompletePopUpPage()
{
	return makePage({
		{'l', "Caption", "Every campaign is complete!", nullptr, 0, row(2), 800, 56},
		{'b', "Dismiss", "OK", "popup|Dismiss", 0, row(4), 240, 56},
	});
}

// The same layout as makeCampaignsAllCompletePopUpPage, with a different caption.
std::string ClientGameKitFiles::makeMissionWaitingPopUpPage()
{
	return makePage({
		{'l', "Caption", "Your mission goes on while you wait.", nullptr, 0, row(2), 800, 56},
		{'b', "Dismiss", "OK", "popup|Dismiss", 0, row(4), 240, 56},
	});
}

// The mission's name and progress, what the iteration earned, the loot item, and the ways on.
std::string ClientGameKitFiles::makeMissionCompletionPopUpPage()
{
	// Replay and Continue each show behind their own label; OK always shows. The loot line shows
	// only when an item was awarded.
	return makePage({
		{'t', "Name", "missionComplete|name", nullptr, 0, row(0), 800, 56},
		{'t', "Progress", "missionComplete|progressPercentage", nullptr, 0, row(1), 300, 56},
		{'l', "CashCaption", "Gold", nullptr, -150, row(2), 200, 56},
		{'i', "Cash", "missionComplete|cashReward", nullptr, 150, row(2), 200, 56},
		{'l', "ExperienceCaption", "Experience", nullptr, -150, row(3), 200, 56},
		{'i', "Experience", "missionComplete|experienceReward", nullptr, 150, row(3), 200, 56},
		{'t', "LootItem", "missionComplete|lootItemName", nullptr, 0, row(4), 600, 56, "missionComplete|lootItemWasAwarded"},
		{'b', "Replay", "Play again", "missionComplete|QuickJoin", -300, row(5), 240, 56, "missionComplete|canReplay"},
		{'b', "Continue", "Go on", "missionComplete|QuickJoinFollowupMission", 0, row(5), 240, 56, "missionComplete|canContinue"},
		{'b', "Dismiss", "OK", "popup|Dismiss", 300, row(5), 240, 56},
	});
}

// Two buttons at row(4) share the event "respawn|RespawnAtEntrance". isPve shows "Back to the
// entrance" and its inversion shows "Respawn", so one caption appears at a time. Each purchase and
// its cost share a label.
std::string ClientGameKitFiles::makeRespawnPage()
{
	return makePage({
		{'l', "Caption", "You have fallen", nullptr, 0, row(0), 800, 56},
		{'b', "AcceptRevive", "Accept revive", "respawn|AcceptRevive", 0, row(1), 400, 56, "respawn|reviveAvailable"},
		{'b', "PurchaseRevive", "Buy a revive", "respawn|PurchaseRevive", -150, row(2), 400, 56, "respawn|hasPlatForRevive"},
		{'i', "ReviveCost", "respawn|purchaseReviveCost", nullptr, 250, row(2), 200, 56, "respawn|hasPlatForRevive"},
		{'b', "PurchaseRevenge", "Buy revenge", "respawn|PurchaseRevenge", -150, row(3), 400, 56, "respawn|hasPlatForRevenge"},
		{'i', "RevengeCost", "respawn|purchaseRevengeCost", nullptr, 250, row(3), 200, 56, "respawn|hasPlatForRevenge"},
		{'b', "RespawnAtEntrance", "Back to the entrance", "respawn|RespawnAtEntrance", 0, row(4), 400, 56, "respawn|isPve"},
		{'b', "Respawn", "Respawn", "respawn|RespawnAtEntrance", 0, row(4), 400, 56, "respawn|isPve", true},
		{'i', "Platinum", "respawn|platinum", nullptr, -150, row(5), 200, 56},
		{'b', "PurchasePlatinum", "Get platinum", "respawn|PurchasePlatinum", 150, row(5), 240, 56},
	});
}

std::string ClientGameKitFiles::makeChooseTeamPopUpPage()
{
	// Per team: its score, its first two members and its choice (shown while it has room).
	// A deque: its texts stay where they are as it grows.
	std::deque<std::string> texts;
	auto const text = [&texts](std::string value) { return texts.emplace_back(std::move(value)).c_str(); };
	std::vector<Control> controls;
	controls.push_back({'l', "Caption", "Choose a side", nullptr, 0, row(0), 800, 56});
	// x starts at -250 and moves 500 per team, so red sits at -250 and blue at 250.
	int32 x = -250;
	for (std::string const team : {"red", "blue"})
	{
		controls.push_back({'i', text("Score_" + team), text("chooseTeamPopup|score_" + team), nullptr, x, row(1), 200, 56});
		for (int index = 0; index < 2; ++index)
		{
			std::string const number = std::to_string(index);
			controls.push_back({'t', text("Player_" + team + "_" + number), text("chooseTeamPopup|playerName_" + team + "_" + number), nullptr, x, row(2 + index), 300, 56});
		}
		// The caption is the team's name, stored through text so that the pointer outlives the
		// loop's team string.
		controls.push_back({'b', text("Choose_" + team), text(team), text("chooseTeamPopup|ChooseTeam_" + team), x, row(4), 240, 56, text("chooseTeamPopup|canChooseTeam_" + team)});
		x += 500;
	}
	controls.push_back({'b', "Exit", "Leave", "chooseTeamPopup|Exit", 0, row(6), 240, 56});
	return makePage(controls);
}

std::string ClientGameKitFiles::makeChatPopUpPage()
{
	// Per quick chat: its text, its button (shown while the countdown allows it) and its
	// rewriting.
	// A deque: its texts stay where they are as it grows.
	std::deque<std::string> texts;
	auto const text = [&texts](std::string value) { return texts.emplace_back(std::move(value)).c_str(); };
	std::vector<Control> controls;
	for (int index = 0; index < 4; ++index)
	{
		std::string const number = std::to_string(index);
		controls.push_back({'t', text("QuickChatText" + number), text("chatPopup|quickChat_" + number), nullptr, -250, row(index), 400, 56});
		// All four Say buttons share one throttle label.
		controls.push_back({'b', text("QuickChat" + number), "Say", text("chatPopup|QuickChat_" + number), 100, row(index), 160, 56, "chatPopup|canUseThrottledAction"});
		controls.push_back({'b', text("Customize" + number), "Edit", text("chatPopup|CustomizeQuickChat_" + number), 300, row(index), 160, 56});
	}
	controls.push_back({'b', "CustomChat", "Type", "chatPopup|CustomChat", -150, row(5), 240, 56});
	controls.push_back({'b', "Exit", "Close", "chatPopup|Exit", 150, row(5), 240, 56});
	return makePage(controls);
}

std::string ClientGameKitFiles::makeEmotePopUpPage()
{
	// Per group: its emotes while it is owned, its vendor while it is not.
	// A deque: its texts stay where they are as it grows.
	std::deque<std::string> texts;
	auto const text = [&texts](std::string value) { return texts.emplace_back(std::move(value)).c_str(); };
	std::vector<Control> controls;
	for (int group = 0; group < 2; ++group)
	{
		std::string const groupNumber = std::to_string(group);
		char const * const owned = text("emotePopup|emoteGroupOwned_" + groupNumber);
		for (int emote = 0; emote < 2; ++emote)
		{
			std::string const pair = groupNumber + "_" + std::to_string(emote);
			// Emote buttons at x -250 and 0 on row(2 * group): rows 0 and 2.
			controls.push_back({'b', text("PlayEmote" + pair), "Emote", text("emotePopup|PlayEmote_" + pair), -250 + 250 * emote, row(2 * group), 200, 56, owned});
		}
		// Unlock shares the second emote's place and shows only while the group is not owned
		// (inverted). Its event is the group's first emote's PlayEmote event, for example
		// "emotePopup|PlayEmote_1_0".
		controls.push_back({'b', text("Unlock" + groupNumber), "Unlock", text("emotePopup|PlayEmote_" + groupNumber + "_0"), 0, row(2 * group), 240, 56, owned, true});
	}
	// The wait line shows while the throttle label is false.
	controls.push_back({'l', "Wait", "Wait a moment", nullptr, 0, row(4), 400, 56, "emotePopup|canUseThrottledAction", true});
	controls.push_back({'b', "Exit", "Close", "emotePopup|Exit", 0, row(5), 240, 56});
	return makePage(controls);
}

std::string ClientGameKitFiles::makeOverheadConversationPage()
{
	// The marker puts the page's top left at the point over the head: the name, anchored there,
	// is centred on it.
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		UserInterfaceKitFiles::openPage(writer);
		writeTextControl(writer, "play|playerName", "body", false);
		writeControlCommon(writer, "Name", -150, -20, 300, 40, 0, 0);
		UserInterfaceKitFiles::closePage(writer);
	});
}

std::string ClientGameKitFiles::makeBarkPopUpPage()
{
	// The portrait is placed by hand at (-400, -270), 90 square. BarkMore shows only while there
	// is more to say.
	return makePage({{'m', "Portrait", "barkPopup|portrait", nullptr, -400, -270, 90, 90}, {'t', "Name", "barkPopup|name_0", nullptr, 0, row(0), 600, 56},
		{'t', "Bark", "barkPopup|bark", nullptr, 0, row(1), 1000, 56}, {'b', "BarkMore", "More", "barkPopup|BarkMore", -300, row(3), 240, 56, "barkPopup|barkHasMore"},
		{'b', "Replay", "Again", "barkPopup|Replay", 0, row(3), 240, 56}, {'b', "Exit", "Close", "barkPopup|Exit", 300, row(3), 240, 56}});
}

namespace ClientGameKitFilesNamespace
{
	// The creature's page: its top left at the point over its head, the controls anchored at
	// the page's top left.
	std::string makeCreaturePage(char const * const caption)
	{
		// Every control hangs from the page's top-left (anchor 0): the name on the first line,
		// then the level, the con image and the health bar on the line below.
		return StarterDataKit::makeDataFile([caption](DataFileWriteInterface & writer) {
			UserInterfaceKitFiles::openPage(writer);
			writeTextControl(writer, "overheadAi|name", "body", false);
			writeControlCommon(writer, "Name", 0, 0, 240, 28, 0, 0);
			writeTextControl(writer, "overheadAi|level", "body", false, "T_integer");
			writeControlCommon(writer, "Level", 0, 28, 48, 24, 0, 0);
			writeLabelImageControl(writer, "overheadAi|con");
			writeControlCommon(writer, "Con", 52, 30, 20, 20, 0, 0);
			writeProgressBar(writer, "overheadAi|healthRatio");
			writeControlCommon(writer, "Health", 76, 34, 120, 12, 0, 0);
			// A null caption writes no Caption control. makeTargetPage passes "Target", and
			// makeOverheadAiPage passes null.
			if (caption)
			{
				writeTextControl(writer, caption, "body", false, "T_text");
				writeControlCommon(writer, "Caption", 0, 52, 120, 24, 0, 0);
			}
			UserInterfaceKitFiles::closePage(writer);
		});
	}
}

std::string ClientGameKitFiles::makeOverheadAiPage()
{
	return makeCreaturePage(nullptr);
}

std::string ClientGameKitFiles::makeTargetPage()
{
	return makeCreaturePage("Target");
}

// A single literal "Engaged" text, 16 across and 96 down from the page's corner.
std::string ClientGameKitFiles::makeEngagedPage()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		UserInterfaceKitFiles::openPage(writer);
		writeTextControl(writer, "Engaged", "body", false, "T_text");
		writeControlCommon(writer, "Engaged", 16, 96, 160, 28, 0, 0);
		UserInterfaceKitFiles::closePage(writer);
	});
}

// Inside CONT version "0000", one "CON " form per cms_conEntries entry: its level difference, then
// the default atlas image in its colour.
std::string ClientGameKitFiles::makeConTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("CONT"));
		writer.insertForm(makeTag("0000"));
		for (ConEntry const & entry : cms_conEntries)
		{
			writer.insertForm(makeTag("CON "));
			writer.insertChunk(makeTag("DATA"));
			writer.writeInt32(entry.levelDifference, "levelDifference");
			writer.exitChunk();
			ImageKitFiles::writeDefaultAtlasImage(writer, entry.color);
			writer.exitForm();
		}
		writer.exitForm();
		writer.exitForm();
	});
}

// The con table and the three creature pages, each file name paired with its maker; the list is
// built on the first call and reused.
std::vector<StarterDataKit::File> const & ClientGameKitFiles::getCreatureFiles()
{
	static std::vector<StarterDataKit::File> const files{
		{cms_conTableName, &makeConTable},
		{cms_overheadAiPageName, &makeOverheadAiPage},
		{cms_targetPageName, &makeTargetPage},
		{cms_engagedPageName, &makeEngagedPage},
	};
	return files;
}

// The conversation pop-up holds the conversation page and the quest grant and completion pages on
// one page; visibility labels pick which controls each page shows.
std::string ClientGameKitFiles::makeConversationPopUpPage()
{
	// A deque: its texts stay where they are as it grows.
	std::deque<std::string> texts;
	auto const text = [&texts](std::string value) { return texts.emplace_back(std::move(value)).c_str(); };
	std::vector<Control> controls;
	controls.push_back({'t', "Name", "conversationPopup|name_0", nullptr, 0, row(0), 600, 56});
	// The conversation page: the line and the responses, one layout per count.
	controls.push_back({'t', "Request", "conversationPopup|request", nullptr, 0, row(1), 1000, 56, "conversationPopup|isConvoPage"});
	// All three response layouts are written, six buttons in all, and only the one whose
	// hasResponses_ count label is true shows.
	for (int count = 1; count <= 3; ++count)
		for (int index = 0; index < count; ++index)
		{
			std::string const number = std::to_string(index);
			// x = -300 * (count - 1) / 2 + 300 * index centres each layout: count 1 gives 0, count
			// 2 gives -150 and 150, and count 3 gives -300, 0 and 300.
			controls.push_back({'s', text("Response" + std::to_string(count) + "_" + number), text("conversationPopup|response_" + number), text("conversationPopup|Response_" + number),
				-300 * (count - 1) / 2 + 300 * index, row(2), 280, 56, text("conversationPopup|hasResponses_" + std::to_string(count))});
		}
	controls.push_back({'b', "ShowQuest", "Quest", "conversationPopup|ShowQuest", 0, row(3), 240, 56, "conversationPopup|canShowQuest"});
	// The quest pages.
	controls.push_back({'t', "QuestName", "conversationPopup|questName", nullptr, 0, row(1), 1000, 56, "conversationPopup|isConvoPage", true});
	// QuestName takes Request's place while not on the conversation page. The grant and completion
	// texts share row(2), each behind its own page's label.
	controls.push_back({'t', "GrantText", "conversationPopup|questGrantText", nullptr, 0, row(2), 1000, 56, "conversationPopup|isQuestGrantPage"});
	controls.push_back({'t', "CompleteText", "conversationPopup|questCompleteText", nullptr, 0, row(2), 1000, 56, "conversationPopup|isQuestCompletePage"});
	// Two reward choices at x -300 and 0, with the always-granted reward beside them at 300.
	for (int index = 0; index < 2; ++index)
	{
		std::string const number = std::to_string(index);
		controls.push_back({'s', text("Choice" + number), text("conversationPopup|rewardChoiceName_" + number), text("conversationPopup|rewardChoiceSelected_" + number), -300 + 300 * index, row(4),
			280, 56, text("conversationPopup|rewardChoiceExists_" + number)});
	}
	controls.push_back({'s', "Always0", "conversationPopup|rewardAlwaysName_0", "conversationPopup|rewardAlwaysSelected_0", 300, row(4), 280, 56, "conversationPopup|rewardAlwaysExists_0"});
	controls.push_back({'i', "Gold", "conversationPopup|rewardGoldAmount", nullptr, -300, row(5), 200, 56, "conversationPopup|rewardHasGold"});
	controls.push_back({'t', "Selected", "conversationPopup|rewardSelectedItemName", nullptr, 150, row(5), 500, 56, "conversationPopup|rewardItemSelected"});
	// Take and Hand in share a place; each shows only on its own quest page.
	controls.push_back({'b', "Take", "Take", "conversationPopup|GrantQuest", -150, row(6), 240, 56, "conversationPopup|isQuestGrantPage"});
	controls.push_back({'b', "HandIn", "Hand in", "conversationPopup|CompleteQuest", -150, row(6), 240, 56, "conversationPopup|isQuestCompletePage"});
	controls.push_back({'b', "Exit", "Close", "conversationPopup|Exit", 150, row(6), 240, 56});
	return makePage(controls);
}

std::string ClientGameKitFiles::makeLeaderboardPage()
{
	// A deque: its texts stay where they are as it grows.
	std::deque<std::string> texts;
	auto const text = [&texts](std::string value) { return texts.emplace_back(std::move(value)).c_str(); };
	std::vector<Control> controls;
	controls.push_back({'t', "Category", "leaderboard|category", nullptr, 0, -290, 600, 36});
	controls.push_back({'t', "Name", "leaderboard|name", nullptr, 0, -250, 600, 36});
	// Ten rows 40 apart, from y -200 to 160, all hidden while the leaderboard data is not valid.
	for (int index = 0; index < 10; ++index)
	{
		std::string const number = std::to_string(index);
		int32 const y = -200 + 40 * index;
		controls.push_back({'t', text("CharacterName" + number), text("leaderboard|characterName_" + number), nullptr, -200, y, 400, 36, "leaderboard|hasValidData"});
		controls.push_back({'t', text("Value" + number), text("leaderboard|value_" + number), nullptr, 250, y, 200, 36, "leaderboard|hasValidData"});
	}
	// The category arrows sit on the category line (y -290) and the entry arrows on the name line
	// (y -250).
	controls.push_back({'b', "PreviousCategory", "<<", "leaderboard|PreviousCategory", -450, -290, 120, 36});
	controls.push_back({'b', "NextCategory", ">>", "leaderboard|NextCategory", 450, -290, 120, 36});
	controls.push_back({'b', "Previous", "<", "leaderboard|Previous", -450, -250, 120, 36});
	controls.push_back({'b', "Next", ">", "leaderboard|Next", 450, -250, 120, 36});
	controls.push_back({'b', "Back", "Back", "leaderboard|Back", 0, 260, 240, 56});
	return makePage(controls);
}

// Up to four buttons per row at x -375, -125, 125 and 375. The deal of the day button shows only
// while the deal can be bought.
std::string ClientGameKitFiles::makeLobbyMainPage()
{
	return makePage({
		{'t', "CharacterName", "lobby|selectedCharacterName", nullptr, -250, row(0), 400, 56},
		{'i', "CharacterLevel", "lobby|selectedCharacterLevel", nullptr, 100, row(0), 120, 56},
		{'i', "PlayerCount", "lobby|playerCount", nullptr, -250, row(1), 200, 56},
		{'i', "GameCount", "lobby|gameCount", nullptr, 100, row(1), 200, 56},
		{'t', "Blurb", "lobby|blurb", nullptr, 0, row(2), 1000, 56},
		{'t', "News", "lobby|news", nullptr, 0, row(3), 1000, 56},
		{'b', "Host", "Host", "lobby|Host", -375, row(5), 220, 56},
		{'b', "Join", "Join", "lobby|Join", -125, row(5), 220, 56},
		{'b', "QuickJoin", "Quick join", "lobby|QuickJoin", 125, row(5), 220, 56},
		{'b', "EnterTowne", "Enter town", "lobby|EnterTowne", 375, row(5), 220, 56},
		{'b', "PremiumCharacter", "Premium", "lobby|PurchasePremiumCharacter", -375, row(4), 220, 56},
		{'b', "WorldMap", "World map", "lobby|OpenWorldMap", -375, row(6), 220, 56},
		{'b', "DealOfTheDay", "Deal of the day", "lobby|DealOfTheDay", -125, row(6), 220, 56, "lobby|canPurchaseDealOfTheDay"},
		{'b', "SelectCharacter", "Characters", "lobby|SelectCharacter", 125, row(6), 220, 56},
		{'b', "Back", "Back", "lobby|Back", 375, row(6), 220, 56},
	});
}

std::string ClientGameKitFiles::makeLobbyGamePage()
{
	return makePage({
		{'l', "Waiting", "Entering the game", nullptr, 0, row(3), 800, 56},
	});
}

// The host page: a category picker, three dungeon buttons, the selection's texts, paging and
// password, the commands, and two reward targets.
std::string ClientGameKitFiles::makeLobbyHostPage()
{
	return makePage({
		{'b', "CategoryPrevious", "<", "host|CategoryPrevious", -375, row(0), 120, 56},
		{'t', "CategoryName", "host|categoryName", nullptr, 0, row(0), 500, 56},
		{'b', "CategoryNext", ">", "host|CategoryNext", 375, row(0), 120, 56},
		{'b', "Dungeon0", "Dungeon 1", "host|SelectDungeon_0", -300, row(1), 260, 56},
		{'b', "Dungeon1", "Dungeon 2", "host|SelectDungeon_1", 0, row(1), 260, 56},
		{'b', "Dungeon2", "Dungeon 3", "host|SelectDungeon_2", 300, row(1), 260, 56},
		{'t', "SelectedDungeon", "host|selectedDungeonName", nullptr, 0, row(2), 800, 56},
		{'t', "Description", "host|selectedDungeonDescription_0", nullptr, 0, row(3), 1000, 56},
		{'b', "PageUp", "Page up", "host|PageUp", -300, row(4), 260, 56, "host|canPageUp"},
		{'b', "PageDown", "Page down", "host|PageDown", 0, row(4), 260, 56, "host|canPageDown"},
		{'b', "Password", "Password", "host|EnterGamePassword", 300, row(4), 260, 56},
		{'t', "PasswordText", "host|password", nullptr, 0, row(5), 500, 56},
		{'b', "Create", "Create", "host|Create", -300, row(6), 260, 56},
		{'b', "EnterTowne", "Enter town", "host|EnterTowne", 0, row(6), 260, 56},
		{'b', "Back", "Back", "host|Back", 300, row(6), 260, 56},
		// Where the rewards of a finished mission iteration fly.
		{'l', "gold_reward_target", "Gold", nullptr, -450, row(5), 120, 56},
		{'l', "experience_reward_target", "Experience", nullptr, 450, row(5), 160, 56},
	});
}

std::string ClientGameKitFiles::makeLobbyJoinPage()
{
	// Rows of 48 between the filters at the top and the buttons at the bottom.
	std::vector<Control> controls = {
		{'b', "FilterGameName", "Name", "join|FilterGameName", -420, -256, 180, 44},
		{'b', "FilterMinLevel", "Min level", "join|FilterMinLevel", -220, -256, 180, 44},
		{'b', "FilterMaxLevel", "Max level", "join|FilterMaxLevel", -20, -256, 180, 44},
		{'b', "FilterCampaign", "Campaign", "join|FilterCampaign", 180, -256, 180, 44},
		{'b', "ClearFilter", "Clear", "join|ClearFilter", 380, -256, 180, 44},
		{'b', "SortName", "By name", "join|sortNameAscending", -300, -208, 260, 44},
		{'b', "SortLevel", "By level", "join|sortLevelAscending", 0, -208, 260, 44},
		{'b', "SortCampaign", "By campaign", "join|sortCampaignAscending", 300, -208, 260, 44},
		{'b', "TypeAll", "All", "join|gameTypeAll", -375, -160, 220, 44},
		{'b', "TypePvp", "PvP", "join|gameTypePvp", -125, -160, 220, 44},
		{'b', "TypePve", "PvE", "join|gameTypePve", 125, -160, 220, 44},
		{'b', "TypeTowne", "Town", "join|gameTypeTowne", 375, -160, 220, 44},
		{'b', "Password", "Password", "join|EnterGamePassword", -400, 208, 180, 44},
		{'b', "Join", "Join", "join|Join", -200, 208, 180, 44, "join|gameSelected"},
		{'b', "Refresh", "Refresh", "join|Refresh", 0, 208, 180, 44},
		{'b', "Host", "Host", "join|Host", 200, 208, 180, 44},
		{'b', "Back", "Back", "join|Back", 400, 208, 180, 44},
	};
	// Per row: the row name, then the name, dungeon, level and population labels, the select event
	// and the available label.
	static char const * const s_rowLabels[5][7] = {
		{"Game0", "join|gameName_0", "join|gameDungeon_0", "join|gameLevel_0", "join|gamePopulation_0", "join|SelectGame_0", "join|gameAvailable_0"},
		{"Game1", "join|gameName_1", "join|gameDungeon_1", "join|gameLevel_1", "join|gamePopulation_1", "join|SelectGame_1", "join|gameAvailable_1"},
		{"Game2", "join|gameName_2", "join|gameDungeon_2", "join|gameLevel_2", "join|gamePopulation_2", "join|SelectGame_2", "join|gameAvailable_2"},
		{"Game3", "join|gameName_3", "join|gameDungeon_3", "join|gameLevel_3", "join|gamePopulation_3", "join|SelectGame_3", "join|gameAvailable_3"},
		{"Game4", "join|gameName_4", "join|gameDungeon_4", "join|gameLevel_4", "join|gamePopulation_4", "join|SelectGame_4", "join|gameAvailable_4"},
	};
	// The control names for each row: name, dungeon, level, population and pick.
	static char const * const s_rowNames[5][5] = {
		{"Name0", "Dungeon0", "Level0", "Population0", "Pick0"},
		{"Name1", "Dungeon1", "Level1", "Population1", "Pick1"},
		{"Name2", "Dungeon2", "Level2", "Population2", "Pick2"},
		{"Name3", "Dungeon3", "Level3", "Population3", "Pick3"},
		{"Name4", "Dungeon4", "Level4", "Population4", "Pick4"},
	};
	for (int32 i = 0; i < 5; ++i)
	{
		// Rows 56 apart, starting at y -104: -104, -48, 8, 64 and 120, between the filter rows
		// above and the buttons at 208.
		int32 const y = -104 + 56 * i;
		char const * const * const labels = s_rowLabels[i];
		char const * const * const names = s_rowNames[i];
		controls.push_back({'t', names[0], labels[1], nullptr, -330, y, 340, 44});
		controls.push_back({'t', names[1], labels[2], nullptr, 20, y, 300, 44});
		// An empty row's numbers draw nothing, as its name does.
		controls.push_back({'i', names[2], labels[3], nullptr, 230, y, 100, 44, labels[6]});
		controls.push_back({'i', names[3], labels[4], nullptr, 340, y, 100, 44, labels[6]});
		// The Pick button shows only while the row holds a game.
		controls.push_back({'b', names[4], "Pick", labels[5], 460, y, 100, 44, labels[6]});
	}
	return makePage(controls);
}

// The world map: a scroll area twice the page's size each way, holding the category buttons, with
// the overlay controls written after it, centred as usual.
std::string ClientGameKitFiles::makeMapPage()
{
	std::vector<Control> const overlay = {
		{'t', "SelectedName", "map|selectedName", nullptr, 0, row(0), 600, 56},
		{'t', "SelectedTitle", "map|selectedTitle", nullptr, 0, row(1), 800, 56},
		{'t', "SelectedDescription", "map|selectedDescription", nullptr, 0, row(2), 1000, 56},
		{'i', "LevelMinimum", "map|selectedRecommendedLevelMinimum", nullptr, -100, row(3), 160, 56},
		{'i', "LevelMaximum", "map|selectedRecommendedLevelMaximum", nullptr, 100, row(3), 160, 56},
		{'i', "CompletedQuests", "map|selectedCompletedQuests", nullptr, -100, row(4), 160, 56, "map|selectedHasQuests"},
		{'i', "TotalQuests", "map|selectedTotalQuests", nullptr, 100, row(4), 160, 56, "map|selectedHasQuests"},
		{'b', "EnterTowne", "Enter town", "map|EnterTowne", -440, row(7), 200, 56, "map|selectedHasTowne"},
		{'b', "Host", "Host", "map|Host", -220, row(7), 200, 56},
		{'b', "Join", "Join", "map|Join", 0, row(7), 200, 56},
		{'b', "QuickJoin", "Quick join", "map|QuickJoin", 220, row(7), 200, 56},
		{'b', "Back", "Back", "map|Back", 440, row(7), 200, 56},
	};
	return StarterDataKit::makeDataFile([&overlay](DataFileWriteInterface & writer) {
		UserInterfaceKitFiles::openPage(writer, "");
		// The dragged area, from the page's top-left corner, twice the page each way.
		writer.insertForm(makeTag("FLDC"));
		// An FLDC form holding an empty "0000" chunk comes right before the scroll area's common
		// block.
		writer.insertChunk(makeTag("0000"));
		writer.exitChunk();
		writer.exitForm();
		// 2 × 1136 by 2 × 640, or 2272 by 1280, anchored at the page's top-left corner (0, 0). Its
		// block stays open so the category buttons become its children.
		openControlCommon(writer, "scroll_area", 0, 0, 2 * 1136, 2 * 640, 0, 0);
		// Category buttons start at x 300 and step 560: tutorial at 300 and the highlands at 860,
		// both at y 400.
		int32 x = 300;
		for (auto const & [category, name] : {std::pair<char const *, char const *>{"tutorial", "Tutorial"}, {DungeonKitFiles::cms_highlandsCategoryName, "Highlands"}})
		{
			// The button raises the category's event, for example
			// "map|isCategorySelected_tutorial"; the string lives until the button is written.
			std::string const event = std::string("map|isCategorySelected_") + category;
			writeButtonControl(writer, name, event.c_str());
			writeControlCommon(writer, (std::string("Category_") + category).c_str(), x, 400, 240, 56, 0, 0);
			x += 560;
		}
		// Closes the scroll area before the overlay, so the overlay's controls belong to the page
		// rather than to the scrolled area.
		closeControlCommon(writer);
		writeControls(writer, overlay);
		UserInterfaceKitFiles::closePage(writer);
	});
}

std::string ClientGameKitFiles::makeStoryPage()
{
	return makePage({
		{'t', "DungeonName", "story|dungeonName", nullptr, 0, row(0), 800, 56},
		{'m', "DungeonIcon", "story|dungeonIcon", nullptr, 0, row(2), 120, 120},
		{'t', "Description", "story|dungeonDescription_0", nullptr, 0, row(4), 1000, 56},
		{'b', "Continue", "Continue", "story|Continue", 0, row(6), 240, 56},
	});
}

// The only page here with a domain of its own; the notification table's page blocks point at this
// page.
std::string ClientGameKitFiles::makeDefaultInformationPage()
{
	return makePage({
		{'l', "Text", "Something happened.", nullptr, 0, row(2), 800, 56},
		{'b', "Dismiss", "OK", "gameNotificationInformation|DismissInformationWindow", 0, row(4), 240, 56},
	}, cms_informationPageDomainName);
}

std::string ClientGameKitFiles::makeGameNotificationControllerTable()
{
	// One entry per kind: switched on, its template (text, button, dismissed when used, no
	// icon, no sound) and the kind's own block, whose pages are the kit's.
	struct Entry
	{
		char const * tag;
		char const * text;
		char const * buttonText;
		// Writes the kind's own block, which goes after the entry's template.
		std::function<void(DataFileWriteInterface &)> block;
	};
	// A status block; a kind with data of its own writes its "DATA" chunk before "SSWA".
	auto const status = [](Tag const tag, Tag const version, char const * const windowName, std::function<void(DataFileWriteInterface &)> const data = nullptr) {
		// Captures everything by value, data included, so the returned block still works after
		// status has returned.
		return [=](DataFileWriteInterface & writer) {
			writer.insertForm(tag);
			writer.insertForm(version);
			// A kind with no data (null) writes no DATA chunk at all; RAGN and RARN supply one.
			if (data)
			{
				writer.insertChunk(makeTag("DATA"));
				data(writer);
				writer.exitChunk();
			}
			// SSWA "0000": the status window to open, with an empty context and an empty object
			// template.
			writer.insertForm(makeTag("SSWA"));
			writer.insertChunk(makeTag("0000"));
			writer.writeString(windowName, "windowName");
			writer.writeString("", "context");
			writer.writeString("", "objectTemplate");
			writer.exitChunk();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		};
	};
	// A form of the given tag holding a "0000" chunk that names the default information page. ADVN
	// and MUTN use OIWA; MRCN uses SMNA.
	auto const page = [](DataFileWriteInterface & writer, Tag const formTag) {
		writer.insertForm(formTag);
		writer.insertChunk(makeTag("0000"));
		writer.writeString(cms_defaultInformationPageName, "uiPage");
		writer.exitChunk();
		writer.exitForm();
	};
	// Twenty kinds in this order. Each block is a status block, a page block or an empty form
	// written inline.
	std::vector<Entry> const entries{
		{"ACHN", "Achievement earned: %ACHIEVEMENT%", "Show", status(makeTag("ACHN"), makeTag("0000"), "achievements")},
		{"ADVN", "You may now choose how you advance.", "Read", [&page](DataFileWriteInterface & writer) {
			 writer.insertForm(makeTag("ADVN"));
			 writer.insertForm(makeTag("0000"));
			 writer.insertChunk(makeTag("DATA"));
			 // Level 5 and the "auto_advancement" option, written before the OIWA page block.
			 writer.writeInt32(5, "level");
			 writer.writeString("auto_advancement", "characterOption");
			 writer.exitChunk();
			 page(writer, makeTag("OIWA"));
			 writer.exitForm();
			 writer.exitForm();
		 }},
		{"DRAN", "Your daily reward is waiting.", "Claim", status(makeTag("DRAN"), makeTag("0000"), "menu")},
		{"FDTN", "You died. Potions and better gear keep you alive.", "Status", status(makeTag("FDTN"), makeTag("0000"), "menu")},
		{"FOLN", "%QUANTITY% friends online", "Show", status(makeTag("FOLN"), makeTag("0000"), "menu")},
		{"GAMN", "%PLAYER% invites you to %DUNGEON% (%CAMPAIGN%)", "Show", status(makeTag("GAMN"), makeTag("0000"), "menu")},
		{"GLDN", "%QUANTITY% guild invitations", "Show", status(makeTag("GLDN"), makeTag("0001"), "menu")},
		{"MRCN", "%MISSION% is ready to complete", "Go", [&page](DataFileWriteInterface & writer) {
			 writer.insertForm(makeTag("MRCN"));
			 writer.insertForm(makeTag("0001"));
			 page(writer, makeTag("SMNA"));
			 writer.exitForm();
			 writer.exitForm();
		 }},
		{"MUTN", "Your chat is muted.", "Why", [&page](DataFileWriteInterface & writer) {
			 writer.insertForm(makeTag("MUTN"));
			 writer.insertForm(makeTag("0000"));
			 page(writer, makeTag("OIWA"));
			 writer.exitForm();
			 writer.exitForm();
		 }},
		{"PAEN", "%ITEM% has run out", "Shop", status(makeTag("PAEN"), makeTag("0000"), "storefront")},
		{"PCHN", "%AMOUNT% platinum arrived", "OK", [](DataFileWriteInterface & writer) {
			 // PCHN's block is a version form with nothing inside.
			 writer.insertForm(makeTag("PCHN"));
			 writer.insertForm(makeTag("0000"));
			 writer.exitForm();
			 writer.exitForm();
		 }},
		{"PFRN", "%QUANTITY% friend requests", "Show", status(makeTag("PFRN"), makeTag("0000"), "menu")},
		{"QCPN", "%QUEST% is ready to hand in", "Show", status(makeTag("QCPN"), makeTag("0000"), "menu")},
		{"QGRN", "New quest: %QUEST%", "Show", status(makeTag("QGRN"), makeTag("0000"), "menu")},
		{"RAGN", "Register your account to keep your heroes.", "Register", status(makeTag("RAGN"), makeTag("0000"), "accountregister", [](DataFileWriteInterface & writer) {
			 // A 7 written in one byte; the field name gives days as its unit.
			 writer.writeInt8(7, "displayDelay (days)");
		 })},
		{"RARN", "You found a %RARITY% item: %ITEM%", "Show", status(makeTag("RARN"), makeTag("0000"), "inventory", [](DataFileWriteInterface & writer) {
			 writer.writeString("rare", "rarity");
		 })},
		{"TELN", "%FROM_COLOR%%FROM%{#}: %MESSAGE%", "Reply", [](DataFileWriteInterface & writer) {
			 // TELN's block differs from the others: a "0000" chunk instead of a version form,
			 // with nothing in it.
			 writer.insertForm(makeTag("TELN"));
			 writer.insertChunk(makeTag("0000"));
			 writer.exitChunk();
			 writer.exitForm();
		 }},
		{"TRQN", "%PLAYER% wants to trade", "Trade", status(makeTag("TRQN"), makeTag("0000"), "secure_trade")},
		{"UAPN", "%QUANTITY% attribute points to spend", "Spend", status(makeTag("UAPN"), makeTag("0000"), "menu")},
		{"USPN", "%QUANTITY% skill points to spend", "Spend", status(makeTag("USPN"), makeTag("0000"), "skills")},
	};
	// The outer GNCT, "0000" and PGNC forms hold one inner GNCT form per entry: an enabled DATA
	// chunk, the GNOT template form, then the kind's block.
	return StarterDataKit::makeDataFile([&entries](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("GNCT"));
		writer.insertForm(makeTag("0000"));
		writer.insertForm(makeTag("PGNC"));
		for (Entry const & entry : entries)
		{
			writer.insertForm(makeTag("GNCT"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeInt8(1, "enabled");
			writer.exitChunk();
			writer.insertForm(makeTag("GNOT"));
			writer.insertChunk(makeTag("0001"));
			writer.writeString(entry.text, "text");
			writer.writeString(entry.buttonText, "buttonText");
			// Every template is dismissed when activated and has no icon and no sound.
			writer.writeInt8(1, "dismissOnActivate");
			writer.writeString("", "icon");
			writer.writeString("", "soundTemplate");
			writer.exitChunk();
			writer.exitForm();
			// The block is written inside the entry's GNCT form, after GNOT.
			entry.block(writer);
			writer.exitForm();
		}
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	});
}

// A full-screen overlay: the backdrop, then the caption, the balance and two offers. Each offer's
// name, cost and Buy button hide behind its own availability label.
std::string ClientGameKitFiles::makePlatinumPurchasePage()
{
	return makeFullScreenOverlayPage({
		{'l', "Caption", "Platinum", nullptr, 0, row(0), 800, 56},
		{'i', "Platinum", "platinumPurchase|platinum", nullptr, 0, row(1), 400, 56},
		{'t', "Name0", "platinumPurchase|itemName_0", nullptr, -250, row(2), 400, 56, "platinumPurchase|itunesAvailable_0"},
		{'t', "Cost0", "platinumPurchase|itemCost_0", nullptr, 50, row(2), 200, 56, "platinumPurchase|itunesAvailable_0"},
		{'b', "Buy0", "Buy", "platinumPurchase|ItemSelected_0", 300, row(2), 200, 56, "platinumPurchase|itunesAvailable_0"},
		{'t', "Name1", "platinumPurchase|itemName_1", nullptr, -250, row(3), 400, 56, "platinumPurchase|itunesAvailable_1"},
		{'t', "Cost1", "platinumPurchase|itemCost_1", nullptr, 50, row(3), 200, 56, "platinumPurchase|itunesAvailable_1"},
		{'b', "Buy1", "Buy", "platinumPurchase|ItemSelected_1", 300, row(3), 200, 56, "platinumPurchase|itunesAvailable_1"},
		{'b', "Back", "Back", "platinumPurchase|Back", 0, row(6), 240, 56},
	});
}

// The panel comes first, so it precedes the texts on the page. The platinum and gold words share a
// place: one is shown by the label and the other by its inversion.
std::string ClientGameKitFiles::makePurchaseConfirmationPage()
{
	return makePage({
		{'p', "Panel", "", nullptr, 0, row(3), 960, 480},
		{'t', "Name", "purchaseConfirmation|itemName", nullptr, 0, row(0), 800, 56},
		{'t', "Description", "purchaseConfirmation|itemDescription", nullptr, 0, row(1), 800, 56},
		{'t', "Requirements", "purchaseConfirmation|itemRequirements", nullptr, 0, row(2), 800, 56},
		{'t', "Modifications", "purchaseConfirmation|itemModifications", nullptr, 0, row(3), 800, 56},
		{'i', "Cost", "purchaseConfirmation|itemCost", nullptr, -100, row(4), 200, 56},
		{'l', "Platinum", "platinum", nullptr, 150, row(4), 200, 56, "purchaseConfirmation|itemCostIsPlatinum"},
		{'l', "Gold", "gold", nullptr, 150, row(4), 200, 56, "purchaseConfirmation|itemCostIsPlatinum", true},
		{'b', "Yes", "Buy", "purchaseConfirmation|Yes", -150, row(6), 240, 56},
		{'b', "No", "Cancel", "purchaseConfirmation|No", 150, row(6), 240, 56},
	});
}

// The same layout as the purchase confirmation, with one value and no currency words.
std::string ClientGameKitFiles::makeSellConfirmationPage()
{
	return makePage({
		{'p', "Panel", "", nullptr, 0, row(3), 960, 480},
		{'t', "Name", "sellConfirmation|itemName", nullptr, 0, row(0), 800, 56},
		{'t', "Description", "sellConfirmation|itemDescription", nullptr, 0, row(1), 800, 56},
		{'t', "Requirements", "sellConfirmation|itemRequirements", nullptr, 0, row(2), 800, 56},
		{'t', "Modifications", "sellConfirmation|itemModifications", nullptr, 0, row(3), 800, 56},
		{'i', "Value", "sellConfirmation|itemLiquidationValue", nullptr, 0, row(4), 200, 56},
		{'b', "Yes", "Sell", "sellConfirmation|Yes", -150, row(6), 240, 56},
		{'b', "No", "Keep", "sellConfirmation|No", 150, row(6), 240, 56},
	});
}

// An overlay like makePlatinumPurchasePage: two offers whose name, cost and Buy button hide behind
// availability labels, and a password row behind its own label.
std::string ClientGameKitFiles::makePlatinumVendorPage()
{
	return makeFullScreenOverlayPage({
		{'t', "Name", "platinumVendor|vendorName", nullptr, 0, row(0), 800, 56},
		{'t', "Description", "platinumVendor|vendorDescription", nullptr, 0, row(1), 800, 56},
		{'i', "Platinum", "platinumVendor|platinum", nullptr, -250, row(2), 300, 56},
		{'b', "PurchasePlatinum", "Get platinum", "platinumVendor|PurchasePlatinum", 250, row(2), 300, 56},
		{'t', "Name0", "platinumVendor|name_0", nullptr, -250, row(3), 400, 56, "platinumVendor|available_0"},
		{'i', "Cost0", "platinumVendor|cost_0", nullptr, 50, row(3), 200, 56, "platinumVendor|available_0"},
		{'b', "Buy0", "Buy", "platinumVendor|Buy_0", 300, row(3), 200, 56, "platinumVendor|available_0"},
		{'t', "Name1", "platinumVendor|name_1", nullptr, -250, row(4), 400, 56, "platinumVendor|available_1"},
		{'i', "Cost1", "platinumVendor|cost_1", nullptr, 50, row(4), 200, 56, "platinumVendor|available_1"},
		{'b', "Buy1", "Buy", "platinumVendor|Buy_1", 300, row(4), 200, 56, "platinumVendor|available_1"},
		{'t', "Password", "platinumVendor|password", nullptr, -150, row(5), 500, 56, "platinumVendor|allowShowingPassword"},
		{'b', "EnterPassword", "Password", "platinumVendor|EnterPassword", 300, row(5), 200, 56, "platinumVendor|allowShowingPassword"},
		{'b', "Back", "Back", "platinumVendor|Back", 0, row(6), 240, 56},
	});
}
