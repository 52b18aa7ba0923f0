/*
 * Drives the emote popup for a session's player and checks what reaches the server. SetUp writes
 * an emote table with free group 0 ("wave", "bow") and group 1 "dance_pack" ("spin"), and a vendor
 * table keyed by "dance_pack" and "gems". Taps are UI events named "emotePopup|...". The window
 * writes false through the shared m_shown pointer when a tap closes it. Each test then checks the
 * Emote messages received, whether the panel closed, which vendor window is on top and which icons
 * come back.
 */
#include "PlayPopUpFixture.h"

#include "shared/window/EmotePopupWindow.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/window/PlatinumVendorWindow.h"

#include "shared/core/Crc.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/player/EmoteTable.h"
#include "shared/player/PlayerMessages.h"

#include "clientTestSupport/GraphicsInstalls.h"

#include <string>
#include <vector>

namespace EmotePopupWindowTestNamespace
{
	// Every emote and group uses this one icon file, so any icon found must equal the one fetched
	// here.
	char const * const cs_emoteIconName = "icon/default.icn";

	class EmotePopupWindowTest : public PlayPopUpFixture
	{
	protected:
		void SetUp() override
		{
			// The base fixture comes first, then the textures and atlases the icon draws on, then
			// both tables are written and installed, all before the initialize chain and the
			// player are made.
			PlayPopUpFixture::SetUp();
			// The emotes' icon and its picture.
			GraphicsInstalls::installTextures(nullptr);
			ImageAtlasList::install();
			// The free group's "wave" and "bow", and "spin" of the group "dance_pack".
			DataFileBuilder emotes;
			emotes.form("EMOT").form("0000");
			// Free-group entries are icon, blank, name triples; the purchasable group first names
			// itself and then lists the same triple.
			emotes.chunk("FGRP").str(cs_emoteIconName).str("").str("wave").str(cs_emoteIconName).str("").str("bow").end();
			emotes.chunk("PGRP").str("dance_pack").str(cs_emoteIconName).str("").str("spin").end();
			emotes.end().end();
			m_data.writeFile(EmoteTable::cms_fileName, emotes.toIff());
			EmoteTable::install();
			// The offers of the two vendor keys.
			DataFileBuilder offers;
			offers.form("PLVT").form("0000");
			// Each row keys an offer by name and gives its vendor file as the last string.
			offers.chunk("DATA").str("dance_pack").str("").str("Dances").str("").str("").str("vendor/dance.vnd").end();
			offers.chunk("DATA").str("gems").str("").str("Gems").str("").str("").str("vendor/gems.vnd").end();
			offers.end().end();
			m_data.writeFile(PlatinumVendorTable::cms_fileName, offers.toIff());
			PlatinumVendorTable::install();
			runProjectInitializeChain();
			makePlayer();
		}

		// Each "Emote" the server received, as "group/emote".
		std::vector<std::string> emotesSent()
		{
			std::vector<std::string> sent;
			// Every frame received must be an Emote; each is decoded into its group and emote
			// indexes, e.g. "0/1" for "bow".
			for (WireFrame const & frame : received())
			{
				EXPECT_EQ(frame.type, wireTypeId("Emote"));
				EmoteMessage const message = decode<EmoteMessage>(frame);
				sent.push_back(std::to_string(message.getGroupIndex()) + "/" + std::to_string(message.getEmoteIndex()));
			}
			return sent;
		}

		// The tap's label; whether it closed the panel.
		bool tap(EmotePopupWindow & window, std::string const & label)
		{
			// Resetting the flag to true before each tap lets a false afterwards mean that this
			// tap closed the panel.
			m_shown = true;
			window.processUiEvent(CrcString(label), 1.0f);
			return !m_shown;
		}

		static std::string vendorOnTop()
		{
			// Answers "-" when the top window is not a vendor window, so a mismatch prints a
			// readable value.
			PlatinumVendorWindow const * const vendor = dynamic_cast<PlatinumVendorWindow const *>(WindowManager::getTopWindow());
			return vendor ? vendor->getVendorFileName().getStdString() : std::string("-");
		}

		bool m_shown = true;
	};
}

using namespace EmotePopupWindowTestNamespace;

TEST_F(EmotePopupWindowTest, anOwnedEmoteIsSentOncePerCountdownAndEveryTapCloses)
{
	EmotePopupWindow window(nullptr, m_model, &m_shown);
	EXPECT_EQ(window.getName(), std::string("EmotePopupWindow"));
	// The countdown is open before the first send and closed after it, so a second tap still
	// closes the panel but sends nothing.
	EXPECT_TRUE(window.getBoolean(CrcString("emotePopup|canUseThrottledAction")));
	EXPECT_TRUE(tap(window, "emotePopup|PlayEmote_0_1"));
	EXPECT_EQ(emotesSent(), std::vector<std::string>{"0/1"});
	EXPECT_FALSE(window.getBoolean(CrcString("emotePopup|canUseThrottledAction")));
	EXPECT_TRUE(tap(window, "emotePopup|PlayEmote_0_0"));
	EXPECT_TRUE(emotesSent().empty());
}

TEST_F(EmotePopupWindowTest, malformedAndOutOfRangeTapsSendNothingAndClose)
{
	EmotePopupWindow window(nullptr, m_model, &m_shown);
	// Too few or too many indexes, an emote past the group's two, a negative emote, and a missing
	// or negative group.
	for (char const * const label : {"emotePopup|PlayEmote_0", "emotePopup|PlayEmote_0_1_2", "emotePopup|PlayEmote_0_2", "emotePopup|PlayEmote_0_-1", "emotePopup|PlayEmote_5_0", "emotePopup|PlayEmote_-1_0"})
	{
		SCOPED_TRACE(label);
		EXPECT_TRUE(tap(window, label));
	}
	EXPECT_TRUE(emotesSent().empty());
	// The countdown was never started: a good tap still goes out.
	EXPECT_TRUE(window.getBoolean(CrcString("emotePopup|canUseThrottledAction")));
	// An unknown label leaves the panel open, while "Exit" closes it.
	EXPECT_FALSE(tap(window, "emotePopup|Unknown"));
	EXPECT_TRUE(tap(window, "emotePopup|Exit"));
}

TEST_F(EmotePopupWindowTest, aGroupTheAccountLacksOpensItsVendorInsteadOfPlaying)
{
	EmotePopupWindow window(nullptr, m_model, &m_shown);
	// Group 0 is free and so counts as owned, group 1 needs an account flag, and group 2 does not
	// exist.
	EXPECT_TRUE(window.getBoolean(CrcString("emotePopup|emoteGroupOwned_0")));
	EXPECT_FALSE(window.getBoolean(CrcString("emotePopup|emoteGroupOwned_1")));
	EXPECT_FALSE(window.getBoolean(CrcString("emotePopup|emoteGroupOwned_2")));
	// Tapping an emote of an unowned group closes the panel and opens the vendor whose key matches
	// the group's name.
	EXPECT_TRUE(tap(window, "emotePopup|PlayEmote_1_0"));
	EXPECT_EQ(vendorOnTop(), "vendor/dance.vnd");
	EXPECT_TRUE(emotesSent().empty());

	// The vendor named by the label opens and the panel stays.
	EXPECT_FALSE(tap(window, "emotePopup|ShowPlatinumVendor_gems"));
	EXPECT_EQ(vendorOnTop(), "vendor/gems.vnd");

	// The account flag is the CRC of the group name. Once it is set, the same tap plays the emote
	// and opens no vendor, so "gems" stays on top.
	m_model->setAccountFlags({Crc::calculate("dance_pack")});
	EXPECT_TRUE(window.getBoolean(CrcString("emotePopup|emoteGroupOwned_1")));
	EXPECT_TRUE(tap(window, "emotePopup|PlayEmote_1_0"));
	EXPECT_EQ(emotesSent(), std::vector<std::string>{"1/0"});
	EXPECT_EQ(vendorOnTop(), "vendor/gems.vnd");
}

TEST_F(EmotePopupWindowTest, iconsByGroupAndEmoteAndTheRestGoesToTheBase)
{
	EmotePopupWindow window(nullptr, m_model, &m_shown);
	// Held, so that the window's cache gets this icon too.
	std::shared_ptr<Icon const> const held = IconList::fetch(CrcString(cs_emoteIconName));
	std::shared_ptr<UiImage const> const icon = held->getImage();
	ASSERT_TRUE(icon);
	// The free group's second emote and dance_pack's only emote both resolve to the one shared
	// image.
	EXPECT_EQ(window.getImage(CrcString("emotePopup|emoteIcon_0_1")), icon);
	EXPECT_EQ(window.getImage(CrcString("emotePopup|emoteIcon_1_0")), icon);
	// An emote index out of range, a missing group and a label without both indexes each give no
	// image and exactly one warning naming that label.
	for (char const * const label : {"emotePopup|emoteIcon_0_2", "emotePopup|emoteIcon_2_0", "emotePopup|emoteIcon_7"})
	{
		SCOPED_TRACE(label);
		EXPECT_FALSE(window.getImage(CrcString(label)));
		EXPECT_EQ(m_errors.countWarningsContaining(label), 1u);
	}
}
