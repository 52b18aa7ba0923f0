// How a host asks its helpers, seen through a real heads-up display over a test session: two
// probe helpers added after the display's own, and the display's inventory helper.
#include "UiHelperTestKit.h"

#include "shared/ui/UiHelper.h"

#include "shared/event/Event.h"
#include "shared/time/TimeSpan.h"
#include "shared/userInterface/UiParameterTable.h"

#include <array>

namespace UiHelperProtocolTestNamespace
{
	using namespace UiHelperTestKitNamespace;

	// Claims every label of the domain "probe|" it was given and counts what it is asked; a
	// probe that writes sets each out value to its own mark.
	class ProbeUiHelper : public UiHelper
	{
	public:
		ProbeUiHelper(std::string const & mark, bool const writes) :
			m_mark(mark),
			m_writes(writes)
		{
		}

		~ProbeUiHelper() override = default;

		bool getBoolean(CrcString const & label, bool & out) override { return answer(label, out, true); }
		bool getFloat(CrcString const & label, float & out) override { return answer(label, out, 2.5f); }
		bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override { return answer(label, out, std::shared_ptr<UiImage const>()); }
		bool getInteger(CrcString const & label, int32 & out) override { return answer(label, out, 7); }
		bool getInterval(CrcString const & label, TimeSpan & out) override { return answer(label, out, TimeSpan(9)); }
		bool getString(CrcString const & label, std::string const * & out) override { return answer(label, out, &m_mark); }

		// Only claimed labels are recorded, and events never add to asked, so asked counts getter
		// calls alone; the first test sees asked 3 after three getters plus one event.
		bool processUiEvent(CrcString const & label, float /*value*/) override
		{
			if (!claims(label))
				return false;
			events.push_back(label.getStdString());
			return true;
		}

		int asked = 0;
		std::vector<std::string> events;

	private:
		// Every "probe|" label is claimed except "probe|nobody", which stays unanswered by both
		// probes so that the host's not-handled warning can be reached.
		bool claims(CrcString const & label) const
		{
			return label.getStdString().starts_with("probe|") && label.getStdString() != "probe|nobody";
		}

		// An unclaimed label returns false so the host goes on to the next helper. A claimed label
		// is counted and returns true, but is written only when m_writes is set, so a silent probe
		// claims without giving a value.
		template <typename Value>
		bool answer(CrcString const & label, Value & out, Value const & mine)
		{
			if (!claims(label))
				return false;
			++asked;
			if (m_writes)
				out = mine;
			return true;
		}

		std::string const m_mark;
		bool const m_writes;
	};

	// Cancels every event while armed, as the tutorial's gate does.
	struct PreparingGate
	{
		// Subscribers get the label, its suffix, a cancel flag they may set, and the event's
		// value.
		EventType<CrcString const &, std::string const &, bool &, float> const type{"UiParameterInterfacePreparingToProcessUiEventEvent"};
		bool armed = true;
		std::vector<std::string> seen;

		// Every event is recorded as label + "+" + suffix, armed or not, so the disarmed run can
		// be told apart from an event that never reached the gate.
		void preparing(CrcString const & label, std::string const & suffix, bool & cancel, float /*value*/)
		{
			seen.push_back(label.getStdString() + "+" + suffix);
			cancel = armed;
		}
	};

	class UiHelperProtocolTest : public UiHelperHostFixture
	{
	protected:
		// The probes are added after openHud, so they rank behind the display's own helpers.
		// Sending EquipCategory_mainhand picks the category whose rows the row test reads as
		// swords. m_quiet keeps the number of warnings already raised during setup so tests see
		// only their own.
		void SetUp() override
		{
			UiHelperHostFixture::SetUp();
			makePackedPlayer();
			m_hud = &openHud();
			m_hud->addHelper(m_first);
			m_hud->addHelper(m_second);
			send(*m_hud, "inventory|EquipCategory_mainhand");
			m_quiet = m_errors.warnings().size();
		}

		// Takes the warnings past the m_quiet mark, which assumes the error log only grows after
		// SetUp.
		std::vector<std::string> newWarnings() const
		{
			return std::vector<std::string>(m_errors.warnings().begin() + static_cast<std::ptrdiff_t>(m_quiet), m_errors.warnings().end());
		}

		HudWindow * m_hud = nullptr;
		// Both probes write, and each gives a different string, so whichever one answered shows in
		// getString.
		std::shared_ptr<ProbeUiHelper> const m_first = std::make_shared<ProbeUiHelper>("first", true);
		std::shared_ptr<ProbeUiHelper> const m_second = std::make_shared<ProbeUiHelper>("second", true);
		size_t m_quiet = 0;
	};

TEST_F(UiHelperProtocolTest, ofTwoHelpersClaimingALabelTheFirstRegisteredAnswersAndTheOtherIsNeverAsked)
{
	CrcString const shared("probe|shared");
	// Three getters are asked here and one event is sent, so first's asked ends at 3 and second is
	// never reached.
	EXPECT_TRUE(m_hud->getBoolean(shared));
	EXPECT_EQ(m_hud->getString(shared), "first");
	EXPECT_EQ(m_hud->getInteger(shared), 7);
	m_hud->processUiEvent(shared, 1.0f);
	EXPECT_EQ(m_first->asked, 3);
	EXPECT_EQ(m_first->events, std::vector<std::string>{"probe|shared"});
	EXPECT_EQ(m_second->asked, 0);
	EXPECT_TRUE(m_second->events.empty());
	EXPECT_TRUE(newWarnings().empty()) << testing::PrintToString(newWarnings());
}

TEST_F(UiHelperProtocolTest, aClaimedLabelWithNothingWrittenGivesTheDefaultAndNoWarning)
{
	std::shared_ptr<ProbeUiHelper> const silent = std::make_shared<ProbeUiHelper>("silent", false);
	// With both writing probes removed, silent is the only probe left; it claims all six getters
	// (asked 6) and writes nothing, so the host returns false, 0, null, a zero interval and "".
	m_hud->removeHelper(m_first.get());
	m_hud->removeHelper(m_second.get());
	m_hud->addHelper(silent);
	CrcString const quiet("probe|quiet");
	EXPECT_FALSE(m_hud->getBoolean(quiet));
	EXPECT_EQ(m_hud->getFloat(quiet), 0.0f);
	EXPECT_EQ(m_hud->getImage(quiet), nullptr);
	EXPECT_EQ(m_hud->getInteger(quiet), 0);
	EXPECT_EQ(m_hud->getInterval(quiet).getTotalSeconds(), 0);
	EXPECT_EQ(m_hud->getString(quiet), "");
	EXPECT_EQ(silent->asked, 6);
	// The inventory's own: nothing selected, so the name is claimed and left empty.
	EXPECT_EQ(text(*m_hud, "inventory|categorySelectedItemName"), "");
	EXPECT_TRUE(newWarnings().empty()) << testing::PrintToString(newWarnings());
}

TEST_F(UiHelperProtocolTest, aLabelNobodyAnswersIsWarnedAboutOnceAcrossAllSixGetters)
{
	CrcString const nobody("probe|nobody");
	// Two rounds of six getters make twelve misses, yet one warning is expected, and it names
	// getBoolean, the first getter asked.
	for (int round = 0; round < 2; ++round)
	{
		EXPECT_FALSE(m_hud->getBoolean(nobody));
		EXPECT_EQ(m_hud->getFloat(nobody), 0.0f);
		EXPECT_EQ(m_hud->getImage(nobody), nullptr);
		EXPECT_EQ(m_hud->getInteger(nobody), 0);
		EXPECT_EQ(m_hud->getInterval(nobody).getTotalSeconds(), 0);
		EXPECT_EQ(m_hud->getString(nobody), "");
	}
	std::vector<std::string> const warnings = newWarnings();
	ASSERT_EQ(warnings.size(), 1u) << testing::PrintToString(warnings);
	EXPECT_NE(warnings[0].find("UiParameterInterface::getBoolean: Label probe|nobody not handled"), std::string::npos) << warnings[0];
}

// A row's suffix completes the label; the tail reads as the row: nothing is row 0, the digits
// before other characters are the row, and -1 is no row.
TEST_F(UiHelperProtocolTest, aRowLabelReadsItsTailAsTheRow)
{
	InventoryUiHelper & inventory = inventoryOf(*m_hud);
	// An empty suffix reads as row 0, giving "Sword 00"; suffix "5" gives "Sword 05".
	EXPECT_EQ(m_hud->getStringWithSuffix(CrcString("inventory|categoryItemName_"), std::string()), "Sword 00");
	EXPECT_EQ(m_hud->getStringWithSuffix(CrcString("inventory|categoryItemName_"), "5"), "Sword 05");
	struct Case
	{
		char const * suffix;
		int32 selection;
	};
	// Each case runs after the one before it, so selection starts from the previous result.
	// "12abc" reads 12 and "-1" reads -1. For "99", beyond the fourteen swords, -1 is expected.
	Case const cases[] = {{"", 0}, {"12abc", 12}, {"3", 3}, {"-1", -1}, {"99", -1}};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.suffix);
		m_hud->processUiEventWithSuffix(CrcString("inventory|SelectCategoryItem_"), c.suffix, 1.0f);
		EXPECT_EQ(inventory.getSelection(), c.selection);
	}
	// The selection is now -1, yet the row named by "12abc" still reads "Sword 12". A "-1" row
	// gives "" and false, and raises no warning.
	EXPECT_EQ(text(*m_hud, "inventory|categoryItemName_12abc"), "Sword 12");
	EXPECT_EQ(text(*m_hud, "inventory|categoryItemName_-1"), "");
	EXPECT_FALSE(flag(*m_hud, "inventory|categoryItemSelected_-1"));
	EXPECT_TRUE(newWarnings().empty()) << testing::PrintToString(newWarnings());
}

TEST_F(UiHelperProtocolTest, aCancelledEventReachesNeitherTheDisplayNorAnyHelper)
{
	PreparingGate gate;
	// Subscribed on the local event context, the gate sees each suffixed event before the display
	// or any helper does.
	gate.type.subscribe(UiParameterTable::getLocalEventContext(), &gate, &PreparingGate::preparing);
	InventoryUiHelper & inventory = inventoryOf(*m_hud);
	m_hud->processUiEventWithSuffix(CrcString("inventory|SelectCategoryItem_"), "3", 1.0f);
	m_hud->processUiEventWithSuffix(CrcString("probe|Press"), std::string(), 1.0f);
	m_hud->processUiEventWithSuffix(CrcString("play|ShowChatPopup"), std::string(), 1.0f);
	// The selection keeps the -1 it had after SetUp, the probe records nothing and the chat popup
	// stays hidden, although the gate saw all three events.
	EXPECT_EQ(inventory.getSelection(), -1);
	EXPECT_TRUE(m_first->events.empty());
	EXPECT_FALSE(m_hud->isChatPopupVisible());
	EXPECT_EQ(gate.seen, (std::vector<std::string>{"inventory|SelectCategoryItem_+3", "probe|Press+", "play|ShowChatPopup+"}));

	// Let through, the same events arrive.
	gate.armed = false;
	m_hud->processUiEventWithSuffix(CrcString("inventory|SelectCategoryItem_"), "3", 1.0f);
	m_hud->processUiEventWithSuffix(CrcString("probe|Press"), std::string(), 1.0f);
	m_hud->processUiEventWithSuffix(CrcString("play|ShowChatPopup"), std::string(), 1.0f);
	// The gate is a local, so it is unsubscribed before the test ends and its address is never
	// left in the subscription.
	gate.type.unsubscribe(UiParameterTable::getLocalEventContext(), &gate, &PreparingGate::preparing);
	EXPECT_EQ(inventory.getSelection(), 3);
	EXPECT_EQ(m_first->events, std::vector<std::string>{"probe|Press"});
	EXPECT_TRUE(m_hud->isChatPopupVisible());
}
}
