#include "shared/data/XmlDataFileReader.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileError.h"
#include "shared/data/XmlParseGuard.h"

#include <rapidxml.hpp>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace XmlDataFileReaderNamespace
{
	typedef rapidxml::xml_node<char> XmlNode;
	typedef rapidxml::xml_attribute<char> XmlAttribute;

	int const cms_xmlPathPieceSize = 1023;

	// NULs after the text: rapidxml needs one, and names may be read a word at a time.
	size_t const cms_textPadding = sizeof(uint64);

	// A NUL-terminated copy for rapidxml to parse in place.
	std::unique_ptr<char[]> copyText(uint8 const * const bytes, size_t const size)
	{
		std::unique_ptr<char[]> text(new char[size + cms_textPadding]);
		if (size > 0)
			memcpy(text.get(), bytes, size);
		memset(text.get() + size, 0, cms_textPadding);
		return text;
	}

	// A name compared without regard to ASCII case in one step: the node's name, with bit 5
	// set where the expected name has letters, against the expected name in lower case. Only
	// the two cases of a letter reach its lower case that way; other characters must match.
	class NoCaseName
	{
	public:
		template <size_t Size>
		constexpr explicit NoCaseName(char const (&text)[Size]) :
			m_text(text),
			m_length(Size - 1),
			m_lengthMask(Size - 1 == sizeof(uint64) ? ~0ull : (1ull << (8 * (Size - 1))) - 1),
			m_lowerCase(0),
			m_letterBits(0)
		{
			static_assert(Size - 1 <= sizeof(uint64), "names compared in one word");
			static_assert(std::endian::native == std::endian::little, "the first character in the low byte");
			for (size_t i = 0; i < Size - 1; ++i)
			{
				bool const letter = (text[i] >= 'a' && text[i] <= 'z') || (text[i] >= 'A' && text[i] <= 'Z');
				uint64 const character = static_cast<uint8>(letter ? (text[i] | 0x20) : text[i]);
				m_lowerCase |= character << (8 * i);
				m_letterBits |= static_cast<uint64>(letter ? 0x20 : 0) << (8 * i);
			}
		}

		// Names lie in the reader's padded text, so a whole word can be read from any of them.
		bool matches(XmlNode const * const node) const
		{
			if (node->name_size() != m_length)
				return false;
			uint64 word;
			memcpy(&word, node->name(), sizeof(word));
			return ((word & m_lengthMask) | m_letterBits) == m_lowerCase;
		}

		char const * getText() const
		{
			return m_text;
		}

	private:
		char const * m_text;
		size_t m_length;
		uint64 m_lengthMask;
		uint64 m_lowerCase;
		uint64 m_letterBits;
	};

	constexpr NoCaseName cms_formName("form");
	constexpr NoCaseName cms_chunkName("chunk");
	constexpr NoCaseName cms_int64Name("Int64");
	constexpr NoCaseName cms_int32Name("Int32");
	constexpr NoCaseName cms_int16Name("Int16");
	constexpr NoCaseName cms_int8Name("Int8");
	constexpr NoCaseName cms_uint64Name("Uint64");
	constexpr NoCaseName cms_uint32Name("Uint32");
	constexpr NoCaseName cms_uint16Name("Uint16");
	constexpr NoCaseName cms_uint8Name("Uint8");
	constexpr NoCaseName cms_floatName("Float");
	constexpr NoCaseName cms_stringName("String");

	XmlNode * firstElementChild(XmlNode * const node)
	{
		XmlNode * child = node->first_node();
		while (child && child->type() != rapidxml::node_element)
			child = child->next_sibling();
		return child;
	}

	XmlNode * nextElementSibling(XmlNode * const node)
	{
		XmlNode * sibling = node->next_sibling();
		while (sibling && sibling->type() != rapidxml::node_element)
			sibling = sibling->next_sibling();
		return sibling;
	}

	// The element after this one in document order, optionally without descending into it;
	// the document itself (depth -1) after the last element.
	XmlNode * getNextElement(XmlNode * const node, int & depth, bool const descend)
	{
		if (descend)
		{
			if (XmlNode * const child = firstElementChild(node))
			{
				++depth;
				return child;
			}
		}
		XmlNode * current = node;
		while (current->type() != rapidxml::node_document)
		{
			if (XmlNode * const sibling = nextElementSibling(current))
				return sibling;
			current = current->parent();
			--depth;
		}
		return current;
	}

	template <size_t Size>
	XmlAttribute * findAttribute(XmlNode * const node, char const (&name)[Size])
	{
		for (XmlAttribute * attribute = node->first_attribute(); attribute; attribute = attribute->next_attribute())
			if (attribute->name_size() == Size - 1 && memcmp(attribute->name(), name, Size - 1) == 0)
				return attribute;
		return nullptr;
	}

	Tag getElementTag(XmlNode * const node)
	{
		XmlAttribute const * const attribute = findAttribute(node, "tag");
		if (!attribute)
			return TAG_XXXX;
		FATAL(attribute->value_size() != 4, ("Invalid string passed to ConvertTagToString(%s).", attribute->value()));
		return tagFromText(attribute->value());
	}

	// What strtoll (and, modulo 2^64, strtoul) gives for plain decimal text of up to 18
	// digits, without the library's cost; every other text goes to the library itself.
	uint64 toInteger(char const * const text, bool const isSigned)
	{
		char const * digit = text;
		bool const negative = *digit == '-';
		if (negative)
			++digit;
		char const * const first = digit;
		uint64 value = 0;
		while (*digit >= '0' && *digit <= '9' && digit - first < 18)
			value = value * 10 + static_cast<uint64>(*digit++ - '0');
		if (digit != first && *digit == '\0')
			return negative ? 0 - value : value;
		return isSigned ? static_cast<uint64>(strtoll(text, nullptr, 10)) : static_cast<uint64>(strtoull(text, nullptr, 10));
	}

	double const cms_powersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

	// What strtod gives, quicker for plain decimals ([-]digits[.digits]) of at most 19 digits
	// whose digits make at most 2^53 with at most 22 after the point: the digits and the power
	// of ten are then exact doubles, and one division rounds their quotient correctly, as strtod
	// does. Everything else goes to strtod itself.
	double toDouble(char const * const text)
	{
#if FLT_EVAL_METHOD == 0
		bool const negative = *text == '-';
		char const * character = text + (negative ? 1 : 0);
		uint64 digits = 0;
		int count = 0;
		int fraction = 0;
		for (unsigned figure; (figure = static_cast<unsigned>(static_cast<uint8>(*character)) - '0') <= 9 && count < 20; ++character, ++count)
			digits = digits * 10 + figure;
		if (*character == '.')
		{
			++character;
			for (unsigned figure; (figure = static_cast<unsigned>(static_cast<uint8>(*character)) - '0') <= 9 && count < 20; ++character, ++count, ++fraction)
				digits = digits * 10 + figure;
		}
		if (*character == '\0' && count > 0 && count < 20 && digits <= (1ull << 53) && fraction <= 22)
		{
			double const value = static_cast<double>(digits) / cms_powersOfTen[fraction];
			return negative ? -value : value;
		}
#endif
		// strtod would also read hexadecimal ("0x10", "0x1p3"); in base 10 such a text ends
		// after its "0".
		char const * start = text;
		while (isspace(static_cast<uint8>(*start)))
			++start;
		char const * const number = start + (*start == '-' || *start == '+' ? 1 : 0);
		if (number[0] == '0' && (number[1] | 0x20) == 'x')
			return *start == '-' ? -0.0 : 0.0;
		return strtod(text, nullptr);
	}

	// Rounded to the nearest float as the C library's conversion rounds: only values beyond
	// the largest float by half a unit in its last place or more become infinity.
	float narrowToFloat(double const value)
	{
		double const halfwayPastLargest = static_cast<double>(FLT_MAX) + std::ldexp(1.0, FLT_MAX_EXP - FLT_MANT_DIG - 1);
		double const magnitude = std::fabs(value);
		if (magnitude >= halfwayPastLargest)
			return value > 0 ? HUGE_VALF : -HUGE_VALF;
		if (magnitude > FLT_MAX)
			return value > 0 ? FLT_MAX : -FLT_MAX;
		return static_cast<float>(value);
	}
}

using namespace XmlDataFileReaderNamespace;

struct XmlDataFileReader::XmlState
{
	// Not value-initialised: that would clear the document's whole built-in memory pool.
	XmlState()
	{
	}

	std::unique_ptr<char[]> text;
	rapidxml::xml_document<char> document;
	XmlNode * currentNode = nullptr;
	XmlNode * currentForm = nullptr;
	XmlNode * currentChunk = nullptr;
	bool hasData = false;
	int enteredDepth = 0;
	int nodeDepth = 0;

	// The tag of the current node, found only when asked for: values never need theirs.
	Tag getCurrentTag()
	{
		if (!currentTagKnown)
		{
			currentTag = getElementTag(currentNode);
			currentTagKnown = true;
		}
		return currentTag;
	}

	void setCurrentNode(XmlNode * const node)
	{
		currentNode = node;
		currentTagKnown = false;
	}

private:
	Tag currentTag = TAG_XXXX;
	bool currentTagKnown = false;
};

XmlDataFileReader::XmlDataFileReader(CrcString const & fileName, uint8 const * const bytes, int32 const length) :
	DataFileReadInterface(),
	m_fileName(fileName),
	m_state(std::make_shared<XmlState>())
{
	size_t const size = length > 0 ? static_cast<size_t>(length) : 0;
	// Parsed in place: names and values point into this copy for the reader's life.
	m_state->text = copyText(bytes, size);
	try
	{
		XmlParseGuard::parse(m_state->document, m_state->text.get(), cms_maximumNesting);
	}
	catch (XmlParseGuard::NestedTooDeeply const &)
	{
		DataFileError::throwIoError("XmlDataFileReader::XmlDataFileReader[%s]: parse error: %s", m_fileName.getString(), "elements nested too deeply");
	}
	catch (rapidxml::parse_error const & error)
	{
		DataFileError::throwIoError("XmlDataFileReader::XmlDataFileReader[%s]: parse error: %s", m_fileName.getString(), error.what());
	}

	XmlNode * const root = m_state->document.first_node("form", 4, true);
	if (!root || root->type() != rapidxml::node_element)
		DataFileError::throwIoError("XmlDataFileReader::XmlDataFileReader[%s]: must have a root form!", m_fileName.getString());
	m_state->setCurrentNode(root);
	m_state->getCurrentTag();
}

XmlDataFileReader::~XmlDataFileReader() = default;

void XmlDataFileReader::fail(char const * const operation, char const * const format, ...) const
{
	char text[ErrorReporter::cms_bufferSize];
	va_list arguments;
	va_start(arguments, format);
	vsnprintf(text, sizeof(text), format, arguments);
	va_end(arguments);
	DataFileError::throwFormatError("%s[%s]%s: %s", operation, m_fileName.getString(), getCurrentPath().c_str(), text);
}

CrcString const & XmlDataFileReader::getFileName() const
{
	return m_fileName;
}

std::string XmlDataFileReader::getCurrentPath() const
{
	std::string path;
	for (XmlNode * node = m_state->currentChunk ? m_state->currentChunk : m_state->currentForm; node && node->type() == rapidxml::node_element; node = node->parent())
	{
		XmlAttribute * const tag = findAttribute(node, "tag");
		if (!tag)
			continue;
		char piece[cms_xmlPathPieceSize];
		snprintf(piece, sizeof(piece), "<%s tag=\"%s\">%s", node->name(), tag->value(), path.c_str());
		path = piece;
	}
	return path;
}

Tag XmlDataFileReader::getCurrentTag()
{
	return m_state->enteredDepth == m_state->nodeDepth ? m_state->getCurrentTag() : TAG_NONE;
}

bool XmlDataFileReader::enterBlock(bool const form, Tag const tag, bool const optional)
{
	XmlState & state = *m_state;
	XmlNode * const block = state.currentNode;
	// The usual case first: exactly when every check below passes.
	if (block && block->type() == rapidxml::node_element && state.enteredDepth == state.nodeDepth && (form ? cms_formName : cms_chunkName).matches(block) && tag == state.getCurrentTag())
	{
		XmlNode * const child = firstElementChild(block);
		if (form)
			state.currentForm = block;
		else
		{
			state.currentChunk = block;
			state.hasData = child != nullptr;
		}
		++state.enteredDepth;
		if (child)
		{
			++state.nodeDepth;
			state.setCurrentNode(child);
		}
		else
			state.setCurrentNode(getNextElement(block, state.nodeDepth, false));
		return true;
	}
	return enterBlockChecked(form, tag, optional);
}

bool XmlDataFileReader::enterBlockChecked(bool const form, Tag const tag, bool const optional)
{
	XmlState & state = *m_state;
	char const * const operation = form ? "XmlDataFileReader::enterForm" : "XmlDataFileReader::enterChunk";
	if (!optional && state.currentNode && tag != state.getCurrentTag())
		fail(operation, "Unexpected form tag. Got (%s), expected (%s)", TagString(state.getCurrentTag()).c_str(), TagString(tag).c_str());
	if (!state.currentNode)
	{
		if (optional)
			return false;
		if (form)
			fail("XmlDataFileReader::enterForm:", "Invalid state: m_state->m_currentNode should always be set.");
		DataFileError::throwFormatError("XmlDataFileReader::enterChunk[%s]%s:Invalid state: m_state->m_currentNode should always be set.", m_fileName.getString(), getCurrentPath().c_str());
	}
	if (state.currentNode->type() != rapidxml::node_element || !(form ? cms_formName : cms_chunkName).matches(state.currentNode))
	{
		if (optional)
			return false;
		fail(operation, form ? "Current node is not a form." : "Current node is not a chunk.");
	}
	if (tag != state.getCurrentTag())
		return false;
	if (state.enteredDepth != state.nodeDepth)
	{
		if (optional)
			return false;
		fail(operation, form ? "Can't enter form here." : "Can't enter chunk here.");
	}

	XmlNode * const block = state.currentNode;
	if (form)
		state.currentForm = block;
	else
	{
		state.currentChunk = block;
		state.hasData = firstElementChild(block) != nullptr;
	}
	++state.enteredDepth;
	state.setCurrentNode(getNextElement(block, state.nodeDepth, true));
	return true;
}

bool XmlDataFileReader::enterForm(Tag const tag, bool const optional)
{
	return enterBlock(true, tag, optional);
}

bool XmlDataFileReader::enterChunk(Tag const tag, bool const optional)
{
	return enterBlock(false, tag, optional);
}

void XmlDataFileReader::exitBlock(bool const form, bool const skipping)
{
	XmlState & state = *m_state;
	XmlNode * const block = form ? state.currentForm : state.currentChunk;
	if (form)
	{
		if (!block)
			fail("XmlDataFileReader::exitForm", "m_currentForm should not be 0!");
		if (state.currentChunk)
			fail("XmlDataFileReader::exitForm", "failed to exit the enclosed chunk!");
	}
	else if (!block)
		fail("XmlDataFileReader::exitChunk", "Invalid state: m_currentChunk should not be 0!");

	// The block sits one level above the elements that entering it made reachable.
	int depth = state.enteredDepth - 1;
	XmlNode * const after = getNextElement(block, depth, false);
	if (!skipping && after != state.currentNode)
	{
		if (form)
			fail("XmlDataFileReader::exitForm", "Can not exit form without reading all internal data!");
		fail("XmlDataFileReader::exitChunk", "Can not exit chunk without reading all internal data!");
	}

	state.setCurrentNode(after);
	state.nodeDepth = depth;
	if (form)
	{
		XmlNode * const parent = block->parent();
		state.currentForm = parent && parent->type() == rapidxml::node_element && cms_formName.matches(parent) ? parent : nullptr;
	}
	else
	{
		state.currentChunk = nullptr;
		state.hasData = false;
	}
	--state.enteredDepth;
}

void XmlDataFileReader::exitForm()
{
	exitBlock(true, false);
}

void XmlDataFileReader::exitFormSkipping()
{
	exitBlock(true, true);
}

void XmlDataFileReader::exitChunk()
{
	exitBlock(false, false);
}

void XmlDataFileReader::exitChunkSkipping()
{
	exitBlock(false, true);
}

// The text of the next value, which must be an element of this type inside the open chunk.
char const * XmlDataFileReader::read(NoCaseName const & typeName, size_t & length)
{
	XmlState & state = *m_state;
	if (!state.currentChunk)
		fail("XmlDataFileReaderNamespace::read", "Must be in chunk to read data!");
	// Past the chunk's last value nothing is read, whatever follows the chunk.
	if (!state.currentNode || !state.hasData)
		fail("XmlDataFileReaderNamespace::read", "Must have data!");
	XmlNode * const node = state.currentNode;
	if (!typeName.matches(node))
		fail("XmlDataFileReaderNamespace::read", "Expected (%s) found (%s)", typeName.getText(), node->name());

	XmlAttribute const * const value = findAttribute(node, "value");
	// Values are leaves: whatever an element holds inside is not part of the chunk.
	XmlNode * const sibling = nextElementSibling(node);
	state.hasData = sibling != nullptr;
	state.setCurrentNode(sibling ? sibling : getNextElement(node, state.nodeDepth, false));
	length = value ? value->value_size() : 0;
	return value ? value->value() : "";
}

int64 XmlDataFileReader::readInt64()
{
	size_t length;
	return static_cast<int64>(toInteger(read(cms_int64Name, length), true));
}

int32 XmlDataFileReader::readInt32()
{
	size_t length;
	return static_cast<int32>(static_cast<uint32>(toInteger(read(cms_int32Name, length), true)));
}

int16 XmlDataFileReader::readInt16()
{
	size_t length;
	return static_cast<int16>(static_cast<uint16>(toInteger(read(cms_int16Name, length), true)));
}

int8 XmlDataFileReader::readInt8()
{
	size_t length;
	return static_cast<int8>(static_cast<uint8>(toInteger(read(cms_int8Name, length), true)));
}

uint64 XmlDataFileReader::readUint64()
{
	size_t length;
	return toInteger(read(cms_uint64Name, length), false);
}

uint32 XmlDataFileReader::readUint32()
{
	size_t length;
	return static_cast<uint32>(toInteger(read(cms_uint32Name, length), false));
}

uint16 XmlDataFileReader::readUint16()
{
	size_t length;
	return static_cast<uint16>(toInteger(read(cms_uint16Name, length), false));
}

uint8 XmlDataFileReader::readUint8()
{
	size_t length;
	return static_cast<uint8>(toInteger(read(cms_uint8Name, length), false));
}

float XmlDataFileReader::readFloat()
{
	size_t length;
	return narrowToFloat(toDouble(read(cms_floatName, length)));
}

void XmlDataFileReader::readString(std::string & out)
{
	size_t length;
	char const * const text = read(cms_stringName, length);
	out.assign(text, length);
}

void XmlDataFileReader::readString(CrcString & out)
{
	size_t length;
	out.set(read(cms_stringName, length));
}

std::shared_ptr<char[]> XmlDataFileReader::readString()
{
	size_t length;
	char const * const text = read(cms_stringName, length);
	std::shared_ptr<char[]> buffer(new char[length + 1]);
	memcpy(buffer.get(), text, length);
	buffer[length] = '\0';
	return buffer;
}

bool XmlDataFileReader::isAtEndOfChunk()
{
	if (!m_state->currentChunk)
		fail("XmlDataFileReader::isAtEndOfChunk", "not in a chunk");
	return !m_state->hasData;
}

bool XmlDataFileReader::isAtEndOfForm()
{
	XmlState & state = *m_state;
	if (!state.currentForm)
		fail("XmlDataFileReader::isAtEndOfForm", "not in a form");
	if (state.currentChunk)
		fail("XmlDataFileReader::isAtEndOfForm", "in a chunk");
	int depth = state.enteredDepth - 1;
	return getNextElement(state.currentForm, depth, false) == state.currentNode;
}

void XmlDataFileReader::skipCurrentBlock()
{
	if (m_state->currentForm)
	{
		enterForm(getCurrentTag(), false);
		exitFormSkipping();
	}
	else
	{
		enterChunk(getCurrentTag(), false);
		exitChunkSkipping();
	}
}
