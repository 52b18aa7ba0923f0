#include "shared/data/XmlDataFileReader.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileError.h"

#include <rapidxml.hpp>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace XmlDataFileReaderNamespace
{
	typedef rapidxml::xml_node<char> Node;
	typedef rapidxml::xml_attribute<char> Attribute;
	typedef rapidxml::internal::lookup_tables<0> Characters;

	// Closing tags are checked so that a misnested file fails instead of reading as another tree.
	int const cms_parseFlags = rapidxml::parse_no_data_nodes | rapidxml::parse_validate_closing_tags;
	int const cms_xmlPathPieceSize = 1023;

	bool isSpace(char const c)
	{
		return Characters::lookup_whitespace[static_cast<uint8>(c)] != 0;
	}

	char const * skipPast(char const * text, char const * const terminator)
	{
		char const * const end = strstr(text, terminator);
		return end ? end + strlen(terminator) : nullptr;
	}

	// Follows rapidxml's reading of the text just far enough to know how deep its recursive
	// parser would go. Where rapidxml would fail, the answer does not matter: it stops there.
	bool isNestingWithin(char const * text, int const maximumDepth)
	{
		int depth = 0;
		if (static_cast<uint8>(text[0]) == 0xef && static_cast<uint8>(text[1]) == 0xbb && static_cast<uint8>(text[2]) == 0xbf)
			text += 3;
		for (;;)
		{
			text = strchr(text, '<');
			if (!text)
				return true;
			++text;
			if (*text == '/')
			{
				if (depth == 0)
					return true;
				--depth;
				++text;
				while (Characters::lookup_node_name[static_cast<uint8>(*text)])
					++text;
				while (isSpace(*text))
					++text;
				if (*text != '>')
					return true;
				++text;
			}
			else if (*text == '?')
			{
				text = skipPast(text, "?>");
				if (!text)
					return true;
			}
			else if (*text == '!')
			{
				if (text[1] == '-' && text[2] == '-')
					text = skipPast(text + 3, "-->");
				else if (strncmp(text + 1, "[CDATA[", 7) == 0)
					text = skipPast(text + 8, "]]>");
				else
				{
					bool const doctype = strncmp(text + 1, "DOCTYPE", 7) == 0 && isSpace(text[8]);
					while (*text && *text != '>')
					{
						if (doctype && *text == '[')
						{
							int brackets = 1;
							++text;
							while (brackets > 0 && *text)
							{
								brackets += *text == '[' ? 1 : (*text == ']' ? -1 : 0);
								++text;
							}
						}
						else
							++text;
					}
					text = *text ? text + 1 : nullptr;
				}
				if (!text)
					return true;
			}
			else
			{
				char const * const name = text;
				while (Characters::lookup_node_name[static_cast<uint8>(*text)])
					++text;
				if (text == name)
					return true;
				while (isSpace(*text))
					++text;
				while (Characters::lookup_attribute_name[static_cast<uint8>(*text)])
				{
					while (Characters::lookup_attribute_name[static_cast<uint8>(*text)])
						++text;
					while (isSpace(*text))
						++text;
					if (*text != '=')
						return true;
					++text;
					while (isSpace(*text))
						++text;
					char const quote = *text;
					if (quote != '\'' && quote != '"')
						return true;
					text = strchr(text + 1, quote);
					if (!text)
						return true;
					++text;
					while (isSpace(*text))
						++text;
				}
				if (*text == '>')
				{
					if (++depth > maximumDepth)
						return false;
					++text;
				}
				else if (text[0] == '/' && text[1] == '>')
					text += 2;
				else
					return true;
			}
		}
	}

	bool isNamed(Node const * const node, char const * const name)
	{
		size_t const length = strlen(name);
		return node->name_size() == length && memcmp(node->name(), name, length) == 0;
	}

	bool isNamedNoCase(Node const * const node, char const * const name)
	{
		size_t const length = strlen(name);
		if (node->name_size() != length)
			return false;
		char const * const nodeName = node->name();
		for (size_t i = 0; i < length; ++i)
			if (Characters::lookup_upcase[static_cast<uint8>(nodeName[i])] != Characters::lookup_upcase[static_cast<uint8>(name[i])])
				return false;
		return true;
	}

	Node * firstElementChild(Node * const node)
	{
		Node * child = node->first_node();
		while (child && child->type() != rapidxml::node_element)
			child = child->next_sibling();
		return child;
	}

	Node * nextElementSibling(Node * const node)
	{
		Node * sibling = node->next_sibling();
		while (sibling && sibling->type() != rapidxml::node_element)
			sibling = sibling->next_sibling();
		return sibling;
	}

	// The element after this one in document order, optionally without descending into it;
	// the document itself (depth -1) after the last element.
	Node * getNext(Node * const node, int & depth, bool const descend)
	{
		if (descend)
		{
			if (Node * const child = firstElementChild(node))
			{
				++depth;
				return child;
			}
		}
		Node * current = node;
		while (current->type() != rapidxml::node_document)
		{
			if (Node * const sibling = nextElementSibling(current))
				return sibling;
			current = current->parent();
			--depth;
		}
		return current;
	}

	Attribute * findAttribute(Node * const node, char const * const name)
	{
		return node->first_attribute(name, strlen(name), true);
	}

	Tag getTag(Node * const node)
	{
		Attribute const * const attribute = findAttribute(node, "tag");
		if (!attribute)
			return TAG_XXXX;
		FATAL(attribute->value_size() != 4, ("Invalid string passed to ConvertTagToString(%s).", attribute->value()));
		return tagFromText(attribute->value());
	}

	float toFloat(double const value)
	{
		// Out of the float range the conversion would be undefined: keep the sign, as IEEE does.
		if (value > FLT_MAX)
			return HUGE_VALF;
		if (value < -FLT_MAX)
			return -HUGE_VALF;
		return static_cast<float>(value);
	}
}

using namespace XmlDataFileReaderNamespace;

struct XmlDataFileReader::XmlState
{
	std::unique_ptr<char[]> text;
	rapidxml::xml_document<char> document;
	Node * currentNode = nullptr;
	Node * currentForm = nullptr;
	Node * currentChunk = nullptr;
	bool hasData = false;
	int enteredDepth = 0;
	int nodeDepth = 0;
	Tag currentTag = TAG_XXXX;
};

XmlDataFileReader::XmlDataFileReader(CrcString const & fileName, uint8 const * const bytes, int32 const length) :
	DataFileReadInterface(),
	m_fileName(fileName),
	m_state(std::make_shared<XmlState>())
{
	size_t const size = length > 0 ? static_cast<size_t>(length) : 0;
	// Parsed in place: names and values point into this copy for the reader's life.
	m_state->text.reset(new char[size + 1]);
	if (size > 0)
		memcpy(m_state->text.get(), bytes, size);
	m_state->text[size] = '\0';

	if (!isNestingWithin(m_state->text.get(), cms_maximumNesting))
		DataFileError::throwIoError("XmlDataFileReader::XmlDataFileReader[%s]: parse error: %s", m_fileName.getString(), "elements nested too deeply");
	try
	{
		m_state->document.parse<cms_parseFlags>(m_state->text.get());
	}
	catch (rapidxml::parse_error const & error)
	{
		DataFileError::throwIoError("XmlDataFileReader::XmlDataFileReader[%s]: parse error: %s", m_fileName.getString(), error.what());
	}

	Node * const root = m_state->document.first_node("form", 4, true);
	if (!root || root->type() != rapidxml::node_element)
		DataFileError::throwIoError("XmlDataFileReader::XmlDataFileReader[%s]: must have a root form!", m_fileName.getString());
	m_state->currentNode = root;
	m_state->currentTag = getTag(root);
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
	for (Node * node = m_state->currentChunk ? m_state->currentChunk : m_state->currentForm; node && node->type() == rapidxml::node_element; node = node->parent())
	{
		Attribute * const tag = findAttribute(node, "tag");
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
	return m_state->enteredDepth == m_state->nodeDepth ? m_state->currentTag : TAG_NONE;
}

bool XmlDataFileReader::enterBlock(bool const form, Tag const tag, bool const optional)
{
	XmlState & state = *m_state;
	char const * const operation = form ? "XmlDataFileReader::enterForm" : "XmlDataFileReader::enterChunk";
	if (!optional && tag != state.currentTag)
		fail(operation, "Unexpected form tag. Got (%s), expected (%s)", TagString(state.currentTag).c_str(), TagString(tag).c_str());
	if (!state.currentNode)
	{
		if (optional)
			return false;
		if (form)
			fail("XmlDataFileReader::enterForm:", "Invalid state: m_state->m_currentNode should always be set.");
		DataFileError::throwFormatError("XmlDataFileReader::enterChunk[%s]%s:Invalid state: m_state->m_currentNode should always be set.", m_fileName.getString(), getCurrentPath().c_str());
	}
	if (state.currentNode->type() != rapidxml::node_element || !isNamedNoCase(state.currentNode, form ? "form" : "chunk"))
	{
		if (optional)
			return false;
		fail(operation, form ? "Current node is not a form." : "Current node is not a chunk.");
	}
	if (tag != state.currentTag)
		return false;
	if (state.enteredDepth != state.nodeDepth)
	{
		if (optional)
			return false;
		fail(operation, form ? "Can't enter form here." : "Can't enter chunk here.");
	}

	Node * const block = state.currentNode;
	if (form)
		state.currentForm = block;
	else
	{
		state.currentChunk = block;
		state.hasData = firstElementChild(block) != nullptr;
	}
	++state.enteredDepth;
	state.currentNode = getNext(block, state.nodeDepth, true);
	state.currentTag = getTag(state.currentNode);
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
	Node * const block = form ? state.currentForm : state.currentChunk;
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
	Node * const after = getNext(block, depth, false);
	if (!skipping && after != state.currentNode)
	{
		if (form)
			fail("XmlDataFileReader::exitForm", "Can not exit form without reading all internal data!");
		fail("XmlDataFileReader::exitChunk", "Can not exit chunk without reading all internal data!");
	}

	state.currentNode = after;
	state.nodeDepth = depth;
	state.currentTag = getTag(after);
	if (form)
	{
		Node * const parent = block->parent();
		state.currentForm = parent && parent->type() == rapidxml::node_element && isNamedNoCase(parent, "form") ? parent : nullptr;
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
char const * XmlDataFileReader::read(char const * const typeName, size_t & length)
{
	XmlState & state = *m_state;
	if (!state.currentChunk)
		fail("XmlDataFileReaderNamespace::read", "Must be in chunk to read data!");
	// Past the chunk's last value nothing is read, whatever follows the chunk.
	if (!state.currentNode || !state.hasData)
		fail("XmlDataFileReaderNamespace::read", "Must have data!");
	Node * const node = state.currentNode;
	if (!isNamedNoCase(node, typeName))
		fail("XmlDataFileReaderNamespace::read", "Expected (%s) found (%s)", typeName, node->name());

	Attribute const * const value = findAttribute(node, "value");
	// Values are leaves: whatever an element holds inside is not part of the chunk.
	state.currentNode = getNext(node, state.nodeDepth, false);
	state.currentTag = getTag(state.currentNode);
	state.hasData = nextElementSibling(node) != nullptr;
	length = value ? value->value_size() : 0;
	return value ? value->value() : "";
}

int64 XmlDataFileReader::readInt64()
{
	size_t length;
	return strtoll(read("Int64", length), nullptr, 10);
}

int32 XmlDataFileReader::readInt32()
{
	size_t length;
	return static_cast<int32>(static_cast<uint32>(strtol(read("Int32", length), nullptr, 10)));
}

int16 XmlDataFileReader::readInt16()
{
	size_t length;
	return static_cast<int16>(static_cast<uint16>(strtol(read("Int16", length), nullptr, 10)));
}

int8 XmlDataFileReader::readInt8()
{
	size_t length;
	return static_cast<int8>(static_cast<uint8>(strtol(read("Int8", length), nullptr, 10)));
}

uint64 XmlDataFileReader::readUint64()
{
	size_t length;
	return strtoull(read("Uint64", length), nullptr, 10);
}

uint32 XmlDataFileReader::readUint32()
{
	size_t length;
	return static_cast<uint32>(strtoul(read("Uint32", length), nullptr, 10));
}

uint16 XmlDataFileReader::readUint16()
{
	size_t length;
	return static_cast<uint16>(strtoul(read("Uint16", length), nullptr, 10));
}

uint8 XmlDataFileReader::readUint8()
{
	size_t length;
	return static_cast<uint8>(strtoul(read("Uint8", length), nullptr, 10));
}

float XmlDataFileReader::readFloat()
{
	size_t length;
	return toFloat(strtod(read("Float", length), nullptr));
}

void XmlDataFileReader::readString(std::string & out)
{
	size_t length;
	char const * const text = read("String", length);
	out.assign(text, length);
}

void XmlDataFileReader::readString(CrcString & out)
{
	size_t length;
	out.set(read("String", length));
}

std::shared_ptr<char[]> XmlDataFileReader::readString()
{
	size_t length;
	char const * const text = read("String", length);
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
	return getNext(state.currentForm, depth, false) == state.currentNode;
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
