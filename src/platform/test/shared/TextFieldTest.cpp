/*
 * Checks TextField in four areas. configure's flag bits pick the keyboard, capitalisation, secure
 * entry and autocorrection. Braced groups are cut from placeholders. Edits count characters, and
 * the visible line hides a secure entry.
 */
#include "shared/TextField.h"

#include <gtest/gtest.h>

TEST(TextField, theFlagsChooseTheKeyboardCapitalsAndCorrection)
{
	struct Case
	{
		int32 flags;
		TextField::Keyboard keyboard;
		TextField::Capitalization capitalization;
		bool secure;
		bool autocorrecting;
	};
	// Bit 1 makes the entry secure, 2 picks the e-mail keyboard, 4 the number keyboard, and 8
	// turns on autocorrection. Any of 1, 2 or 4 turns capitals off, while 0 and 8 keep sentence
	// capitals.
	Case const cases[] = {
		{0, TextField::K_default, TextField::C_sentences, false, false},
		{1, TextField::K_default, TextField::C_none, true, false},
		{2, TextField::K_emailAddress, TextField::C_none, false, false},
		{4, TextField::K_numbersAndPunctuation, TextField::C_none, false, false},
		// The e-mail keyboard wins over the number keyboard.
		{6, TextField::K_emailAddress, TextField::C_none, false, false},
		{3, TextField::K_emailAddress, TextField::C_none, true, false},
		{8, TextField::K_default, TextField::C_sentences, false, true},
	};
	for (Case const & c : cases)
	{
		TextField field;
		field.configure(c.flags);
		EXPECT_EQ(field.getKeyboard(), c.keyboard) << c.flags;
		EXPECT_EQ(field.getCapitalization(), c.capitalization) << c.flags;
		EXPECT_EQ(field.isSecure(), c.secure) << c.flags;
		EXPECT_EQ(field.isAutocorrecting(), c.autocorrecting) << c.flags;
	}
}

TEST(TextField, bracedGroupsLeaveThePlaceholder)
{
	struct Case
	{
		char const * placeholder;
		char const * shown;
	};
	// A group runs from a '{' to the next '}' without counting nesting, so {{b}c}d drops {{b} and
	// keeps c}d. An unclosed '{' drops the rest of the text, and a lone '}' stays.
	Case const cases[] = {
		{"a{b}c", "ac"},
		{"a{b", "a"},
		{"{x}name{y} here", "name here"},
		{"a}b", "a}b"},
		{"{{b}c}d", "c}d"},
		{"", ""},
	};
	for (Case const & c : cases)
		EXPECT_EQ(TextField::removeBraceGroups(c.placeholder), c.shown) << c.placeholder;
}

TEST(TextField, editsCountCharactersAndASelectionIsReplacedWhole)
{
	TextField field;
	field.setText("h\xc3\xa9");
	// The texts hold 6 bytes but the length is 3, so the count is in characters. Each
	// deleteBackward removes one whole character, leaving h.
	EXPECT_EQ(field.getLengthWith("\xe2\x82\xac"), 3u);
	field.replaceSelection("\xe2\x82\xac");
	field.deleteBackward();
	field.deleteBackward();
	EXPECT_EQ(field.getText(), "h");

	field.setText("old");
	field.selectAll();
	// With everything selected, the new text replaces the selection, so the length counts only n.
	EXPECT_EQ(field.getLengthWith("n"), 1u);
	field.replaceSelection("new");
	EXPECT_EQ(field.getText(), "new");
	field.selectAll();
	field.deleteBackward();
	EXPECT_EQ(field.getText(), "");
}

TEST(TextField, theVisibleLineHidesASecureEntry)
{
	TextField field;
	field.setPlaceholder("Password");
	field.configure(1);
	EXPECT_EQ(field.getVisibleLine(), "[Password]");
	field.setText("p\xc3\xa4ss");
	// Secure text shows one '*' per character, 4 here. An empty secure field shows the placeholder
	// in brackets, and configure(0) ends secure display.
	EXPECT_EQ(field.getVisibleLine(), "****");
	field.configure(0);
	EXPECT_EQ(field.getVisibleLine(), "p\xc3\xa4ss");
}
