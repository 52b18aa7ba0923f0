// The avatar page's customisation on the status screen over the helpers' test session: the
// client's table written by hand (an on/off "glow", the frames "gold" and "silver", the
// "my_frame" option "oak"), the player's saved values from its baselines, the pending choices
// of the "customization" page and their submission to the loopback zone server.
#include "CharacterPagesTestKit.h"

#include "shared/ui/CustomizationUiHelper.h"
#include "shared/utility/ClientAvatarPageCustomizationTable.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/player/PlayerMessages.h"

#include "shared/core/Crc.h"
#include "shared/imageAtlas/ImageAtlasList.h"

#include "clientTestSupport/GraphicsInstalls.h"

namespace CustomizationUiHelperTestNamespace
{
	using namespace CharacterPagesTestKitNamespace;

	uint32 const cs_frameKey = Crc::calculate("frame");
	uint32 const cs_myFrameKey = Crc::calculate("my_frame");
	uint32 const cs_glowKey = Crc::calculate("glow");
	uint32 const cs_goldKey = Crc::calculate("gold");
	uint32 const cs_silverKey = Crc::calculate("silver");
	uint32 const cs_oakKey = Crc::calculate("oak");

	class CustomizationUiHelperTest : public CharacterPagesFixture
	{
	protected:
		void SetUp() override
		{
			CharacterPagesFixture::SetUp();
			DataFileBuilder tree;
			// Each end() closes the innermost open form or chunk: this opens APCT and 0000, writes
			// a CBOO chunk naming the on/off "glow", and leaves a CIMG form open for the options.
			tree.form("APCT").form("0000").chunk("CBOO").str("glow").end().form("CIMG");
			struct TableOption
			{
				char const * category;
				char const * key;
			};
			// One CUST form per option; the two "frame" options keep this order, so "gold" is item
			// 0 and "silver" item 1 of that category.
			for (TableOption const option : {TableOption{"frame", "gold"}, TableOption{"frame", "silver"}, TableOption{"my_frame", "oak"}})
			{
				tree.form("CUST").chunk("INFO").str(option.category).end();
				// The second string is the display name the ItemName labels answer, e.g. "Name
				// gold".
				tree.form("DATA").chunk("INFO").str(option.key).str(std::string("Name ") + option.key).end();
				// The LABE chunk carries the option's key, which labelOf reads back from the Image
				// labels.
				tree.form("IMAG").form("0009").chunk("LABE").str(option.key).end().end().end();
				tree.end().end();
			}
			tree.end().end().end();
			// The file must be in the data store before the table is installed and its chain
			// entries run.
			m_data.writeFile(ClientAvatarPageCustomizationTable::cms_fileName, tree.toIff());
			GraphicsInstalls::installTextures(nullptr);
			ImageAtlasList::install();
			// Counting the chain's entries first lets the loop run only the ones install appends,
			// not those already there.
			int const first = ProjectInitializeChain::getNumberOfEntries();
			ClientAvatarPageCustomizationTable::install();
			for (int i = first; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
				ProjectInitializeChain::runEntry(i);
			// Saved: the silver frame and the glow; "my_frame" holds an option the table lacks.
			PlayerBaselines baselines;
			// Values are signed, so the silver key is cast to int32; 1 is the glow on; 77 is no
			// option key of the table.
			baselines.avatar = {{cs_frameKey, static_cast<int32_t>(cs_silverKey)}, {cs_glowKey, 1}, {cs_myFrameKey, 77}};
			makeEffectsPlayer(baselines);
		}

		StatusWindow & openCustomization()
		{
			return openStatusPage(m_player, CustomizationUiHelper::cms_pageName);
		}

		// Decodes every SetAvatarPageCustomization frame the zone has received, checks each names
		// the player, and returns one customization per frame; an empty result means no frame was
		// received.
		std::vector<SetAvatarPageCustomizationMessage::Customization> submitted()
		{
			std::vector<SetAvatarPageCustomizationMessage::Customization> sent;
			for (WireFrame const & frame : receivedNamed("SetAvatarPageCustomization"))
			{
				SetAvatarPageCustomizationMessage const message = decode<SetAvatarPageCustomizationMessage>(frame);
				EXPECT_EQ(message.getObjectId(), cs_playerId);
				sent.push_back(message.getCustomization());
			}
			return sent;
		}
	};
}

using namespace CustomizationUiHelperTestNamespace;

TEST(CustomizationUiHelperParse, theNameEndsAtTheLastUnderscore)
{
	struct Case
	{
		char const * text;
		char const * name;
		int32 index;
	};
	Case const cases[] = {
		{"frame_3", "frame", 3},
		{"my_frame_3", "my_frame", 3},
		{"frame", "", 0},
		{"frame_", "frame", 0},
		{"_7", "", 7},
		{"frame_-2x", "frame", -2},
		{"frame_3_", "frame_3", 0},
	};
	for (Case const & c : cases)
	{
		// Sentinel values show that both outputs are overwritten in every case, even when no
		// underscore is found.
		std::string_view name = "unchanged";
		int32 index = 99;
		CustomizationUiHelper::parseNameAndIndex(c.text, name, index);
		EXPECT_EQ(name, c.name) << c.text;
		EXPECT_EQ(index, c.index) << c.text;
	}
}

TEST_F(CustomizationUiHelperTest, theSavedValuesShowAndChoosingThemLeavesNothingToSend)
{
	StatusWindow & status = openCustomization();
	// The unknown category "nothing" has no items, so its count is 0 and its selection -1; silver,
	// the saved frame, is item 1.
	EXPECT_EQ(number(status, "status|avatarPageCustomizationNumberOfItems_frame"), 2);
	EXPECT_EQ(number(status, "status|avatarPageCustomizationNumberOfItems_nothing"), 0);
	EXPECT_EQ(number(status, "status|avatarPageCustomizationSelectedItem_frame"), 1);
	EXPECT_EQ(number(status, "status|avatarPageCustomizationSelectedItem_nothing"), -1);
	EXPECT_EQ(text(status, "status|avatarPageCustomizationItemName_frame_0"), "Name gold");
	EXPECT_EQ(text(status, "status|avatarPageCustomizationItemName_my_frame_0"), "Name oak");
	// Index 2 is past the two frame options, so the name is empty.
	EXPECT_EQ(text(status, "status|avatarPageCustomizationItemName_frame_2"), "");
	EXPECT_EQ(labelOf(image(status, "status|avatarPageCustomizationImage_frame")), "silver");
	EXPECT_TRUE(flag(status, "status|avatarPageCustomizationCustomized_frame"));
	// An option the table lacks counts as chosen, without an image.
	EXPECT_TRUE(flag(status, "status|avatarPageCustomizationCustomized_my_frame"));
	EXPECT_FALSE(image(status, "status|avatarPageCustomizationImage_my_frame"));
	EXPECT_FALSE(flag(status, "status|avatarPageCustomizationCustomized_nothing"));
	EXPECT_EQ(number(status, "status|avatarPageCustomizationPlatinumCost"), SharedGameConfig::getCustomizationPlatinumCost());

	// Choosing gold and then silver again leaves nothing pending.
	send(status, "status|AvatarPageCustomizationSelect_frame_0");
	// Only values that differ from the saved ones are pending: gold differs from silver, so it is
	// pending; choosing silver again drops the entry.
	EXPECT_EQ(helperOf<CustomizationUiHelper>(status).getPendingChanges(), (std::map<uint32, int32>{{cs_frameKey, static_cast<int32>(cs_goldKey)}}));
	send(status, "status|AvatarPageCustomizationSelect_frame_1");
	EXPECT_TRUE(helperOf<CustomizationUiHelper>(status).getPendingChanges().empty());
	// Toggling the glow twice comes back to the saved value.
	send(status, "status|avatarPageCustomizationCustomized_glow");
	EXPECT_FALSE(flag(status, "status|avatarPageCustomizationCustomized_glow"));
	send(status, "status|avatarPageCustomizationCustomized_glow");
	EXPECT_TRUE(flag(status, "status|avatarPageCustomizationCustomized_glow"));
	EXPECT_TRUE(helperOf<CustomizationUiHelper>(status).getPendingChanges().empty());
	send(status, "status|SubmitAvatarPageCustomization");
	// With nothing pending, submitting sends no frame.
	EXPECT_TRUE(submitted().empty());
}

TEST_F(CustomizationUiHelperTest, aPendingChoiceShowsOnlyOnTheCustomizationPageAndIsSentInKeyOrder)
{
	StatusWindow & status = openCustomization();
	send(status, "status|AvatarPageCustomizationSelect_frame_0");
	send(status, "status|AvatarPageCustomizationSelect_my_frame_0");
	send(status, "status|avatarPageCustomizationCustomized_glow");
	// Selecting an option past the list chooses "none".
	send(status, "status|AvatarPageCustomizationSelect_nothing_4");
	// The page shows the pending choice: gold is item 0.
	EXPECT_EQ(number(status, "status|avatarPageCustomizationSelectedItem_frame"), 0);
	EXPECT_EQ(labelOf(image(status, "status|avatarPageCustomizationImage_frame")), "gold");

	// Elsewhere the saved values show, and the choices are kept.
	send(status, "status|SwitchPage_menu");
	// On another page the saved silver shows again, yet the submission below still carries the
	// pending choices.
	EXPECT_EQ(number(status, "status|avatarPageCustomizationSelectedItem_frame"), 1);
	EXPECT_TRUE(flag(status, "status|avatarPageCustomizationCustomized_glow"));
	send(status, "status|SubmitAvatarPageCustomization");
	// The glow was toggled off from its saved 1, so it is sent as 0.
	SetAvatarPageCustomizationMessage::Customization const expected{{cs_frameKey, cs_goldKey}, {cs_myFrameKey, cs_oakKey}, {cs_glowKey, 0}};
	EXPECT_EQ(submitted(), std::vector<SetAvatarPageCustomizationMessage::Customization>{expected});
	// The pairs in ascending key order on the wire, after the player's id.
	WireBuilder bytes;
	// The expected payload: the player's id as 32 bits, a 16-bit count of 3, then each pair as two
	// 32-bit values.
	bytes.u32(cs_playerId).u16(3);
	for (auto const & [key, value] : expected)
		bytes.u32(key).u32(value);
	send(status, "status|SubmitAvatarPageCustomization");
	std::vector<std::string> const payloads = payloadsNamed("SetAvatarPageCustomization");
	ASSERT_EQ(payloads.size(), 1u);
	EXPECT_EQ(payloads[0], bytes.bytes());

	// Coming back to the page starts afresh.
	send(status, "status|SwitchPage_customization");
	// Switching back to the page clears the pending choices, so the saved silver is selected
	// again.
	EXPECT_TRUE(helperOf<CustomizationUiHelper>(status).getPendingChanges().empty());
	EXPECT_EQ(number(status, "status|avatarPageCustomizationSelectedItem_frame"), 1);
}
