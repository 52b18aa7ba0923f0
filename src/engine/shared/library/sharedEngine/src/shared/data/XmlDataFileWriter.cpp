/*
 * Builds a rapidxml tree of forms, chunks and typed values as writes arrive, with a cursor
 * (Document::current) marking the open block. Insert methods append an element and move the cursor
 * into it, exit methods check the element's name and climb back, and value writes append leaf
 * elements only inside a chunk. The constructor adds an XML declaration and opens the ROOT form,
 * which write() closes before printing the tree with its own indentation and escaping and saving
 * it. Tag and value text is copied into the document's pool, since rapidxml stores pointers rather
 * than copies.
 */
#include "shared/data/XmlDataFileWriter.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileSaver.h"

#include <rapidxml.hpp>

#include <cstdio>
#include <cstring>
#include <string>

namespace XmlDataFileWriterNamespace
{
	typedef rapidxml::xml_node<char> WriterNode;
	typedef rapidxml::xml_attribute<char> WriterAttribute;

	// Only the node's letters are lowered, so name must be given in lower case. A null or
	// non-element node, such as the document node reached after one exit too many, gives false.
	bool isElementNamedNoCase(WriterNode const * const node, char const * const name)
	{
		size_t const length = strlen(name);
		if (!node || node->type() != rapidxml::node_element || node->name_size() != length)
			return false;
		for (size_t i = 0; i < length; ++i)
		{
			char const character = node->name()[i];
			char const lower = character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
			if (lower != name[i])
				return false;
		}
		return true;
	}

	// A line feed becomes a character reference because XML attribute normalization would turn a
	// raw line feed into a blank when the file is read back.
	void appendEscaped(std::string & text, char const * value, size_t const length)
	{
		for (char const * const end = value + length; value != end; ++value)
		{
			switch (*value)
			{
			case '&': text += "&amp;"; break;
			case '<': text += "&lt;"; break;
			case '>': text += "&gt;"; break;
			case '"': text += "&quot;"; break;
			case '\'': text += "&apos;"; break;
			case '\n': text += "&#x0A;"; break;
			default: text += *value; break;
			}
		}
	}

	void appendAttributes(std::string & text, WriterNode const * const node)
	{
		for (WriterAttribute const * attribute = node->first_attribute(); attribute; attribute = attribute->next_attribute())
		{
			text += ' ';
			text.append(attribute->name(), attribute->name_size());
			text += "=\"";
			appendEscaped(text, attribute->value(), attribute->value_size());
			text += '"';
		}
	}

	// Indents four blanks per level and closes childless elements with " />". Value elements carry
	// only attributes, so each prints on one line, e.g. <int32 value="7" /> at depth 2 gets eight
	// blanks.
	void printElement(std::string & text, WriterNode const * const node, int const depth)
	{
		text.append(static_cast<size_t>(depth) * 4, ' ');
		text += '<';
		text.append(node->name(), node->name_size());
		appendAttributes(text, node);
		WriterNode const * child = node->first_node();
		if (!child)
		{
			text += " />\r\n";
			return;
		}
		text += ">\r\n";
		for (; child; child = child->next_sibling())
			printElement(text, child, depth + 1);
		text.append(static_cast<size_t>(depth) * 4, ' ');
		text += "</";
		text.append(node->name(), node->name_size());
		text += ">\r\n";
	}
}

using namespace XmlDataFileWriterNamespace;

// The cursor starts at the document node; after construction it sits on the ROOT form.
struct XmlDataFileWriter::Document
{
	rapidxml::xml_document<char> document;
	WriterNode * current = nullptr;
};

XmlDataFileWriter::XmlDataFileWriter(char const * const path) :
	DataFileWriteInterface(path),
	m_path(path ? path : ""),
	m_document(std::make_unique<Document>())
{
	rapidxml::xml_document<char> & document = m_document->document;
	WriterNode * const declaration = document.allocate_node(rapidxml::node_declaration);
	declaration->append_attribute(document.allocate_attribute("version", "1.0"));
	declaration->append_attribute(document.allocate_attribute("standalone", "yes"));
	document.append_node(declaration);
	m_document->current = &document;
	insertForm(makeTag("ROOT"));
}

XmlDataFileWriter::~XmlDataFileWriter()
{
	// Only a warning: the tree is discarded unsaved.
	WARNING(!isWritten(), ("XmlDataFileWriter: file (%s) has not been written.  Was write() called?", m_path.c_str()));
}

void XmlDataFileWriter::insertBlock(char const * const elementName, Tag const tag)
{
	rapidxml::xml_document<char> & document = m_document->document;
	WriterNode * const element = document.allocate_node(rapidxml::node_element, elementName);
	// Five bytes are copied, the tag's four characters and its terminator, because the TagString
	// temporary dies at the end of this statement.
	element->append_attribute(document.allocate_attribute("tag", document.allocate_string(TagString(tag).c_str(), 5)));
	m_document->current->append_node(element);
	// Later inserts and values nest inside this block until the matching exit.
	m_document->current = element;
}

void XmlDataFileWriter::insertForm(Tag const tag)
{
	insertBlock("form", tag);
}

void XmlDataFileWriter::insertChunk(Tag const tag)
{
	insertBlock("chunk", tag);
}

void XmlDataFileWriter::exitForm()
{
	FATAL(!isElementNamedNoCase(m_document->current, "form"), ("Current node is not a form!"));
	// Leaving the ROOT form puts the cursor on the document node, so any further exit or value
	// write fails the name check.
	m_document->current = m_document->current->parent();
}

void XmlDataFileWriter::exitChunk()
{
	FATAL(!isElementNamedNoCase(m_document->current, "chunk"), ("Current node is not a chunk!"));
	m_document->current = m_document->current->parent();
}

void XmlDataFileWriter::writeValue(char const * const typeName, char const * const value, char const * const name)
{
	// Values may not sit directly in a form.
	FATAL(!isElementNamedNoCase(m_document->current, "chunk"), ("Must insert data into a chunk!"));
	rapidxml::xml_document<char> & document = m_document->document;
	WriterNode * const element = document.allocate_node(rapidxml::node_element, typeName);
	if (name)
		element->append_attribute(document.allocate_attribute("name", document.allocate_string(name, strlen(name) + 1)));
	element->append_attribute(document.allocate_attribute("value", document.allocate_string(value, strlen(value) + 1)));
	m_document->current->append_node(element);
}

// Integers of every width are written as plain decimal text.
void XmlDataFileWriter::writeInt64(int64 const value, char const * const name)
{
	writeValue("int64", std::to_string(value).c_str(), name);
}

void XmlDataFileWriter::writeInt32(int32 const value, char const * const name)
{
	writeValue("int32", std::to_string(value).c_str(), name);
}

void XmlDataFileWriter::writeInt16(int16 const value, char const * const name)
{
	writeValue("int16", std::to_string(value).c_str(), name);
}

void XmlDataFileWriter::writeInt8(int8 const value, char const * const name)
{
	writeValue("int8", std::to_string(value).c_str(), name);
}

void XmlDataFileWriter::writeUint64(uint64 const value, char const * const name)
{
	writeValue("uint64", std::to_string(value).c_str(), name);
}

void XmlDataFileWriter::writeUint32(uint32 const value, char const * const name)
{
	writeValue("uint32", std::to_string(value).c_str(), name);
}

void XmlDataFileWriter::writeUint16(uint16 const value, char const * const name)
{
	writeValue("uint16", std::to_string(value).c_str(), name);
}

void XmlDataFileWriter::writeUint8(uint8 const value, char const * const name)
{
	writeValue("uint8", std::to_string(value).c_str(), name);
}

void XmlDataFileWriter::writeFloat(float const value, char const * const name)
{
	char text[32];
	// %g keeps six significant digits: 0.1f prints "0.1", but 1234567.0f prints "1.23457e+06".
	snprintf(text, sizeof(text), "%g", static_cast<double>(value));
	writeValue("float", text, name);
}

void XmlDataFileWriter::writeString(char const * const value, char const * const name)
{
	// Written as given: a backslash followed by "n" stays two characters, so saving never
	// changes stored text; a real line feed is escaped when printed.
	writeValue("string", value ? value : "", name);
}

bool XmlDataFileWriter::write()
{
	// Closes the ROOT form opened by the constructor. If a chunk is still open, or write() already
	// ran, the cursor is not on a form and this is FATAL.
	exitForm();
	std::string text;
	print(text);
	bool const saved = !text.empty() && DataFileSaver::save(m_path.c_str(), text.data(), text.size());
	WARNING(!saved, ("XmlDataFileWriter: failed to save xml file (%s).  Does the path exist?  Is the file read only?", m_path.c_str()));
	// The destructor's warning stays armed unless the save succeeded.
	if (saved)
		setWritten(true);
	return saved;
}

void XmlDataFileWriter::print(std::string & text) const
{
	text.clear();
	// The top-level nodes are the declaration, printed as <?xml version="1.0" standalone="yes" ?>,
	// and then the ROOT form.
	for (WriterNode const * node = m_document->document.first_node(); node; node = node->next_sibling())
	{
		if (node->type() == rapidxml::node_declaration)
		{
			text += "<?xml";
			appendAttributes(text, node);
			text += " ?>\r\n";
		}
		else
			printElement(text, node, 0);
	}
}
