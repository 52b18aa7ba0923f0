/*
 * Keeps a one-line entry's state and edits it only at its end: typing appends to the text or,
 * after selectAll, replaces it, and deleting removes one whole UTF-8 character from the end. The
 * flags given to configure are read back bit by bit to choose the keyboard, secure entry,
 * correction and capitals. Every count of characters treats each byte that is not a UTF-8
 * continuation byte as one character, and getLengthWith and the secure visible line both rely on
 * that count.
 */
#include "shared/TextField.h"

#include "shared/core/ClientBridge.h"

namespace TextFieldNamespace
{
	bool isContinuationByte(char const c)
	{
		// A continuation byte has the form 10xxxxxx: 0xA9 & 0xC0 is 0x80, while an ASCII letter
		// gives 0x00 and a lead byte such as 0xC3 gives 0xC0.
		return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
	}
}

using namespace TextFieldNamespace;

TextField::TextField() :
	m_flags(0),
	m_text(),
	m_placeholder(),
	m_allSelected(false)
{
}

void TextField::configure(int32 const flags)
{
	m_flags = flags;
}

int32 TextField::getFlags() const
{
	return m_flags;
}

bool TextField::isSecure() const
{
	return (m_flags & ClientBridge::TIF_secure) != 0;
}

bool TextField::isAutocorrecting() const
{
	return (m_flags & ClientBridge::TIF_autocorrection) != 0;
}

TextField::Keyboard TextField::getKeyboard() const
{
	if ((m_flags & ClientBridge::TIF_emailKeyboard) != 0)
		return K_emailAddress;
	if ((m_flags & ClientBridge::TIF_numberKeyboard) != 0)
		return K_numbersAndPunctuation;
	return K_default;
}

TextField::Capitalization TextField::getCapitalization() const
{
	int32 const withoutCapitals = ClientBridge::TIF_secure | ClientBridge::TIF_emailKeyboard | ClientBridge::TIF_numberKeyboard;
	// Any one of the three flags turns capitals off, while the correction bit alone leaves them at
	// sentences.
	return (m_flags & withoutCapitals) != 0 ? C_none : C_sentences;
}

void TextField::setText(std::string const & text)
{
	m_text = text;
	m_allSelected = false;
}

std::string const & TextField::getText() const
{
	return m_text;
}

void TextField::setPlaceholder(std::string const & placeholder)
{
	m_placeholder = placeholder;
}

std::string const & TextField::getPlaceholder() const
{
	return m_placeholder;
}

void TextField::selectAll()
{
	// An empty text cannot be selected, so the flag stays false for it.
	m_allSelected = !m_text.empty();
}

bool TextField::isAllSelected() const
{
	return m_allSelected;
}

size_t TextField::getLengthWith(std::string const & replacement) const
{
	// With the whole text selected only the replacement counts: text "ab", selection on and
	// replacement "xyz" give 0 + 3.
	return (m_allSelected ? 0 : countCharacters(m_text)) + countCharacters(replacement);
}

void TextField::replaceSelection(std::string const & replacement)
{
	if (m_allSelected)
		m_text.clear();
	m_allSelected = false;
	m_text += replacement;
}

void TextField::deleteBackward()
{
	if (m_allSelected)
	{
		m_text.clear();
		m_allSelected = false;
		return;
	}
	// A whole character, never half of one.
	while (!m_text.empty() && isContinuationByte(m_text.back()))
		m_text.pop_back();
	// Once the continuation bytes are gone this pops the lead byte, so a two-byte character takes
	// two pops in all.
	if (!m_text.empty())
		m_text.pop_back();
}

std::string TextField::getVisibleLine() const
{
	// An empty placeholder yields an empty line rather than "[]".
	if (m_text.empty())
		return m_placeholder.empty() ? std::string() : "[" + m_placeholder + "]";
	if (isSecure())
		return std::string(countCharacters(m_text), '*');
	return m_text;
}

std::string TextField::removeBraceGroups(std::string const & placeholder)
{
	std::string cleaned = placeholder;
	// The search restarts at open because the erase moved the rest of the text there. For example,
	// "a{x}b{y" first loses "{x}" to become "ab{y", and then loses the unclosed "{y" to the end,
	// leaving "ab".
	for (size_t open = cleaned.find('{'); open != std::string::npos; open = cleaned.find('{', open))
	{
		size_t const close = cleaned.find('}', open);
		cleaned.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
	}
	return cleaned;
}

size_t TextField::countCharacters(std::string const & text)
{
	size_t count = 0;
	for (char const c : text)
		count += isContinuationByte(c) ? 0 : 1;
	return count;
}
