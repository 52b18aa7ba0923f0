#ifndef INCLUDED_TextField_H
#define INCLUDED_TextField_H

#include "shared/core/Types.h"

#include <string>

// The phone's one-line text field, as far as the game can tell it apart: the text, the
// placeholder, the selection and what the entry's flags chose (secure entry, the keyboard,
// automatic capitals and correction). SDL2 has no keyboard kinds, so the choice is kept
// here, where the entry's owner and its tests read it. Characters are typed into it by the
// desktop's text input or by the test script; it draws nothing, and only its visible line
// (a secure entry's characters hidden) may be shown.
class TextField
{
public:
	enum Keyboard
	{
		K_default,
		K_emailAddress,
		K_numbersAndPunctuation
	};

	enum Capitalization
	{
		C_none,
		C_sentences
	};

	TextField();

	// Secure entry is bit 0, automatic correction bit 3; the e-mail keyboard (bit 1) wins
	// over the number keyboard (bit 2); capitals at sentences only for a plain entry.
	void configure(int32 flags);
	int32 getFlags() const;
	bool isSecure() const;
	bool isAutocorrecting() const;
	Keyboard getKeyboard() const;
	Capitalization getCapitalization() const;

	// Setting the text leaves nothing selected.
	void setText(std::string const & text);
	std::string const & getText() const;
	void setPlaceholder(std::string const & placeholder);
	std::string const & getPlaceholder() const;
	// The next edit replaces the whole text.
	void selectAll();
	bool isAllSelected() const;

	// The length in characters the text would have with the replacement typed.
	size_t getLengthWith(std::string const & replacement) const;
	void replaceSelection(std::string const & replacement);
	// Removes the selection, or else the last character.
	void deleteBackward();

	// The text, a secure entry's characters each shown as "*"; the placeholder in brackets
	// while the text is empty.
	std::string getVisibleLine() const;

	// The placeholder less every group from "{" to the next "}", or to the end without one.
	static std::string removeBraceGroups(std::string const & placeholder);
	// UTF-8 characters: every byte that does not continue a character.
	static size_t countCharacters(std::string const & text);

private:
	int32 m_flags;
	std::string m_text;
	std::string m_placeholder;
	bool m_allSelected;
};

#endif
