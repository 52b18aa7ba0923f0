/*
 * Checks which device identifier forms the game window accepts, then how the stored identifier is
 * chosen, saved and finally replaced by an install id. The first test runs a table of strings
 * through isValidDeviceId. The second uses the fixture's window and preferences file, calling
 * restart to prove what was persisted.
 */
#include "WindowTestKit.h"

using namespace WindowTestKit;

TEST(DeviceId, theAcceptedFormsOfAnIdentifier)
{
	struct Case
	{
		std::string id;
		bool valid;
	};
	// Thirty-two hex digits in mixed case, cut short, lengthened or given a non-hex letter below
	// to build the failing rows.
	std::string const hex32 = "0123456789abcdef0123456789ABCDEF";
	// By these rows, "qel:" needs exactly 32 hex digits, "IOU:" takes 40 plain digits or the
	// dashed 8-4-4-4-12 form but not 36 plain, a bare 16-digit string passes, "ATM:" and "AGD:"
	// need at least one hex digit and no "0x", and "IWM:" or "AWM:" take six pairs split by dots
	// or colons but not dashes.
	Case const cases[] = {
		{"qel:" + hex32, true},
		{"qel:" + hex32.substr(0, 16) + "g" + hex32.substr(17), false},
		{"qel:" + hex32.substr(1), false},
		{"IOU:" + hex32 + "01234567", true},
		{"IOU:01234567-89ab-cdef-0123-456789abcdef", true},
		{"IOU:0123456789abcdef0123456789abcdef0123", false},
		{"IOU:0123", false},
		{"0123456789abcdef", true},
		{"0123456789abcdeg", false},
		{"ATM:f", true},
		{"ATM:", false},
		{"ATM:0x12", false},
		{"IWM:00.1a.2b.3c.4d.5e", true},
		{"AWM:00:1a:2b:3c:4d:5e", true},
		{"IWM:00-1a-2b-3c-4d-5e", false},
		{"IWM:00:1a:2b:3c:4d:5g", false},
		{"XWM:00:1a:2b:3c:4d:5e", false},
		{"AGD:0123abcd", true},
		{"AGD:", false},
		{"AGD:xyz", false},
		{"", false},
		{"qel:", false},
		{"abcd", false},
		{"iid:7", false},
		{"a random device identifier", false},
	};
	// The id is streamed into the failure message so a failing row names itself.
	for (Case const & test : cases)
		EXPECT_EQ(GameWindow::isValidDeviceId(test.id), test.valid) << test.id;
}

TEST_F(WindowFixture, theDeviceIdIsKeptInItsOwnFormUntilAnInstallIdReplacesIt)
{
	// The first start made one of the client's own form and saved it.
	std::string const own = GameWindow::getDeviceId();
	// 36 is the 4-character "qel:" prefix plus 32 hex digits.
	EXPECT_EQ(own.size(), 36u);
	EXPECT_EQ(own.substr(0, 4), "qel:");
	EXPECT_TRUE(GameWindow::isValidDeviceId(own));
	// The lambda lowercases a copy, so equality means the generated id holds no uppercase letter.
	EXPECT_EQ(own, [&] { std::string lower = own; for (char & c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c))); return lower; }());
	// The raw id must not appear verbatim anywhere in the saved preferences text.
	EXPECT_EQ(readPreferences().find(own), std::string::npos) << "kept scrambled";

	int const saves = GameWindow::getPreferencesSaveCount();
	// Setting the id that is already held must not cause another preferences save.
	GameWindow::setDeviceId(own);
	EXPECT_EQ(GameWindow::getPreferencesSaveCount(), saves);

	// One in an unknown form is never stored: a new one of our own takes its place.
	GameWindow::setDeviceId("qel:0123456789abcdef0123456789abcdeg");
	std::string const replacement = GameWindow::getDeviceId();
	EXPECT_NE(replacement, own);
	EXPECT_TRUE(GameWindow::isValidDeviceId(replacement));
	EXPECT_EQ(replacement.substr(0, 4), "qel:");
	// A valid id of a different form is adopted as given and is still there after restart.
	GameWindow::setDeviceId("IWM:00.1a.2b.3c.4d.5e");
	EXPECT_EQ(GameWindow::getDeviceId(), "IWM:00.1a.2b.3c.4d.5e");
	restart();
	EXPECT_EQ(GameWindow::getDeviceId(), "IWM:00.1a.2b.3c.4d.5e");

	// The install id takes its place for good.
	GameWindow::setInstallId(7);
	EXPECT_EQ(GameWindow::getDeviceId(), "iid:7");
	GameWindow::setDeviceId("IWM:00.1a.2b.3c.4d.5e");
	EXPECT_EQ(GameWindow::getDeviceId(), "iid:7");
	restart();
	EXPECT_EQ(GameWindow::getInstallId(), 7);
	EXPECT_EQ(GameWindow::getDeviceId(), "iid:7");
	EXPECT_EQ(readPreferences().find("value=\"id\""), std::string::npos);
	// The same install id again writes nothing.
	EXPECT_EQ([] { int const before = GameWindow::getPreferencesSaveCount(); GameWindow::setInstallId(7); return GameWindow::getPreferencesSaveCount() - before; }(), 0);
}
